#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/Log.hpp"
#include "core/Result.hpp"

namespace nocturo {

// A value read from a file shipped with the page, read again on each use until it has been
// read once: the page may put the place data into the file system after the app has started,
// so a first search can come before it. The first failure is logged, not every one.
template <typename T>
class ShippedValue {
 public:
  ShippedValue(std::string what, std::function<Result<T>()> read) : what_(std::move(what)), read_(std::move(read)) {}

  const T* get() {
    if (!value_) {
      Result<T> read = read_();
      if (read) {
        value_.emplace(std::move(*read));
      } else if (!told_) {
        told_ = true;
        Log::line(what_ + ": " + read.error());
      }
    }
    return value_ ? &*value_ : nullptr;
  }

 private:
  std::string what_;
  std::function<Result<T>()> read_;
  std::optional<T> value_;
  bool told_ = false;
};

}  // namespace nocturo
