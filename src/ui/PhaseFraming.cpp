#include "ui/PhaseFraming.hpp"

#include <cmath>

#include "platform/Engine.hpp"
#include "platform/Render.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {

Vector2 PhaseFraming::target(int page, int width, int height) const {
  if (page != 2) return {};
  return width > height ? landscapeShift : portraitShift;
}

float PhaseFraming::stepBack(int page, int width, int height) const {
  return page == 2 && width <= height ? portraitStepBack : 0;
}

void PhaseFraming::lateUpdate() {
  if (!ui || !camera) return;
  const Input& input = engine().input();
  const Vector2 goal = target(ui->UIpos, input.screenWidth(), input.screenHeight());
  const float k = easeSeconds > 0 ? 1 - std::exp(-engine().deltaTime() / easeSeconds) : 1;
  Vector2& s = camera->lensShift;
  s = {s.x + (goal.x - s.x) * k, s.y + (goal.y - s.y) * k};
  if (std::fabs(goal.x - s.x) < 1e-4f && std::fabs(goal.y - s.y) < 1e-4f) s = goal;
  // Back along the camera's own axis, away from what the rig looks at.
  Vector3& p = camera->gameObject().localPosition;
  const float back = -stepBack(ui->UIpos, input.screenWidth(), input.screenHeight());
  p.z += (back - p.z) * k;
  if (std::fabs(back - p.z) < 1e-4f) p.z = back;
}

}  // namespace nocturo
