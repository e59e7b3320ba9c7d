#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stage/event.h"
#include "platform/stage/package.h"
#include "platform/stage/registry.h"
#include "platform/stage/text.h"

namespace parlow {

class Stage;
class TextField;

// Names a delay or a repeating timer. 0 names none.
using TimerId = int;

struct Glow {
  int color = 0xFFFFFF;
  double blur = 5;
  double strength = 4;

  bool operator==(const Glow&) const = default;
};

// The properties that are given move from their present values, quickly at first and then slowly. A later
// tween of one of them replaces this one, whose `done` then never runs.
struct Tween {
  double seconds = 0;
  std::optional<double> x, y, scale, alpha;
  std::optional<double> yoyoPause;  // back and forth without end, resting this many seconds at each turn
  Action done;
};

struct Polyline {
  double width = 1;
  int color = 0;
  std::vector<Point> points;

  bool operator==(const Polyline&) const = default;
};

// What the player may see next, for a host that draws ahead. The likeliest comes first.
struct Outlook {
  struct Frame {
    const Symbol* symbol;
    int number;
    Point at;  // where the symbol's origin stands on the stage
  };

  struct Step {
    const Clip* clip;
    int frame;  // that the clip may jump to, where it stands
  };

  // That may slide in from beyond the screen, or show up in the strip: seen in the middle of the stage,
  // and as if shown, whatever they are now.
  std::vector<const Clip*> clips;
  std::vector<const Clip*> revealed;  // hidden now, and seen where they stand as if shown
  std::vector<Frame> frames;
  std::vector<Step> steps;
};

// A node of the display tree: a timeline of numbered frames, each with its art and its named children.
//
// References to clips stay valid until the stage's current turn (one input event, one delay, one frame) is
// over, whatever is dropped meanwhile. Across turns, keep only `this`, or the scope that holds it.
class Clip : public std::enable_shared_from_this<Clip> {
 public:
  // What stands on the current frame: a picture (no clip), a placed child, or an added one (no placement).
  struct Layer {
    const Placement* placement = nullptr;
    std::shared_ptr<Clip> clip;
  };

  Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;
  virtual ~Clip();

  // ---- The tree

  Stage& stage() const { return *stage_; }
  Clip* parent() const { return parent_; }
  bool onStage() const { return onStage_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& className() const { return className_; }
  // The digits that end the name: 14 for "hitstobj14", 0 if there are none.
  int number() const;
  // The instance names from the root, joined by dots.
  std::string path() const;

  // A descendant by its names joined by dots, looking through unnamed clips; null if it is not there.
  Clip* find(std::string_view path) const;
  // As find, for one that must be there. A missing one is reported, and a blank clip stands in for it.
  Clip& child(std::string_view path) const;
  Clip& child(std::string_view stem, int number) const { return child(numbered(stem, number)); }
  TextField& field(std::string_view path) const;
  std::span<const Layer> layers() const { return layers_; }
  // This clip and all inside it, parents first.
  void visit(const std::function<void(Clip&)>& visitor);
  void visit(const std::function<void(const Clip&)>& visitor) const;

  // Puts a clip from Stage::make on top, on every frame, and runs its scripts.
  void add(const std::shared_ptr<Clip>& clip);

  // ---- The timeline

  int frame() const { return frame_; }
  int length() const { return symbol_->length; }
  const Symbol& symbol() const { return *symbol_; }
  std::string_view label() const;
  bool playing() const { return playing_; }

  // A jump drops the children that the frame lacks, keeps those on both frames, makes the new ones and runs
  // the frame's script, all before it returns. A jump to the frame already shown does none of that.
  void gotoAndStop(int frame) { jump(frame, false); }
  void gotoAndStop(std::string_view label);
  void gotoAndPlay(int frame) { jump(frame, true); }
  // Shows the frame already shown as if arriving from another: what stands on it alone is made anew, and
  // its scripts run.
  void showAfresh();
  void nextFrame() { gotoAndStop(std::min(frame_ + 1, length())); }
  // One frame on, and from the last back to the first.
  void turn() { gotoAndStop(frame_ % length() + 1); }
  void play() { setPlaying(true); }
  void stop() { setPlaying(false); }
  // Adds to what runs each time the frame is entered.
  void script(int frame, Action action) { scripts_.emplace(frame, std::move(action)); }

  // Adds what one more tap may bring. The next frame of a clip in reach is foreseen without this.
  virtual void foresee(Outlook& /*outlook*/) const {}

  // ---- The look

  bool visible() const { return visible_; }
  // Visible, and so are all its ancestors.
  bool shown() const { return visible_ && (parent_ == nullptr || parent_->shown()); }
  double alpha() const { return alpha_; }
  Point position() const { return position_; }
  double scale() const { return scale_; }
  const std::optional<Glow>& glow() const { return glow_; }
  const Polyline& line() const { return line_; }

  void setVisible(bool visible) { update(visible_, visible); }
  void setAlpha(double alpha) { update(alpha_, alpha); }
  void moveTo(Point position) { update(position_, position); }
  void setScale(double scale) { update(scale_, scale); }
  void setGlow(std::optional<Glow> glow) { update(glow_, glow); }
  void startLine(Point from, double width, int color) { update(line_, {width, color, {from}}); }
  void lineTo(Point to);
  void clearLine() { update(line_, {}); }

  // Short forms, for scripts that dress their children.
  void hide(std::string_view path) const { child(path).setVisible(false); }
  void show(std::string_view path) const { child(path).setVisible(true); }
  void show(std::string_view path, int frame) const { child(path).gotoAndStop(frame); }
  void nextFrame(std::string_view path) const { child(path).nextFrame(); }
  void setText(std::string_view path, const std::string& text) const;

  // ---- Geometry

  const Placement* placement() const { return placement_; }
  Matrix toParent() const;
  Matrix toStage() const { return parent_ != nullptr ? parent_->toStage() * toParent() : toParent(); }
  Point fromStage(Point point) const { return toStage().inverse().map(point); }
  // The box around its hit shape, on the stage.
  Box bounds() const { return boundsUnder(toStage()); }
  bool hitTest(const Clip& other) const { return bounds().overlaps(other.bounds()); }

  // ---- Input

  // Binding the same handler again replaces it.
  void on(Signal signal, Handler handler);
  void onPress(Handler handler) { on(Signal::press, std::move(handler)); }
  void onClick(Handler handler) { on(Signal::click, std::move(handler)); }
  void off(Signal signal);
  bool handles(Signal signal) const;
  // Whatever takes a press or a click shows the hand cursor, unless told otherwise.
  bool handCursor() const { return handCursor_.value_or(handles(Signal::press) || handles(Signal::click)); }
  void setHandCursor(bool hand) { handCursor_ = hand; }
  // Whether it is, or lies inside, a far view, which the pointer passes through.
  bool far() const;

  // The clip's origin follows the pointer until stopDrag, or until the touch is cancelled.
  void startDrag();
  void stopDrag();

  // Listens to the whole stage, under a key of the caller's choice, for as long as this clip is on it.
  void listen(Signal signal, std::string_view key, Handler handler);
  void unlisten(Signal signal, std::string_view key);

  // ---- Time

  // Runs once, even if this clip has been dropped by then, but not once its scope has.
  TimerId delay(double ms, Action action);
  // Runs once, if this clip is still on the stage.
  TimerId delayOnStage(double ms, Action action);
  TimerId repeat(double ms, Action action);
  void cancel(TimerId id);
  void tween(Tween tween);

 protected:
  // The clip is on the stage, its children have run their scripts, and its own first frame comes next.
  virtual void created() {}
  // Runs the scripts of the frame just entered.
  virtual void enterFrame();

  // Makes this clip a scope: when it is dropped, the delays of all that was ever inside it end. The classes
  // added to the answer are known inside it only.
  Registry& makeScope();
  // Tells a scope of each clip that appears inside it, before that clip's scripts run.
  virtual void adopted(Clip& /*descendant*/) {}

  template <class T>
  void update(T& member, const T& value) {
    if (member == value) return;
    member = value;
    changed();
  }

  // The clip's own share of its hit shape, in its own coordinates, when the assets give no box.
  virtual Box ownShape() const { return {}; }

 private:
  friend class Stage;
  friend class Pointer;
  friend class Schedule;

  void jump(int frame, bool playOn);
  // Starts what the frame just laid out made, and runs its scripts, unless one of them jumped again meanwhile.
  void runFrame(int thisJump);
  void advance();
  void setPlaying(bool playing);
  void layOut();
  void start();
  void startChildren();
  void leaveStage();
  void fire(Signal signal, Event event);
  void changed() const;
  Box boundsUnder(const Matrix& matrix) const;
  Box pictureBounds(const Placement& picture) const;
  // The scope that its children belong to.
  std::shared_ptr<Clip> innerScope() { return classes_ ? shared_from_this() : scope_.lock(); }

  Stage* stage_ = nullptr;
  Clip* parent_ = nullptr;
  std::weak_ptr<Clip> scope_;
  std::unique_ptr<Registry> classes_;  // only in a scope
  const Symbol* symbol_;
  const Placement* placement_ = nullptr;
  std::string name_;
  std::string className_;
  std::vector<Layer> layers_;

  int frame_ = 1;
  int jumps_ = 0;  // lets a jump notice that a script it ran has jumped again
  bool playing_ = false;
  bool onStage_ = false;
  bool started_ = false;
  std::multimap<int, Action> scripts_;

  bool visible_ = true;
  double alpha_ = 1;
  Point position_;
  double scale_ = 1;
  std::optional<Glow> glow_;
  Polyline line_;

  std::optional<bool> handCursor_;
  std::vector<std::pair<Signal, Handler>> handlers_;
};

}  // namespace parlow
