#pragma once
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/Devices.hpp"

namespace nocturo {

// The desktop share sheet: the user's mail program through xdg-email (Debian's xdg-utils),
// with the text as subject and body, the URL on its own line of the body and the image
// attached. Started without a shell, from an argument vector, so a place name holding
// quotes, "$(…)" or ";" arrives as the text it is. Never waits for the program: children are
// reaped on later calls and when the sheet goes away.
class DesktopShare final : public ShareSheet {
 public:
  explicit DesktopShare(std::string program = "xdg-email") : program_(std::move(program)) {}
  ~DesktopShare() override;
  DesktopShare(const DesktopShare&) = delete;
  DesktopShare& operator=(const DesktopShare&) = delete;

  void share(const std::string& text, const std::string& url, const std::string& imagePath) override;
  // Collects children that have ended; called by share() and once a frame by the back end.
  void reap();
  size_t running() const { return children_.size(); }

  // The program's arguments for one hand-off (without the program name).
  static std::vector<std::string> arguments(const std::string& text, const std::string& url,
                                            const std::string& imagePath);

 private:
  std::string program_;
  std::vector<pid_t> children_;
};

}  // namespace nocturo
