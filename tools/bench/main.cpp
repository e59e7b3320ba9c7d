// Replays every room's walkthrough with real drawing at 1280 x 720, and prints how long pictures took.

#include <chrono>
#include <cstdio>
#include <ctime>
#include <set>
#include <sstream>
#include <thread>

#include "platform/desktop/painter.h"
#include "tests/rooms/guides.h"

namespace parlow {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A longer wait is cut into steps of this length: 40 ms become two of about 16.7 and one of 6.7.
constexpr double kDisplayFrameMs = 1000.0 / 60;

struct Timings {
  std::vector<double> ms;

  void print(const char* what) {
    if (ms.empty()) return;
    // Sorts in place and so loses the order of recording. Bench::run takes the newest tap from the
    // end of the list, so printing has to wait until the replays are done.
    std::ranges::sort(ms);
    std::printf("%-52s median %5.1f ms, 95 %% %5.1f ms, worst %5.1f ms (%zu)\n", what, ms[ms.size() / 2],
                ms[ms.size() * 95 / 100], ms.back(), ms.size());
  }
};

class Bench {
 public:
  // The walkthrough is recorded first, so that its own looking around is not timed.
  void replay(const RoomGuide& guide) {
    std::vector<std::string> commands;
    Player recorded;
    recorded.onInput = [&](const std::string& command) { commands.push_back(command); };
    recorded.enterLevel(guide.level);
    guide.walkthrough(recorded);

    // Has the same default seed as the recorded player, so the recorded coordinates meet the same
    // game.
    Player player;
    for (const std::string& command : commands) run(player, command);
  }

  void print() {
    taps_.print("tap to picture");
    turns_.print("  of which those that change the page");
    played_.print("a frame of the real-time games and played animations");
    others_.print("any other frame (slides, steps, jumps of page)");
    std::printf("%-52s %d of %d\n", "taps whose pictures were all foreseen", foreseen_.first,
                foreseen_.second);
  }

 private:
  void run(Player& player, const std::string& command) {
    std::string name;
    double x = 0;
    double y = 0;
    double z = 0;
    // Numbers that a command does not have stay 0.
    std::istringstream(command) >> name >> x >> y >> z;
    Stage& stage = player.rig().stage();
    if (name == "wait") return wait(player, x);
    const std::string before = player.screen() + player.page();
    if (name == "tap" && player.screen() == "playPage") letThreadsDrawAhead();
    // Has to be listed before the tap, which changes the stage that the list is made from.
    const std::vector<Raster> ahead =
        name == "tap" ? rastersAhead(stage, painter_.size()) : std::vector<Raster>{};
    const Scene sceneBefore = compose(stage, painter_.size());
    const size_t timed = taps_.ms.size();
    time(stage, name == "tap" ? taps_ : others_, [&] {
      if (name == "tap" || name == "down") stage.pointer().down(Rig::kFinger, {x, y});
      if (name == "move") stage.pointer().move(Rig::kFinger, {x, y});
      if (name == "tap" || name == "up") stage.pointer().up(Rig::kFinger, {x, y});
      if (name == "accel") stage.accelerate({x, y, z});
      // Advances by no time, so the measurement covers the input and its picture but no later
      // frame.
      stage.advance(0);
    });
    // A tap that brought no new picture adds no time, and back() would then be that of an earlier
    // tap.
    if (taps_.ms.size() > timed && player.screen() + player.page() != before)
      turns_.ms.push_back(taps_.ms.back());
    if (name == "tap") checkForesight(stage, ahead, sceneBefore);
    if (name == "tap") letThreadsDrawAhead();
  }

  void wait(Player& player, double ms) {
    Stage& stage = player.rig().stage();
    while (ms > 0) {
      bool playing = false;
      // Looked up again for every step, as a step may end the level or bring another one.
      if (Clip* level = player.rig().level())
        level->visit([&](Clip& clip) { playing = playing || clip.playing(); });
      const double step = std::min(ms, kDisplayFrameMs);
      time(stage, playing ? played_ : others_, [&] { stage.advance(step); });
      ms -= step;
    }
  }

  // Times an act together with the painting of its picture. If nothing changed or nothing was
  // painted, no time is recorded, so idle frames do not pull the median down. Drawing ahead starts
  // after the clock is read and is not counted.
  void time(Stage& stage, Timings& timings, const Action& act) {
    const Clock::time_point start = Clock::now();
    act();
    if (!stage.takeChanged() || painter_.paint(stage).empty()) return;
    timings.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    painter_.drawAhead(stage);
  }

  // Whether every picture that the tap brought had been listed to be drawn ahead.
  void checkForesight(const Stage& stage, const std::vector<Raster>& ahead, const Scene& before) {
    // Pictures that were on screen before the tap count as known, since they need no drawing.
    std::set<Raster> known(ahead.begin(), ahead.end());
    for (const SceneItem& item : before)
      if (item.raster()) known.insert(*item.raster());
    ++foreseen_.second;
    const Scene after = compose(stage, painter_.size());
    foreseen_.first += std::all_of(after.begin(), after.end(), [&](const SceneItem& item) {
      return item.raster() == nullptr || known.count(*item.raster()) != 0;
    });
  }

  // A child takes half a second to the next tap. What is left of it once the threads are idle is skipped.
  static void letThreadsDrawAhead() {
    const Clock::time_point nextTap = Clock::now() + 500ms;
    // std::clock gives the processor time of the whole process, its threads included. The loop
    // goes on while the last 10 ms of sleep cost more than 1 ms of it, for half a second at most.
    // Starting from 0 lets the first round begin without an earlier reading.
    for (std::clock_t used = 0; Clock::now() < nextTap && std::clock() - used > CLOCKS_PER_SEC / 1000;) {
      used = std::clock();
      std::this_thread::sleep_for(10ms);
    }
  }

  Painter painter_{realPackage(), {1280, 720}};
  Timings taps_, turns_, played_, others_;
  std::pair<int, int> foreseen_;  // taps whose pictures were all drawn ahead, of all taps
};

}  // namespace
}  // namespace parlow

int main() {
  parlow::Bench bench;
  for (const parlow::RoomGuide& guide : parlow::roomGuides()) bench.replay(guide);
  bench.print();
}
