/*
 * Runs a room as a set of labelled pages. Once the tables are filled, a change of page comes to
 * enterFrame(), which looks up the label, resets the controls and runs the scripts that arm the
 * page's buttons. Those buttons lead on to gotoAndStop() or take(), and close-ups leave their
 * parent on a stack for backfun(). The flag of a pick-up decides whether its clips show. foresee()
 * reads the same tables to list what the next tap may bring up.
 */
#include "engine/paged_level.h"

namespace parlow {
namespace {

// The page, less the strip and the banner's place.
constexpr Box kClearOfControls{0, 0, 980, 550};

}  // namespace

PagedLevel::PagedLevel(int number, const Fittings& fittings)
    : Level(number), strip(*this, fittings.strip), fittings_(fittings) {}

void PagedLevel::page(const std::string& label, std::string parent, Action script) {
  pages_[label] = {std::move(parent), std::move(script)};
}

void PagedLevel::sparePages(std::string_view stem, std::initializer_list<int> numbers) {
  for (const int number : numbers) page(numbered(stem, number), "bg1");
}

// A list never moves its elements, so the reference in the factory and the one returned stay valid
// as more kinds are added.
PropKind& PagedLevel::prop(const std::string& name) {
  PropKind& kind = props_.emplace_back();
  classes.add(name, [this, &kind] { return std::make_shared<Prop>(*this, kind); });
  return kind;
}

void PagedLevel::pickUp(const std::string& name, int item, bool& taken, Action take) {
  pickUps_[name] = {item, &taken, std::move(take)};
}

void PagedLevel::created() {
  backButton().onPress([this] { backfun(); });
}

void PagedLevel::enterFrame() {
  const auto found = pages_.find(label());
  // A page without an entry is only reported: the blocker, the back button and the stack stay as
  // they were.
  if (found == pages_.end()) return stage().console("the page '" + std::string(label()) + "' has no script");
  const Page& page = found->second;
  const bool roomView = page.parent.empty();

  block(false);
  backButton().setVisible(!roomView);
  // Emptied before the scripts run, because armCloseUp() fills it again from them.
  oneTapAway_.clear();
  if (!roomView) {
    backarray.push_back(page.parent);
    oneTapAway_.push_back(page.parent);
  }
  if (everyPage_) everyPage_();
  enterPage(roomView);
  if (page.script) page.script();
}

void PagedLevel::backfun() {
  if (backarray.empty()) return;
  // Taken off the stack before the jump, since a parent that is itself a close-up pushes its own
  // parent again. After bg1, A, B the stack is bg1, A; going back to A makes it bg1, bg1.
  const std::string parent = std::move(backarray.back());
  backarray.pop_back();
  gotoAndStop(parent);
}

void PagedLevel::foresee(Outlook& outlook) const {
  Level::foresee(outlook);
  foreseeStrip(outlook);
  // A thing taken shows up in the strip.
  visit([&](const Clip& clip) {
    const auto found = pickUps_.find(clip.name());
    if (found != pickUps_.end() && !*found->second.taken && clip.shown() && found->second.item != 0)
      outlook.clips.push_back(&strip.icon(found->second.item));
  });
  if (oneTapAway_.empty()) return;
  // Every close-up has the back button, and some wear magnifying glasses, all as large.
  if (!backButton().visible()) outlook.revealed.push_back(&backButton());
  if (const Symbol* glass = stage().package().symbol("magnifier"))
    outlook.frames.push_back({glass, 1, Stage::kBounds.centre()});
  for (const std::string& page : oneTapAway_) {
    if (const std::optional<int> frame = symbol().frameOf(page))
      outlook.frames.push_back({&symbol(), *frame});
  }
}

void PagedLevel::foreseeStrip(Outlook& outlook) const {
  // The icons of all that is held, which the strip's arrows may bring into view.
  for (int slot = 1; slot <= Strip::kSlots; ++slot) {
    if (const int item = strip.objectId(slot)) outlook.clips.push_back(&strip.icon(item));
  }
}

void PagedLevel::armCloseUp(Clip& button, const std::string& page, Signal gesture) {
  button.on(gesture, [this, page] { gotoAndStop(page); });
  oneTapAway_.push_back(page);
}

void PagedLevel::armCloserLook(Clip& button, const std::string& page, Signal gesture) {
  armCloseUp(button, page, gesture);
  // A button whose frame is entered again may still wear its glass; a second is not added.
  if (button.find("magnifier") != nullptr) return;
  // In the button's lower right corner, as far as that is in view, and as large under every camera.
  const Box inView = button.bounds().intersected(kClearOfControls);
  const std::shared_ptr<Clip> glass = stage().make("magnifier");
  glass->setName("magnifier");
  // A button that reaches to 1000, 600 on the stage gets its glass at 980, 550, turned into the
  // button's own coordinates.
  glass->moveTo(button.fromStage({inView.right(), inView.bottom()}));
  // Undoes the scale the button is shown at: at twice its size the glass gets 0.5.
  glass->setScale(1 / std::hypot(button.toStage().a, button.toStage().b));
  button.add(glass);
}

void PagedLevel::armHotspots(const std::vector<std::string>& bg1array, std::string_view stem) {
  int number = 0;
  for (const std::string& page : bg1array) armCloseUp(child(stem, ++number), page, Signal::press);
}

void PagedLevel::armPickUp(Clip& pickUp) {
  pickUp.onPress([this, name = pickUp.name()] { take(name); });
}

void PagedLevel::take(const std::string& name) {
  const auto found = pickUps_.find(name);
  if (found == pickUps_.end()) return stage().console("'" + name + "' is nothing to pick up");
  // The flag is set before anything else happens, so a second press ends here and the script
  // already finds the thing taken.
  if (std::exchange(*found->second.taken, true)) return;
  visit([&](Clip& clip) {
    if (clip.name() == name) clip.setVisible(false);
  });
  found->second.take();
}

// take() hides only the clips present at that moment; this catches those of the same name that
// arrive later.
void PagedLevel::adopted(Clip& descendant) {
  const auto found = pickUps_.find(descendant.name());
  if (found != pickUps_.end() && *found->second.taken) descendant.setVisible(false);
}

}  // namespace parlow
