#pragma once

#include <string>
#include <utility>
#include <variant>

namespace parlow {

struct Problem {
  std::string text;
};

// What a reader of outside data answers: the value, or a line that says what is wrong with the data.
template <class T>
class Result {
 public:
  Result(T value) : outcome_(std::move(value)) {}
  Result(Problem problem) : outcome_(std::move(problem)) {}

  explicit operator bool() const { return std::holds_alternative<T>(outcome_); }
  T& operator*() { return *std::get_if<T>(&outcome_); }
  T* operator->() { return std::get_if<T>(&outcome_); }
  const std::string& problem() const { return std::get_if<Problem>(&outcome_)->text; }

 private:
  std::variant<T, Problem> outcome_;
};

}  // namespace parlow
