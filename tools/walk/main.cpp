// walk LEVEL FOLDER: plays a room's walkthrough, and writes a picture of each step and contact sheets of
// them. walk LEVEL: prints the driver's commands that play it from the start of the game; with --in-room,
// only those after entering the room.

#include <filesystem>
#include <iostream>

#include "platform/desktop/painter.h"
#include "tests/rooms/guides.h"

namespace parlow {
namespace {

namespace fs = std::filesystem;

class Album {
 public:
  Album(fs::path folder, const Stage& stage) : folder_(std::move(folder)), stage_(stage) {}
  Album(const Album&) = delete;
  Album& operator=(const Album&) = delete;
  ~Album() { endSheet(); }

  // A step that changes only the strip, or brings back a picture seen before, is left out.
  void add(std::string_view caption) {
    painter_.paint(stage_);
    Scene scene = compose(stage_, painter_.size());
    std::erase_if(scene, [](const SceneItem& item) { return item.area.x >= kStripEdge; });
    if (std::ranges::count(seen_, scene) > 0) return;
    seen_.push_back(std::move(scene));
    painter_.writePng(folder_ / (numbered("step", 100 + count_) + "-" + std::string(caption) + ".png"));

    if (!sheet_) sheet_.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * 500, kRows * 292));
    const int row = count_ / kColumns % kRows;
    const Canvas canvas(cairo_create(sheet_.get()));
    cairo_translate(canvas.get(), count_ % kColumns * 500, row * 292);
    cairo_scale(canvas.get(), 0.45, 0.45);
    cairo_set_source_surface(canvas.get(), painter_.image(), 0, 0);
    cairo_paint(canvas.get());
    if (++count_ % (kColumns * kRows) == 0) endSheet();
  }

 private:
  static constexpr int kColumns = 3;
  static constexpr int kRows = 4;
  static constexpr double kStripEdge = 970;

  void endSheet() {
    if (sheet_)
      cairo_surface_write_to_png(sheet_.get(), (folder_ / (numbered("sheet", ++sheets_) + ".png")).c_str());
    sheet_.reset();
  }

  fs::path folder_;
  const Stage& stage_;
  Painter painter_{stage_.package(), {1100, 640}};
  std::vector<Scene> seen_;
  Surface sheet_;
  int count_ = 0;
  int sheets_ = 0;
};

int walk(const RoomGuide& guide, const char* folder, bool inRoom) {
  Player player;
  std::optional<Album> album;
  if (folder == nullptr) {
    const auto print = [](const std::string& command) { std::cout << command << '\n'; };
    if (!inRoom) player.onInput = print;
    player.enterLevel(guide.level);
    player.onInput = print;
  } else {
    player.enterLevel(guide.level);
    fs::create_directories(folder);
    album.emplace(folder, player.rig().stage());
    player.onPause = [&](std::string_view after) { album->add(player.page() + "-" + std::string(after)); };
  }
  player.pause("start");
  try {
    guide.walkthrough(player);
  } catch (const PlayFailure& failure) {
    std::cerr << "walk: " << failure.what() << '\n';
    player.pause("failure");
    return 1;
  }
  player.pause("end");
  return 0;
}

}  // namespace
}  // namespace parlow

int main(int argc, char** argv) {
  const bool inRoom = argc == 3 && std::string_view(argv[2]) == "--in-room";
  for (const parlow::RoomGuide& guide : parlow::roomGuides()) {
    if ((argc == 2 || argc == 3) && parlow::parseInt(argv[1]) == guide.level)
      return parlow::walk(guide, inRoom ? nullptr : argv[2], inRoom);
  }
  std::cerr << "usage: walk LEVEL [FOLDER | --in-room]\n";
  return 2;
}
