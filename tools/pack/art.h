#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/stage/package.h"
#include "tools/pack/picture_sets.h"
#include "tools/pack/sources.h"

namespace parlow::pack {

// SVG text, and the fragments that define what it refers to.
struct Markup {
  std::string text;
  std::set<int> needs;
};

// Attributes that an element hands down to what it holds or uses: fill, stroke and the like.
using Paint = std::map<std::string, Element>;  // by attribute, the element that sets it

// Turns elements into still pictures: their markup, and the box that they cover.
class Art {
 public:
  Art(const Sources& sources, const PictureSets& sets, Package& package)
      : sources_(sources), sets_(sets), package_(package) {}

  // The element as it stands on `frame` of the timeline around it. With `bare`, without its own position
  // and opacity, which the stage then applies.
  Markup markup(Element element, int frame, bool bare = false);
  Box bounds(Element element, int frame, const Paint& paint, bool bare = false);
  // A <g> start tag that does to its content what the element does.
  Markup opening(Element element, bool bare);
  Markup opening(const Paint& paint);

  int intern(const std::string& fragment);
  // Refuses a reference or picture that is not there, even if nothing places the element.
  void checkReferences(Element element);

  // From the element's coordinates to its parent's.
  Matrix transformOf(Element element) const;
  Element target(Element use) const { return sources_.resolve(use, use.attribute("href").value()); }
  static Paint paintInside(Element element, Paint outside);
  static bool isDrawn(Element element);

  // The attribute, parsed; a malformed one is refused.
  template <class Parser>
  auto parsed(Element element, const char* attribute, Parser parse) const {
    const auto value = parse(element.attribute(attribute).value());
    if (!value) sources_.refuse(element, std::string("malformed ") + attribute);
    return *value;
  }

 private:
  struct Definition {
    std::string id;
    std::set<int> needs;  // its own fragment among them
  };

  bool standsOn(Element element, int frame) const;
  int frameInside(Element element, int frame) const;
  void appendAttribute(Markup& out, Element element, pugi::xml_attribute attribute);
  std::string refer(Markup& from, Element element, int frame);
  std::string referToSetPicture(Markup& from, Element image);
  Definition define(std::string id, Markup markup);
  Definition defineAnew(Markup markup);  // with an id of its own
  const SetPicture& setPicture(Element image) const;
  Box shapeBounds(Element shape) const;
  Element fillingPattern(Element element) const;
  Markup tiled(Element element, Element pattern, bool bare);
  struct Tiling;
  bool mapsToPaths(Element element, const Matrix& matrix, bool stroked) const;
  void addPaths(Markup& out, Element element, const Matrix& matrix, const Tiling& tiling);
  static std::vector<Box> tileBoxes(Element shape, const Tiling& tiling);

  const Sources& sources_;
  const PictureSets& sets_;
  Package& package_;
  std::unordered_map<std::string, int> fragments_;
  std::map<std::pair<Element, int>, Definition> definitions_;
  std::map<std::string, Definition> setPictures_;
  std::map<std::pair<Element, bool>, Markup> tilings_;  // what a shape filled with a pattern became
  std::set<Element> entered_;  // the uses being followed, to catch one that holds itself
  int lastId_ = 0;
};

}  // namespace parlow::pack
