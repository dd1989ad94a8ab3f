#pragma once
#include <memory>

#include "platform/Clock.hpp"
#include "platform/Engine.hpp"
#include "platform/headless/HeadlessDevices.hpp"
#include "platform/headless/HeadlessInput.hpp"
#include "platform/headless/HeadlessSensors.hpp"

namespace nocturo {

// The headless back end: a fixed clock, scripted input and sensors, a PNG capture and a
// recorded share sheet, all deterministic.
struct HeadlessBackend {
  explicit HeadlessBackend(DateTime now = DateTime::utc(2025, 1, 1)) : clock(now) {}

  FixedClock clock;
  Input inputState;
  HeadlessInput input{inputState};
  HeadlessSensors sensors;
  HeadlessRenderer renderer;
  HeadlessCapture capture;
  HeadlessShare share;

  Backend backend() { return {clock, inputState, sensors, renderer, capture, share}; }
  // Steps frames of the given length. "Now" stays where the test put it.
  void run(Engine& engine, int frames, float frameSeconds = 1.0f / 60.0f);
};

}  // namespace nocturo
