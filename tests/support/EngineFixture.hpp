#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/Engine.hpp"
#include "platform/headless/HeadlessBackend.hpp"

namespace nocturo::testing {

// A fresh temporary directory, removed at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// A headless engine with in-memory settings and a temporary data directory.
class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture();
  ~EngineFixture() override;

  Engine& engine() { return *engine_; }
  Scene& scene() { return engine_->scene(); }
  void frames(int count, float seconds = 1.0f / 60.0f) { backend_.run(*engine_, count, seconds); }
  // Steps frames until done() holds or the frame budget runs out; true when it held.
  template <typename Pred>
  bool framesUntil(Pred done, int budget = 600, float seconds = 1.0f / 60.0f) {
    for (int i = 0; i < budget; ++i) {
      if (done()) return true;
      engine_->step(seconds);
    }
    return done();
  }
  // The same for work that waits on real time (network, child processes): frames of the
  // given engine length, a millisecond of wall time apart, for at most wallSeconds.
  bool framesUntilWall(const std::function<bool()>& done, double wallSeconds = 10, float seconds = 1.0f / 60.0f);
  void recreateEngine(WebOptions options);

  TempDir dataDir_;
  HeadlessBackend backend_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace nocturo::testing
