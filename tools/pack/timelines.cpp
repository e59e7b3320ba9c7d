/*
 * Compiles SVG elements that carry timeline attributes into the symbols and pictures of a package.
 * Each exported element goes to symbolFor, which goes through its tree with enter and walk. A clip
 * other than a text becomes a placement of a symbol built by going back into symbolFor, while
 * plain art gathers in the draft's run until endRun turns it into one picture. A run has to end
 * before another placement is added, so that placements keep the order of the document. Symbols
 * and pictures are shared by key across the package.
 */
#include "tools/pack/timelines.h"

#include "platform/stage/text.h"
#include "tools/pack/art.h"
#include "tools/pack/syntax.h"

namespace parlow::pack {
namespace {

bool is(Element element, std::string_view name) { return element.name() == name; }

// A missing attribute gives an empty set, and doubled spaces add no empty name.
std::set<std::string> words(pugi::xml_attribute attribute) {
  std::set<std::string> all;
  for (const std::string_view word : split(attribute.value(), ' ')) {
    if (!word.empty()) all.emplace(word);
  }
  return all;
}

// Where in a symbol's tree of groups the walk stands.
struct Cursor {
  // These tags wrap plain art only. Clips and moving art get the effect of the same groups through
  // matrix and opacity.
  std::vector<Markup> groups;  // their start tags, outermost first
  Matrix matrix;
  Paint paint;
  double opacity = 1;
  // Empty means every frame of the symbol, not none.
  std::vector<FrameRange> frames;
  std::optional<std::set<std::string>> live;  // if given, all other named children are far views
  // Names that the groups around leave out, added up on the way down.
  std::set<std::string> without;
};

// Unnamed art on the same frames, gathered into one picture.
struct Run {
  std::vector<FrameRange> frames;
  // Start tags not yet closed in fragments, so that the next art in the same groups can go on
  // inside them.
  std::vector<std::string> openGroups;
  std::vector<int> fragments;
  // Fragments that the art refers to. endRun puts them ahead of the art.
  std::set<int> needs;
  Box bounds;
};

// A symbol being built.
struct Draft {
  Symbol symbol;
  std::optional<Box> crop;
  Run run;
  std::set<std::string> met;  // every name that the walk has come across, left out or not
};

class Compiler {
 public:
  Compiler(const Sources& sources, const PictureSets& sets)
      : sources_(sources), art_(sources, sets, package_) {
    // This covers the elements that no export reaches, too.
    sources.forEachElement([this](Element element) { art_.checkReferences(element); });
  }

  void exportSymbol(Element element) {
    const std::string id = element.attribute("id").value();
    if (package_.symbol(id) != nullptr) sources_.refuse(element, "duplicate exported id '" + id + "'");
    const int index = symbolFor(element, {});
    // The id comes last because the symbol may exist already, built as the child of another. It
    // then gets its id in place and no second copy is made.
    package_.symbols[index].id = id;
  }

  Package finish() { return std::move(package_); }

 private:
  // A clip's settings stand on the element that places it, or on the element that it uses.
  Element holderOf(Element element, const char* attribute) const {
    // The element's own attribute wins, and only a use falls back to its target.
    return element.attribute(attribute) || !is(element, "use") ? element : art_.target(element);
  }
  pugi::xml_attribute setting(Element element, const char* attribute) const {
    return holderOf(element, attribute).attribute(attribute);
  }
  std::optional<Box> boxSetting(Element element, const char* attribute) const {
    if (!setting(element, attribute)) return std::nullopt;
    return art_.parsed(holderOf(element, attribute), attribute, parseBox);
  }

  bool isClip(Element element) const {
    // An element with data-frame is a still, so it is never a clip, whatever else it carries. A
    // use of a symbol is also a clip when the symbol itself has data-class or data-play; for a use
    // of a <g>, the walk meets those attributes on the <g>.
    if (element.attribute("data-frame")) return false;
    const bool usesSymbol = is(element, "use") && is(art_.target(element), "symbol");
    return element.attribute("data-name") || element.attribute("data-class") ||
           element.attribute("data-blocks") || element.attribute("data-mask") ||
           element.attribute("data-play") ||
           (usesSymbol && (setting(element, "data-class") || setting(element, "data-play")));
  }

  // Whether anything of it belongs to the timeline around it. If not, it is plain art.
  bool isTimed(Element element, int depth = 0) const {
    // A use can lead back to an element around it, and this limit ends that recursion.
    if (depth > kMaxDepth) sources_.refuse(element, "this element holds itself");
    if (isClip(element) || element.attribute("data-frames") || element.attribute("data-motion")) return true;
    return isGroup(element) &&
           std::ranges::any_of(contents(element), [&](Element in) { return isTimed(in, depth + 1); });
  }

  // A <g>, or a use of anything but a symbol: its content counts as written in its place.
  bool isGroup(Element element) const {
    if (element.attribute("data-frame")) return false;
    return is(element, "g") || (is(element, "use") && !is(art_.target(element), "symbol"));
  }

  std::vector<Element> contents(Element element) const {
    if (is(element, "use")) return {art_.target(element)};
    std::vector<Element> all;
    for (const Element child : element.children()) {
      // A named child is kept even if it is not drawn, since it gets a placement of its own.
      if (Art::isDrawn(child) || child.attribute("data-name")) all.push_back(child);
    }
    return all;
  }

  int symbolFor(Element element, const Paint& paint) {
    // The inherited paint is part of the key, since it goes into the pictures: one element placed
    // under two different paints gives two symbols.
    const auto key = std::pair(element, art_.opening(paint).text);
    if (const auto known = symbols_.find(key); known != symbols_.end()) return known->second;
    if (++depth_ > kMaxDepth) sources_.refuse(element, "this element holds itself");

    // The draft stays outside the package until it is done, so the symbols built for its children
    // are pushed first. With an empty package and one new child, the child gets index 0 and this
    // symbol index 1.
    Draft draft{.crop = boxSetting(element, "viewBox")};
    // A missing length means 1. Text that is no number reads as 0 and is refused with the other
    // values below 1.
    draft.symbol.length = setting(element, "data-length").as_int(1);
    if (draft.symbol.length < 1) sources_.refuse(element, "malformed data-length");
    const std::string_view play = setting(element, "data-play").value();
    if (!play.empty()) draft.symbol.playback = play == "loop" ? Symbol::loop : Symbol::once;

    Cursor cursor{.paint = paint};
    if (!paint.empty()) cursor.groups.push_back(art_.opening(paint));
    // Three cases: containers are walked, a rect leaves the symbol without art because it only
    // marks an area, and anything else is a single piece of art.
    if (is(element, "g") || is(element, "use") || is(element, "symbol")) {
      enter(element, cursor, draft, true);
    } else if (!is(element, "rect")) {
      addArt(art_.markup(element, 1, true), art_.bounds(element, 1, paint, true), cursor, draft);
    }
    endRun(draft);
    --depth_;
    package_.symbols.push_back(std::move(draft.symbol));
    return symbols_[key] = static_cast<int>(package_.symbols.size()) - 1;
  }

  // With bare set, the group's own transform and opacity are skipped, because placed() has put
  // them on the placement and they would count twice. The cursor is a copy, so nothing set here
  // reaches the group's siblings.
  void enter(Element group, Cursor cursor, Draft& draft, bool bare) {
    // A plain <g> changes nothing, and without it more neighbours can share their open groups.
    if (Markup tag = art_.opening(group, bare); tag.text != "<g>") cursor.groups.push_back(std::move(tag));
    cursor.paint = Art::paintInside(group, cursor.paint);
    if (!bare) {
      cursor.matrix = cursor.matrix * art_.transformOf(group);
      cursor.opacity *= group.attribute("opacity").as_double(1);
    }
    // An inner data-live replaces the outer list, whereas data-without adds to it.
    if (group.attribute("data-live")) cursor.live = words(group.attribute("data-live"));
    cursor.without.merge(words(group.attribute("data-without")));
    for (const Element element : contents(group)) {
      is(element, "symbol") ? enter(element, cursor, draft, true) : walk(element, cursor, draft);
    }
    // This check has to follow the loop above, which fills draft.met. Names inside a child's own
    // symbol do not count, as that symbol has its own draft.
    for (const char* list : {"data-live", "data-without"}) {
      for (const std::string& name : words(group.attribute(list))) {
        if (!draft.met.contains(name)) sources_.refuse(group, "broken reference '" + name + "' in " + list);
      }
    }
  }

  void walk(Element element, Cursor cursor, Draft& draft) {
    // Frames are narrowed first, because the label, the placements and the art below all read the
    // narrowed list.
    if (element.attribute("data-frames") && !narrowFrames(element, cursor, draft.symbol)) return;
    if (element.attribute("data-label")) addLabel(element, cursor, draft.symbol);
    if (element.attribute("data-frame") && element.attribute("data-name")) {
      sources_.refuse(element, "a named child starts on frame 1; data-frame is for stills");
    }
    if (isClip(element)) return addChild(element, cursor, draft);
    if (element.attribute("data-motion")) return addMovingArt(element, cursor, draft);
    if (isGroup(element) && isTimed(element)) return enter(element, cursor, draft, false);

    // Art is measured and drawn as it is on the first frame where it stands.
    const int frame = cursor.frames.empty() ? 1 : cursor.frames.front().first;
    const Box bounds = cursor.matrix.map(art_.bounds(element, frame, cursor.paint));
    if (draft.crop && !bounds.overlaps(*draft.crop)) return;
    // Of a group that the crop cuts, only the members that show are kept.
    const bool cut = draft.crop && bounds.united(*draft.crop).grown(-1).united(*draft.crop) != *draft.crop;
    // The sum above allows an overhang of up to 1. With a crop from 0 to 100, art reaching 100.5
    // shrinks back to 99.5 and is not cut, while art reaching 103 still reaches 102 and is. A
    // group with a clip-path is kept whole.
    if (cut && isGroup(element) && !element.attribute("clip-path"))
      return enter(element, cursor, draft, false);
    addArt(art_.markup(element, frame), bounds, cursor, draft);
  }

  // Whether the element stands on any of the frames that its group stands on.
  bool narrowFrames(Element element, Cursor& cursor, const Symbol& symbol) const {
    // Within a group on 2-10, an element with "1-4 8" stands on 2-4 and 8. On false the caller
    // must drop the element, since the empty list left in the cursor would read as every frame.
    std::vector<FrameRange> common;
    for (const FrameRange own : art_.parsed(element, "data-frames", parseFrames)) {
      requireFrames(element, own, symbol);
      if (cursor.frames.empty()) common.push_back(own);
      for (const FrameRange outer : cursor.frames) {
        const FrameRange both{std::max(own.first, outer.first), std::min(own.last, outer.last)};
        if (both.first <= both.last) common.push_back(both);
      }
    }
    cursor.frames = common;
    return !common.empty();
  }

  void requireFrames(Element element, FrameRange range, const Symbol& symbol) const {
    if (range.first >= 1 && range.last <= symbol.length) return;
    // Names the end that is out of range: for 4-7 in a symbol of length 5 that is 7.
    sources_.refuse(element, "frame " + std::to_string(range.first < 1 ? range.first : range.last) +
                                 " is out of range: data-length is " + std::to_string(symbol.length));
  }

  void addLabel(Element element, const Cursor& cursor, Symbol& symbol) const {
    const std::string label = element.attribute("data-label").value();
    if (cursor.frames.empty()) sources_.refuse(element, "data-label needs data-frames");
    if (symbol.frameOf(label)) sources_.refuse(element, "duplicate label '" + label + "'");
    // A label marks the first frame that is left after narrowing.
    symbol.labels.push_back({label, cursor.frames.front().first});
  }

  Placement placed(Element element, const Cursor& cursor, const Symbol& symbol) const {
    Placement placement{.frames = cursor.frames,
                        .matrix = cursor.matrix * art_.transformOf(element),
                        .alpha = cursor.opacity * element.attribute("opacity").as_double(1)};
    if (element.attribute("data-motion")) {
      placement.motion = art_.parsed(element, "data-motion", parseMotion);
      // Motion frames rise, so checking the first and the last covers those between.
      requireFrames(element, {placement.motion.front().frame, placement.motion.back().frame}, symbol);
    }
    return placement;
  }

  void addChild(Element element, const Cursor& cursor, Draft& draft) {
    const std::string name = element.attribute("data-name").value();
    // Noted before the child may be left out, so that the check in enter accepts its name in
    // data-without.
    draft.met.insert(name);
    if (cursor.without.contains(name)) return;
    // A child left out above does not get here, so the art on both sides of it can stay in one
    // picture.
    endRun(draft);
    Placement child = placed(element, cursor, draft.symbol);
    child.name = name;
    child.className = setting(element, "data-class").value();
    child.blocks = !setting(element, "data-blocks").empty();
    child.far = cursor.live && !cursor.live->contains(name);
    child.hidden = std::string_view(element.attribute("visibility").value()) == "hidden";
    child.hit = is(element, "rect") ? art_.bounds(element, 1, {}, true) : boxSetting(element, "data-hit");
    child.mask = boxSetting(element, "data-mask");
    if (is(element, "text")) {
      makeTextField(element, child);
    } else {
      child.kind = Placement::clip;
      // A rect shows no paint, so it is built without any and has one symbol wherever it is used.
      child.index = symbolFor(element, is(element, "rect") ? Paint() : cursor.paint);
    }
    requireUniqueName(element, child, draft.symbol);
    draft.symbol.placements.push_back(std::move(child));
  }

  void makeTextField(Element text, Placement& field) const {
    const auto color = [&](const char* attribute) {
      const auto value = parseColor(inherited(text, attribute).as_string("#000"));
      if (!value) sources_.refuse(text, std::string("a text field's ") + attribute + " must be a #colour");
      return *value;
    };
    const std::string_view anchor = inherited(text, "text-anchor").as_string("middle");
    // empty() is true when the attribute is missing, and a stroke on a group around the text does
    // not count.
    const bool outlined = !text.attribute("stroke").empty();
    field.kind = Placement::textField;
    // x and y lie in the text's own coordinates, so they multiply from the right, after its
    // transform.
    field.matrix =
        field.matrix * Matrix::translation(text.attribute("x").as_double(), text.attribute("y").as_double());
    field.text = text.child_value();
    field.format = {.size = inherited(text, "font-size").as_double(24),
                    .color = color("fill"),
                    .outlineColor = outlined ? color("stroke") : 0,
                    .outlineWidth = outlined ? text.attribute("stroke-width").as_double(1) : 0,
                    .align = anchor == "start" ? TextFormat::start
                             : anchor == "end" ? TextFormat::end
                                               : TextFormat::middle,
                    .maxWidth = text.attribute("data-width").as_double()};
  }

  // A name may return on other frames: 1-3 and 4-6 can share one, but 1-3 and 3-6 are refused on
  // frame 3. The child must not be in the list yet, or it would clash with itself.
  void requireUniqueName(Element element, const Placement& child, const Symbol& symbol) const {
    for (const Placement& other : symbol.placements) {
      if (child.name.empty() || other.name != child.name) continue;
      for (int frame = 1; frame <= symbol.length; ++frame) {
        if (child.standsOn(frame) && other.standsOn(frame)) {
          sources_.refuse(element, "duplicate name '" + child.name + "' on frame " + std::to_string(frame));
        }
      }
    }
  }

  void addMovingArt(Element element, const Cursor& cursor, Draft& draft) {
    endRun(draft);
    // The throwaway draft gives the element a picture to itself, of which only the index is kept.
    // It has no crop, since the art moves.
    Draft alone;
    const Cursor painted{.groups = {art_.opening(cursor.paint)}};
    addArt(art_.markup(element, 1, true), art_.bounds(element, 1, cursor.paint, true), painted, alone);
    endRun(alone);
    Placement picture = placed(element, cursor, draft.symbol);
    // Nothing to show, because addArt skips art with empty bounds.
    if (alone.symbol.placements.empty()) return;
    picture.index = alone.symbol.placements.front().index;
    draft.symbol.placements.push_back(std::move(picture));
  }

  void addArt(const Markup& markup, const Box& bounds, const Cursor& cursor, Draft& draft) {
    if (bounds.empty()) return;
    if (draft.run.frames != cursor.frames) endRun(draft);
    Run& run = draft.run;
    run.frames = cursor.frames;
    size_t shared = 0;
    // Groups are matched by the text of their tags from the outside in. With A and B open and art
    // in A and C, A stays open, B is closed and C opened.
    while (shared < std::min(run.openGroups.size(), cursor.groups.size()) &&
           run.openGroups[shared] == cursor.groups[shared].text) {
      ++shared;
    }
    closeGroups(run, shared);
    for (size_t i = shared; i < cursor.groups.size(); ++i) {
      append(run, cursor.groups[i]);
      run.openGroups.push_back(cursor.groups[i].text);
    }
    append(run, markup);
    run.bounds = run.bounds.united(bounds);
  }

  void append(Run& run, const Markup& markup) {
    run.fragments.push_back(art_.intern(markup.text));
    run.needs.insert(markup.needs.begin(), markup.needs.end());
  }

  void closeGroups(Run& run, size_t keep) {
    for (; run.openGroups.size() > keep; run.openGroups.pop_back())
      run.fragments.push_back(art_.intern("</g>"));
  }

  // Does nothing when no art has been gathered, so it may be called at any time. The exchange
  // leaves the draft with an empty run for the art that follows.
  void endRun(Draft& draft) {
    Run run = std::exchange(draft.run, {});
    if (run.fragments.empty()) return;
    closeGroups(run, 0);
    const Box bounds = draft.crop ? run.bounds.intersected(*draft.crop) : run.bounds;
    run.fragments.insert(run.fragments.begin(), run.needs.begin(), run.needs.end());
    const auto key = std::tuple(run.fragments, bounds.x, bounds.y, bounds.width, bounds.height);
    // The size is the index that a new picture will get. If the key is known, emplace changes
    // nothing and yields the earlier index.
    const auto [picture, added] = pictures_.emplace(key, static_cast<int>(package_.pictures.size()));
    if (added) package_.pictures.push_back({bounds, run.fragments});
    draft.symbol.placements.push_back({.index = picture->second, .frames = run.frames});
  }

  static constexpr int kMaxDepth = 30;

  const Sources& sources_;
  // Declared before art_, whose constructor takes it.
  Package package_;
  Art art_;
  std::map<std::pair<Element, std::string>, int> symbols_;  // by element and inherited paint
  std::map<std::tuple<std::vector<int>, double, double, double, double>, int> pictures_;
  // How many calls of symbolFor are under way, one inside the other.
  int depth_ = 0;
};

}  // namespace

Package compile(const Sources& sources, const PictureSets& sets) {
  Compiler compiler(sources, sets);
  sources.forEachElement([&](Element element) {
    // The presence of the attribute counts, not its value.
    if (element.attribute("data-export")) compiler.exportSymbol(element);
  });
  return compiler.finish();
}

}  // namespace parlow::pack
