/*
 * Ties the root's screens to their scripts, sets up ads, store, language and progress, and puts
 * the current level on the stage. The screen scripts and the levels then call back into the timer,
 * score, link and text methods here, which work on that shared state.
 */
#include "shell/mainclass.h"

namespace parlow {

void Mainclass::created() {
  script(3, [this] { titleScreen(); });
  script(4, [this] { levelSelectScreen(); });
  script(5, [this] { levelScreen(); });
  script(6, [this] { levelCompleteScreen(); });
  script(7, [this] { totalsScreen(); });
  script(8, [this] { endScreen(); });

  Host& host = stage().host();
  ads_ = &host.ads(standInAds_.emplace(*this));
  ads_->showBanner(config_.bannerID);
  host.takeOverScreen();
  listen(Signal::backKey, "handleKeys", [this] { handleKeys(); });
  hide("stopPanel");
  sharedObj.emplace(host, "Parlow");
  language_ = LanguageChoice::storedIn(*sharedObj);
  // Progress keeps a reference to the store, so the store must be in place first.
  progress_.emplace(*sharedObj);
}

void Mainclass::startFunc() {
  const std::shared_ptr<Clip> level = stage().make(numbered("level", lev));
  if (!level) return;
  // bgClip() and startTimer find the level by this name.
  level->setName("bgClip");
  child("cont_mc1").add(level);
}

void Mainclass::startTimer(int level) {
  // The old timer stops even if no new one can start, as when the options are open.
  stopTimer(level);
  Clip* owner = find("cont_mc1.bgClip");
  if (owner != nullptr && !optionsOpen_)
    tId[level] = owner->repeat(1000, [=, this] { progress_->timerFunc(level); });
}

void Mainclass::scoreFunc(int level) {
  stopTimer(level);
  progress_->score(level);
}

void Mainclass::showOrLoad(AdClient::Format format, const std::string& unit) {
  // An ad requested here is not shown by this call; a later one shows it once it is ready.
  ads_->ready(format) ? ads_->show(format) : ads_->load(format, unit);
}

void Mainclass::link(Clip& button, const std::string& address, Signal gesture) const {
  button.setAlpha(isWebAddress(address) ? 1 : 0.5);
  button.setHandCursor(isWebAddress(address));
  button.on(gesture, [this, address] { stage().openLink(address); });
}

std::string Mainclass::getLanguage(std::string_view commanString1) {
  const auto text = [this](std::string_view key) {
    return std::string(lookUp(stage().package(), language_.strloc, key));
  };
  if (label() == "playPage") {
    setText("play_btn.txt", text("IDS_TR_PLAY="));
    setText("title1.txt", text("IDS_TR_Title="));
  }
  setText("gamesClose_mc.aru.txt", text("IDS_TR_ARE_YOU_SURE="));
  setText("gamesClose_mc.yes_btn.txt", text("IDS_TR_YES="));
  setText("gamesClose_mc.no_btn.txt", text("IDS_TR_NO="));
  return commanString1.empty() ? "" : text(commanString1);
}

}  // namespace parlow
