#pragma once
#include <string_view>

#include "platform/Devices.hpp"

namespace nocturo {

class Clock;
class Input;
class Sensors;
struct DrawList;

// Size of a run of text in the back end's font, in pixels.
struct TextExtent {
  float width = 0;
  float height = 0;
};

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual TextExtent measure(std::string_view utf8, int fontSize) const = 0;
};

// What a back end supplies, in the order a frame uses it. The engine owns the frame loop
// (Engine::run / Engine::step) and the input state; a back end only feeds and replays.
class Backend {
 public:
  virtual ~Backend() = default;
  // 1. Pump events: move what the system (or a script) produced since the last frame into the
  //    engine's input state. Returns false when the user closed the app.
  virtual bool pumpEvents(Input& input) = 0;
  // 2. Frame clock: the present ("now") and the length of the frame about to run.
  virtual Clock& clock() = 0;
  virtual float frameSeconds() = 0;
  // 3. Draw: replay the frame's draw list.
  virtual void draw(const DrawList& frame) = 0;
  // 4. Present the drawn frame; a window paces here on the display.
  virtual void present() = 0;
  // 5. Text metrics for layout.
  virtual const TextMetrics& textMetrics() const = 0;
  // 6. Sensors.
  virtual Sensors& sensors() = 0;
  // 7. Capture of the drawn frame (after draw, before present).
  virtual ScreenCapture& capture() = 0;
  // 8. Share hand-off.
  virtual ShareSheet& share() = 0;
  // 9. Redraw on change. A back end that shows frames to a person as they happen (a window)
  //    says so here: the engine then runs a frame only when something changed or is due, and
  //    blocks in waitForEvents() in between. Any other (headless, scripted) runs every frame
  //    it is asked for, of its own fixed length, so its runs repeat exactly.
  virtual bool redrawsOnChange() const { return false; }
  // Blocks until the system has an event for the app or maxSeconds have passed; true when an
  // event is waiting. The time spent here belongs to the next frame's length.
  virtual bool waitForEvents(double maxSeconds) {
    (void)maxSeconds;
    return false;
  }
  // 10. The clipboard text fields cut, copy and paste through. A back end without a system
  //    clipboard keeps this one of its own.
  virtual Clipboard& clipboard() { return ownClipboard_; }

 private:
  MemoryClipboard ownClipboard_;
};

}  // namespace nocturo
