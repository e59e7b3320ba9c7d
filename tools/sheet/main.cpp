// sheet FOLDER ID OUTPUT [FRAME...]: an element of the assets as it stands before any script has run.
// A .png shows the frames side by side. An .svg is one frame with all that it borrows from other files.

#include <librsvg/rsvg.h>

#include <fstream>
#include <iostream>
#include <numeric>
#include <span>

#include "platform/desktop/owned.h"
#include "platform/stage/text.h"
#include "tools/pack/art.h"
#include "tools/pack/syntax.h"
#include "tools/pack/typesetter.h"

namespace parlow::pack {
namespace {

constexpr int kSheetWidth = 1500;
// This limits one cell, not the sheet, which grows with its rows.
constexpr int kTallestCell = 900;

class Sheet {
 public:
  Sheet(const Sources& sources, const PictureSets& sets, Element element, const std::vector<int>& frames)
      : art_(sources, sets, package_), element_(element), frames_(frames) {
    // One view is taken around all the frames, so that every cell has the same scale and origin.
    // The 4 is a margin.
    for (const int frame : frames) view_ = view_.united(art_.bounds(element, frame, {}).grown(4));
    // A viewBox that parses replaces the measured view.
    view_ = parseBox(element.attribute("viewBox").value()).value_or(view_);
    if (view_.empty()) sources.refuse(element, "there is nothing to draw");
  }

  std::string svg(int frame, double scale) {
    const Markup markup = art_.markup(element_, frame);
    // The needed fragments come before the art, as in the packages that compile builds.
    Picture picture{view_, {markup.needs.begin(), markup.needs.end()}};
    picture.fragments.push_back(art_.intern(markup.text));
    // Each call replaces the picture of the last one, so the index below is always 0.
    package_.pictures = {picture};
    return package_.svg(0, view_, static_cast<int>(view_.width * scale),
                        static_cast<int>(view_.height * scale));
  }

  bool writePng(const std::string& path) {
    const int count = static_cast<int>(frames_.size());
    // Five frames give 3 columns, as the root of 5 is rounded up, and (5 + 2) / 3 = 2 rows.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const int rows = (count + columns - 1) / columns;
    // For a view of 100 by 100 and 3 columns, the width allows a scale of 5 and the height 9, so
    // cells are 500 wide.
    const double scale = std::min(kSheetWidth / view_.width / columns, kTallestCell / view_.height);
    const Point cell{view_.width * scale, view_.height * scale};
    const Surface image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(cell.x * columns),
                                                   static_cast<int>(cell.y * rows)));
    const Canvas canvas(cairo_create(image.get()));
    cairo_set_source_rgb(canvas.get(), 0.8, 0.86, 0.88);
    cairo_paint(canvas.get());
    for (int i = 0; i < count; ++i) {
      const std::string text = svg(frames_[i], scale);
      const Owned<RsvgHandle, g_object_unref> handle(
          rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr));
      const int row = i / columns;
      // The 3 pixels taken off leave a strip of background between neighbours.
      const RsvgRectangle place{cell.x * (i % columns), cell.y * row, cell.x - 3, cell.y - 3};
      rsvg_handle_render_document(handle.get(), canvas.get(), &place, nullptr);
    }
    return cairo_surface_write_to_png(image.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
  }

 private:
  // Declared before art_, which is constructed with it.
  Package package_;
  Art art_;
  Element element_;
  std::vector<int> frames_;
  Box view_;
};

void run(std::span<char*> arguments) {
  const std::filesystem::path root = PARLOW_SOURCE_DIR;
  Sources sources(setInAndika);
  sources.addFolder(root / "assets");
  const Element element = sources.find(arguments[1], arguments[2]);
  if (!element) throw Refusal(std::string("there is no id '") + arguments[2] + "' in assets/" + arguments[1]);

  std::vector<int> frames;
  // The program's name is argument 0, so frames start at 4, and main has made sure that the first
  // four exist. A frame that is not a number becomes 1.
  for (const char* frame : arguments.subspan(4)) frames.push_back(parseInt(frame).value_or(1));
  if (frames.empty()) {
    // Without frames given, all are shown, from 1 to data-length.
    frames.resize(element.attribute("data-length").as_uint(1));
    std::iota(frames.begin(), frames.end(), 1);
  }
  const PictureSets sets = loadPictureSets(root / "node_modules");
  Sheet sheet(sources, sets, element, frames);
  const std::string output = arguments[3];
  // An .svg holds the first frame only, at scale 1. The stream turns false if the file cannot be
  // opened.
  const bool written = output.ends_with(".svg") ? !!(std::ofstream(output) << sheet.svg(frames.front(), 1))
                                                : sheet.writePng(output);
  if (!written) throw Refusal(output + ": cannot be written");
}

}  // namespace
}  // namespace parlow::pack

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: sheet FOLDER ID OUTPUT.png|OUTPUT.svg [FRAME...]\n";
    return 2;
  }
  try {
    parlow::pack::run({argv, static_cast<size_t>(argc)});
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    // A failed run exits with 1 and wrong usage with 2, so that a script can tell them apart.
    return 1;
  }
}
