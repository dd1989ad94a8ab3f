#include "support/AppFixture.hpp"

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/UiControls.hpp"
#include "support/ShippedData.hpp"

namespace nocturo::testing {

std::string objectPath(const SceneObject& object) {
  std::string path = object.name();
  for (const SceneObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

void AppFixture::compose(DateTime now, const std::function<void(SceneConfig&)>& tweak) {
  app = {};
  engine_.reset();
  auto store = StoredSettings::open(dataDir_.file("settings.db"));
  engine_ = std::make_unique<Engine>(backend_.backend(), store ? std::move(*store) : nullptr, Files(dataDir_.path()));
  backend_.clock.set(now);
  config = {};
  config.dataServerBaseUrl = "file://" + shippedDataDir() + "/";
  if (tweak) tweak(config);
  app = composeScene(*engine_, config);
}

void AppFixture::run(DateTime now, const std::function<void(SceneConfig&)>& tweak) {
  compose(now, tweak);
  engine_->step(1.0f / 60.0f);
  settle();
}

void AppFixture::settle() {
  framesUntilWall([&] { return engine_->tasks().running() == 0 && engine_->tweens().count() == 0; });
}

SceneObject* AppFixture::findObject(const std::string& path) {
  for (const auto& o : scene().objects()) {
    // A destroyed object stays in the scene until the end of its frame and must not be found in
    // the meantime.
    if (scene().isDoomed(*o)) continue;
    const std::string p = objectPath(*o);
    // The added slash keeps the match to whole names: "FavCity" finds
    // "Canvas/LocationPage/FavCity" but not "Canvas/OldFavCity".
    if (p == path || p.ends_with("/" + path)) return o.get();
  }
  return nullptr;
}

SceneObject& AppFixture::object(const std::string& path) {
  SceneObject* o = findObject(path);
  if (!o) throw std::runtime_error("no object " + path);
  return *o;
}

std::string AppFixture::text(const std::string& path) {
  auto* label = object(path).getComponent<TextLabel>();
  return label ? label->text : "(no label)";
}

void AppFixture::click(const std::string& path) {
  SceneObject& o = object(path);
  auto* button = o.getComponent<Button>();
  if (!button) throw std::runtime_error(path + " has no button");
  button->click();
}

// Rounded rather than cut off, so that a product just below a whole number keeps its last frame:
// 0.15 s gives 9 frames.
void AppFixture::wait(double seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }

}  // namespace nocturo::testing
