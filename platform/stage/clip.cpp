/*
 * Keeps a tree of clips in step with their symbols' timelines. When jump() changes the frame,
 * layOut() rebuilds the layers from the placements that stand on it, and runFrame() then starts
 * new children and runs the frame's scripts. Scripts can jump or remove clips in the middle of
 * this, so jumps_ tells an outer call that a newer jump has overtaken it, and onStage_ and
 * started_ tell whether a clip still takes part. Layers own their clips through shared pointers,
 * while parent_ is a plain pointer that must be cleared when either side goes.
 */
#include "platform/stage/clip.h"

#include "platform/stage/controls.h"
#include "platform/stage/stage.h"

namespace parlow {
namespace {

const Symbol& blankSymbol() {
  static const Symbol blank;
  return blank;
}

// Searches depth first. A clip without a name is looked through, so its children count as the
// parent's own; one with another name hides what is inside it.
Clip* childNamed(const Clip& parent, std::string_view name) {
  for (const Clip::Layer& layer : parent.layers()) {
    if (!layer.clip) continue;
    if (layer.clip->name() == name) return layer.clip.get();
    if (!layer.clip->name().empty()) continue;
    if (Clip* inner = childNamed(*layer.clip, name)) return inner;
  }
  return nullptr;
}

}  // namespace

Clip::Clip() : symbol_(&blankSymbol()) {}

Clip::~Clip() {
  // A child with a pending delay outlives its parent.
  for (const Layer& layer : layers_) {
    if (layer.clip) layer.clip->parent_ = nullptr;
  }
}

int Clip::number() const {
  // Reads the digits at the end of the name: "card12" gives 12 and "12" gives 12, since npos + 1
  // wraps to 0. A name without them gives 0.
  return parseInt(std::string_view(name_).substr(name_.find_last_not_of("0123456789") + 1)).value_or(0);
}

std::string Clip::path() const {
  const std::string above = parent_ != nullptr ? parent_->path() : "";
  // Clips without a name leave no trace: "a", an unnamed clip and "b" give "a.b".
  return above + (above.empty() || name_.empty() ? "" : ".") + name_;
}

Clip* Clip::find(std::string_view path) const {
  const size_t dot = path.find('.');
  Clip* first = childNamed(*this, path.substr(0, dot));
  return first == nullptr || dot == std::string_view::npos ? first : first->find(path.substr(dot + 1));
}

Clip& Clip::child(std::string_view path) const {
  Clip* found = find(path);
  return found != nullptr ? *found : stage_->missing(*this, path);
}

TextField& Clip::field(std::string_view path) const {
  auto* found = dynamic_cast<TextField*>(find(path));
  return found != nullptr ? *found : stage_->missing(*this, path);
}

void Clip::setText(std::string_view path, const std::string& text) const { field(path).setText(text); }

void Clip::visit(const std::function<void(Clip&)>& visitor) {
  visitor(*this);
  for (const Layer& layer : layers_) {
    if (layer.clip) layer.clip->visit(visitor);
  }
}

void Clip::visit(const std::function<void(const Clip&)>& visitor) const {
  visitor(*this);
  for (const Layer& layer : layers_) {
    if (layer.clip) std::as_const(*layer.clip).visit(visitor);
  }
}

void Clip::add(const std::shared_ptr<Clip>& clip) {
  clip->parent_ = this;
  clip->scope_ = innerScope();
  clip->onStage_ = onStage_;
  // The null placement marks a clip added by code, which layOut() carries over from frame to
  // frame. Parent, scope and onStage_ are set before the clip lays out its own children and
  // starts.
  layers_.push_back({nullptr, clip});
  clip->layOut();
  if (onStage_) clip->start();
}

Registry& Clip::makeScope() {
  if (!classes_) classes_ = std::make_unique<Registry>();
  return *classes_;
}

std::string_view Clip::label() const {
  for (const FrameLabel& label : symbol_->labels) {
    if (label.frame == frame_) return label.name;
  }
  return {};
}

void Clip::gotoAndStop(std::string_view label) {
  // A label wins over a number, so "5" is frame 5 only if no label has that name.
  std::optional<int> frame = symbol_->frameOf(label);
  if (!frame) frame = parseInt(label);
  if (frame) return gotoAndStop(*frame);
  stage_->console("'" + path() + "' has no label '" + std::string(label) + "'");
}

void Clip::jump(int frame, bool playOn) {
  if (frame < 1 || frame > length()) {
    return stage_->console("'" + path() + "' has no frame " + std::to_string(frame));
  }
  // Comes before the test below, so a jump to the current frame still starts or stops the clip,
  // but runs no script again.
  setPlaying(playOn);
  if (frame == frame_) return;
  frame_ = frame;
  const int thisJump = ++jumps_;
  layOut();
  runFrame(thisJump);
}

void Clip::runFrame(int thisJump) {
  if (!started_) return;  // start() will run the script of whatever frame it finds
  startChildren();
  // A child's script may have made this clip jump. If this was jump 3 and jumps_ is now 4, the
  // newer jump has run its own frame, and the scripts of this one are not due.
  if (jumps_ == thisJump) enterFrame();
}

void Clip::showAfresh() {
  const int thisJump = ++jumps_;
  const auto standsHereAlone = [this](const Placement& placement) {
    for (int frame = 1; frame <= length(); ++frame) {
      if (frame != frame_ && placement.standsOn(frame)) return false;
    }
    return true;
  };
  // Only clips whose placement stands on this frame and no other are made anew; those that span
  // more frames keep their state.
  std::erase_if(layers_, [&](const Layer& layer) {
    if (!layer.clip || layer.placement == nullptr || !standsHereAlone(*layer.placement)) return false;
    layer.clip->leaveStage();
    return true;
  });
  layOut();  // makes them again, in their places
  runFrame(thisJump);
}

void Clip::advance() {
  if (frame_ == length() && symbol_->playback == Symbol::once) return stop();
  // Wraps round at the end: of 10 frames, 4 leads to 5 and 10 leads to 1.
  jump(frame_ % length() + 1, true);
}

void Clip::setPlaying(bool playing) {
  playing_ = playing;
  if (playing) stage_->animate(*this);
}

void Clip::enterFrame() {
  const auto [first, last] = scripts_.equal_range(frame_);
  for (auto script = first; script != last; ++script) script->second();
}

// Builds the whole frame before any script runs, so that a script always finds its siblings.
void Clip::layOut() {
  std::vector<Layer> before = std::exchange(layers_, {});
  for (const Placement& placement : symbol_->placements) {
    if (!placement.standsOn(frame_)) continue;
    // Matching by the placement's address lets a clip that spans both frames live on with its
    // state, instead of being made again.
    const auto kept = std::find_if(before.begin(), before.end(),
                                   [&](const Layer& layer) { return layer.placement == &placement; });
    if (kept != before.end()) {
      layers_.push_back(std::move(*kept));
    } else {
      layers_.push_back({&placement, stage_->place(placement, *this)});
    }
  }
  for (Layer& layer : before) {
    // A layer kept above has been moved from, so its clip is null here, as is that of a plain
    // picture.
    if (!layer.clip) continue;
    if (layer.placement == nullptr) {
      layers_.push_back(std::move(layer));
    } else {
      layer.clip->leaveStage();
    }
  }
  changed();
}

void Clip::start() {
  if (const auto scope = scope_.lock()) scope->adopted(*this);
  startChildren();
  // Set only after the children have started. If one of them makes this clip jump before that,
  // runFrame() holds back, and the scripts of the frame it ends on run below.
  started_ = true;
  if (!onStage_) return;
  const int jumpsBefore = jumps_;
  if (symbol_->playback != Symbol::stopped) play();
  created();
  // A jump made in created() has already run its frame's scripts, so they must not run twice.
  if (jumps_ == jumpsBefore) enterFrame();
}

void Clip::startChildren() {
  const std::vector<Layer> layers = layers_;  // a script may make this clip jump
  // The copy also keeps the clips alive. Each is tested when its turn comes, as a script of an
  // earlier one may have removed or started it.
  for (const Layer& layer : layers) {
    if (layer.clip && layer.clip->onStage_ && !layer.clip->started_) layer.clip->start();
  }
}

void Clip::leaveStage() {
  // The stage gets a shared pointer first, because the layer that held this clip is being dropped
  // while one of its own scripts may still be running.
  stage_->keepUntilTurnEnds(shared_from_this());
  visit([](Clip& clip) { clip.onStage_ = false; });
  parent_ = nullptr;
}

void Clip::changed() const {
  if (onStage_) stage_->changed_ = true;
}

void Clip::lineTo(Point to) {
  line_.points.push_back(to);
  changed();
}

Matrix Clip::toParent() const {
  Matrix matrix = placement_ != nullptr ? placement_->matrix : Matrix{};
  // position_ replaces the placement's offset, and the clip's own scale works about its origin.
  // Motion follows the parent's frame, since the placement belongs to the parent's timeline.
  matrix.e = position_.x;
  matrix.f = position_.y;
  if (scale_ != 1) matrix = matrix * Matrix::scaling(scale_, scale_);
  if (placement_ != nullptr && parent_ != nullptr && !placement_->motion.empty()) {
    matrix = matrix * placement_->motionOn(parent_->frame_);
  }
  return matrix;
}

Box Clip::pictureBounds(const Placement& picture) const {
  return (picture.matrix * picture.motionOn(frame_)).map(stage_->package().pictures[picture.index].bounds);
}

Box Clip::boundsUnder(const Matrix& matrix) const {
  // A hit box stands in for everything the clip shows. Otherwise each part is mapped by the whole
  // matrix at once, which gives a tighter box under rotation than mapping boxes of boxes.
  if (placement_ != nullptr && placement_->hit) return matrix.map(*placement_->hit);
  Box all = matrix.map(ownShape());
  for (const Layer& layer : layers_) {
    all = all.united(layer.clip ? layer.clip->boundsUnder(matrix * layer.clip->toParent())
                                : matrix.map(pictureBounds(*layer.placement)));
  }
  return all;
}

void Clip::on(Signal signal, Handler handler) {
  // Binding the same handler again moves it to the end instead of making it fire twice.
  std::erase_if(handlers_,
                [&](const auto& bound) { return bound.first == signal && bound.second.sameAs(handler); });
  handlers_.emplace_back(signal, std::move(handler));
}

void Clip::off(Signal signal) {
  std::erase_if(handlers_, [=](const auto& bound) { return bound.first == signal; });
}

bool Clip::handles(Signal signal) const {
  return std::any_of(handlers_.begin(), handlers_.end(),
                     [=](const auto& bound) { return bound.first == signal; });
}

void Clip::fire(Signal signal, Event event) {
  event.current = this;
  const auto handlers = handlers_;  // a handler may unbind itself
  for (const auto& [bound, handler] : handlers) {
    if (bound == signal) handler(event);
  }
}

bool Clip::far() const {
  return (placement_ != nullptr && placement_->far) || (parent_ != nullptr && parent_->far());
}

void Clip::startDrag() { stage_->pointer().startDrag(*this); }

void Clip::stopDrag() { stage_->pointer().stopDrag(*this); }

void Clip::listen(Signal signal, std::string_view key, Handler handler) {
  // A clip has at most one live listener for a signal and key, so the new one replaces the old.
  unlisten(signal, key);
  stage_->listeners_.push_back(std::make_shared<Stage::Listener>(
      Stage::Listener{shared_from_this(), signal, std::string(key), std::move(handler)}));
}

void Clip::unlisten(Signal signal, std::string_view key) {
  for (const auto& listener : stage_->listeners_) {
    if (listener->owner.get() == this && listener->signal == signal && listener->key == key)
      listener->ended = true;
  }
}

TimerId Clip::delay(double ms, Action action) {
  return stage_->schedule_.add(*this, Schedule::Lasts::withScope, ms, 0, std::move(action));
}

TimerId Clip::delayOnStage(double ms, Action action) {
  return stage_->schedule_.add(*this, Schedule::Lasts::withOwner, ms, 0, std::move(action));
}

TimerId Clip::repeat(double ms, Action action) {
  // The second number is the interval: it equals the first wait here, and is 0 for the delays that
  // run once.
  return stage_->schedule_.add(*this, Schedule::Lasts::withOwner, ms, ms, std::move(action));
}

void Clip::cancel(TimerId id) { stage_->schedule_.cancel(id); }

void Clip::tween(Tween tween) { stage_->schedule_.add(*this, std::move(tween)); }

}  // namespace parlow
