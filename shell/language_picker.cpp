// The title screen's list of languages.

#include "shell/mainclass.h"

namespace parlow {

// The flag is set by label here and read back by number in click_fun, so each row must have its
// flag on the right frame before a press can arrive.
void Mainclass::startfunloc() {
  showChoice();
  for (const char* part : {"combobox", "langbox"}) {
    child(part).on(Signal::over, [this] { show("langbox"); });
    child(part).on(Signal::out, [this] { hide("langbox"); });
  }
  child("combobox").setHandCursor(true);
  for (int n = 1; n <= kLanguageCount; ++n) {
    Clip& row = child("langbox").child("lb", n);
    row.onPress([this](const Event& press) { click_fun(press); });
    row.setText("txt", std::string(kLanguages[n].larr));
    row.child("flag").gotoAndStop(kLanguages[n].larr1);
  }
}

// Without a stored flag frame, the language index itself serves as the frame number, so the frames
// of combobox.flag must follow the order of kLanguages.
void Mainclass::showChoice() {
  // What the store lacks follows the language in use, which is English at first.
  setText("combobox.txt", language_.loc1.value_or(std::string(kLanguages[language_.strloc].larr)));
  show("combobox.flag", language_.loc2.value_or(language_.strloc));
  hide("langbox");
}

void Mainclass::click_fun(const Event& press) {
  const Clip& row = *press.current;
  // A press on another part of the row, such as its flag, chooses nothing.
  if (press.target != row.find("txt")) return;
  language_ = {row.number(), std::string(kLanguages[row.number()].larr), row.child("flag").frame()};
  showChoice();
  show("Rate_mc.Rate", language_.strloc);
  // Called without a key only to rewrite the fixed texts, so language_ has to be replaced before
  // it.
  getLanguage();
  language_.loadcook(*sharedObj);
}

}  // namespace parlow
