#pragma once
#include <functional>
#include <string>

namespace nocturo {

// The debug log: plain lines without levels. The sink is stderr in the app and a capture in
// tests. Nothing secret is ever passed here: URLs (whose query carries the
// web-API key) are not logged.
class Log {
 public:
  using Sink = std::function<void(const std::string&)>;

  static void line(const std::string& text);
  // Replaces the sink and returns the previous one.
  static Sink setSink(Sink sink);
};

}  // namespace nocturo
