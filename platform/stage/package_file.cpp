// The package on disk: a magic line, a checksum, then the members of Package in the order of describe().
// One description serves the reader and the writer, so the two cannot drift apart.

#include <cstring>
#include <type_traits>

#include "platform/stage/package.h"
#include "platform/stage/varint.h"

namespace parlow {
namespace {

constexpr std::string_view kMagic = "parlow-package 1\n";

// Real assets stay far below these. They keep a hostile package from exhausting the stack or the memory.
constexpr int kMaxNesting = 32;
constexpr double kMaxLayersOnAFrame = 20000;
constexpr int kMaxFrames = 10000;
constexpr int kMostReserved = 1 << 15;

// The order of the fields here is the file format. Writer passes const values and Reader mutable
// ones, hence the stripped const; the last branch is Package itself. A field added here changes
// what both sides expect, so packages written before no longer read.
template <class Archive, class T>
void describe(Archive& io, T& v) {
  using Type = std::remove_const_t<T>;
  if constexpr (std::is_same_v<Type, Box>) {
    io(v.x, v.y, v.width, v.height);
  } else if constexpr (std::is_same_v<Type, Matrix>) {
    io(v.a, v.b, v.c, v.d, v.e, v.f);
  } else if constexpr (std::is_same_v<Type, Picture>) {
    io(v.bounds, v.fragments);
  } else if constexpr (std::is_same_v<Type, FrameRange>) {
    io(v.first, v.last);
  } else if constexpr (std::is_same_v<Type, MotionKey>) {
    io(v.frame, v.offset.x, v.offset.y, v.rotation, v.scale, v.alpha);
  } else if constexpr (std::is_same_v<Type, TextFormat>) {
    io(v.size, v.color, v.outlineColor, v.outlineWidth, v.align, v.maxWidth);
  } else if constexpr (std::is_same_v<Type, Placement>) {
    io(v.kind, v.index, v.frames, v.matrix, v.alpha, v.motion);
    // `kind` has been read by now, so the reader takes the same branches as the writer did. A
    // picture stores none of these fields, and they keep their defaults when it is read back.
    if (v.kind != Placement::picture) io(v.name, v.className, v.blocks, v.far, v.hidden, v.hit, v.mask);
    if (v.kind == Placement::textField) io(v.format, v.text);
  } else if constexpr (std::is_same_v<Type, FrameLabel>) {
    io(v.name, v.frame);
  } else if constexpr (std::is_same_v<Type, Symbol>) {
    io(v.id, v.length, v.playback, v.labels, v.placements);
  } else if constexpr (std::is_same_v<Type, DataFile>) {
    io(v.name, v.bytes);
  } else {
    io(v.fragments, v.pictures, v.symbols, v.files);
  }
}

class Writer {
 public:
  std::string bytes;

  template <class... T>
  void operator()(const T&... values) {
    (put(values), ...);
  }

 private:
  void put(int value) { appendVarint(bytes, value); }
  void put(double value) {
    // Four bytes in the machine's own byte order. Only float precision survives, so a value such
    // as 0.1 comes back slightly changed.
    const auto narrow = static_cast<float>(value);
    bytes.append(reinterpret_cast<const char*>(&narrow), sizeof narrow);
  }
  void put(const std::string& text) {
    put(static_cast<int>(text.size()));
    bytes += text;
  }
  void put(const std::optional<Box>& box) {
    // A bool matches the template below better than put(int), and goes out as the number 0 or 1
    // ahead of the box.
    put(box.has_value());
    if (box) put(*box);
  }
  template <class T>
  void put(const std::vector<T>& list) {
    put(static_cast<int>(list.size()));
    for (const T& entry : list) put(entry);
  }
  // Takes what no overload above fits: structs go field by field through describe, which calls
  // back into this writer, while enumerations and bools become integers.
  template <class T>
  void put(const T& value) {
    if constexpr (std::is_class_v<T>) {
      describe(*this, value);
    } else {
      put(static_cast<int>(value));
    }
  }
};

// Once anything is amiss `good` stays false and every further value reads as zero.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  // Bytes left over count as damage, just as missing ones do.
  bool finished() const { return good_ && rest_.empty(); }

  template <class... T>
  void operator()(T&... values) {
    (get(values), ...);
  }

 private:
  // Reads a count, a flag or an enumeration's value, from 0 to `limit` inclusive. Anything else
  // spoils the whole read and gives 0, so callers can use the answer without a check of their own.
  int natural(size_t limit) {
    int value = 0;
    get(value);
    good_ = good_ && value >= 0 && static_cast<size_t>(value) <= limit;
    return good_ ? value : 0;
  }
  std::string_view take(size_t count) {
    // Tested before the cut, so that a count beyond the end takes nothing and the view never runs
    // past the data.
    good_ = good_ && count <= rest_.size();
    if (!good_) return {};
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  void get(int& value) {
    const std::optional<int> read = takeVarint(rest_);
    good_ = good_ && read;
    value = good_ ? *read : 0;
  }
  void get(bool& value) { value = natural(1) != 0; }
  void get(double& value) {
    float narrow = 0;
    if (const std::string_view raw = take(sizeof narrow); good_) std::memcpy(&narrow, raw.data(), raw.size());
    // NaN fails this comparison as well, so neither it nor an infinity gets into a package that
    // reads.
    good_ = good_ && std::abs(narrow) <= 1e6F;
    value = good_ ? narrow : 0;
  }
  // The length may not exceed the bytes that are left, so a false one fails before any memory is
  // set aside for it.
  void get(std::string& text) { text = take(natural(rest_.size())); }
  void get(std::optional<Box>& box) {
    if (natural(1) != 0) get(box.emplace());
  }
  template <class T>
  void get(std::vector<T>& list) {
    // Each entry takes at least one byte, so a count above the bytes left cannot be true.
    const int count = natural(rest_.size());
    // An entry in memory can be far larger than its bytes in the file, so a large count reserves
    // only this much at first. Longer lists still read in full and grow as their entries arrive.
    list.reserve(std::min(count, kMostReserved));
    // Stops at the first bad entry; otherwise a large count would go on filling the list with
    // zeros.
    for (int i = 0; i < count && good_; ++i) get(list.emplace_back());
  }
  template <class T>
  void get(T& value) {
    if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(natural(2));  // every enumeration of the package has three values
    } else {
      describe(*this, value);
    }
  }

  std::string_view rest_;
  bool good_ = true;
};

// FNV-1a, as four bytes.
std::string checksum(std::string_view bytes) {
  uint32_t hash = 2166136261U;
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619U;
  return {reinterpret_cast<const char*>(&hash), sizeof hash};
}

bool within(int index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count; }

// Checks what the reader cannot judge value by value: indices, timeline lengths, and the size of
// the tree that the symbols unfold into.
bool consistent(const Package& package) {
  for (const Picture& picture : package.pictures) {
    for (const int fragment : picture.fragments) {
      if (!within(fragment, package.fragments.size())) return false;
    }
  }
  struct Bulk {
    int nesting = 0;
    double layers = 0;  // on the fullest frame, those of the children included
  };
  // One entry for each symbol already passed, at the same index as in the package.
  std::vector<Bulk> earlier;
  for (const Symbol& symbol : package.symbols) {
    if (symbol.length < 1 || symbol.length > kMaxFrames) return false;
    Bulk bulk;
    std::vector<double> layersOn(symbol.length);
    for (const Placement& placement : symbol.placements) {
      if (placement.kind == Placement::picture && !within(placement.index, package.pictures.size()))
        return false;
      // A clip may refer only to a symbol before its own, which rules out cycles and means that
      // the inner bulk is already known.
      if (placement.kind == Placement::clip && !within(placement.index, earlier.size())) return false;
      const Bulk inner = placement.kind == Placement::clip ? earlier[placement.index] : Bulk{};
      // A symbol that holds only pictures has nesting 1, and one that holds that symbol has 2.
      bulk.nesting = std::max(bulk.nesting, inner.nesting + 1);
      for (int frame = 1; frame <= symbol.length; ++frame) {
        // The child counts with its own fullest frame, whichever it shows, so the sum is an upper
        // bound. A clip whose fullest frame has 3 pictures adds 4: itself and those 3.
        if (placement.standsOn(frame))
          bulk.layers = std::max(bulk.layers, layersOn[frame - 1] += 1 + inner.layers);
      }
    }
    // Checked symbol by symbol, so a later one builds only on bulks within the limits. The nesting
    // limit also bounds the depth of any recursion through the placements.
    if (bulk.nesting > kMaxNesting || bulk.layers > kMaxLayersOnAFrame) return false;
    earlier.push_back(bulk);
  }
  return true;
}

}  // namespace

std::string Package::write() const {
  Writer writer;
  writer(*this);
  // The checksum covers the body alone; the magic line is compared as it stands.
  return std::string(kMagic) + checksum(writer.bytes) + writer.bytes;
}

Result<Package> Package::read(std::string_view bytes) {
  constexpr size_t kChecksumSize = 4;
  if (!bytes.starts_with(kMagic)) return Problem{"not a Parlow package"};
  bytes.remove_prefix(kMagic.size());
  const Problem damaged{"the package is damaged"};
  // Must come before the substr below, which throws when its start lies past the end.
  if (bytes.size() < kChecksumSize) return damaged;
  const std::string_view body = bytes.substr(kChecksumSize);
#ifndef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION  // a fuzzer would never get past the checksum
  if (!bytes.starts_with(checksum(body))) return damaged;
#endif
  Package package;
  Reader reader(body);
  reader(package);
  // The order matters: consistency is judged only on a package that was read to its last byte.
  if (!reader.finished() || !consistent(package)) return damaged;
  return package;
}

}  // namespace parlow
