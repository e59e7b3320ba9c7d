#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/stage/geometry.h"

namespace parlow {

class Clip;

enum class Signal {
  // These rise from the child under the pointer through its ancestors to the stage's listeners.
  press,
  release,
  click,  // a press and a release on the same child
  over,
  out,
  // These reach the stage's listeners only.
  move,
  cancel,  // the system took the touch away
  frame,
  acceleration,
  backKey,
  activate,
  deactivate,
};

// In g, gravity included: x runs along the screen to the right, y up it, and z out of it.
struct Acceleration {
  double x = 0;
  double y = 0;
  double z = 0;
};

struct Event {
  Clip* target = nullptr;   // the innermost child under the pointer
  Clip* current = nullptr;  // the clip whose handler is running
  Point at;                 // on the stage
  Acceleration acceleration;
};

// A callback that takes the event or nothing. It remembers which lambda of the source code it was made
// from: that is what makes two handlers "the same".
class Handler {
 public:
  template <class Callback>
  requires(!std::is_same_v<Callback, Handler>) Handler(Callback callback) : origin_(&kOrigin<Callback>) {
    if constexpr (std::is_invocable_v<Callback, const Event&>) {
      run_ = std::move(callback);
    } else {
      run_ = [callback = std::move(callback)](const Event&) { callback(); };
    }
  }

  void operator()(const Event& event) const { run_(event); }
  bool sameAs(const Handler& other) const { return origin_ == other.origin_; }

 private:
  template <class>
  static inline char kOrigin = 0;

  const char* origin_;
  std::function<void(const Event&)> run_;
};

using Action = std::function<void()>;

}  // namespace parlow
