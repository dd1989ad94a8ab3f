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
  void frames(int count, float seconds = 1.0f / 60.0f) {
    engine_->run({.maxFrames = static_cast<uint64_t>(count), .frameSeconds = seconds});
  }
  // Steps frames until done() holds or the frame budget runs out; true when it held.
  template <typename Pred>
  bool framesUntil(Pred done, int budget = 600, float seconds = 1.0f / 60.0f) {
    return engine_->run({.until = done, .maxFrames = static_cast<uint64_t>(budget), .frameSeconds = seconds});
  }
  // The same for work that waits on real time (network, child processes): frames of the
  // given engine length for at most wallSeconds of wall time.
  bool framesUntilWall(const std::function<bool()>& done, double wallSeconds = 10, float seconds = 1.0f / 60.0f) {
    return engine_->run({.until = done, .maxWallSeconds = wallSeconds, .frameSeconds = seconds});
  }
  void recreateEngine(WebOptions options);

  // Pointer gestures through the UI system, made as the first touch makes them, one frame
  // per step (positions in screen pixels, origin bottom-left).
  // Down in one frame, up in the next.
  void tap(Vector2 screen);
  // A tap at the centre of the named object's rectangle as last drawn (a frame is drawn first
  // when it has not been); false when no such object is on screen.
  bool tapControl(const std::string& name);
  // Down at `from`, `steps` frames of even motion to `to`, up there in a last frame.
  void drag(Vector2 from, Vector2 to, int steps);

  TempDir dataDir_;
  HeadlessBackend backend_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace nocturo::testing
