#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "platform/Backend.hpp"
#include "core/Clock.hpp"
#include "platform/Devices.hpp"
#include "platform/DrawList.hpp"
#include "platform/DrawListBuilder.hpp"
#include "core/Files.hpp"
#include "platform/Input.hpp"
#include "platform/Render.hpp"
#include "platform/Scene.hpp"
#include "platform/Sensors.hpp"
#include "platform/SettingsSaving.hpp"
#include "platform/StoredSettings.hpp"
#include "platform/TaskScheduler.hpp"
#include "platform/TriggerZones.hpp"
#include "platform/UiSystem.hpp"
#include "platform/Tweens.hpp"
#include "platform/WebClient.hpp"

namespace nocturo {

// When a run of frames ends (Engine::run). Without `until` the run lasts maxFrames frames.
struct RunLimits {
  std::function<bool()> until = nullptr;  // checked before every frame; the run ends once it holds
  uint64_t maxFrames = std::numeric_limits<uint64_t>::max();
  double maxWallSeconds = std::numeric_limits<double>::infinity();
  float frameSeconds = 0;  // engine time per frame; 0 takes the back end's frame length
};

// The frame loop and the services every component reaches through its object. The engine
// owns the input state; the back end feeds it events, replays the draw list and presents.
// Frame order: events → input → start of new components → UI input (taps, drags, wheel and
// typing, against what the last frame drew) → 2D trigger events → update → frame tasks →
// lateUpdate → tweens → draw list (cameras, laid-out canvases, then onGUI) → back end draws
// it → capture → present → end-of-frame waits → deferred destroys → stored-settings flush.
class Engine {
 public:
  Engine(Backend& backend, std::unique_ptr<StoredSettings> settings, Files files, WebOptions webOptions = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Scene& scene() { return *scene_; }
  TaskScheduler& tasks() { return tasks_; }
  Tweens& tweens() { return tweens_; }
  StoredSettings& settings() { return *settings_; }
  // Whether the stored settings could be written, and what the app is to tell the user.
  SettingsSaving& settingsSaving() { return settingsSaving_; }
  const Files& files() const { return files_; }
  WebClient& web() { return web_; }
  RenderSettings& renderSettings() { return renderSettings_; }
  const Clock& clock() const { return backend_.clock(); }
  Input& input() { return input_; }
  Sensors& sensors() { return backend_.sensors(); }
  ScreenCapture& capture() { return backend_.capture(); }
  ShareSheet& share() { return backend_.share(); }
  Clipboard& clipboard() { return backend_.clipboard(); }
  const TextMetrics& textMetrics() const { return backend_.textMetrics(); }
  // The frame's draw list as built so far (complete once the overlay pass is over).
  UiSystem& ui() { return ui_; }
  const Pointer& pointer() const { return ui_.pointer(); }

  // Engine time in seconds since the first frame began, and the current frame's length.
  double time() const { return time_; }
  float deltaTime() const { return deltaTime_; }
  uint64_t frameCount() const { return frame_; }

  // The one frame loop. Ends on quit. True when `until` held (or, without one, when all
  // frames ran).
  // - A back end that redraws on change (a window): a frame runs when input arrives, while
  //   anything moves (tweens, frame tasks waiting for frames, gliding scroll views, held
  //   keys or touches, components that asked for frames), when a time wait or an asked-for
  //   moment is due, when a transfer ends, and when the clock's minute turns; in between
  //   the loop blocks in the back end's event wait.
  // - Any other: frames at once, one after the other; between two frames the loop blocks only
  //   on transfers in flight, at most until the next frame is due, so a back end that does not
  //   pace (headless) neither spins nor sleeps for nothing.
  bool run(const RunLimits& limits = {});
  // Whether frames run only on change (a window) rather than one after the other.
  bool redrawsOnChange() const { return backend_.redrawsOnChange(); }
  // For components whose picture moves on its own: the next frame is wanted too.
  void requestFrame() { frameRequested_ = true; }
  // A frame is wanted no later than `seconds` of engine time from now (a slow motion that
  // needs a step now and then, not every frame). Asked anew in every frame that wants it.
  void requestFrameWithin(double seconds);
  // Seconds of engine time until a frame is needed by what this frame left running: 0 when the
  // next one is, infinity when nothing but input would need one.
  double secondsToNextFrame() const;
  // Runs one frame that lasts deltaSeconds of engine time (the back end's frame length
  // when left out).
  void step(float deltaSeconds);
  void step() { step(backend_.frameSeconds()); }
  // Ends the application after the current frame; stored settings are flushed.
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void flushSettings();

 private:
  void startNewComponents();
  bool idleUntilDue(double maxSeconds);
  void draw();
  void sweepDestroyed();

  Backend& backend_;
  Input input_;
  std::unique_ptr<StoredSettings> settings_;
  SettingsSaving settingsSaving_;
  Files files_;
  WebClient web_;
  TaskScheduler tasks_;
  Tweens tweens_;
  TriggerZones triggers_;
  RenderSettings renderSettings_;
  UiSystem ui_;
  DrawListBuilder drawBuilder_;
  DrawList drawList_;
  std::unique_ptr<Scene> scene_;
  double time_ = 0;
  float deltaTime_ = 0;
  uint64_t frame_ = 0;
  bool quitRequested_ = false;
  bool frameRequested_ = false;
  double frameDueAt_ = std::numeric_limits<double>::infinity();  // engine time
};

}  // namespace nocturo
