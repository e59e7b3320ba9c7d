#pragma once

#include <memory>
#include <optional>

#include "platform/stage/stage.h"
#include "shell/config.h"
#include "shell/languages.h"
#include "shell/progress.h"
#include "shell/stand_in_ads.h"

namespace parlow {

// The root of the display tree. Its frames are the screens; its work is spread over mainclass.cpp (start,
// levels, ads, links, words), screens.cpp, language_picker.cpp and dialogs.cpp.
class Mainclass : public Clip {
 public:
  explicit Mainclass(Config config) : config_(std::move(config)) {}

  static Mainclass& of(const Clip& clip) { return static_cast<Mainclass&>(clip.stage().root()); }

  // ---- For levels, widgets and the shell's own clips

  // The level being played. Only what lives inside a level may ask.
  Clip& bgClip() const { return child("cont_mc1.bgClip"); }
  // The options button, and the cover that disables it while an examine panel is open.
  Clip& options() const { return child("options"); }
  Clip& ophide() const { return child("ophide"); }

  // Starts the level's timer, in place of one that runs. It belongs to the level and ends with it.
  void startTimer(int level);
  void stopTimer(int level) { cancel(tId[level]); }
  // Stops the level's timer and turns its count into its score.
  void scoreFunc(int level);
  // Saves the progress.
  void incFunc() { progress_->incFunc(lev); }

  // Shows an interstitial if one is ready, else asks for one.
  void interAdFun() { showOrLoad(AdClient::interstitial, config_.fullID); }
  // Makes the button open the address. Without an address that can be opened it is dimmed.
  void link(Clip& button, const std::string& address, Signal gesture = Signal::click) const;
  // The value of a key in the current language. Every lookup also refreshes the shell's fixed texts.
  std::string getLanguage(std::string_view commanString1 = "");

  int currentLevel() const { return lev; }
  const Config& config() const { return config_; }
  const Progress& progress() const { return *progress_; }

 private:
  void created() override;
  void startFunc();
  void showOrLoad(AdClient::Format format, const std::string& unit);

  // screens.cpp
  void foresee(Outlook& outlook) const override;
  void titleScreen();
  void levelSelectScreen();
  void levelScreen();
  void levelCompleteScreen();
  void totalsScreen();
  void endScreen();
  void armRateAndMore();
  void bigf();
  void slideStrip(int pages);

  // language_picker.cpp
  void startfunloc();
  void showChoice();
  void click_fun(const Event& press);

  // dialogs.cpp
  void optionsFunc();
  void closeOptionsPanel();
  void muteFunc();
  void startMusic();
  void handleKeys();

  Config config_;
  std::optional<Store> sharedObj;
  std::optional<Progress> progress_;
  LanguageChoice language_;
  std::optional<StandInAds> standInAds_;
  AdClient* ads_ = nullptr;

  int lev = 2;                             // the current level
  std::array<TimerId, kLevels + 1> tId{};  // each level's timer
  int cc = 0;                              // the page of the level strip that shows
  double aa = 51;                          // the level strip's x on that page
  int videoCnt = 1;                        // one more than the level complete screens of this run
  bool pauseSoundVar = false;              // muted
  bool optionsOpen_ = false;
};

}  // namespace parlow
