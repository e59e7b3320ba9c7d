#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace parlow {

struct Point {
  double x = 0;
  double y = 0;

  bool operator==(const Point&) const = default;
};

// An upright rectangle. One without area is "nothing": it contains no point and adds nothing to a union.
struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static Box between(Point low, Point high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  bool overlaps(const Box& other) const { return !intersected(other).empty(); }
  Box grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

  Box intersected(const Box& other) const {
    const Box common = between({std::max(x, other.x), std::max(y, other.y)},
                               {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
    return common.empty() ? Box{} : common;
  }

  Box united(const Box& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
  }

  // The smallest box on whole units that holds this one.
  Box snapped() const {
    return between({std::floor(x), std::floor(y)}, {std::ceil(right()), std::ceil(bottom())});
  }

  bool operator==(const Box&) const = default;
};

// An affine map, with the members in SVG's order: x' = ax + cy + e, y' = bx + dy + f.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  static Matrix rotation(double degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    return {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
  }

  // (outer * inner) applies inner first.
  Matrix operator*(const Matrix& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
  }

  Point map(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }

  // The upright box around the mapped box.
  Box map(const Box& box) const {
    if (box.empty()) return {};
    const Point middle = map(box.centre());
    const double width = std::abs(a) * box.width + std::abs(c) * box.height;
    const double height = std::abs(b) * box.width + std::abs(d) * box.height;
    return {middle.x - width / 2, middle.y - height / 2, width, height};
  }

  // A map that flattens the plane has no inverse; what comes back then sends every point far away.
  Matrix inverse() const {
    const double det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 1e9, 1e9};
    return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
  }

  bool operator==(const Matrix&) const = default;
};

}  // namespace parlow
