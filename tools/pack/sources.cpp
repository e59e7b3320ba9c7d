/*
 * Loads SVG files and brings them to one plain form. Each file is parsed and then normalised in
 * place: unsupported elements and attributes are refused, styles become attributes, editor
 * leftovers are dropped, unnamed texts become paths, and ids are entered by folder. A reference
 * can be resolved only once the file it points to is loaded, since the lookup goes through those
 * ids. A problem inside a file is thrown as a Refusal with path and line, which is why the text is
 * kept beside the document.
 */
#include "tools/pack/sources.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "platform/desktop/files.h"
#include "platform/stage/text.h"

namespace parlow::pack {
namespace {

// What both librsvg and the browsers draw alike and quickly. Filters are neither.
const std::set<std::string_view> kElements = {"svg",      "defs", "symbol",         "g",
                                              "use",      "rect", "circle",         "ellipse",
                                              "line",     "path", "polygon",        "polyline",
                                              "image",    "text", "stop",           "pattern",
                                              "clipPath", "mask", "linearGradient", "radialGradient"};

// Any other data- attribute is refused, so a misspelt one stops the build instead of being
// ignored.
const std::set<std::string_view> kTimelineAttributes = {
    "data-name",   "data-frames", "data-frame",   "data-length", "data-label",  "data-class",
    "data-motion", "data-blocks", "data-hit",     "data-mask",   "data-export", "data-play",
    "data-width",  "data-live",   "data-without", "data-tint"};

// What vector editors leave behind.
bool isAnnotation(std::string_view name) {
  return name == "title" || name == "desc" || name == "metadata" || name.find(':') != std::string_view::npos;
}

std::string place(const std::string& path, std::string_view text, ptrdiff_t offset) {
  const std::string_view before = text.substr(0, static_cast<size_t>(std::max<ptrdiff_t>(offset, 0)));
  return path + ":" + std::to_string(1 + std::count(before.begin(), before.end(), '\n')) + ": ";
}

void setAttribute(Element element, const std::string& name, const std::string& value) {
  // Appending alone would leave two attributes of one name.
  element.remove_attribute(name.c_str());
  element.append_attribute(name.c_str()) = value.c_str();
}

void spreadStyle(Element element) {
  // A copy, because the value does not outlive the attribute. Declarations win over attributes of
  // the same name, as in CSS; a piece without exactly one colon, such as the blank after a last
  // semicolon, is skipped.
  const std::string style = element.attribute("style").value();
  element.remove_attribute("style");
  for (const std::string_view declaration : split(style, ';')) {
    const auto parts = split(declaration, ':');
    if (parts.size() == 2)
      setAttribute(element, std::string(trimmed(parts[0])), std::string(trimmed(parts[1])));
  }
}

void walk(Element element, const std::function<void(Element)>& visitor) {
  visitor(element);
  for (const Element child : element.children()) {
    if (child.type() == pugi::node_element) walk(child, visitor);
  }
}

}  // namespace

std::string readSource(const std::filesystem::path& path) {
  Result<std::string> bytes = readFile(path);
  if (!bytes) throw Refusal(path.string() + ": " + bytes.problem());
  return std::move(*bytes);
}

// If no ancestor has the attribute, the walk ends on an empty node and the result is empty too, so
// callers can give a default through as_double or as_string.
pugi::xml_attribute inherited(Element element, const char* attribute) {
  while (element && !element.attribute(attribute)) element = element.parent();
  return element.attribute(attribute);
}

void Sources::addFolder(const std::filesystem::path& assets) {
  std::set<std::filesystem::path> paths;  // sorted, so that the package does not depend on the file system
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
    if (entry.path().extension() == ".svg") paths.insert(entry.path());
  }
  // generic_string writes forward slashes on every platform, which add needs to find the folder.
  for (const auto& path : paths) add(path.lexically_relative(assets).generic_string(), readSource(path));
}

void Sources::add(const std::string& path, std::string text) {
  // Held by pointer, so that the reference and the document stay in place when the vector grows.
  // The file is listed before it is normalised, since refuse looks for an element's file in
  // files_.
  File& file = *files_.emplace_back(std::make_unique<File>());
  file.path = path;
  file.folder = path.substr(0, path.find('/'));
  file.text = std::move(text);
  const pugi::xml_parse_result parsed = file.document.load_string(file.text.c_str());
  if (!parsed) throw Refusal(place(path, file.text, parsed.offset) + parsed.description());
  normalise(file.document.document_element(), file);
}

void Sources::normalise(Element element, const File& file) {
  const std::string name = element.name();
  if (!kElements.contains(name)) refuse(element, "<" + name + "> is not supported");
  spreadStyle(element);
  // Renamed before the check for doubles, so an element with both spellings is refused.
  if (pugi::xml_attribute legacy = element.attribute("xlink:href")) legacy.set_name("href");

  std::set<std::string_view> seen;
  for (const pugi::xml_attribute attribute : element.attributes()) {
    const std::string key = attribute.name();
    if (!seen.insert(attribute.name()).second) refuse(element, "the attribute " + key + " stands twice");
    if (key == "filter" || (key.starts_with("data-") && !kTimelineAttributes.contains(key))) {
      refuse(element, "the attribute " + key + " is not supported");
    }
  }
  if (const std::string id = element.attribute("id").value(); !id.empty()) {
    // An id must be unique across all files of its top-level folder; the same id in another folder
    // is no clash.
    if (!ids_.emplace(std::pair(file.folder, id), element).second) {
      refuse(element, "duplicate id '" + id + "', also in " + fileOf(find(file.folder, id)).path);
    }
  }
  if (name == "text") {
    // The text is renamed in place, so the element just entered in ids_ still points at it.
    if (!element.attribute("data-name")) setInOutlines(element);
    return;
  }
  for (Element child = element.first_child(); child;) {
    // The next sibling is taken first because remove_child destroys the current node.
    const Element current = std::exchange(child, child.next_sibling());
    if (current.type() != pugi::node_element || isAnnotation(current.name())) {
      element.remove_child(current);
    } else {
      normalise(current, file);
    }
  }
}

// A browser draws a picture without the page's fonts, so fixed texts become paths.
void Sources::setInOutlines(Element text) {
  const Outline outline = typesetter_(text.child_value(), inherited(text, "font-size").as_double(24));
  const std::string_view anchor = inherited(text, "text-anchor").as_string("middle");
  // With an advance of 60 and x = 100, a middle anchor puts the start at 70, an end anchor at 40.
  // A text without an anchor is centred.
  const double shift = anchor == "middle" ? outline.advance / 2 : anchor == "end" ? outline.advance : 0;
  std::ostringstream transform;
  // The shift stands last and so applies first, before the text's own transform.
  transform << text.attribute("transform").value() << " translate(" << text.attribute("x").as_double() - shift
            << ' ' << text.attribute("y").as_double() << ')';
  text.remove_children();
  text.remove_attribute("x");
  text.remove_attribute("y");
  text.set_name("path");
  setAttribute(text, "transform", transform.str());
  setAttribute(text, "d", outline.path);
}

const Sources::File& Sources::fileOf(Element element) const {
  return **std::find_if(files_.begin(), files_.end(),
                        [&](const auto& file) { return file->document == element.root(); });
}

Element Sources::find(const std::string& folder, const std::string& id) const {
  const auto found = ids_.find({folder, id});
  return found == ids_.end() ? Element() : found->second;
}

Element Sources::resolve(Element from, std::string_view reference) const {
  const auto parts = split(reference, '#');
  Element target;
  if (parts.size() == 2) {
    const std::string id(parts[1]);
    target = find(parts[0].empty() ? fileOf(from).folder : std::string(parts[0]), id);
    // A folder's own id hides the one in common; a reference that names its folder gets no such
    // second try.
    if (!target && parts[0].empty()) target = find("common", id);
  }
  if (!target) refuse(from, "broken reference '" + std::string(reference) + "'");
  return target;
}

void Sources::forEachElement(const std::function<void(Element)>& visitor) const {
  for (const auto& file : files_) walk(file->document.document_element(), visitor);
}

void Sources::refuse(Element at, const std::string& reason) const {
  const File& file = fileOf(at);
  while (at.offset_debug() < 0 && at.parent()) at = at.parent();
  // An element without a known offset is reported at its nearest ancestor that has one.
  throw Refusal(place(file.path, file.text, at.offset_debug()) + reason);
}

}  // namespace parlow::pack
