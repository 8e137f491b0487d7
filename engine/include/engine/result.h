#pragma once
// A value, or the reason there is none: the answer of every engine call that reads, decodes or
// opens something that may be missing or damaged.

#include <concepts>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/assert.h"

namespace engine {

/// Why a call failed: one line naming the file, the key or the byte where it went wrong. Turns
/// into a failed Result of any type.
struct Failure {
  std::string why;
};

/// A Failure saying `why`.
inline Failure fail(std::string why) { return Failure{std::move(why)}; }

/// Either a value or the reason there is none. Taking the value of a failed result breaks a
/// precondition.
template <typename T = void>
class [[nodiscard]] Result {
 public:
  // The constraints keep Result itself (copies and moves) and Failure out of this constructor.
  // NOLINTBEGIN(bugprone-forwarding-reference-overload)
  template <typename U = T>
  requires std::constructible_from<T, U&&> &&(!std::same_as<std::remove_cvref_t<U>, Failure>)&&(
      !std::same_as<std::remove_cvref_t<U>, Result>)Result(U&& value)
      : state_(std::in_place_index<0>, std::forward<U>(value)) {}
  // NOLINTEND(bugprone-forwarding-reference-overload)
  Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure.why)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & { return checked(); }
  const T& value() const& { return checked(); }
  T&& value() && { return std::move(checked()); }
  T* operator->() { return &checked(); }
  const T* operator->() const { return &checked(); }
  T& operator*() & { return checked(); }
  const T& operator*() const& { return checked(); }

  /// Why it failed; empty on success.
  const std::string& error() const {
    static const std::string none;
    return ok() ? none : std::get<1>(state_);
  }

 private:
  T& checked() {
    ENGINE_ASSERT(ok(), "the value of a failed result was taken");
    return *std::get_if<0>(&state_);
  }
  const T& checked() const {
    ENGINE_ASSERT(ok(), "the value of a failed result was taken");
    return *std::get_if<0>(&state_);
  }

  std::variant<T, std::string> state_;
};

/// Done, or the reason it was not.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : error_(std::move(failure.why)), failed_(true) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  /// Why it failed; empty on success.
  const std::string& error() const { return error_; }

 private:
  std::string error_;
  bool failed_ = false;
};

}  // namespace engine
