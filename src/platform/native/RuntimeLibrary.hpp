#pragma once
#include <dlfcn.h>

namespace nocturo {

// Binds the entry points of a library opened at run time (dlopen), one by one, remembering the
// first one the library lacks: the libraries the app loads only when a feature first needs them.
class EntryPoints {
 public:
  explicit EntryPoints(void* library) : library_(library) {}

  // Binds `slot` to the library's `name`, unless an earlier entry point was missing.
  template <typename Function>
  EntryPoints& bind(const char* name, Function& slot) {
    if (missing_) return *this;
    slot = reinterpret_cast<Function>(dlsym(library_, name));
    if (!slot) missing_ = name;
    return *this;
  }
  bool complete() const { return missing_ == nullptr; }
  const char* missing() const { return missing_ ? missing_ : ""; }

 private:
  void* library_;
  const char* missing_ = nullptr;
};

}  // namespace nocturo
