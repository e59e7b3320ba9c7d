#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>

namespace parlow::pack {

using Element = pugi::xml_node;

// Why the assets cannot be packed, as "file:line: reason".
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A text as the path data of its glyphs, starting at the origin of its baseline.
struct Outline {
  std::string path;
  double advance = 0;
};
using Typesetter = std::function<Outline(const std::string& text, double size)>;

std::string readSource(const std::filesystem::path& path);

// The value of an attribute on the element or its nearest ancestor that has it.
pugi::xml_attribute inherited(Element element, const char* attribute);

// The SVG files of assets/, parsed, with their ids. Each top-level folder is one namespace of ids.
class Sources {
 public:
  explicit Sources(Typesetter typesetter) : typesetter_(std::move(typesetter)) {}

  // `path` is relative to assets/.
  void add(const std::string& path, std::string text);
  void addFolder(const std::filesystem::path& assets);

  // "#id" is looked up in the folder of `from`, then in common/; "folder#id" in that folder.
  Element resolve(Element from, std::string_view reference) const;
  Element find(const std::string& folder, const std::string& id) const;
  void forEachElement(const std::function<void(Element)>& visitor) const;

  [[noreturn]] void refuse(Element at, const std::string& reason) const;

 private:
  struct File {
    std::string path;
    std::string folder;
    std::string text;
    pugi::xml_document document;
  };

  const File& fileOf(Element element) const;
  void normalise(Element element, const File& file);
  void setInOutlines(Element text);

  Typesetter typesetter_;
  std::vector<std::unique_ptr<File>> files_;
  std::map<std::pair<std::string, std::string>, Element> ids_;  // by folder and id
};

}  // namespace parlow::pack
