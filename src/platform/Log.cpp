#include "platform/Log.hpp"

#include <iostream>

namespace nocturo {
namespace {

Log::Sink& sink() {
  static Log::Sink current = [](const std::string& text) { std::cerr << text << '\n'; };
  return current;
}

}  // namespace

void Log::line(const std::string& text) {
  if (sink()) sink()(text);
}

Log::Sink Log::setSink(Sink next) {
  Sink previous = std::move(sink());
  sink() = std::move(next);
  return previous;
}

}  // namespace nocturo
