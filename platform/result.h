#pragma once

#include <QString>
#include <utility>
#include <variant>

// What the platform's calls that can fail give back: the value, or why
// not, in one line for the user. [[nodiscard]]: no caller can drop it
// unread.
namespace platform {

struct Failure {
  QString reason;        // from the system's own error, in the language spoken
  bool missing = false;  // nothing is there at the path: for a reader, often no error at all
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}            // NOLINT(google-explicit-constructor): a value is a success
  Result(Failure failure) : state_(std::move(failure)) {}  // NOLINT(google-explicit-constructor)

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  const Failure& failure() const { return std::get<1>(state_); }
  const QString& reason() const { return failure().reason; }

 private:
  std::variant<T, Failure> state_;
};

// The value of a call that gives nothing but having been done.
struct Done {};
using Outcome = Result<Done>;

}  // namespace platform
