#include "platform/window/DesktopShare.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/Log.hpp"

extern char** environ;

namespace nocturo {
namespace {

// The share text ends in a line break; a subject line must not.
std::string subjectOf(const std::string& text) {
  std::string subject = text.substr(0, text.find_first_of("\r\n"));
  while (!subject.empty() && subject.back() == ' ') subject.pop_back();
  return subject;
}

}  // namespace

std::vector<std::string> DesktopShare::arguments(const std::string& text, const std::string& url,
                                                 const std::string& imagePath) {
  std::string body = text;
  if (!url.empty()) {
    if (!body.empty() && body.back() != '\n') body += "\n";
    body += url;
  }
  std::vector<std::string> args = {"--utf8", "--subject", subjectOf(text), "--body", body};
  if (!imagePath.empty()) {
    args.push_back("--attach");
    args.push_back(imagePath);
  }
  return args;
}

void DesktopShare::share(const std::string& text, const std::string& url, const std::string& imagePath) {
  reap();
  std::vector<std::string> args = arguments(text, url, imagePath);
  args.insert(args.begin(), program_);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawnp searches PATH itself; no shell ever parses the arguments.
  int err = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv.data(), environ);
  if (err != 0) {
    Log::line("share: cannot start " + program_ + ": " + std::strerror(err));
    return;
  }
  children_.push_back(pid);
}

void DesktopShare::reap() {
  std::erase_if(children_, [this](pid_t pid) {
    int status = 0;
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == 0) return false;
    if (r == pid && WIFEXITED(status) && WEXITSTATUS(status) != 0)
      Log::line("share: " + program_ + " ended with status " + std::to_string(WEXITSTATUS(status)));
    return true;  // ended, or no longer ours to wait for
  });
}

DesktopShare::~DesktopShare() {
  // The mail program outlives the app if it wants to; only ended children are collected
  // here, and the rest are left to init when this process exits.
  reap();
}

}  // namespace nocturo
