#pragma once
// Scripted input and a still clock over another back end that draws: a scripted session on
// the headless back end, or in a real window where the frames are really drawn and captured.
//
// The drawing back end still pumps its own events first (a window reports its size and
// whether it was closed, and takes events pushed into its queue), then the script's events
// follow in the same frame. Its clock is not used: the present is the script's and frames
// last 1/60 s, so a session replays the same way whatever draws it.
#include "platform/Backend.hpp"
#include "core/Clock.hpp"
#include "platform/headless/HeadlessInput.hpp"

namespace nocturo {

class ScriptedBackend final : public Backend {
 public:
  ScriptedBackend(Backend& drawing, DateTime now) : drawing_(drawing), clock_(now) {}

  HeadlessInput input;

  bool pumpEvents(Input& engineInput) override;
  FixedClock& clock() override { return clock_; }
  float frameSeconds() override;
  void draw(const DrawList& frame) override { drawing_.draw(frame); }
  void present() override { drawing_.present(); }
  const TextMetrics& textMetrics() const override { return drawing_.textMetrics(); }
  Sensors& sensors() override { return drawing_.sensors(); }
  ScreenCapture& capture() override { return drawing_.capture(); }
  ShareSheet& share() override { return drawing_.share(); }
  Clipboard& clipboard() override { return drawing_.clipboard(); }

  Backend& drawing() { return drawing_; }

 private:
  Backend& drawing_;
  FixedClock clock_;
};

}  // namespace nocturo
