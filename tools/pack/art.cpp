#include "tools/pack/art.h"

#include <sstream>

#include "tools/pack/syntax.h"

namespace parlow::pack {
namespace {

const std::set<std::string_view> kShapes = {"rect", "circle",  "ellipse", "line",
                                            "path", "polygon", "polyline"};
const std::set<std::string_view> kContainers = {"g", "use", "symbol", "image"};

bool is(Element element, std::string_view name) { return element.name() == name; }

bool isPaint(std::string_view attribute) {
  return attribute.starts_with("fill") || attribute.starts_with("stroke") || attribute == "color" ||
         attribute == "paint-order";
}

std::string_view insideUrl(std::string_view value) { return value.substr(4, value.find(')') - 4); }

// A translucent element costs the rasteriser a layer of its own, and translucent paint does not. The two
// look the same unless fill and stroke overlap.
bool takesOpacityAsPaint(Element element) {
  const auto paints = [&](const char* attribute) {
    return std::string_view(inherited(element, attribute).as_string("none")) != "none";
  };
  return kShapes.contains(element.name()) && element.attribute("opacity") &&
         !(paints("fill") && paints("stroke")) && !inherited(element, "fill-opacity") &&
         !inherited(element, "stroke-opacity");
}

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
    if (value.starts_with("url(#") || (name.ends_with("href") && value.starts_with('#'))) {
      value.insert(value.find('#') + 1, prefix);
    }
    if (!tint.empty() && (name == "fill" || name == "stroke") && value != "none") value = tint;
    attribute = value.c_str();
  }
  if (takesOpacityAsPaint(element)) {
    element.append_attribute("stroke-opacity") = element.attribute("opacity").value();
    element.attribute("opacity").set_name("fill-opacity");
  }
  for (const Element child : element.children()) adapt(child, prefix, is(child, "mask") ? "" : tint);
}

Box around(const std::vector<Point>& points) {
  Box box;
  for (const Point point : points) box = box.united(Box{point.x, point.y, 0, 0}.grown(0.01));
  return box;
}

Box imageBox(Element image) {
  const double width = image.attribute("width").as_double();
  return {image.attribute("x").as_double(), image.attribute("y").as_double(), width,
          image.attribute("height").as_double(width)};
}

}  // namespace

bool Art::isDrawn(Element element) {
  if (is(element, "text") || is(element, "symbol")) return false;
  if (is(element, "rect") && element.attribute("data-name")) return false;  // a hit area
  return (kShapes.contains(element.name()) || kContainers.contains(element.name())) &&
         std::string_view(element.attribute("visibility").value()) != "hidden";
}

Paint Art::paintInside(Element element, Paint outside) {
  for (const pugi::xml_attribute attribute : element.attributes()) {
    if (isPaint(attribute.name())) outside[attribute.name()] = element;
  }
  return outside;
}

Matrix Art::transformOf(Element element) const {
  const Matrix matrix = parsed(element, "transform", parseTransform);
  if (!is(element, "use")) return matrix;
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
  return element.attribute("data-frame") || element.attribute("data-name") || is(used, "symbol") ? picked
                                                                                                 : frame;
}

int Art::intern(const std::string& fragment) {
  const auto [entry, added] = fragments_.emplace(fragment, static_cast<int>(package_.fragments.size()));
  if (added) package_.fragments.push_back(fragment);
  return entry->second;
}

Art::Definition Art::define(std::string id, Markup markup) {
  markup.text.insert(markup.text.find_first_of(" />"), " id=\"" + id + '"');
  markup.needs.insert(intern("<defs>" + markup.text + "</defs>"));
  return {std::move(id), std::move(markup.needs)};
}

std::string Art::refer(Markup& from, Element element, int frame) {
  auto found = definitions_.find({element, frame});
  if (found == definitions_.end()) {
    if (!entered_.insert(element).second) sources_.refuse(element, "this element holds itself");
    Markup content = markup(element, frame);
    entered_.erase(element);
    if (content.text.empty()) content.text = "<g/>";
    found = definitions_.emplace(std::pair(element, frame), define("d" + std::to_string(++lastId_), content))
                .first;
  }
  from.needs.insert(found->second.needs.begin(), found->second.needs.end());
  return '#' + found->second.id;
}

const SetPicture& Art::setPicture(Element image) const {
  const std::string name = image.attribute("href").value();
  const auto found = sets_.find(name);
  if (found == sets_.end()) sources_.refuse(image, "missing picture '" + name + "'");
  return found->second;
}

std::string Art::referToSetPicture(Markup& from, Element image) {
  const std::string tint = image.attribute("data-tint").value();
  Definition& definition = setPictures_[image.attribute("href").value() + tint];
  if (definition.id.empty()) {
    const std::string id = "d" + std::to_string(++lastId_);
    pugi::xml_document document;
    document.load_string(
        (R"(<g fill="#000" stroke="none" stroke-width="1">)" + setPicture(image).body + "</g>").c_str());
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
  if (name == "href") value = refer(out, sources_.resolve(element, value), 1);
  if (value.starts_with("url("))
    value = "url(" + refer(out, sources_.resolve(element, insideUrl(value)), 1) + ')';
  value = "=\"" + escaped(value) + '"';
  out.text += name == "opacity" && takesOpacityAsPaint(element)
                  ? " fill-opacity" + value + " stroke-opacity" + value
                  : ' ' + name + value;
}

Markup Art::opening(const Paint& paint) {
  Markup out{"<g", {}};
  for (const auto& [name, element] : paint) appendAttribute(out, element, element.attribute(name.c_str()));
  out.text += '>';
  return out;
}

Markup Art::opening(Element element, bool bare) {
  Markup out{"<g", {}};
  for (const pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    if (isPaint(name) || name == "clip-path" || name == "mask" || (name == "opacity" && !bare)) {
      appendAttribute(out, element, attribute);
    }
  }
  if (const Matrix m = transformOf(element); !bare && m != Matrix{}) {
    std::ostringstream text;
    text << " transform=\"matrix(" << m.a << ' ' << m.b << ' ' << m.c << ' ' << m.d << ' ' << m.e << ' '
         << m.f << ")\"";
    out.text += text.str();
  }
  out.text += '>';
  return out;
}

Markup Art::markup(Element element, int frame, bool bare) {
  if (!bare && !standsOn(element, frame)) return {};
  frame = frameInside(element, frame);
  const bool container = kContainers.contains(element.name());
  Markup out = container ? opening(element, bare) : Markup{std::string("<") + element.name(), {}};
  if (is(element, "use")) {
    out.text += "<use href=\"" + refer(out, target(element), frame) + "\"/>";
  } else if (is(element, "image")) {
    const Box box = imageBox(element);
    const double size = setPicture(element).size;
    std::ostringstream text;
    text << "<use href=\"" << referToSetPicture(out, element) << "\" transform=\"matrix(" << box.width / size
         << " 0 0 " << box.height / size << ' ' << box.x << ' ' << box.y << ")\"/>";
    out.text += text.str();
  } else if (!container) {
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
    if (!isDrawn(child) && !is(child, "stop")) continue;
    const Markup inner = markup(child, frame);
    out.text += inner.text;
    out.needs.insert(inner.needs.begin(), inner.needs.end());
  }
  out.text += container ? "</g>" : std::string("</") + element.name() + '>';
  return out;
}

Box Art::shapeBounds(Element shape) const {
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
  const Paint paint = paintInside(element, outside);
  const auto painted = [&](const char* name) {
    return paint.contains(name) ? paint.at(name).attribute(name) : pugi::xml_attribute();
  };
  Box box;
  if (is(element, "use")) {
    if (!entered_.insert(element).second) sources_.refuse(element, "this element holds itself");
    box = bounds(target(element), frame, paint);
    entered_.erase(element);
  } else if (is(element, "image")) {
    box = imageBox(element);
  } else if (kShapes.contains(element.name())) {
    const bool stroked = std::string_view(painted("stroke").as_string("none")) != "none";
    const bool rounded =
        std::string_view(painted("stroke-linejoin").value()) == "round" || !is(element, "path");
    box =
        shapeBounds(element).grown(stroked ? painted("stroke-width").as_double(1) * (rounded ? 0.6 : 1) : 0);
  }
  for (const Element child : element.children()) {
    if (isDrawn(child)) box = box.united(bounds(child, frame, paint));
  }
  if (const std::string_view clip = element.attribute("clip-path").value(); clip.starts_with("url(")) {
    box = box.intersected(bounds(sources_.resolve(element, insideUrl(clip)), 1, {}));
  }
  return bare ? box : transformOf(element).map(box);
}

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
