#pragma once
// Emscripten 3.1.6 ships libc++ 13, which lacks two C++20 pieces the engine uses. The web build
// includes this header first in every C++ file (see the web preset) to supply them:
// - floating-point from_chars and to_chars (declared, never defined), with the same contract:
//   from_chars reads a plain decimal or inf/nan from the start of [first, last) (no leading
//   space, no '+', no hex), to_chars writes the shortest text that reads back to the same value;
// - std::jthread and std::stop_token, as far as the engine uses them: a thread that is asked to
//   stop and joined when it goes.

#include <atomic>
#include <charconv>
#include <memory>
#include <thread>
#include <type_traits>
#include <utility>

#if defined(__EMSCRIPTEN__) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace quill_charconv {

template <typename Real>
std::from_chars_result readReal(const char* first, const char* last, Real& value) {
  const std::string text(first, last);
  const bool plain = !text.empty() && text[0] != '+' && text[0] != ' ' &&
                     text.find_first_of("xX\t\n\v\f\r ") == std::string::npos;
  if (!plain) return {first, std::errc::invalid_argument};
  char* end = nullptr;
  errno = 0;
  const Real read = sizeof(Real) == sizeof(float)
                        ? static_cast<Real>(std::strtof(text.c_str(), &end))
                        : static_cast<Real>(std::strtod(text.c_str(), &end));
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  if (errno == ERANGE && std::isinf(read)) return {stop, std::errc::result_out_of_range};
  value = read;
  return {stop, std::errc{}};
}

template <typename Real>
std::to_chars_result writeReal(char* first, char* last, Real value) {
  char text[64];
  int length = 0;
  const int most = sizeof(Real) == sizeof(float) ? 9 : 17;
  for (int digits = 1; digits <= most; ++digits) {
    length = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    Real back{};
    readReal(text, text + length, back);
    if (back == value || std::isnan(value)) break;
  }
  if (length > last - first) return {last, std::errc::value_too_large};
  std::memcpy(first, text, static_cast<std::size_t>(length));
  return {first + length, std::errc{}};
}

}  // namespace quill_charconv

namespace std {
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
  return quill_charconv::readReal(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  return quill_charconv::readReal(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
  return quill_charconv::writeReal(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
  return quill_charconv::writeReal(first, last, value);
}

// Told by its jthread to stop.
class stop_token {
 public:
  stop_token() = default;
  bool stop_requested() const noexcept { return flag_ && flag_->load(); }

 private:
  friend class jthread;
  explicit stop_token(shared_ptr<atomic<bool>> flag) : flag_(std::move(flag)) {}
  shared_ptr<atomic<bool>> flag_;
};

class jthread {
 public:
  template <class Function, class... Args>
  explicit jthread(Function&& f, Args&&... args) : stop_(make_shared<atomic<bool>>(false)) {
    if constexpr (is_invocable_v<decay_t<Function>, stop_token, decay_t<Args>...>) {
      thread_ = thread(std::forward<Function>(f), stop_token(stop_), std::forward<Args>(args)...);
    } else {
      thread_ = thread(std::forward<Function>(f), std::forward<Args>(args)...);
    }
  }
  jthread(jthread&&) noexcept = default;
  jthread& operator=(jthread&&) = delete;
  ~jthread() {
    if (thread_.joinable()) {
      request_stop();
      thread_.join();
    }
  }
  bool request_stop() noexcept { return !stop_->exchange(true); }

 private:
  shared_ptr<atomic<bool>> stop_;
  thread thread_;
};
}  // namespace std

#endif
