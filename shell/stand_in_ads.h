#pragma once

#include <array>

#include "platform/stage/clip.h"
#include "platform/stage/host.h"

namespace parlow {

// The ad client of a game without an ad network. For a unit that has an identifier it shows the root's
// plain `banner` or closable `adCard`; for the others, nothing.
class StandInAds : public AdClient {
 public:
  explicit StandInAds(Clip& root) : root_(root) {}

  void showBanner(std::string_view unit) override { root_.child("banner").setVisible(!unit.empty()); }
  bool ready(Format format) override { return ready_[format]; }
  void load(Format format, std::string_view unit) override { ready_[format] = !unit.empty(); }

  void show(Format format) override {
    if (!std::exchange(ready_[format], false)) return;
    root_.show("adCard", format == interstitial ? 1 : 2);
    root_.show("adCard");
    root_.child("adCard.close").onClick([this] { root_.hide("adCard"); });
  }

 private:
  Clip& root_;
  std::array<bool, 2> ready_{};
};

}  // namespace parlow
