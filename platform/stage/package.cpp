/*
 * Answers questions about a package already in memory: what stands on a frame and in which pose,
 * what a label, id or file name refers to, and how a picture reads as SVG. Lookups scan from the
 * front, so the first match wins, and a miss gives null or nothing. Symbols and file bytes are
 * handed out as pointers and views into the package, valid only while its lists stay unchanged.
 */
#include "platform/stage/package.h"

#include <cstdio>

namespace parlow {

bool Placement::standsOn(int frame) const {
  return frames.empty() || std::any_of(frames.begin(), frames.end(), [frame](FrameRange range) {
           return frame >= range.first && frame <= range.last;
         });
}

MotionKey Placement::poseOn(int frame) const {
  if (motion.empty()) return {};
  // `to` is the first key after the frame, so the key before it is at or before the frame and the
  // divisor below is above zero. With keys on frames 1 and 5, frame 2 gives t = 0.25; offsets 0
  // and 40 then give 10.
  const auto to = std::find_if(motion.begin(), motion.end(), [=](auto& key) { return key.frame > frame; });
  if (to == motion.begin()) return motion.front();
  if (to == motion.end()) return motion.back();
  const MotionKey& from = *(to - 1);
  const double t = (static_cast<double>(frame) - from.frame) / (static_cast<double>(to->frame) - from.frame);
  return {frame,
          {std::lerp(from.offset.x, to->offset.x, t), std::lerp(from.offset.y, to->offset.y, t)},
          std::lerp(from.rotation, to->rotation, t),
          std::lerp(from.scale, to->scale, t),
          std::lerp(from.alpha, to->alpha, t)};
}

Matrix Placement::motionOn(int frame) const {
  if (motion.empty()) return {};
  const MotionKey pose = poseOn(frame);
  // Applied from right to left: scaled and turned about the element's own origin, then moved. The
  // pose's alpha is not part of the matrix.
  return Matrix::translation(pose.offset.x, pose.offset.y) * Matrix::rotation(pose.rotation) *
         Matrix::scaling(pose.scale, pose.scale);
}

std::optional<int> Symbol::frameOf(std::string_view label) const {
  for (const FrameLabel& candidate : labels) {
    if (candidate.name == label) return candidate.frame;
  }
  return std::nullopt;
}

const Symbol* Package::symbol(std::string_view id) const {
  for (const Symbol& candidate : symbols) {
    // Without the first test, an empty id would find the first symbol that cannot be made by name.
    if (!candidate.id.empty() && candidate.id == id) return &candidate;
  }
  return nullptr;
}

std::optional<std::string_view> Package::file(std::string_view name) const {
  for (const DataFile& candidate : files) {
    if (candidate.name == name) return candidate.bytes;
  }
  return std::nullopt;
}

std::string Package::svg(int picture, const Box& view, int width, int height) const {
  char head[256];
  std::snprintf(head, sizeof head,
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" )"
                R"(viewBox="%.8g %.8g %.8g %.8g" preserveAspectRatio="none">)",
                width, height, view.x, view.y, view.width, view.height);
  std::string document = head;
  for (const int fragment : pictures[picture].fragments) document += fragments[fragment];
  return document + "</svg>";
}

}  // namespace parlow
