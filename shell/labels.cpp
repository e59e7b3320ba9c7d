/*
 * Registers clips that write translated text into their "txt" field. A Label asks its KeyOf for
 * the key when the text is set, not when the class is registered, so one class serves fixed keys
 * as well as those that follow the level or the frame. RatePicture instead passes its own frame as
 * the language.
 */
#include "shell/labels.h"

#include "shell/mainclass.h"

namespace parlow {
namespace {

class Label : public Clip {
 public:
  using KeyOf = std::function<std::string(const Clip& label)>;

  explicit Label(KeyOf keyOf) : keyOf_(std::move(keyOf)) {}

 private:
  void enterFrame() override {
    delayOnStage(0, [this] { hdd(); });
  }
  // The equals sign is part of the key that is looked up: "PLAY" becomes "IDS_TR_PLAY=".
  void hdd() { setText("txt", Mainclass::of(*this).getLanguage("IDS_TR_" + keyOf_(*this) + "=")); }

  KeyOf keyOf_;
};

// The picture that asks for a rating: frame N speaks language N.
class RatePicture : public Clip {
 private:
  void enterFrame() override {
    setText("txt", std::string(lookUp(stage().package(), frame(), "IDS_TR_RATE_THIS_GAME=")));
  }
};

}  // namespace

void addLabelClasses(Registry& classes) {
  const auto add = [&](const std::string& name, const Label::KeyOf& keyOf) {
    // The factory copies keyOf, since it is called after this function has returned and the
    // reference has gone.
    classes.add("label_" + name, [keyOf] { return std::make_shared<Label>(keyOf); });
  };
  std::vector<std::string> keys = {"PLAY",   "Title",  "LEVEL_SELECT",  "LEVEL_SCORE", "CONGRATULATION",
                                   "NEXT",   "REPLAY", "OVER_ALL_TIME", "GAME_SCORE",  "MORE_GAMES1",
                                   "OPTION", "MENU",   "YES",           "WALKTHROUGH", "ARE_YOU_SURE",
                                   "NO"};
  // Adds "LEVEL_1" to "LEVEL_9", which become the classes "label_LEVEL_1" to "label_LEVEL_9".
  for (int level = 1; level <= kLevels; ++level) keys.push_back(numbered("LEVEL_", level));
  for (const std::string& key : keys) add(key, [key](const Clip&) { return key; });

  // At level 3 the key is "LEVELCOM_3"; the class name carries no number.
  add("LEVELCOM",
      [](const Clip& label) { return numbered("LEVELCOM_", Mainclass::of(label).currentLevel()); });
  add("SOUND", [](const Clip& label) { return label.frame() == 1 ? "SOUND_OFF" : "SOUND_ON"; });
  classes.add<RatePicture>("RatePicture");
}

}  // namespace parlow
