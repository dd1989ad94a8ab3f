#include "support/app/AppFixture.hpp"

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/DrawListBuilder.hpp"
#include "platform/UiControls.hpp"
#include "support/ShippedData.hpp"

namespace nocturo::testing {

void AppFixture::compose(DateTime now, const std::function<void(SceneConfig&)>& tweak) {
  app = {};
  engine_.reset();
  auto store = StoredSettings::open(dataDir_.file("settings.db"));
  engine_ = std::make_unique<Engine>(backend_, store ? std::move(*store) : nullptr, Files(dataDir_.path()), web);
  backend_.clock().set(now);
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
    if (scene().isDoomed(*o)) continue;
    const std::string p = objectPath(*o);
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

void AppFixture::click(const std::string& path) { click(object(path)); }

void AppFixture::click(SceneObject& o) {
  const std::string path = objectPath(o);
  if (!engine().ui().find(&o)) frames(1);
  const UiElement* drawn = engine().ui().find(&o);
  if (!drawn) throw std::runtime_error(path + " is not drawn");
  const ScreenRect screen{0, 0, static_cast<float>(engine().input().screenWidth()),
                          static_cast<float>(engine().input().screenHeight())};
  const ScreenRect shown = intersect(intersect(drawn->bounds, drawn->clip), screen);
  if (shown.width <= 0 || shown.height <= 0) throw std::runtime_error(path + " is off the screen");
  tap(shown.center());
}

void AppFixture::wait(double seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }

}  // namespace nocturo::testing
