#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stage/geometry.h"
#include "platform/stage/result.h"

namespace parlow {

// A run of art. Pictures share most of their markup (the room behind every close-up, the paints, the toys),
// so each is kept as a list of indices into Package::fragments.
struct Picture {
  Box bounds;
  std::vector<int> fragments;
};

struct FrameRange {
  int first = 1;
  int last = 1;

  bool operator==(const FrameRange&) const = default;
};

// Where a moving element stands on one frame; between two keys it moves evenly.
struct MotionKey {
  int frame = 1;
  Point offset;
  double rotation = 0;
  double scale = 1;
  double alpha = 1;
};

struct TextFormat {
  enum Align { start, middle, end };

  double size = 24;
  int color = 0;  // 0xRRGGBB
  int outlineColor = 0;
  double outlineWidth = 0;
  Align align = middle;
  double maxWidth = 0;  // a wider text shrinks to fit; 0 for no limit

  // Where a text of this width begins, from its anchor.
  double left(double width) const { return align == start ? 0 : align == middle ? -width / 2 : -width; }
  bool operator==(const TextFormat&) const = default;
};

// One layer of a symbol's timeline.
struct Placement {
  enum Kind { picture, clip, textField };

  Kind kind = picture;
  int index = 0;                   // of the picture or the symbol
  std::vector<FrameRange> frames;  // empty: all of them
  Matrix matrix;
  double alpha = 1;
  std::vector<MotionKey> motion;

  std::string name;
  std::string className;
  bool blocks = false;  // takes the pointer although it has no handler
  bool far = false;     // a far view: the pointer passes through it and all it holds
  bool hidden = false;
  std::optional<Box> hit;   // replaces the art's bounds as the hit shape
  std::optional<Box> mask;  // only what lies inside is shown

  TextFormat format;  // a text field's origin is its anchor on the baseline
  std::string text;

  bool standsOn(int frame) const;
  MotionKey poseOn(int frame) const;
  Matrix motionOn(int frame) const;
};

struct FrameLabel {
  std::string name;
  int frame = 1;
};

struct Symbol {
  enum Playback { stopped, once, loop };

  std::string id;  // empty for one that cannot be made by name
  int length = 1;
  Playback playback = stopped;
  std::vector<FrameLabel> labels;
  std::vector<Placement> placements;  // from the bottom up; a clip refers to an earlier symbol only

  std::optional<int> frameOf(std::string_view label) const;
};

struct DataFile {
  std::string name;
  std::string bytes;
};

// Everything the game shows, says and sounds, as tools/pack builds it from assets/.
struct Package {
  std::vector<std::string> fragments;
  std::vector<Picture> pictures;
  std::vector<Symbol> symbols;
  std::vector<DataFile> files;

  // A package that reads is safe to play: every index is in range and no symbol holds itself.
  static Result<Package> read(std::string_view bytes);
  std::string write() const;

  const Symbol* symbol(std::string_view id) const;
  std::optional<std::string_view> file(std::string_view name) const;

  // A self-contained SVG document that shows the part `view` of a picture on width x height pixels.
  std::string svg(int picture, const Box& view, int width, int height) const;
};

}  // namespace parlow
