/*
 * Runs a stage under a host that keeps a record of requests, and finds points where a tap would
 * land on a given clip. `targets` walks the clip tree and hands the clips with a handler to
 * `reach`, which tries the fixed probes through `reaches`, so the stage's own pointer decides what
 * lies on top. Calls from the stage come back through the private overrides, which note an event
 * and, for ads and storage, pass the call on.
 */
#include "tools/drive/rig.h"

namespace parlow {
namespace {

std::string_view nameOf(AdClient::Format format) {
  return format == AdClient::interstitial ? "interstitial" : "video";
}

// Points of the unit square: the middle first, then ever further out, and last a ring along the edge.
const std::vector<Point>& probes() {
  static const std::vector<Point> points = [] {
    constexpr double kSteps[] = {0.5, 0.35, 0.65, 0.2, 0.8, 0.08, 0.92, 0.005, 0.995};
    std::vector<Point> all;
    for (const double y : kSteps) {
      for (const double x : kSteps) all.push_back({x, y});
    }
    // The rank is the larger of the two offsets from the middle, so points go outwards in square
    // rings.
    std::ranges::stable_sort(all, {},
                             [](Point p) { return std::max(std::abs(p.x - 0.5), std::abs(p.y - 0.5)); });
    return all;
  }();
  return points;
}

}  // namespace

std::optional<std::string> MemoryStorage::read(std::string_view name) {
  const auto found = files.find(name);
  return found == files.end() ? std::nullopt : std::optional(found->second);
}

bool MemoryStorage::write(std::string_view name, std::string_view bytes) {
  files[std::string(name)] = bytes;
  return true;
}

void MemoryStorage::setAside(std::string_view name) {
  // Changes the key without copying the bytes. If the new name is already taken, insert leaves the
  // earlier entry as it is.
  auto file = files.extract(std::string(name));
  file.key() += ".damaged";
  files.insert(std::move(file));
}

// The stage gets `*this` before the rig is complete, so `stage_` is declared last and the members
// its callbacks use are already set.
Rig::Rig(const Package& package, Registry classes, std::string_view rootClass, Storage& storage,
         uint64_t seed)
    : storage_(storage), stage_(package, std::move(classes), *this, seed) {
  stage_.start(rootClass);
}

void Rig::tap(Point at) {
  stage_.pointer().down(kFinger, at);
  stage_.pointer().up(kFinger, at);
}

bool Rig::answersAFinger(const Clip& clip) {
  return clip.handles(Signal::press) || clip.handles(Signal::click) || clip.handles(Signal::over);
}

bool Rig::reaches(const Clip& clip, Point at) {
  const Clip* reached = stage_.pointer().targetAt(at);
  while (reached != nullptr && reached != &clip && !answersAFinger(*reached)) reached = reached->parent();
  return reached == &clip;
}

// Spares the search for a point in the commonest hopeless case: a hit area under an open panel's cover.
bool Rig::liesUnderABlocker(const Clip& clip, const Box& box) {
  const auto isBox = [](const Clip* each) {
    return each != nullptr && each->placement() != nullptr && each->placement()->hit;
  };
  if (!isBox(&clip)) return false;
  const Clip* found = stage_.pointer().targetAt(box.centre());
  // Saying no here costs only time, as `reach` then tries its probes.
  if (found == &clip || !isBox(found) || !found->placement()->blocks) return false;
  const Box cover = found->bounds().grown(0.5);
  return cover.contains({box.x, box.y}) && cover.contains({box.right(), box.bottom()});
}

std::optional<Point> Rig::reach(const Clip& clip) {
  if (!clip.shown() || clip.far()) return std::nullopt;
  const Box box = clip.bounds().intersected(Stage::kBounds);
  if (box.empty() || liesUnderABlocker(clip, box)) return std::nullopt;
  for (const Point probe : probes()) {
    // Rounding can carry a point over the edge, hence the check that follows: with x 10 and width
    // 40, probe 0.995 gives 49.8 and becomes 50.
    const Point at{std::round(box.x + probe.x * box.width), std::round(box.y + probe.y * box.height)};
    if (Stage::kBounds.contains(at) && reaches(clip, at)) return at;
  }
  return std::nullopt;
}

std::vector<Target> Rig::targets() {
  std::vector<Target> all;
  stage_.root().visit([&](Clip& clip) {
    if (!answersAFinger(clip)) return;
    if (const std::optional<Point> at = reach(clip)) all.push_back({&clip, *at});
  });
  return all;
}

void Rig::exit() {
  note("exit");
  exited_ = true;
}

AdClient& Rig::ads(AdClient& standIn) {
  // The ad overrides dereference this pointer, so the stage has to call `ads` before it uses them.
  ads_ = &standIn;
  return *this;
}

void Rig::showBanner(std::string_view unit) {
  note("banner");
  ads_->showBanner(unit);
}

void Rig::load(Format format, std::string_view unit) {
  note(nameOf(format), " load");
  ads_->load(format, unit);
}

void Rig::show(Format format) {
  note(nameOf(format), " show");
  ads_->show(format);
}

bool Rig::write(std::string_view name, std::string_view bytes) {
  // Noted before the outcome is known, so a write that fails is on record too.
  note("flush");
  return storage_.write(name, bytes);
}

}  // namespace parlow
