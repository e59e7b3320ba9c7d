// Keys that light up and must be pressed in one order. A wrong key starts the sequence again.

#include "widgets/widget.h"

namespace parlow {
namespace {

class KeySequence : public WidgetOf<KeyRules> {
 public:
  using WidgetOf::WidgetOf;

 private:
  void created() override {
    armAfter(100, [this] {
      arm(keys(), [this](Clip& key) { press(key); });
      if (rules.hasReset)
        child("reset_btn").onPress([this] {
          restart();
          showEntered();
        });
    });
  }

  void restart() {
    matched_ = 0;
    for (Clip* key : clipsOf(keys())) key->gotoAndStop(1);
  }

  // A lit key may or may not count, so a picture may show how many do: its child `entered`, if it has one,
  // shows frame 1 while none counts, and one frame more for each key that does.
  void showEntered() const {
    if (Clip* entered = find("entered")) entered->gotoAndStop(static_cast<int>(matched_) + 1);
  }

  // A wrong key stays lit but counts for nothing, even if the sequence begins with it.
  void press(Clip& key) {
    const bool right = matched_ < rules.sequence.size() && key.number() == rules.sequence[matched_];
    if (!right || matched_ == 0) restart();
    if (right) ++matched_;
    key.gotoAndStop(2);
    showEntered();
    if (matched_ < rules.sequence.size() || !preconditionsMet()) return;
    disarm(keys());
    succeed();
  }

  Parts keys() const { return {rules.prefix, rules.keys}; }

  size_t matched_ = 0;
};

}  // namespace

std::shared_ptr<Widget> makeWidget(const KeyRules& rules, const Contract& contract) {
  return std::make_shared<KeySequence>(rules, contract);
}

}  // namespace parlow
