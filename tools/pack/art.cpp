/*
 * Turns elements of a drawing into SVG text that stands apart from its document, and measures
 * them. `markup` descends through the tree, and where an element points at another, `refer` writes
 * that one once per frame as a definition in the package and gives back its new id. The indexes of
 * the fragments a text depends on travel with it in `needs`, and must be merged whenever one
 * markup is put inside another. Shapes filled with a simple pattern go through `tiled`, which
 * writes out the copies. `bounds` follows the same tree and frame rules as `markup`, so the two
 * must change together.
 */
#include "tools/pack/art.h"

#include <sstream>

#include "tools/pack/syntax.h"

namespace parlow::pack {
namespace {

const std::set<std::string_view> kShapes = {"rect", "circle",  "ellipse", "line",
                                            "path", "polygon", "polyline"};
const std::set<std::string_view> kContainers = {"g", "use", "symbol", "image"};

bool is(Element element, std::string_view name) { return element.name() == name; }

// Prefixes take in the whole families, such as `fill-rule` and `stroke-width`.
bool isPaint(std::string_view attribute) {
  return attribute.starts_with("fill") || attribute.starts_with("stroke") || attribute == "color" ||
         attribute == "paint-order";
}

// The value must start with "url(". The hash stays, so "url(#a)" gives "#a", the form in which an
// href also names its target.
std::string_view insideUrl(std::string_view value) { return value.substr(4, value.find(')') - 4); }

// A translucent element costs the rasteriser a layer of its own, and translucent paint does not. The two
// look the same unless fill and stroke overlap.
bool takesOpacityAsPaint(Element element) {
  const auto paints = [&](const char* attribute) {
    return std::string_view(inherited(element, attribute).as_string("none")) != "none";
  };
  // Where a fill or stroke opacity already applies, the element's opacity would have to be
  // multiplied with it and not written in its place, so such elements keep their layer.
  return kShapes.contains(element.name()) && element.attribute("opacity") &&
         !(paints("fill") && paints("stroke")) && !inherited(element, "fill-opacity") &&
         !inherited(element, "stroke-opacity");
}

// The parser hands out attribute values with their entities decoded, so they must be encoded again
// before they go into text.
std::string escaped(std::string_view value) {
  std::string text;
  for (const char c : value)
    text += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '"' ? "&quot;" : std::string(1, c);
  return text;
}

// Readies a picture of a set: its ids get a prefix, and with a tint it becomes a silhouette.
void adapt(Element element, const std::string& prefix, const std::string& tint) {
  for (pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    std::string value = attribute.value();
    if (name == "id") value.insert(0, prefix);
    // References inside the picture get the same prefix as the ids, or they would no longer meet:
    // with prefix "d7", id "a" becomes "d7a" and "url(#a)" becomes "url(#d7a)".
    if (value.starts_with("url(#") || (name.ends_with("href") && value.starts_with('#'))) {
      value.insert(value.find('#') + 1, prefix);
    }
    // Gradients give way to the tint as well, while "none" stays, so that unpainted areas do not
    // fill up.
    if (!tint.empty() && (name == "fill" || name == "stroke") && value != "none") value = tint;
    attribute = value.c_str();
  }
  if (takesOpacityAsPaint(element)) {
    // The value is copied first, because after the rename there is no `opacity` left to read.
    element.append_attribute("stroke-opacity") = element.attribute("opacity").value();
    element.attribute("opacity").set_name("fill-opacity");
  }
  // The colours in a mask decide how much shows through, so a tint there would alter the outline
  // of the silhouette instead of its colour.
  for (const Element child : element.children()) adapt(child, prefix, is(child, "mask") ? "" : tint);
}

Box around(const std::vector<Point>& points) {
  Box box;
  // Each point counts as a tiny box, so that a level or upright line still gets a box with some
  // area.
  for (const Point point : points) box = box.united(Box{point.x, point.y, 0, 0}.grown(0.01));
  return box;
}

// Nothing for no change.
std::string transformAttribute(const Matrix& m) {
  if (m == Matrix{}) return "";
  std::ostringstream text;
  text << " transform=\"matrix(" << m.a << ' ' << m.b << ' ' << m.c << ' ' << m.d << ' ' << m.e << ' ' << m.f
       << ")\"";
  return text.str();
}

// The shape as path data, in its own coordinates.
std::string shapePath(Element shape) {
  const auto n = [&](const char* attribute) { return shape.attribute(attribute).as_double(); };
  const auto f = formatNumber;
  if (is(shape, "path")) return shape.attribute("d").value();
  if (is(shape, "line")) return "M" + f(n("x1")) + ' ' + f(n("y1")) + 'L' + f(n("x2")) + ' ' + f(n("y2"));
  // In path data, further pairs after an M are lines, so the list of points can follow it
  // unchanged. Only a polygon is closed.
  if (is(shape, "polyline") || is(shape, "polygon"))
    return std::string("M") + shape.attribute("points").value() + (is(shape, "polygon") ? "z" : "");
  if (is(shape, "rect")) {
    const double width = n("width");
    const double height = n("height");
    // A radius that is missing takes the other's value, and each is then held to half its side.
    // Width 10, height 6 and only rx 4 give rx 4 and ry 3.
    const double rx = std::min(shape.attribute("rx").as_double(n("ry")), width / 2);
    const double ry = std::min(shape.attribute("ry").as_double(n("rx")), height / 2);
    if (rx <= 0 || ry <= 0)
      return 'M' + f(n("x")) + ' ' + f(n("y")) + 'h' + f(width) + 'v' + f(height) + 'h' + f(-width) + 'z';
    const std::string corner = 'a' + f(rx) + ' ' + f(ry) + " 0 0 1 ";
    // Starts just past the top left corner and runs clockwise, each straight side being shortened
    // by two radii.
    return 'M' + f(n("x") + rx) + ' ' + f(n("y")) + 'h' + f(width - 2 * rx) + corner + f(rx) + ' ' + f(ry) +
           'v' + f(height - 2 * ry) + corner + f(-rx) + ' ' + f(ry) + 'h' + f(2 * rx - width) + corner +
           f(-rx) + ' ' + f(-ry) + 'v' + f(2 * ry - height) + corner + f(rx) + ' ' + f(-ry) + 'z';
  }
  const double rx = is(shape, "circle") ? n("r") : n("rx");
  const double ry = is(shape, "circle") ? n("r") : n("ry");
  // Two half turns, because an arc that ends where it starts draws nothing. A circle of radius 5
  // at 10, 10 starts at 5, 10, goes 10 to the right and comes 10 back.
  const std::string half = 'a' + f(rx) + ' ' + f(ry) + " 0 1 0 ";
  return 'M' + f(n("cx") - rx) + ' ' + f(n("cy")) + half + f(2 * rx) + " 0" + half + f(-2 * rx) + " 0z";
}

// Whether the attribute says where a shape lies, rather than how it is painted or placed.
bool isGeometry(std::string_view attribute) {
  // Works by exclusion: an attribute not ruled out here is copied into the clip path and the
  // outline that `tiled` writes.
  return !isPaint(attribute) && attribute != "transform" && attribute != "opacity" && attribute != "id" &&
         attribute != "visibility" && attribute != "clip-path" && attribute != "mask" &&
         !attribute.starts_with("data-") && attribute.find(':') == std::string_view::npos;
}

// What pattern content inherits, unless the pattern says otherwise: not what surrounds the shape it fills.
constexpr std::string_view kPatternDefaults =
    R"( fill="#000" fill-opacity="1" fill-rule="nonzero" stroke="none" stroke-width="1" stroke-opacity="1")"
    R"( stroke-dasharray="none" stroke-linecap="butt" stroke-linejoin="miter")";
// `addPaths` may write a shape once for each tile, so this bounds the size of the text. A grid of
// 200 by 100 just passes.
constexpr long kMostTiles = 20'000;

Box imageBox(Element image) {
  // A picture without a height is square.
  const double width = image.attribute("width").as_double();
  return {image.attribute("x").as_double(), image.attribute("y").as_double(), width,
          image.attribute("height").as_double(width)};
}

}  // namespace

bool Art::isDrawn(Element element) {
  // A symbol is not drawn where it stands. When a use points at it, `markup` is called on it
  // directly and writes it as a group.
  if (is(element, "text") || is(element, "symbol")) return false;
  if (is(element, "rect") && element.attribute("data-name")) return false;  // a hit area
  return (kShapes.contains(element.name()) || kContainers.contains(element.name())) &&
         std::string_view(element.attribute("visibility").value()) != "hidden";
}

// The map holds the element that carries the attribute, not the value, so that a "url(...)" can
// later be resolved from where it was written. Nearer elements replace outer ones.
Paint Art::paintInside(Element element, Paint outside) {
  for (const pugi::xml_attribute attribute : element.attributes()) {
    if (isPaint(attribute.name())) outside[attribute.name()] = element;
  }
  return outside;
}

Matrix Art::transformOf(Element element) const {
  const Matrix matrix = parsed(element, "transform", parseTransform);
  if (!is(element, "use")) return matrix;
  // The offset of a use lies inside its own transform: with a scale of 2, an x of 10 moves the
  // content by 20.
  return matrix * Matrix::translation(element.attribute("x").as_double(), element.attribute("y").as_double());
}

bool Art::standsOn(Element element, int frame) const {
  return !element.attribute("data-frames") ||
         Placement{.frames = parsed(element, "data-frames", parseFrames)}.standsOn(frame);
}

// A clip inside a still shows its first frame, or the one that data-frame picks.
int Art::frameInside(Element element, int frame) const {
  const Element used = is(element, "use") ? target(element) : Element();
  const int picked = element.attribute("data-frame").as_int(1);
  if (picked < 1 || (is(used, "symbol") && picked > used.attribute("data-length").as_int(1))) {
    sources_.refuse(element, "frame " + std::to_string(picked) + " is out of range");
  }
  // A use of a symbol without `data-frame` shows frame 1 whatever the outer frame is, whereas a
  // plain group on frame 4 passes 4 on to its children.
  return element.attribute("data-frame") || element.attribute("data-name") || is(used, "symbol") ? picked
                                                                                                 : frame;
}

int Art::intern(const std::string& fragment) {
  // The index is the size before the push. Text that is already known keeps its first index and
  // adds nothing.
  const auto [entry, added] = fragments_.emplace(fragment, static_cast<int>(package_.fragments.size()));
  if (added) package_.fragments.push_back(fragment);
  return entry->second;
}

Art::Definition Art::define(std::string id, Markup markup) {
  // The id goes in right behind the name of the first tag, so the text must begin with a tag and
  // must not carry an id there already. "<g/>" becomes a group with the id and nothing else.
  markup.text.insert(markup.text.find_first_of(" />"), " id=\"" + id + '"');
  markup.needs.insert(intern("<defs>" + markup.text + "</defs>"));
  return {std::move(id), std::move(markup.needs)};
}

std::string Art::refer(Markup& from, Element element, int frame) {
  auto found = definitions_.find({element, frame});
  if (found == definitions_.end()) {
    // An element stays in `entered_` while its content is being written, so meeting it again means
    // a loop. The frame plays no part in this, so a loop that changes frame on the way is caught
    // as well.
    if (!entered_.insert(element).second) sources_.refuse(element, "this element holds itself");
    Markup content = markup(element, frame);
    entered_.erase(element);
    // An element that is off at this frame has no text, yet the reference still needs something to
    // point at.
    if (content.text.empty()) content.text = "<g/>";
    found = definitions_.emplace(std::pair(element, frame), defineAnew(content)).first;
  }
  // Done for known definitions too, as each markup that refers to one must list what it depends
  // on.
  from.needs.insert(found->second.needs.begin(), found->second.needs.end());
  return '#' + found->second.id;
}

Art::Definition Art::defineAnew(Markup markup) {
  return define("d" + std::to_string(++lastId_), std::move(markup));
}

const SetPicture& Art::setPicture(Element image) const {
  const std::string name = image.attribute("href").value();
  const auto found = sets_.find(name);
  // `refuse` must not return, since the next line uses `found`.
  if (found == sets_.end()) sources_.refuse(image, "missing picture '" + name + "'");
  return found->second;
}

std::string Art::referToSetPicture(Markup& from, Element image) {
  const std::string tint = image.attribute("data-tint").value();
  // One definition for each pairing of picture and tint. An empty id marks an entry that the
  // brackets have only just made.
  Definition& definition = setPictures_[image.attribute("href").value() + tint];
  if (definition.id.empty()) {
    // The id is drawn here and not in `defineAnew`, because `adapt` needs it as a prefix before
    // the text exists.
    const std::string id = "d" + std::to_string(++lastId_);
    pugi::xml_document document;
    // The wrapper gives the picture a single root and sets the default paint, so that it does not
    // inherit colours from where it is used.
    document.load_string(
        (R"(<g fill="#000" stroke="none" stroke-width="1">)" + setPicture(image).body + "</g>").c_str());
    // The wrapper is adapted as well: its black fill becomes the tint, which reaches shapes that
    // name no fill, and its stroke stays "none".
    adapt(document.document_element(), id, tint);
    std::ostringstream text;
    document.document_element().print(text, "", pugi::format_raw);
    definition = define(id, {text.str(), {}});
  }
  from.needs.insert(definition.needs.begin(), definition.needs.end());
  return '#' + definition.id;
}

void Art::appendAttribute(Markup& out, Element element, pugi::xml_attribute attribute) {
  const std::string name = attribute.name();
  std::string value = attribute.value();
  // Targets of attributes, such as gradients and masks, are written at frame 1, so they look the
  // same on all frames of the element that uses them.
  if (name == "href") value = refer(out, sources_.resolve(element, value), 1);
  if (value.starts_with("url("))
    value = "url(" + refer(out, sources_.resolve(element, insideUrl(value)), 1) + ')';
  value = "=\"" + escaped(value) + '"';
  // For a shape that qualifies, opacity 0.5 is written as a fill and a stroke opacity of 0.5.
  out.text += name == "opacity" && takesOpacityAsPaint(element)
                  ? " fill-opacity" + value + " stroke-opacity" + value
                  : ' ' + name + value;
}

Markup Art::opening(const Paint& paint) {
  Markup out{"<g", {}};
  // Each attribute is resolved from the element that holds it. The caller has to close the group.
  for (const auto& [name, element] : paint) appendAttribute(out, element, element.attribute(name.c_str()));
  out.text += '>';
  return out;
}

Markup Art::opening(Element element, bool bare) {
  Markup out{"<g", {}};
  for (const pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    // The id is left out, as the same element may be written several times. `bare` drops what
    // places the element, its opacity and transform, but keeps its paint and clipping. Closing the
    // group is again up to the caller.
    if (isPaint(name) || name == "clip-path" || name == "mask" || (name == "opacity" && !bare)) {
      appendAttribute(out, element, attribute);
    }
  }
  if (!bare) out.text += transformAttribute(transformOf(element));
  out.text += '>';
  return out;
}

Markup Art::markup(Element element, int frame, bool bare) {
  if (!bare && !standsOn(element, frame)) return {};
  frame = frameInside(element, frame);
  if (const Element pattern = fillingPattern(element)) {
    // A tiling does not depend on the frame, so the key has none and one result serves them all.
    auto found = tilings_.find({element, bare});
    if (found == tilings_.end())
      found = tilings_.emplace(std::pair(element, bare), tiled(element, pattern, bare)).first;
    return found->second;
  }
  const bool container = kContainers.contains(element.name());
  Markup out = container ? opening(element, bare) : Markup{std::string("<") + element.name(), {}};
  if (is(element, "use")) {
    // The use sits in a group that already carries its paint, its transform and its x and y, so
    // here it needs only the reference.
    out.text += "<use href=\"" + refer(out, target(element), frame) + "\"/>";
  } else if (is(element, "image")) {
    const Box box = imageBox(element);
    const double size = setPicture(element).size;
    std::ostringstream text;
    // A set's picture fills a square of side `size`, so it is scaled to the box: width 50 for size
    // 100 gives 0.5.
    text << "<use href=\"" << referToSetPicture(out, element) << "\" transform=\"matrix(" << box.width / size
         << " 0 0 " << box.height / size << ' ' << box.x << ' ' << box.y << ")\"/>";
    out.text += text.str();
  } else if (!container) {
    // Gradients, masks, clip paths and patterns come this way too when `refer` asks for them,
    // which is why attributes are dropped by name instead of picked from a list for shapes.
    for (const pugi::xml_attribute attribute : element.attributes()) {
      const std::string_view name = attribute.name();
      const bool placing = name == "transform" || name == "opacity";
      if (name != "id" && name != "visibility" && !name.starts_with("data-") &&
          name.find(':') == std::string_view::npos && !(bare && placing)) {
        appendAttribute(out, element, attribute);
      }
    }
    out.text += element.first_child() ? ">" : "/>";
    if (!element.first_child()) return out;
  }
  for (const Element child : element.children()) {
    // Stops are not drawn, but a gradient is empty without them.
    if (!isDrawn(child) && !is(child, "stop")) continue;
    const Markup inner = markup(child, frame);
    out.text += inner.text;
    out.needs.insert(inner.needs.begin(), inner.needs.end());
  }
  out.text += container ? "</g>" : std::string("</") + element.name() + '>';
  return out;
}

// A pattern on a shape, or on a use of a shape that has no fill of its own, whose tile holds what plain paths
// can say. Any other stays a pattern.
Element Art::fillingPattern(Element element) const {
  const std::string_view fill = element.attribute("fill").value();
  if (!fill.starts_with("url(")) return {};
  const Element pattern = sources_.resolve(element, insideUrl(fill));
  const Element shape = is(element, "use") ? target(element) : element;
  // Only then are the tile's size and content given in plain units of the shape's own coordinates,
  // as `tiled` takes them to be.
  const bool plain = std::string_view(pattern.attribute("patternUnits").value()) == "userSpaceOnUse" &&
                     !pattern.attribute("viewBox") && !pattern.attribute("href") &&
                     !pattern.attribute("patternContentUnits");
  if (!is(pattern, "pattern") || !plain || !kShapes.contains(shape.name())) return {};
  // The shape's own fill would win over the one on the use, and the pattern would not show.
  if (shape != element && shape.attribute("fill")) return {};
  // A stroke set on or around the pattern reaches its parts, so they are tested as stroked even if
  // they name none.
  const bool stroked = std::string_view(inherited(pattern, "stroke").as_string("none")) != "none";
  const bool paths = std::ranges::all_of(
      pattern.children(), [&](Element part) { return !isDrawn(part) || mapsToPaths(part, {}, stroked); });
  return paths ? pattern : Element();
}

struct Art::Tiling {
  Point origin;
  Point size;
  // `first` is included and `after` is not, and both may be negative. Column 0, row 0 lies at
  // `origin`.
  int first[2];  // column and row
  int after[2];
  Point at(int column, int row) const { return {origin.x + column * size.x, origin.y + row * size.y}; }
};

// Rasterisers are slow to repeat a pattern at a scale that does not give its tile whole pixels (librsvg
// takes some 100 ms for a screen of one), and quick to draw plain shapes. So the shape is drawn as a group
// clipped to it, holding the copies of the tile that it needs.
Markup Art::tiled(Element element, Element pattern, bool bare) {
  const Element shape = is(element, "use") ? target(element) : element;
  const auto n = [&](const char* attribute) { return pattern.attribute(attribute).as_double(); };
  const Point size{n("width"), n("height")};
  if (size.x <= 0 || size.y <= 0) sources_.refuse(pattern, "a pattern needs a width and a height");
  const Matrix transform = parsed(pattern, "patternTransform", parseTransform);
  // The tiles are counted in the pattern's coordinates, so the shape's box is taken back through
  // the pattern's transform. If that turns, the box grows and some tiles may fall outside the
  // clip.
  const Box area = transform.inverse().map(shapeBounds(shape));
  Tiling tiling{{n("x"), n("y")}, size, {}, {}};
  for (const int axis : {0, 1}) {
    const double low = axis == 0 ? area.x : area.y;
    const double high = axis == 0 ? area.right() : area.bottom();
    const double origin = axis == 0 ? tiling.origin.x : tiling.origin.y;
    const double step = axis == 0 ? size.x : size.y;
    // Rounds outwards to whole tiles: a shape from 5 to 47 over tiles of 10 starting at 0 needs
    // those from 0 up to, but not including, 5.
    tiling.first[axis] = static_cast<int>(std::floor((low - origin) / step));
    tiling.after[axis] = static_cast<int>(std::ceil((high - origin) / step));
  }
  const long tiles = long{tiling.after[0] - tiling.first[0]} * (tiling.after[1] - tiling.first[1]);
  if (tiles > kMostTiles) sources_.refuse(element, "the pattern's tile is too small for the shape");

  Markup out{"<g", {}};
  for (const char* name : {"clip-path", "mask"}) {
    if (const pugi::xml_attribute attribute = element.attribute(name))
      appendAttribute(out, element, attribute);
  }
  if (!bare) out.text += transformAttribute(transformOf(element));
  // On the outer group, so that tiles and outline fade as one. It is not left to
  // `appendAttribute`, which may turn it into paint opacities, and the pattern's defaults would
  // override those.
  if (const pugi::xml_attribute opacity = element.attribute("opacity"); opacity && !bare)
    out.text += std::string(" opacity=\"") + opacity.value() + '"';

  // Only the geometry goes in, since a clip ignores paint. The id that `define` adds lands on the
  // clipPath tag, as that comes first.
  Markup clip{"<clipPath><" + std::string(shape.name()), {}};
  for (const pugi::xml_attribute attribute : shape.attributes()) {
    if (isGeometry(attribute.name())) appendAttribute(clip, shape, attribute);
  }
  clip.text += "/></clipPath>";
  const Definition clipping = defineAnew(clip);
  out.needs.insert(clipping.needs.begin(), clipping.needs.end());
  // The clip is on a group of its own outside the pattern's transform, because it is in the
  // shape's coordinates and must not turn or scale with the tiles.
  out.text += "><g clip-path=\"url(#" + clipping.id + ")\"><g" + std::string(kPatternDefaults);
  out.text += transformAttribute(transform);
  out.text += '>';
  // The pattern's own paint comes in a further group, so that it overrides the defaults. These
  // three groups are closed together after the parts.
  const Markup paint = opening(pattern, true);
  out.text += paint.text;
  out.needs.insert(paint.needs.begin(), paint.needs.end());
  // As paths, copies that meet at the tile's edges leave no seam between them, and cost a browser far less
  // than as uses.
  for (const Element part : pattern.children()) {
    if (isDrawn(part)) addPaths(out, part, {}, tiling);
  }
  out.text += "</g></g></g>";

  // The outline goes over the tiles, as a stroke goes over a fill.
  if (std::string_view(inherited(element, "stroke").as_string("none")) != "none") {
    // The fill is "none" here, or the outline would paint over the tiles. The stroke may come from
    // further out, in which case the group inherits it and copies nothing.
    Markup outline{"<g fill=\"none\"", {}};
    for (const pugi::xml_attribute attribute : element.attributes()) {
      if (isPaint(attribute.name()) && std::string_view(attribute.name()) != "fill")
        appendAttribute(outline, element, attribute);
    }
    outline.text += "><" + std::string(shape.name());
    for (const pugi::xml_attribute attribute : shape.attributes()) {
      // When a use is drawn, the paint of the shape it points at is kept. That cannot bring a fill
      // back, as `fillingPattern` turns down such shapes.
      const bool ownPaint = shape != element && isPaint(attribute.name());
      if (isGeometry(attribute.name()) || ownPaint) appendAttribute(outline, shape, attribute);
    }
    outline.text += "/></g>";
    out.text += outline.text;
    out.needs.insert(outline.needs.begin(), outline.needs.end());
  }
  out.text += "</g>";
  return out;
}

// A square-cornered rectangle's copies, as rectangles. Those that meet across the tile are one.
std::vector<Box> Art::tileBoxes(Element shape, const Tiling& tiling) {
  const auto n = [&](const char* attribute) { return shape.attribute(attribute).as_double(); };
  // An empty result tells `addPaths` to write the shape as path data instead.
  if (!is(shape, "rect") || n("rx") > 0 || n("ry") > 0) return {};
  const Box rect{n("x"), n("y"), n("width"), n("height")};
  std::vector<std::pair<double, double>> spans[2];  // from and to, on each axis
  for (const int axis : {0, 1}) {
    const double low = axis == 0 ? rect.x : rect.y;
    const double high = axis == 0 ? rect.right() : rect.bottom();
    const auto place = [&](int index) { return axis == 0 ? tiling.at(index, 0).x : tiling.at(0, index).y; };
    // The rectangle crosses the whole tile on this axis, so its copies touch and become one span:
    // 0 to 10 in tiles of 10, for columns 0 to 4, gives 0 to 50. A stripe thus needs one rectangle
    // per row and not one per tile.
    if (low <= 0 && high >= (axis == 0 ? tiling.size.x : tiling.size.y)) {
      spans[axis].emplace_back(place(tiling.first[axis]) + low, place(tiling.after[axis] - 1) + high);
      continue;
    }
    for (int index = tiling.first[axis]; index < tiling.after[axis]; ++index)
      spans[axis].emplace_back(place(index) + low, place(index) + high);
  }
  std::vector<Box> boxes;
  for (const auto& [left, right] : spans[0]) {
    for (const auto& [top, bottom] : spans[1]) boxes.push_back({left, top, right - left, bottom - top});
  }
  return boxes;
}

// Whether the element can be written as plain paths through `matrix`: shapes, uses of shapes and groups of
// them. A stroke would need its width changed with the scale.
bool Art::mapsToPaths(Element element, const Matrix& matrix, bool stroked) const {
  if (element.attribute("clip-path") || element.attribute("mask")) return false;
  const Matrix inside = matrix * transformOf(element);
  // Once set, this holds for everything inside, even for a part that turns its stroke off. The
  // pattern then merely stays a pattern.
  stroked = stroked ||
            (element.attribute("stroke") && std::string_view(element.attribute("stroke").value()) != "none");
  if (is(element, "use")) return mapsToPaths(target(element), inside, stroked);
  if (is(element, "g")) {
    return std::ranges::all_of(element.children(), [&](Element child) {
      return !isDrawn(child) || mapsToPaths(child, inside, stroked);
    });
  }
  // The determinant is the change in area. A turn or a mirror gives 1 or -1 and leaves a stroke
  // alone, while a scale of 2 gives 4 and rules it out.
  const bool scaled = std::abs(std::abs(inside.a * inside.d - inside.b * inside.c) - 1) > 1e-9;
  return kShapes.contains(element.name()) && !(stroked && scaled) && mapPath(shapePath(element), inside);
}

// Writes the element as `mapsToPaths` allows: each shape as one path that holds all its copies.
void Art::addPaths(Markup& out, Element element, const Matrix& matrix, const Tiling& tiling) {
  // The transform is worked into the path data and never written as an attribute, so it has to be
  // passed down to the children.
  const Matrix inside = matrix * transformOf(element);
  const bool shape = kShapes.contains(element.name());
  out.text += shape ? "<path" : "<g";
  for (const pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    if (isPaint(name) || name == "opacity") appendAttribute(out, element, attribute);
  }
  if (is(element, "use")) {
    out.text += '>';
    addPaths(out, target(element), inside, tiling);
    out.text += "</g>";
    return;
  }
  if (!shape) {
    out.text += '>';
    for (const Element child : element.children()) {
      if (isDrawn(child)) addPaths(out, child, inside, tiling);
    }
    out.text += "</g>";
    return;
  }
  out.text += " d=\"";
  // Only without a transform, as a rectangle that is turned or moved is no longer described by its
  // x, y, width and height.
  const std::vector<Box> boxes = inside == Matrix{} ? tileBoxes(element, tiling) : std::vector<Box>{};
  for (const Box& box : boxes) {
    out.text += 'M' + formatNumber(box.x) + ' ' + formatNumber(box.y) + 'h' + formatNumber(box.width) + 'v' +
                formatNumber(box.height) + 'h' + formatNumber(-box.width) + 'z';
  }
  if (boxes.empty()) {
    const std::string path = shapePath(element);
    for (int row = tiling.first[1]; row < tiling.after[1]; ++row) {
      for (int column = tiling.first[0]; column < tiling.after[0]; ++column) {
        const Point at = tiling.at(column, row);
        // The part's own transform comes first and the shift to the tile after it. The result is
        // used unchecked because `fillingPattern` has already had `mapsToPaths` map the same path
        // without the shift.
        out.text += *mapPath(path, Matrix::translation(at.x, at.y) * inside);
      }
    }
  }
  out.text += "\"/>";
}

Box Art::shapeBounds(Element shape) const {
  // Covers the bare outline. `bounds` adds the room that a stroke takes.
  const auto n = [&](const char* attribute) { return shape.attribute(attribute).as_double(); };
  if (is(shape, "rect")) return {n("x"), n("y"), n("width"), n("height")};
  if (is(shape, "circle")) return Box{n("cx"), n("cy"), 0, 0}.grown(n("r"));
  if (is(shape, "ellipse")) return {n("cx") - n("rx"), n("cy") - n("ry"), 2 * n("rx"), 2 * n("ry")};
  if (is(shape, "line")) return around({{n("x1"), n("y1")}, {n("x2"), n("y2")}});
  if (is(shape, "path")) return around(parsed(shape, "d", tracePath));
  return around(
      parsed(shape, "points", [](const char* points) { return tracePath(std::string("M") + points); }));
}

Box Art::bounds(Element element, int frame, const Paint& outside, bool bare) {
  if (!bare && !standsOn(element, frame)) return {};
  frame = frameInside(element, frame);
  // Paint is carried down because a shape's stroke and its width may be set on a group or a use
  // far above it.
  const Paint paint = paintInside(element, outside);
  const auto painted = [&](const char* name) {
    // A null attribute makes the callers' defaults apply: no stroke, and a width of 1.
    return paint.contains(name) ? paint.at(name).attribute(name) : pugi::xml_attribute();
  };
  Box box;
  if (is(element, "use")) {
    // Guards against loops as `refer` does, but marks the use itself and not its target.
    if (!entered_.insert(element).second) sources_.refuse(element, "this element holds itself");
    box = bounds(target(element), frame, paint);
    entered_.erase(element);
  } else if (is(element, "image")) {
    box = imageBox(element);
  } else if (kShapes.contains(element.name())) {
    const bool stroked = std::string_view(painted("stroke").as_string("none")) != "none";
    const bool rounded =
        std::string_view(painted("stroke-linejoin").value()) == "round" || !is(element, "path");
    // Half a stroke lies outside the shape, and 0.6 leaves a little to spare. A path without round
    // joins gets the full width, since its corners may stick out: a stroke of 10 adds 10 there and
    // 6 on a circle.
    box =
        shapeBounds(element).grown(stroked ? painted("stroke-width").as_double(1) * (rounded ? 0.6 : 1) : 0);
  }
  for (const Element child : element.children()) {
    if (isDrawn(child)) box = box.united(bounds(child, frame, paint));
  }
  if (const std::string_view clip = element.attribute("clip-path").value(); clip.starts_with("url(")) {
    // The clip is in the element's own coordinates, so it is applied before the transform. It
    // starts with no paint, as a stroke does not widen a clip.
    box = box.intersected(bounds(sources_.resolve(element, insideUrl(clip)), 1, {}));
  }
  return bare ? box : transformOf(element).map(box);
}

// Looks at this one element and not at its children. The lookups are made only so that a bad
// reference is refused, and their results are dropped.
void Art::checkReferences(Element element) {
  if (is(element, "image")) setPicture(element);
  if (is(element, "image") && imageBox(element).empty()) sources_.refuse(element, "a picture needs a width");
  if (is(element, "use")) target(element);
  if (is(element.parent(), "clipPath") && !kShapes.contains(element.name()))
    sources_.refuse(element, "a clip path holds plain shapes only");
  for (const pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view value = attribute.value();
    if (value.starts_with("url(")) sources_.resolve(element, insideUrl(value));
  }
}

}  // namespace parlow::pack
