#pragma once
// The headless back end: tests, the command line and scripted runs.
//
// Implemented:
//   - Frame clock: a fixed "now" (FixedClock) that only moves when the caller moves it, and a
//     fixed frame length (1/60 s unless set), so runs repeat exactly.
//   - Events: scripted keys, mouse, wheel, touches, axes, typed text and screen size
//     (HeadlessInput), fed into the engine's input state when events are pumped.
//   - Draw: keeps the last frame's draw list (HeadlessRenderer) for tests.
//   - Text metrics: a fixed-advance font (HeadlessTextMetrics), for deterministic layout.
//   - Sensors: scripted location status sequence and fix, compass, reachability.
//   - Capture: a real PNG of the frame, painted from the draw list's flat colours.
//   - Share: records every hand-off.
// Limitations:
//   - No window, no GPU: meshes, the sky material, textures and text glyphs are not rendered;
//     a capture shows the first camera's background colour and the flat colours of UI quads.
//   - present() does not pace: frames run as fast as the engine steps them.
//   - The user never closes the app: pumpEvents() returns false only after requestClose().
#include "platform/Backend.hpp"
#include "core/Clock.hpp"
#include "platform/headless/HeadlessDevices.hpp"
#include "platform/headless/HeadlessInput.hpp"
#include "platform/headless/HeadlessRenderer.hpp"
#include "platform/headless/HeadlessSensors.hpp"
#include "platform/headless/HeadlessTextMetrics.hpp"

namespace nocturo {

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(DateTime now = DateTime::utc(2025, 1, 1)) : clock_(now) {}

  // The script of input events for the next frames.
  HeadlessInput input;

  bool pumpEvents(Input& engineInput) override;
  FixedClock& clock() override { return clock_; }
  float frameSeconds() override { return frameSeconds_; }
  void draw(const DrawList& frame) override { renderer_.draw(frame); }
  void present() override {}
  const TextMetrics& textMetrics() const override { return metrics_; }
  HeadlessSensors& sensors() override { return sensors_; }
  HeadlessCapture& capture() override { return capture_; }
  HeadlessShare& share() override { return share_; }

  void setFrameSeconds(float seconds) { frameSeconds_ = seconds; }
  // The next pumpEvents() reports that the user closed the app.
  void requestClose() { closeRequested_ = true; }
  const HeadlessRenderer& renderer() const { return renderer_; }

 private:
  FixedClock clock_;
  float frameSeconds_ = 1.0f / 60.0f;
  bool closeRequested_ = false;
  HeadlessRenderer renderer_;
  HeadlessTextMetrics metrics_;
  HeadlessSensors sensors_;
  HeadlessCapture capture_;
  HeadlessShare share_;
};

}  // namespace nocturo
