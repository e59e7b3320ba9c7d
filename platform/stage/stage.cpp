/*
 * Builds the clip tree from the package and the registered classes, then drives it in time. make
 * creates loose clips by name, while place creates a child and copies scope and stage state from
 * its parent. advance steps from one timer or frame to the next, with a Turn for each step.
 * Listeners and playing clips that end during a turn stay listed but are skipped, until endTurn
 * sweeps them out.
 */
#include "platform/stage/stage.h"

#include "platform/stage/controls.h"

namespace parlow {
namespace {

double timeOfFrame(long long frame) { return static_cast<double>(frame) * 1000 / Stage::kFramesPerSecond; }

}  // namespace

bool isWebAddress(std::string_view address) {
  // The parameter is unsigned so that bytes above 0x7F, as in UTF-8, do not turn negative and
  // count as control characters.
  return (address.starts_with("http://") || address.starts_with("https://")) &&
         std::none_of(address.begin(), address.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

Stage::Stage(const Package& package, Registry classes, Host& host, uint64_t seed)
    : package_(package), classes_(std::move(classes)), host_(host), random_(seed) {
  classes_.add<CheckBox>("CheckBox");
}

void Stage::start(std::string_view rootClass) {
  const Turn turn(*this);
  // `rootClass` must name a registered class or a symbol, or make gives null.
  root_ = make(rootClass);
  // Scope and `onStage_` are set before layOut(), because the children that place makes copy both
  // from their parent.
  root_->makeScope();
  root_->onStage_ = true;
  root_->layOut();
  root_->start();
}

std::shared_ptr<Clip> Stage::make(std::string_view name) {
  // A registered name wins over a symbol's, and its entry says which symbol to use. If that symbol
  // is missing, this is reported but the class is still made.
  const Registry::Entry* entry = classes_.find(name);
  const std::string_view symbolId = entry != nullptr ? entry->symbol : name;
  const Symbol* symbol = package_.symbol(symbolId);
  if (symbol == nullptr && !symbolId.empty()) console("there is no symbol '" + std::string(symbolId) + "'");
  if (symbol == nullptr && entry == nullptr) return nullptr;

  std::shared_ptr<Clip> clip = entry != nullptr ? entry->make() : std::make_shared<Clip>();
  clip->stage_ = this;
  if (entry != nullptr) clip->className_ = name;
  if (symbol != nullptr) clip->symbol_ = symbol;
  return clip;
}

std::shared_ptr<Clip> Stage::instantiate(const std::string& className, Clip& parent) {
  if (className.empty()) return std::make_shared<Clip>();
  // The classes of the parent's scope shadow those of the stage.
  const std::shared_ptr<Clip> scope = parent.innerScope();
  const Registry::Entry* entry = scope ? scope->classes_->find(className) : nullptr;
  if (entry == nullptr) entry = classes_.find(className);
  if (entry != nullptr) return entry->make();
  console("there is no class '" + className + "'");
  return std::make_shared<Clip>();
}

std::shared_ptr<Clip> Stage::place(const Placement& placement, Clip& parent) {
  if (placement.kind == Placement::picture) return nullptr;
  std::shared_ptr<Clip> clip = placement.kind == Placement::textField
                                   ? std::make_shared<TextField>(placement.format, placement.text)
                                   : instantiate(placement.className, parent);
  if (placement.kind == Placement::clip) clip->symbol_ = &package_.symbols[placement.index];
  clip->stage_ = this;
  clip->parent_ = &parent;
  clip->scope_ = parent.innerScope();
  clip->onStage_ = parent.onStage_;
  // The clip keeps a pointer to the placement, which must therefore outlive it.
  clip->placement_ = &placement;
  clip->name_ = placement.name;
  clip->className_ = placement.className;
  clip->position_ = {placement.matrix.e, placement.matrix.f};
  clip->alpha_ = placement.alpha;
  clip->visible_ = !placement.hidden;
  clip->layOut();
  return clip;
}

TextField& Stage::missing(const Clip& parent, std::string_view path) {
  console("'" + parent.path() + "' has no child '" + std::string(path) + "' on frame " +
          std::to_string(parent.frame()));
  const auto standIn = std::make_shared<TextField>();
  standIn->stage_ = this;
  standIn->name_ = path;
  keepUntilTurnEnds(standIn);
  return *standIn;
}

void Stage::endTurn() {
  schedule_.prune();
  std::erase_if(listeners_,
                [](const auto& listener) { return listener->ended || !listener->owner->onStage(); });
  std::erase_if(playing_, [](const auto& clip) { return !clip->playing() || !clip->onStage(); });
  dropped_.clear();
}

void Stage::notify(Signal signal, const Event& event) {
  const auto listeners = listeners_;  // one that is added now hears the next event, not this one
  for (const auto& listener : listeners) {
    if (listener->signal == signal && !listener->ended && listener->owner->onStage())
      listener->handler(event);
  }
}

bool Stage::listensTo(Signal signal) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [=](const auto& listener) { return listener->signal == signal; });
}

void Stage::send(Signal signal) {
  const Turn turn(*this);
  notify(signal, {});
}

void Stage::accelerate(Acceleration sample) {
  const Turn turn(*this);
  notify(Signal::acceleration, {.acceleration = sample});
}

void Stage::openLink(std::string_view address) const {
  if (isWebAddress(address)) host_.openLink(address);
}

void Stage::animate(Clip& clip) {
  const std::shared_ptr<Clip> shared = clip.shared_from_this();
  // A clip listed twice would advance twice in one frame.
  if (std::find(playing_.begin(), playing_.end(), shared) == playing_.end()) playing_.push_back(shared);
}

// Frames keep to a fixed beat, and those that nothing waits for are skipped.
std::optional<double> Stage::nextFrameTime() const {
  if (playing_.empty() && !listensTo(Signal::frame)) return std::nullopt;
  return timeOfFrame(framesRun_ + 1);
}

void Stage::runFrame() {
  ++framesRun_;
  // A copy, as advance() may start other clips; one that starts now waits for the next frame.
  const auto playing = playing_;
  for (const auto& clip : playing) {
    if (clip->playing() && clip->onStage()) clip->advance();
  }
  notify(Signal::frame, {});
}

void Stage::advance(double ms) {
  const double end = schedule_.now() + ms;
  endTurn();  // of whatever was done to the tree from outside an event
  for (bool more = true; more;) {
    const Turn turn(*this);
    const double due = schedule_.nextDue().value_or(HUGE_VAL);
    const std::optional<double> frame = nextFrameTime();
    const double next = std::min(due, frame.value_or(HUGE_VAL));
    more = next <= end;
    // Stops at whichever comes first, so that the clock never passes a timer. In the last pass
    // nothing is due by `end`, and the clock just moves there.
    schedule_.moveTo(std::min(next, end));
    // While nothing waits for frames the count follows the clock, so a clip that starts playing
    // gets the next beat and not a burst of missed ones.
    if (!frame)
      framesRun_ = std::max(framesRun_, static_cast<long long>(schedule_.now() * kFramesPerSecond / 1000));
    // At equal times the timer runs first, and the frame follows in a later pass.
    if (more) next == due ? schedule_.runNext() : runFrame();
  }
}

std::optional<double> Stage::nextWake() const {
  // A running tween changes the picture at every moment, so there is no later time to wait for.
  if (schedule_.tweening()) return 0;
  const double next = std::min(schedule_.nextDue().value_or(HUGE_VAL), nextFrameTime().value_or(HUGE_VAL));
  if (next == HUGE_VAL) return std::nullopt;
  return next - schedule_.now();
}

}  // namespace parlow
