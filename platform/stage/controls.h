#pragma once

#include "platform/stage/clip.h"

namespace parlow {

// One line of text that the host shapes and draws.
class TextField : public Clip {
 public:
  TextField() = default;
  TextField(const TextFormat& format, std::string text) : format_(format), text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  const TextFormat& format() const { return format_; }
  void setText(const std::string& text) { update(text_, text); }
  void setFormat(const TextFormat& format) { update(format_, format); }

  // A box that holds the text in any script, around the anchor. The stage knows no fonts, so it is generous.
  static Box extent(const TextFormat& format, std::string_view text) {
    const double width =
        format.maxWidth > 0 ? format.maxWidth : format.size * static_cast<double>(text.size());
    return {format.left(width), -format.size * 1.2, width, format.size * 1.8};
  }

 private:
  Box ownShape() const override { return extent(format_, text_); }

  TextFormat format_;
  std::string text_;
};

// Frame 1 is empty and frame 2 ticked. Its label is the text field `txt`.
class CheckBox : public Clip {
 public:
  void setLabelFormat(double size, int color) {
    TextFormat format = field("txt").format();
    format.size = size;
    format.color = color;
    field("txt").setFormat(format);
  }

 private:
  void created() override {
    onClick([this] { turn(); });
  }
};

}  // namespace parlow
