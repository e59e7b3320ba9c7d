/*
 * Parses the small languages inside attributes: numbers, boxes, transforms, colours, frames,
 * motions and path data. Each parser takes a whole text and answers nullopt if it cannot be read,
 * leaving the report to the caller. Paths share PathReader, which walks the commands, while its
 * two subclasses move the pen: PathTracer turns segments into points, and PathMapper writes them
 * anew through a matrix. A failed read clears good_, and whatever was built up to then is thrown
 * away.
 */
#include "tools/pack/syntax.h"

#include <cctype>
#include <charconv>

#include "platform/stage/text.h"

namespace parlow::pack {
namespace {

void skipSeparators(std::string_view& text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n,"), text.size()));
}

// Stops at the first character that cannot belong to the number, so "10-5" yields 10 and then -5.
// from_chars takes no leading plus, hence its removal, but does take "inf" and "nan", hence
// isfinite. Separators are gone even on failure, which lets parseNumbers accept trailing blanks.
std::optional<double> takeNumber(std::string_view& text) {
  skipSeparators(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  return value;
}

// Expects at least one number, which parseTransform ensures.
std::optional<Matrix> transformStep(std::string_view name, const std::vector<double>& n) {
  const auto slope = [&] { return std::tan(n[0] * std::numbers::pi / 180); };
  if (name == "matrix" && n.size() == 6) return Matrix{n[0], n[1], n[2], n[3], n[4], n[5]};
  if (name == "translate" && n.size() <= 2) return Matrix::translation(n[0], n.size() == 2 ? n[1] : 0);
  if (name == "scale" && n.size() <= 2) return Matrix::scaling(n[0], n.back());
  if (name == "rotate" && n.size() == 1) return Matrix::rotation(n[0]);
  if (name == "rotate" && n.size() == 3) {
    // The rightmost matrix applies first: the centre moves to the origin, the turn happens there,
    // and the centre moves back, so rotate(90 10 10) leaves (10, 10) in place.
    return Matrix::translation(n[1], n[2]) * Matrix::rotation(n[0]) * Matrix::translation(-n[1], -n[2]);
  }
  if (name == "skewX" && n.size() == 1) return Matrix{1, 0, slope(), 1, 0, 0};
  if (name == "skewY" && n.size() == 1) return Matrix{1, slope(), 0, 1, 0, 0};
  return std::nullopt;
}

// Reads a path's data a segment at a time, for a reader that goes on with the segment's numbers.
class PathReader {
 protected:
  explicit PathReader(std::string_view data) : rest_(data) {}

  // Calls `segment` with each segment's command in capitals; relative numbers count from `origin_`.
  // Answers whether all of the data could be read.
  template <class Segment>
  bool readSegments(Segment segment) {
    char command = 0;
    // One command may serve several sets of numbers: "M0 0 5 0 5 5" is a move and two lines. After
    // Z, a number has no command to belong to.
    for (skipSeparators(rest_); !rest_.empty() && good_; skipSeparators(rest_)) {
      if (std::isalpha(static_cast<unsigned char>(rest_.front())) != 0) {
        command = rest_.front();
        rest_.remove_prefix(1);
      } else if (command == 'M' || command == 'm') {
        command = command == 'M' ? 'L' : 'l';  // the points after a move are lines
      } else if (command == 0 || command == 'Z' || command == 'z') {
        return false;
      }
      // Set once per segment, so that all points of a relative curve count from where the segment
      // starts, not from each other.
      origin_ = std::islower(static_cast<unsigned char>(command)) != 0 ? pen_ : Point{};
      segment(static_cast<char>(std::toupper(static_cast<unsigned char>(command))));
    }
    return good_;
  }

  // Answers 0 after a failure, so that the segment can run to its end before readSegments stops.
  double number() {
    const std::optional<double> value = takeNumber(rest_);
    good_ = good_ && value;
    return value.value_or(0);
  }
  // An arc's flags may stand without a blank between them.
  bool flag() {
    // In "a5 5 0 0110 10" the flags are 0 and 1 and the next number is 10; number() would swallow
    // 0110 whole.
    skipSeparators(rest_);
    const bool set = rest_.starts_with('1');
    good_ = good_ && (set || rest_.starts_with('0'));
    if (good_) rest_.remove_prefix(1);
    return set;
  }
  // Braces evaluate from left to right, so x is read before y; the arguments of a plain call have
  // no such order. The lists passed to curve rely on the same rule.
  Point point() { return {origin_.x + number(), origin_.y + number()}; }

  std::string_view rest_;
  bool good_ = true;
  Point origin_, pen_, start_;  // in the path's own coordinates
};

class PathTracer : PathReader {
 public:
  explicit PathTracer(std::string_view data) : PathReader(data) {}

  std::optional<std::vector<Point>> trace() {
    if (!readSegments([this](char command) { segment(command); })) return std::nullopt;
    return points_;
  }

 private:
  static constexpr int kSteps = 24;

  // The argument names the commands whose control point is mirrored; after another one the pen
  // itself serves. With the pen at (10, 0) and the last control point at (8, 3), the answer is
  // (12, -3).
  Point mirroredControl(std::string_view after) const {
    return after.find(last_) == std::string_view::npos
               ? pen_
               : Point{2 * pen_.x - control_.x, 2 * pen_.y - control_.y};
  }

  void segment(char command) {
    switch (command) {
      case 'M': pen_ = start_ = point(); break;
      case 'Z': curve({pen_, start_}); break;
      case 'L': curve({pen_, point()}); break;
      case 'H': curve({pen_, {origin_.x + number(), pen_.y}}); break;
      case 'V': curve({pen_, {pen_.x, origin_.y + number()}}); break;
      case 'C': curve({pen_, point(), point(), point()}); break;
      case 'S': curve({pen_, mirroredControl("CS"), point(), point()}); break;
      case 'Q': curve({pen_, point(), point()}); break;
      case 'T': curve({pen_, mirroredControl("QT"), point()}); break;
      case 'A': arc(); break;
      default: good_ = false;
    }
    // Set last, because mirroredControl needs the command before this one.
    last_ = command;
  }

  // Finds each point by blending neighbouring controls until one is left: (0, 0), (10, 20), (20,
  // 0) at t = 0.5 become (5, 10), (15, 10) and then (10, 10). A line needs only its two ends.
  void curve(const std::vector<Point>& controls) {
    const int steps = controls.size() == 2 ? 1 : kSteps;
    for (int step = 0; step <= steps; ++step) {
      const double t = static_cast<double>(step) / steps;
      std::vector<Point> p = controls;
      for (; p.size() > 1; p.pop_back()) {
        for (size_t i = 0; i + 1 < p.size(); ++i)
          p[i] = {std::lerp(p[i].x, p[i + 1].x, t), std::lerp(p[i].y, p[i + 1].y, t)};
      }
      points_.push_back(p.front());
    }
    control_ = controls[controls.size() - 2];
    pen_ = controls.back();
  }

  // Worked out where the ellipse is a circle.
  void arc() {
    const Point radii{std::abs(number()), std::abs(number())};
    const Matrix fromCircle = Matrix::rotation(number()) * Matrix::scaling(radii.x, radii.y);
    const bool large = flag();
    const bool clockwise = flag();
    const Point end = point();
    // A flat ellipse cannot be mapped back to a circle, and a zero chord would be divided by
    // below, so both become a line.
    if (radii.x == 0 || radii.y == 0 || end == pen_) return curve({pen_, end});

    const Point a = fromCircle.inverse().map(pen_);
    const Point b = fromCircle.inverse().map(end);
    const double chord = std::hypot(b.x - a.x, b.y - a.y);
    // A unit circle has no chord longer than 2; where the radii are too small to reach the end,
    // the circle grows until the chord is its diameter.
    const double radius = std::max(1.0, chord / 2);
    const double rise =
        (large != clockwise ? 1 : -1) * std::sqrt(radius * radius - chord * chord / 4) / chord;
    // The centre lies at a right angle to the chord's middle, rise times the chord away. For "M0
    // 0A1 1 0 0 1 1 1" rise is 0.5, the centre (0, 1) and the sweep a quarter turn.
    const Point centre{(a.x + b.x) / 2 - (b.y - a.y) * rise, (a.y + b.y) / 2 + (b.x - a.x) * rise};
    const double from = std::atan2(a.y - centre.y, a.x - centre.x);
    double sweep = std::atan2(b.y - centre.y, b.x - centre.x) - from;
    // The difference of two angles may go round the wrong way; a full turn corrects it, so -340
    // degrees becomes 20 when clockwise.
    if ((sweep > 0) != clockwise) sweep += (clockwise ? 2 : -2) * std::numbers::pi;
    for (int step = 0; step <= 2 * kSteps; ++step) {
      const double angle = from + sweep * step / (2 * kSteps);
      points_.push_back(
          fromCircle.map(Point{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)}));
    }
    pen_ = end;
  }

  char last_ = ' ';
  Point control_;
  std::vector<Point> points_;
};

double toThousandths(double value) { return std::round(value * 1000) / 1000 + 0.0; }  // and no "-0"

// Writes a path anew through a matrix: its first point absolute and the rest relative, so that a copy moved
// elsewhere differs only in its first point.
class PathMapper : PathReader {
 public:
  PathMapper(std::string_view data, const Matrix& matrix) : PathReader(data), matrix_(matrix) {}

  std::optional<std::string> map() {
    if (!readSegments([this](char command) { segment(command); }) || out_.empty()) return std::nullopt;
    return out_;
  }

 private:
  void put(char command) { out_ += out_.empty() ? 'M' : command; }
  void put(double value) {
    if (std::isalpha(static_cast<unsigned char>(out_.back())) == 0) out_ += ' ';
    out_ += formatNumber(value);
  }
  // The point of the path, mapped and written relative to where the segment begins (the first absolute).
  Point put(Point point) {
    const Point mapped = matrix_.map(point);
    // Steps are taken between rounded points, so errors do not add up: x at 0.0004, 0.0008 and
    // 0.0012 is placed at 0, 0.001 and 0.001, where rounding each step would lose them all.
    const Point written{toThousandths(mapped.x), toThousandths(mapped.y)};
    const bool first = out_.size() == 1;
    put(first ? written.x : written.x - drawn_.x);
    put(first ? written.y : written.y - drawn_.y);
    return written;
  }
  // Ends a segment at `end`.
  void reach(Point end, Point written) {
    // pen_ follows the path as read, drawn_ the path as written; both must move together or the
    // next relative segment starts in the wrong place.
    pen_ = end;
    drawn_ = written;
  }

  void segment(char command) {
    switch (command) {
      case 'M': {
        put('m');
        const Point end = point();
        reach(start_ = end, drawnStart_ = put(end));
        break;
      }
      case 'Z': put('z'), reach(start_, drawnStart_); break;
      case 'L': line(point()); break;
      // A matrix may tilt a horizontal or vertical line, so H and V are written as lines with both
      // coordinates.
      case 'H': line({origin_.x + number(), pen_.y}); break;
      case 'V': line({pen_.x, origin_.y + number()}); break;
      case 'C': curve('c', 3); break;
      case 'S': curve('s', 2); break;
      case 'Q': curve('q', 2); break;
      case 'T': curve('t', 1); break;
      case 'A': arc(); break;
      default: good_ = false;
    }
  }

  void line(Point end) {
    put('l');
    reach(end, put(end));
  }

  // Its control points too are relative to where it begins; a mirrored control point stays mirrored.
  void curve(char command, int points) {
    put(command);
    Point end, written;
    for (int i = 0; i < points; ++i) written = put(end = point());
    reach(end, written);
  }

  void arc() {
    const double rx = std::abs(number());
    const double ry = std::abs(number());
    const double rotation = number();
    const bool large = flag();
    const bool clockwise = flag();
    const Point end = point();
    if (!good_) return;
    // An ellipse stays one of the same shape only where the matrix keeps circles circles.
    const Matrix& m = matrix_;
    const double scale = std::hypot(m.a, m.b);
    // The matrix's columns must be equally long and at right angles. Scaling by 2 both ways
    // passes; scaling only x does not, and mapPath then answers nullopt.
    good_ = good_ && std::abs(scale - std::hypot(m.c, m.d)) < 1e-9 && std::abs(m.a * m.c + m.b * m.d) < 1e-9;
    const bool mirrored = m.a * m.d - m.b * m.c < 0;
    put('a');
    put(rx * scale);
    put(ry * scale);
    const double turn = std::atan2(m.b, m.a) * 180 / std::numbers::pi;
    // Mirroring reverses the sense of angles, so the ellipse's rotation is subtracted and the
    // clockwise flag below is swapped.
    put(mirrored ? turn - rotation : turn + rotation);
    out_ += large ? " 1" : " 0";
    out_ += clockwise != mirrored ? " 1" : " 0";
    reach(end, put(end));
  }

  const Matrix matrix_;
  Point drawn_, drawnStart_;  // as written
  std::string out_;
};

}  // namespace

std::string formatNumber(double value) {
  char text[32];
  // to_chars gives the shortest text that reads back the same: 2.50004 becomes "2.5", and 1000000
  // becomes "1e+06".
  return {text, std::to_chars(text, text + sizeof text, toThousandths(value)).ptr};
}

std::optional<std::string> mapPath(std::string_view data, const Matrix& matrix) {
  return PathMapper(data, matrix).map();
}

std::optional<std::vector<double>> parseNumbers(std::string_view text) {
  std::vector<double> numbers;
  while (const std::optional<double> number = takeNumber(text)) numbers.push_back(*number);
  // An empty text is an empty list, not a failure, so callers check the count themselves.
  return text.empty() ? std::optional(numbers) : std::nullopt;
}

std::optional<Box> parseBox(std::string_view text) {
  const auto n = parseNumbers(text);
  if (!n || n->size() != 4) return std::nullopt;
  return Box{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

std::optional<Matrix> parseTransform(std::string_view text) {
  Matrix matrix;
  for (std::string_view step : split(text, ')')) {
    skipSeparators(step);
    if (step.empty()) continue;
    const auto parts = split(step, '(');
    const auto numbers = parts.size() == 2 ? parseNumbers(parts[1]) : std::nullopt;
    const auto next =
        numbers && !numbers->empty() ? transformStep(trimmed(parts[0]), *numbers) : std::nullopt;
    if (!next) return std::nullopt;
    // The step written last applies first: "translate(10 0) scale(2)" takes x = 3 to 16.
    matrix = matrix * *next;
  }
  return matrix;
}

std::optional<int> parseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return std::nullopt;
  std::string digits;
  // The short form doubles each digit, so "#f80" is read as ff8800.
  for (const char digit : text.substr(1)) digits.append(text.size() == 4 ? 2 : 1, digit);
  int color = 0;
  const char* last = digits.data() + digits.size();
  return std::from_chars(digits.data(), last, color, 16).ptr == last ? std::optional(color) : std::nullopt;
}

std::optional<std::vector<FrameRange>> parseFrames(std::string_view text) {
  std::vector<FrameRange> frames;
  for (const std::string_view word : split(trimmed(text), ' ')) {
    const auto ends = split(word, '-');
    const auto first = parseInt(ends.front());
    // A word without a dash is both ends of its range: "3 5-8" gives 3 to 3 and 5 to 8.
    const auto last = parseInt(ends.back());
    if (ends.size() > 2 || !first || !last || *first > *last) return std::nullopt;
    frames.push_back({*first, *last});
  }
  return frames;
}

std::optional<std::vector<MotionKey>> parseMotion(std::string_view text) {
  std::vector<MotionKey> keys;
  for (const std::string_view key : split(text, ';')) {
    const auto parts = split(key, ':');
    const auto frame = parseInt(trimmed(parts.front()));
    const auto n = parseNumbers(parts.back());
    if (parts.size() != 2 || !frame || !n || n->size() < 2 || n->size() > 5) return std::nullopt;
    // Frames must rise strictly, so two keys on one frame are refused.
    if (!keys.empty() && *frame <= keys.back().frame) return std::nullopt;
    const auto given = [&](size_t index, double otherwise) {
      return index < n->size() ? (*n)[index] : otherwise;
    };
    // Numbers left out at the end take 0, 1 and 1: "12:30 20 90" is frame 12 at (30, 20) with 90,
    // 1 and 1.
    keys.push_back({*frame, {(*n)[0], (*n)[1]}, given(2, 0), given(3, 1), given(4, 1)});
  }
  return keys;
}

// Empty data gives an empty list here, whereas mapPath answers nullopt for it.
std::optional<std::vector<Point>> tracePath(std::string_view data) { return PathTracer(data).trace(); }

}  // namespace parlow::pack
