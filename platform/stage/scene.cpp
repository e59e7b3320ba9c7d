/*
 * Flattens the clip tree into a list of items in screen pixels. Composer hands a Context by value
 * to each layer, so that matrix, alpha, window and resizing gather on the way down without leaking
 * to siblings. compose runs it on the live tree, whereas rastersAhead runs it on views that might
 * come next and keeps just the rasters they need. damage compares two scenes item by item, and
 * relies on unchanged art giving equal items.
 */
#include "platform/stage/scene.h"

#include <set>

#include "platform/stage/controls.h"

namespace parlow {
namespace {

constexpr double kLongestSide = 2048;  // of a raster that cannot be cut down to the screen

// What a clip hands down to its layers.
struct Context {
  Matrix matrix;
  Box window;  // the screen, less what masks cut off
  double alpha = 1;
  bool resizing = false;  // its scale or rotation changes from frame to frame
};

Context wholeScreen(ScreenSize screen) {
  return {Matrix::scaling(screen.width / Stage::kBounds.width, screen.height / Stage::kBounds.height),
          screen.box()};
}

// Without motion there are no keys, and any_of then answers false without calling front().
bool resizes(const Placement& placement) {
  return std::any_of(placement.motion.begin(), placement.motion.end(), [&](const MotionKey& key) {
    return key.scale != placement.motion.front().scale || key.rotation != placement.motion.front().rotation;
  });
}

// A few sizes serve a whole animation: powers of the square root of two.
double scaleStep(double scale) { return std::exp2(std::ceil(std::log2(scale) * 2) / 2); }

// Rounds away the noise of floating point, so that one size is one raster.
double steady(double scale) { return std::round(scale * 4096) / 4096; }

class Composer {
 public:
  Composer(const Stage& stage, ScreenSize screen) : stage_(stage), screen_(screen.box()) {}

  Scene scene;

  // `asShown` sees the clip as if it were visible, though not its hidden children.
  void addClip(const Clip& clip, Context context, bool asShown = false) {
    // `asShown` ignores the clip's own alpha too, so that a clip faded to nothing still yields its
    // rasters.
    context.alpha *= asShown ? 1 : clip.alpha();
    if (const Placement* placement = clip.placement()) {
      context.alpha *= placement->poseOn(clip.parent()->frame()).alpha;
      context.resizing = context.resizing || resizes(*placement);
    }
    if (!(clip.visible() || asShown) || context.alpha <= 0) return;
    context.matrix = context.matrix * clip.toParent();
    context.resizing = context.resizing || stage_.schedule().tweensScale(clip);
    // The mask is in the clip's own coordinates, so it can be mapped only after toParent() has
    // joined the matrix.
    if (clip.placement() != nullptr && clip.placement()->mask) {
      context.window = context.window.intersected(context.matrix.map(*clip.placement()->mask).snapped());
    }

    // Whatever is added from here on, the children's items included, takes part in this clip's
    // glow.
    const size_t first = scene.size();
    addLine(clip.line(), context);
    if (const auto* field = dynamic_cast<const TextField*>(&clip)) addText(*field, context);
    for (const Clip::Layer& layer : clip.layers()) {
      layer.clip ? addClip(*layer.clip, context) : addPicture(*layer.placement, clip.frame(), context);
    }
    if (clip.glow()) addGlow(*clip.glow(), first, context);
  }

  // A frame that is not showing yet. A child that `like` has too is taken to look as it does there.
  void addFrame(const Symbol& symbol, int frame, const Clip* like, const Context& context) {
    for (const Placement& placement : symbol.placements) {
      if (!placement.standsOn(frame)) continue;
      if (placement.kind == Placement::picture) addPicture(placement, frame, context);
      // Text fields are passed over: addFrame serves rastersAhead, which keeps only rasters.
      if (placement.kind != Placement::clip) continue;
      const Symbol& inside = stage_.package().symbols[placement.index];
      const Clip* twin = like != nullptr && !placement.name.empty() ? like->find(placement.name) : nullptr;
      // A twin that shows another symbol says nothing about this child's frame or visibility.
      if (twin != nullptr && &twin->symbol() != &inside) twin = nullptr;
      if (twin != nullptr ? !twin->visible() : placement.hidden) continue;
      Context inner = context;
      inner.matrix = context.matrix * placement.matrix * placement.motionOn(frame);
      if (placement.mask) inner.window = context.window.intersected(inner.matrix.map(*placement.mask));
      addFrame(inside, twin != nullptr ? twin->frame() : 1, twin, inner);
    }
  }

 private:
  void add(SceneItem item, const Context& context) {
    item.area = item.area.snapped().intersected(context.window);
    if (!item.area.empty() && item.alpha > 0) scene.push_back(std::move(item));
  }

  void addPicture(const Placement& placement, int frame, const Context& context) {
    const Matrix matrix = context.matrix * placement.matrix * placement.motionOn(frame);
    const double alpha = context.alpha * placement.alpha * placement.poseOn(frame).alpha;
    const Box& bounds = stage_.package().pictures[placement.index].bounds;
    const bool resizing = context.resizing || resizes(placement);
    // These are the lengths of the two mapped axes, so rotation does not count: a quarter turn at
    // scale 2 has a = 0 and b = 2, and gives 2.
    double scaleX = steady(std::hypot(matrix.a, matrix.b));
    double scaleY = steady(std::hypot(matrix.c, matrix.d));
    // A scale below 1/8192 has been rounded to 0, and would break the logarithm and the divisions
    // below.
    if (scaleX == 0 || scaleY == 0 || !matrix.map(bounds).overlaps(context.window)) return;

    // Upright, unflipped pictures of steady size are rasterised at exactly the size they are
    // shown.
    const bool pixelForPixel = !resizing && matrix.a > 0 && matrix.d > 0 && matrix.b == 0 && matrix.c == 0;
    if (!pixelForPixel) {
      // While resizing, scales from just over 1 up to 1.41 share one raster at 1.41. The cap
      // limits each side: a picture 1000 wide at scale 3 is rasterised at 2.048, and `toScreen`
      // enlarges it by the rest.
      scaleX = std::min(resizing ? scaleStep(scaleX) : scaleX, kLongestSide / bounds.width);
      scaleY = std::min(resizing ? scaleStep(scaleY) : scaleY, kLongestSide / bounds.height);
    }
    Box pixels = Matrix::scaling(scaleX, scaleY).map(bounds).snapped();
    Matrix toScreen = matrix * Matrix::scaling(1 / scaleX, 1 / scaleY);
    if (pixelForPixel) {
      // The raster already has the full scale, so only a shift is left, rounded so that its pixels
      // fall on those of the screen.
      toScreen = Matrix::translation(std::round(matrix.e), std::round(matrix.f));
      // Only a raster larger than the screen is cut to it. A cut view changes with the position,
      // so cutting smaller ones would make new rasters as they move.
      if (pixels.width > screen_.width + 2 || pixels.height > screen_.height + 2) {
        pixels = pixels.intersected(toScreen.inverse().map(screen_));
      }
    }
    const Raster raster{placement.index,
                        {pixels.x / scaleX, pixels.y / scaleY, pixels.width / scaleX, pixels.height / scaleY},
                        static_cast<int>(pixels.width),
                        static_cast<int>(pixels.height)};
    add({raster, toScreen * Matrix::translation(pixels.x, pixels.y), alpha, toScreen.map(pixels)}, context);
  }

  void addText(const TextField& field, const Context& context) {
    const TextFormat& format = field.format();
    if (field.text().empty()) return;
    const Box extent = TextField::extent(format, field.text()).grown(format.outlineWidth + 4);
    add({Lettering{field.text(), format}, context.matrix, context.alpha, context.matrix.map(extent)},
        context);
  }

  void addLine(const Polyline& line, const Context& context) {
    if (line.points.size() < 2) return;
    Box extent;
    for (const Point point : line.points)
      extent = extent.united(Box{point.x, point.y, 0, 0}.grown(line.width));
    add({line, context.matrix, context.alpha, context.matrix.map(extent)}, context);
  }

  // Slips a halo for each raster from `first` on under all of them.
  void addGlow(const Glow& glow, size_t first, const Context& context) {
    // The blur says how far a glow reaches, the strength how much of that reach is solid.
    const double radius = glow.blur * (1 - 0.5 / glow.strength) * screen_.height / Stage::kBounds.height;
    const size_t last = scene.size();
    for (size_t i = first; i < last; ++i) {
      const SceneItem item = scene[i];
      // Text and the halos of inner glows are not Raster items, so they get no halo here.
      if (const auto* raster = std::get_if<Raster>(&item.content)) {
        add({Halo{*raster, glow.color, radius}, item.matrix, item.alpha, item.area.grown(radius + 1)},
            context);
      }
    }
    const auto at = [&](size_t index) { return scene.begin() + static_cast<ptrdiff_t>(index); };
    // The halos were appended on top and now move below: [A, B, halo A, halo B] becomes [halo A,
    // halo B, A, B].
    std::rotate(at(first), at(last), scene.end());
  }

  const Stage& stage_;
  Box screen_;
};

}  // namespace

const Raster* SceneItem::raster() const {
  const auto* halo = std::get_if<Halo>(&content);
  return halo != nullptr ? &halo->raster : std::get_if<Raster>(&content);
}

Scene compose(const Stage& stage, ScreenSize screen) {
  Composer composer(stage, screen);
  composer.addClip(stage.root(), wholeScreen(screen));
  return std::move(composer.scene);
}

std::vector<Raster> rastersAhead(const Stage& stage, ScreenSize screen) {
  Composer composer(stage, screen);
  const Context whole = wholeScreen(screen);
  Outlook outlook;
  std::map<const Symbol*, const Clip*> showing;
  stage.root().visit([&](const Clip& clip) {
    clip.foresee(outlook);
    showing.emplace(&clip.symbol(), &clip);
    const bool mayStep =
        clip.placement() != nullptr && clip.frame() < clip.length() && clip.shown() && !clip.far();
    if (mayStep)
      composer.addFrame(clip.symbol(), clip.frame() + 1, &clip,
                        {whole.matrix * clip.toStage(), whole.window});
  });
  // addClip applies the clip's own toParent(), so its context must end at the parent. addFrame
  // starts inside the clip and takes toStage() instead.
  const auto parentToStage = [](const Clip& clip) {
    return clip.parent() != nullptr ? clip.parent()->toStage() : Matrix{};
  };
  for (const Clip* clip : outlook.revealed)
    composer.addClip(*clip, {whole.matrix * parentToStage(*clip), whole.window}, true);
  for (const auto [clip, frame] : outlook.steps)
    composer.addFrame(clip->symbol(), frame, clip, {whole.matrix * clip->toStage(), whole.window});
  // Each clip is shifted so that its position lands on the centre of the stage: with the centre at
  // (400, 300) in the parent's coordinates and the clip at (10, 20), the shift is (390, 280).
  for (const Clip* clip : outlook.clips) {
    const Matrix toStage = parentToStage(*clip);
    const Point middle = toStage.inverse().map(Stage::kBounds.centre());
    const Matrix centred = Matrix::translation(middle.x - clip->position().x, middle.y - clip->position().y);
    composer.addClip(*clip, {whole.matrix * toStage * centred, whole.window}, true);
  }
  // For a symbol that is not showing, `showing[symbol]` gives null, and addFrame goes by the
  // placements alone.
  for (const auto [symbol, frame, at] : outlook.frames) {
    composer.addFrame(*symbol, frame, showing[symbol],
                      {whole.matrix * Matrix::translation(at.x, at.y), whole.window});
  }

  std::vector<Raster> rasters;
  std::set<Raster> listed;
  // A raster listed twice keeps its first place, so the order in which the views were added above
  // sets the order of the answer.
  for (const SceneItem& item : composer.scene) {
    if (item.raster() != nullptr && listed.insert(*item.raster()).second) rasters.push_back(*item.raster());
  }
  return rasters;
}

Box damage(const Scene& before, const Scene& after) {
  // Items that both scenes hold in the same order need no redraw; a greedy match finds nearly all of them.
  Box area;
  auto unmatched = before.begin();
  for (const SceneItem& item : after) {
    // The search starts after the last match, which keeps the order. From [A, B, C] to [A, C, B],
    // C matches and passes over the old B, whose area is added; the new B then finds nothing and
    // adds its area too.
    const auto match = std::find(unmatched, before.end(), item);
    if (match == before.end()) {
      area = area.united(item.area);
      continue;
    }
    for (; unmatched != match; ++unmatched) area = area.united(unmatched->area);
    ++unmatched;
  }
  for (; unmatched != before.end(); ++unmatched) area = area.united(unmatched->area);
  return area;
}

}  // namespace parlow
