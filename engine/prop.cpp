/*
 * Builds the frame scripts of props and runs them when a prop enters a frame. The builder calls
 * store closures under a frame number, and Prop::enterFrame() looks up those of the frame it has
 * reached. All props of a kind share these closures, so each gets its prop as an argument and
 * finds children and level through it. Flags are held by reference or pointer and must outlive the
 * kind.
 */
#include "engine/prop.h"

#include "engine/paged_level.h"
#include "nature/random_number.h"

namespace parlow {
namespace {

// The flag is set before the move, so scripts of the new frame can rely on it.
void open(Prop& prop, int to, bool* flag) {
  if (flag != nullptr) *flag = true;
  to == PropKind::kNext ? prop.nextFrame() : prop.gotoAndStop(to);
}

}  // namespace

// A multimap puts a new entry after those with an equal key, which keeps a frame's scripts in the
// order of the calls.
PropKind& PropKind::on(int frame, Script script) {
  scripts_.emplace(frame, Entry{std::move(script), false});
  return *this;
}

PropKind& PropKind::dress(int frame, Script script) {
  scripts_.emplace(frame, Entry{std::move(script), true});
  return *this;
}

// The child is looked up on entering the frame, so it needs to exist only there.
PropKind& PropKind::opener(int frame, std::string child, int to, bool* flag) {
  return on(frame, [child = std::move(child), to, flag](Prop& prop) {
    prop.child(child).onClick([&prop, to, flag] { open(prop, to, flag); });
  });
}

PropKind& PropKind::hitArea(int frame, std::string child, int to, bool* flag) {
  return on(frame, [child = std::move(child), to, flag](Prop& prop) {
    prop.child(child).onPress([&prop, to, flag](const Event& press) {
      press.current->setVisible(false);
      open(prop, to, flag);
    });
  });
}

PropKind& PropKind::leadsTo(int frame, std::string child, std::string page, Signal gesture) {
  return on(frame, [child = std::move(child), page = std::move(page), gesture](Prop& prop) {
    prop.level().armCloserLook(prop.child(child), page, gesture);
  });
}

PropKind& PropKind::offers(int frame, std::vector<std::string> pickUps) {
  return on(frame, [pickUps = std::move(pickUps)](Prop& prop) {
    for (const std::string& name : pickUps) prop.level().armPickUp(prop.child(name));
  });
}

PropKind& PropKind::target(int frame, std::string child) {
  return on(frame, [child = std::move(child)](Prop& prop) { prop.level().armTarget(prop.child(child)); });
}

PropKind& PropKind::sets(int frame, bool& flag) {
  return on(frame, [&flag](Prop&) { flag = true; });
}

PropKind& PropKind::turnsIcon(int frame, int item) {
  return on(frame, [item](Prop& prop) { prop.level().strip.icon(item).gotoAndStop(2); });
}

PropKind& PropKind::shuffles(int frame, int count) {
  return dress(frame, [count](Prop& board) {
    int tile = 0;
    for (const int picture : nature::randomNumber::generateRandom(1, count, board.stage().random())) {
      board.child("s", ++tile).gotoAndStop(picture);
    }
  });
}

// steps(2, 4) puts a script on frames 2 and 3 only, so the prop rests on 4. With `first` not below
// `last` nothing is added.
PropKind& PropKind::steps(int first, int last, double ms) {
  for (int frame = first; frame < last; ++frame) {
    on(frame, [frame, ms](Prop& prop) {
      // A script that has sent the prop further meanwhile has ended the chain.
      prop.step(ms, [&prop, frame] {
        if (prop.frame() == frame) prop.gotoAndStop(frame + 1);
      });
    });
  }
  return *this;
}

// Frames in between have no script here, so for the prop to lift the blocker it must enter `last`
// itself.
PropKind& PropKind::blocks(int first, int last) {
  on(first, [](Prop& prop) { prop.level().block(true); });
  return on(last, [](Prop& prop) { prop.level().block(false); });
}

// Meant for close-ups: `last` shows the back button without asking whether the page has a parent.
PropKind& PropKind::hidesBackButton(int first, int last) {
  on(first, [](Prop& prop) { prop.level().backButton().setVisible(false); });
  return on(last, [](Prop& prop) { prop.level().backButton().setVisible(true); });
}

PropKind& PropKind::jumps(int frame, std::string page, double ms) {
  return on(frame, [page = std::move(page), ms](Prop& prop) {
    prop.step(ms, [&prop, page] { prop.level().gotoAndStop(page); });
  });
}

PropKind& PropKind::finale(int frame, double ms) {
  return on(frame, [ms](Prop& prop) {
    prop.level().block(true);
    prop.level().backButton().setVisible(false);
    prop.level().finish(ms);
  });
}

void Prop::step(double ms, Action action) {
  level_.stepsOutliveTheirPage() ? delay(ms, std::move(action)) : delayOnStage(ms, std::move(action));
}

// The frame is compared again before each script: if the first of two scripts on frame 1 sends the
// prop to frame 2, the second is skipped. In a far view the scripts that arm buttons or set flags
// are passed over, so the prop there is only a picture.
void Prop::enterFrame() {
  const int entered = frame();
  const auto [first, last] = kind_.scripts_.equal_range(entered);
  for (auto entry = first; entry != last && frame() == entered; ++entry) {
    if (entry->second.alsoFar || !far()) entry->second.script(*this);
  }
}

}  // namespace parlow
