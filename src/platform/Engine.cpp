#include "platform/Engine.hpp"

#include "platform/Log.hpp"

namespace nocturo {

Engine& Component::engine() const { return object_->scene().engine(); }

TaskHandle Component::startTask(FrameTask task) {
  return engine().tasks().start(std::move(task), object_);
}

Engine::Engine(Backend backend, std::unique_ptr<StoredSettings> settings, Files files,
               WebOptions webOptions)
    : backend_(backend),
      settings_(settings ? std::move(settings) : std::make_unique<StoredSettings>()),
      files_(std::move(files)),
      web_(std::move(webOptions)),
      scene_(std::make_unique<Scene>(*this)) {}

Engine::~Engine() {
  // Tasks hold requests and refer to objects; they go before the scene.
  tasks_.cancelAll();
  scene_.reset();
  flushSettings();
}

void Engine::startNewComponents() {
  // A component added by another's start() is started in the same pass.
  for (size_t pass = 0; pass < 8; ++pass) {
    bool any = false;
    for (Component* c : scene_->activeComponents()) {
      if (c->started_) continue;
      c->started_ = true;
      any = true;
      c->start();
    }
    if (!any) break;
  }
}

void Engine::step(float deltaSeconds) {
  ++frame_;
  deltaTime_ = deltaSeconds;
  time_ += deltaSeconds;
  tasks_.beginFrame(frame_, time_);
  backend_.input.beginFrame();
  backend_.sensors.beginFrame();
  web_.pump();

  startNewComponents();
  triggers_.detect(*scene_);
  for (Component* c : scene_->activeComponents()) if (c->started_) c->update();
  tasks_.resumeReady();
  for (Component* c : scene_->activeComponents()) if (c->started_) c->lateUpdate();
  tweens_.advance(deltaSeconds);
  backend_.renderer.draw(*scene_);
  for (Component* c : scene_->activeComponents()) if (c->started_) c->onGUI();
  backend_.capture.afterDraw(*scene_);
  tasks_.resumeEndOfFrame();
  sweepDestroyed();
  flushSettings();
}

void Engine::sweepDestroyed() {
  for (SceneObject* o : scene_->doomedObjects()) {
    tasks_.cancelOwnedBy(o);
    tweens_.cancelFor(o);
    triggers_.forget(o);
  }
  scene_->sweepDestroyed();
}

void Engine::flushSettings() {
  if (!settings_ || !settings_->dirty()) return;
  if (auto flushed = settings_->flush(); !flushed) Log::line(flushed.error());
}

}  // namespace nocturo
