#pragma once
#include <cstdint>
#include <memory>

#include "platform/Clock.hpp"
#include "platform/Devices.hpp"
#include "platform/Files.hpp"
#include "platform/Input.hpp"
#include "platform/Render.hpp"
#include "platform/Scene.hpp"
#include "platform/Sensors.hpp"
#include "platform/StoredSettings.hpp"
#include "platform/TaskScheduler.hpp"
#include "platform/TriggerZones.hpp"
#include "platform/Tweens.hpp"
#include "platform/WebClient.hpp"

namespace nocturo {

// What a back end supplies to the engine.
struct Backend {
  Clock& clock;
  Input& input;
  Sensors& sensors;
  Renderer& renderer;
  ScreenCapture& capture;
  ShareSheet& share;
};

// The frame loop and the services every component reaches through its object.
// Frame order: input → start of new components → 2D trigger events → update → frame tasks → lateUpdate → tweens
// → draw → end-of-frame waits → deferred destroys → stored-settings flush.
class Engine {
 public:
  Engine(Backend backend, std::unique_ptr<StoredSettings> settings, Files files,
         WebOptions webOptions = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Scene& scene() { return *scene_; }
  TaskScheduler& tasks() { return tasks_; }
  Tweens& tweens() { return tweens_; }
  StoredSettings& settings() { return *settings_; }
  const Files& files() const { return files_; }
  WebClient& web() { return web_; }
  RenderSettings& renderSettings() { return renderSettings_; }
  const Clock& clock() const { return backend_.clock; }
  Input& input() { return backend_.input; }
  Sensors& sensors() { return backend_.sensors; }
  ScreenCapture& capture() { return backend_.capture; }
  ShareSheet& share() { return backend_.share; }

  // Engine time in seconds since the first frame began, and the current frame's length.
  double time() const { return time_; }
  float deltaTime() const { return deltaTime_; }
  uint64_t frameCount() const { return frame_; }

  // Runs one frame that lasts deltaSeconds of engine time.
  void step(float deltaSeconds);
  // Ends the application after the current frame; stored settings are flushed.
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void flushSettings();

 private:
  void startNewComponents();
  void sweepDestroyed();

  Backend backend_;
  std::unique_ptr<StoredSettings> settings_;
  Files files_;
  WebClient web_;
  TaskScheduler tasks_;
  Tweens tweens_;
  TriggerZones triggers_;
  RenderSettings renderSettings_;
  std::unique_ptr<Scene> scene_;
  double time_ = 0;
  float deltaTime_ = 0;
  uint64_t frame_ = 0;
  bool quitRequested_ = false;
};

}  // namespace nocturo
