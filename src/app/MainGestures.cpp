// The frame loop of Main: the night sky's slow turn, the arrow keys, and the swipes of the
// first touch (horizontal: pages; vertical: two hours of the target time).
#include <cmath>
#include <cstdlib>

#include "app/Main.hpp"
#include "platform/Engine.hpp"
#include "core/Log.hpp"
#include "platform/Render.hpp"
#include "platform/UiControls.hpp"
#include "ui/DateViewer.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {
namespace {

// About one pixel of the tallest reference screen: 60 degrees of field over 1920 rows. A turn
// by less is not seen, so the sky alone asks for a frame only once it has turned this far.
constexpr float kSkyStepDegrees = 0.03f;

}  // namespace

void Main::update() {
  const float dt = engine().deltaTime();
  timeElapsed += dt;
  curRot = std::fmod(curRot + rotSpeed * dt, 360.0f);
  if (const auto& sky = engine().renderSettings().skybox) sky->setFloat("_Rotation", curRot);
  if (rotSpeed != 0) engine().requestFrameWithin(kSkyStepDegrees / std::fabs(rotSpeed));
  // While another view has the screen (the fly-by), its keys and drags are its own.
  if (!readsInput) return;
  readKeys();
  readTouch();
  showSettingsNotice();
}

void Main::stepTime(double hours) {
  target_time = target_time.addHours(hours);
  // The viewer first, so that its labels and the computed sky name the same moment.
  if (dateViewer) dateViewer->setTime(target_time);
  pointTimePosition(target_time);
}

void Main::readKeys() {
  const Input& input = engine().input();
  if (input.getKeyDown("right")) {
    if (ui_script) ui_script->swipePage(1);
  } else if (input.getKeyDown("left")) {
    if (ui_script) ui_script->swipePage(-1);
  } else if (input.getKeyDown("up")) {
    Log::line("Up");
    stepTime(2);
  } else if (input.getKeyDown("down")) {
    Log::line("Down");
    stepTime(-2);
  }
}

// A drag that scrolls a list or a wheel is the scroll view's, not a swipe: without this,
// scrolling the city list or a picker's wheel would also move the time by two hours.
bool Main::beganOnScrollView(const Vector3& screen) const {
  return engine().ui().hitTest({screen.x, screen.y}).scroll != nullptr;
}

void Main::readTouch() {
  const Input& input = engine().input();
  if (input.touches().empty()) return;
  const Touch& touch = input.touches().front();
  const Vector3 at{touch.position.x, touch.position.y, 0};
  // A press and its release within one frame arrive as one ended touch: its start is its own
  // press, never the previous touch's, or a click would read as a swipe from there.
  if (const std::optional<Vector2> press = input.touchBeganThisFrameAt(touch.fingerId)) {
    startPos = {press->x, press->y, 0};
    touchIsScroll_ = beganOnScrollView(startPos);
  }
  if (touch.phase != TouchPhase::Ended) return;
  Log::line("swipe!");
  if (touchIsScroll_) return;
  const float dx = at.x - startPos.x;
  const float dy = at.y - startPos.y;
  // Thresholds in whole pixels: an eighth of the screen's width or height.
  const int width = input.screenWidth() / 8;
  const int height = input.screenHeight() / 8;
  if (std::fabs(dx) > std::fabs(dy)) {
    if (std::fabs(dx) > static_cast<float>(width) && timeElapsed > timeOut) {
      if (ui_script) ui_script->swipePage(dx > 0 ? -1 : 1);
      timeElapsed = 0;
    }
  } else if (std::fabs(dx) < std::fabs(dy)) {
    if (std::fabs(dy) > static_cast<float>(height) && timeElapsed > timeOut) {
      if (dy > 0) {
        Log::line("swipe_Up");
        stepTime(2);
      } else {
        Log::line("swipe_Down");
        Log::line("Down");
        stepTime(-2);
      }
      timeElapsed = 0;
    }
  }
}

}  // namespace nocturo
