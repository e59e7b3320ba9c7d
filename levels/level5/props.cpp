#include "levels/level5/level5.h"

namespace parlow {
namespace {

constexpr int kEmptied = 7;  // a tin's last frame

}  // namespace

void level5::addRoomProps() {
  prop("sandpit").steps(2, 4, 200).sets(4, a[1]).offers(4, {"stobj9"});
  prop("heartDrawer")
      .steps(2, 3, 200)
      .sets(3, a[9])
      .hitArea(3, "key_hit1", 4)
      .sets(4, a[10])
      .offers(4, {"stobj24"});
  prop("pillowDrawer").hitArea(1, "drw_hit", 2).sets(2, a[25]).offers(2, {"stobj29"});
  // The hand twinkles only where a tap takes it.
  prop("musicBox").offers(2, {"hand1"}).on(2, [](Prop& box) { box.child("hand1.twinkle").setVisible(true); });
  prop("cabinet").offers(2, {"stobj31"});

  PropKind& boxes = prop("nestedBoxes").offers(7, {"stobj28"});
  for (int box = 1; box <= 6; ++box) {
    boxes.hitArea(box, numbered("box", box) + "_hit", box + 1).sets(box + 1, a[17 + box]);
  }

  prop("window")
      .hidesBackButton(5, 8)
      .hitArea(5, "sg_hit2", 6)
      .steps(6, 8, 200)
      .sets(8, a[26])
      .offers(8, {"stobj30"});
  prop("padlock").steps(2, 3, 200).sets(3, a[27]).jumps(3, "z21", 200);
  prop("door").hitArea(3, "door1_hit", 4).finale(4, 100);
}

void level5::addPanelProps() {
  const auto returnScissors = [this](Prop&) { freefun(); };

  prop("bowlPanel").offers(1, {"stobj15"});
  prop("bagPanel").offers(1, {"stobj14"});
  prop("teacupPanel").offers(1, {"stobj16"});
  prop("bucketPanel").offers(1, {"stobj13"});
  prop("gumballPanel").target(1, "coin_hit");
  prop("parcelPanel").target(1, "box_hit");
  prop("gramophonePanel").target(1, "rnd_hit");
  prop("pillowPanel").target(1, "billow_hit");

  prop("gumballs").steps(2, 5, 100).sets(5, a[12]).hitArea(5, "paper_hit", 6).offers(6, {"stobj26"});
  prop("parcel").steps(2, 5, 200).sets(5, a[2]).on(5, returnScissors).offers(5, {"stobj20"});
  prop("pillow").steps(2, 7, 100).sets(7, a[28]).on(7, returnScissors).offers(7, {"hand3"});
  prop("gramophone").steps(2, 3, 200).sets(3, a[16]);
  prop("book").hitArea(1, "book_hit", 2).sets(2, a[11]).offers(2, {"stobj25"});
  prop("paper").hitArea(1, "paper_hit", 2).sets(2, a[13]);
  prop("egg")
      .hitArea(1, "st_hit", 2)
      .sets(2, a[44])
      .target(2, "st1_hit")
      .steps(3, 4, 100)
      .sets(4, a[43])
      .offers(4, {"stobj32"});
  prop("till").hitArea(1, "bk_hit", 2).sets(3, a[14]).offers(3, {"stobj27"}).turnsIcon(3, 18);
  prop("lunchBox").hitArea(1, "bs_hit", 2).offers(3, {"hand2"}).on(3, [this](Prop& box) {
    int dial = 0;
    for (const int face : clarray) box.child("r", ++dial).gotoAndStop(face);
    strip.icon(19).gotoAndStop(3);  // at once, also when the dials open it after its panel has closed
  });

  for (int candy = 1; candy <= 3; ++candy) addCandy(candy);
  addTin(1, "hts1");
  addTin(2, "hits2");
  addTin(3, "hts3");
}

// Whichever candy is unwrapped third holds the strawberry. A second tap brings it forward, alone.
void level5::addCandy(int candy) {
  const std::string secondHitArea = candy == 1 ? "shr_hit" : numbered("shr_hit", candy - 1);
  prop(numbered("candy", candy))
      .hitArea(1, numbered("s_hit", candy), 2)
      .on(2,
          [=, this](Prop& wrapper) {
            bool& holdsPrize = a[2 + candy];
            if (++counta == 3) holdsPrize = true;
            wrapper.child("stobj22").setVisible(holdsPrize);
            if (holdsPrize) wrapper.child(secondHitArea).onPress([&wrapper] { wrapper.gotoAndStop(3); });
          })
      .offers(3, {"stobj22"})
      .on(3, [=, this](Prop&) {
        for (int n = 1; n <= 3; ++n) child("panel10.obj", 13 + n).setVisible(n == candy);
      });
}

// The first tap starts a tin; then taps and shakes both loosen its lid. The one emptied third holds the key.
void level5::addTin(int tin, const std::string& hitArea) {
  prop(numbered("tin", tin))
      .opener(1, hitArea, PropKind::kNext)
      .sets(2, a[28 + tin])
      .on(2, [this](Prop& content) { shakefun(content, kEmptied); })
      .sets(6, a[31 + tin])
      .on(6, [](Prop& content) { content.hide("key"); })
      .on(kEmptied,
          [=, this](Prop& content) {
            a[5 + tin] = ++kk1 == 3;
            content.child("stobj23").setVisible(a[5 + tin]);
            showShelves();
          })
      .offers(kEmptied, {"stobj23"});
}

Clip& level5::tinContent(int n) const { return child(numbered("panel", 4 + n) + numbered(".obj", 5 + n)); }

// Each emptied tin shows all three on a shelf, emptied or still shut, so that an empty one is plainly not
// the end of the search.
void level5::showShelves() {
  for (int emptied = 1; emptied <= 3; ++emptied) {
    if (tinContent(emptied).frame() != kEmptied) continue;
    for (int n = 1; n <= 3; ++n) {
      tinContent(emptied).child("tally", n).gotoAndStop(tinContent(n).frame() == kEmptied ? 2 : 1);
    }
  }
}

// Movement short of a shake shows too: before the first tap the finger taps, after it the tin rocks. The
// shake detector's own rule is not touched.
void level5::feelMovement(int n) {
  Clip& content = tinContent(n);
  content.listen(Signal::acceleration, "movement", [this, &content](const Event& event) {
    if (!stir_.feed(event.acceleration) || content.frame() == kEmptied) return;
    Clip& sign = content.child(content.frame() == 1 ? "nudge" : "can");
    if (!sign.playing()) sign.gotoAndPlay(1);
  });
}

void level5::stopFeeling(int n) {
  tinContent(n).unlisten(Signal::acceleration, "movement");
  stir_.reset();
}

}  // namespace parlow
