#pragma once
#include <string>
#include <utility>
#include <variant>

namespace nocturo {

// Failure value carried instead of an exception where failure is expected (bad files,
// hostile bodies, refused requests).
struct Error {
  std::string message;
};

// Discarding one drops its failure unseen: a caller that means to says so with a cast and
// the reason.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(Error error) : state_(std::move(error)) {}

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<T>(state_); }
  const T& value() const { return std::get<T>(state_); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() { return value(); }
  const std::string& error() const { return std::get<Error>(state_).message; }

 private:
  std::variant<T, Error> state_;
};

}  // namespace nocturo
