/*
 * Sets up a headless engine on a temporary directory and plays touch gestures into it. A gesture
 * sets the backend's touch list and then steps a frame, so that the engine sees one phase per
 * frame. tapControl() turns a named object into a screen point for tap().
 */
#include "support/EngineFixture.hpp"

#include <random>

namespace nocturo::testing {

TempDir::TempDir() {
  std::random_device random;
  auto base = std::filesystem::temp_directory_path() / ("nocturo-test-" + std::to_string(random()));
  std::filesystem::create_directories(base);
  path_ = base.string();
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error code overload does not throw when the removal fails, which a destructor must not do.
  std::filesystem::remove_all(path_, ec);
}

EngineFixture::EngineFixture() { recreateEngine({}); }

EngineFixture::~EngineFixture() = default;

void EngineFixture::recreateEngine(WebOptions options) {
  // Destroyed first, so that two engines do not share the one backend while the new one is built.
  engine_.reset();
  engine_ = std::make_unique<Engine>(backend_, std::make_unique<StoredSettings>(),
                                     Files(dataDir_.path()), std::move(options));
}

void EngineFixture::tap(Vector2 screen) {
  backend_.input.setTouches({{0, screen, {}, TouchPhase::Began}});
  frames(1);
  backend_.input.setTouches({{0, screen, {}, TouchPhase::Ended}});
  frames(1);
}

bool EngineFixture::tapControl(const std::string& name) {
  SceneObject* object = scene().find(name);
  if (!object) return false;
  if (!engine().ui().find(object)) frames(1);
  const UiElement* e = engine().ui().find(object);
  if (!e) return false;
  const ScreenRect shown = intersect(e->bounds, e->clip);
  if (shown.width <= 0 || shown.height <= 0) return false;
  tap(shown.center());
  return true;
}

void EngineFixture::drag(Vector2 from, Vector2 to, int steps) {
  backend_.input.setTouches({{0, from, {}, TouchPhase::Began}});
  frames(1);
  for (int i = 1; i <= steps; ++i) {
    // Counting from 1 makes the last move land on `to`: four steps from x 0 to 100 pass 25, 50, 75
    // and 100. Zero steps leave just the down and the up.
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    backend_.input.setTouches({{0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, {}, TouchPhase::Moved}});
    frames(1);
  }
  backend_.input.setTouches({{0, to, {}, TouchPhase::Ended}});
  frames(1);
}

}  // namespace nocturo::testing
