/*
 * Spells a scene, or a list of rasters, as JSON. toJson() runs item() over the scene, and item()
 * joins the members of the content, chosen by its type, with the matrix, alpha and area that all
 * kinds share. The members() overloads answer bare members without braces, so that everything ends
 * up in one flat object.
 */
#include "platform/web/scene_json.h"

#include <cstdio>

namespace parlow {
namespace {

std::string number(double value) {
  char digits[32];
  // Eight significant digits keep whole numbers up to 99999999 exact and free of an exponent, so a
  // colour such as 16777215 is spelled in full. The value must be finite, as JSON has no spelling
  // for infinity or nan.
  std::snprintf(digits, sizeof digits, "%.8g", value);
  return digits;
}

template <class List, class Spell>
std::string array(const List& list, Spell spell) {
  std::string json;
  // An empty text so far means the first entry, which takes no comma; this holds because no
  // spelling used here is empty.
  for (const auto& entry : list) json += (json.empty() ? "" : ",") + spell(entry);
  return '[' + json + ']';
}

std::string numbers(std::initializer_list<double> values) { return array(values, number); }

std::string box(const Box& box) { return numbers({box.x, box.y, box.width, box.height}); }

std::string quote(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') json += '\\';
    // JSON allows no raw control characters in a string, so they become blanks. The cast matters
    // where char is signed: without it the bytes of a UTF-8 character beyond ASCII would be
    // negative and be blanked too.
    json += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
  }
  return json + '"';
}

// The arguments of web_svg, in their order.
std::string raster(const Raster& r) {
  // The factor 1.0 makes doubles of the whole numbers, which a braced list of double would
  // otherwise refuse as narrowing.
  return numbers(
      {1.0 * r.picture, r.view.x, r.view.y, r.view.width, r.view.height, 1.0 * r.width, 1.0 * r.height});
}

std::string members(const Raster& picture) { return "\"raster\":" + raster(picture); }

// A halo is spelled as a raster with two members more, so a reader must look for "halo" before it
// treats the item as a plain picture.
std::string members(const Halo& halo) {
  return members(halo.raster) + ",\"halo\":" + number(halo.radius) + ",\"color\":" + number(halo.color);
}

std::string members(const Lettering& lettering) {
  const TextFormat& format = lettering.format;
  return "\"text\":" + quote(lettering.text) + ",\"size\":" + number(format.size) +
         ",\"color\":" + number(format.color) + ",\"outlineColor\":" + number(format.outlineColor) +
         ",\"outlineWidth\":" + number(format.outlineWidth) + ",\"left\":" + number(format.left(1)) +
         ",\"maxWidth\":" + number(format.maxWidth);
}

std::string members(const Polyline& line) {
  return "\"points\":" +
         array(line.points,
               [](Point p) {
                 return numbers({p.x, p.y});
               }) +
         ",\"width\":" + number(line.width) + ",\"color\":" + number(line.color);
}

std::string item(const SceneItem& item) {
  const Matrix& m = item.matrix;
  // A new kind of content needs a members() overload above this point, or the visit does not
  // compile.
  return '{' + std::visit([](const auto& content) { return members(content); }, item.content) +
         ",\"matrix\":" + numbers({m.a, m.b, m.c, m.d, m.e, m.f}) + ",\"alpha\":" + number(item.alpha) +
         ",\"area\":" + box(item.area) + '}';
}

}  // namespace

std::string toJson(const Scene& scene, const Box& damage) {
  return "{\"damage\":" + box(damage) + ",\"items\":" + array(scene, item) + '}';
}

std::string toJson(const std::vector<Raster>& rasters) { return array(rasters, raster); }

}  // namespace parlow
