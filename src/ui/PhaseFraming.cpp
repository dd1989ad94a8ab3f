#include "ui/PhaseFraming.hpp"

#include <cmath>

#include "platform/Engine.hpp"
#include "platform/Render.hpp"
#include "ui/PhasePageLayout.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {

Vector2 PhaseFraming::target(int page) const {
  if (page != 2 || !layout) return {};
  const Vector2 size = layout->pageSize();
  const Vector2 disc = layout->plan().disc;
  if (size.x <= 0 || size.y <= 0) return {};
  return {2 * disc.x / size.x - 1, 2 * disc.y / size.y - 1};
}

float PhaseFraming::stepBack(int page) const {
  return page == 2 && layout && layout->plan().stacked ? portraitStepBack : 0;
}

DiscShares PhaseFraming::discShares() const {
  const float fov = camera ? camera->fieldOfView : 60;
  // A sphere of radius r at distance d spans r / d · cot(fov / 2) of the half height.
  const float lens = 1 / std::tan(fov * 3.14159265f / 360) / 2;
  return {moonRadius / nearestMoon * lens, moonRadius / (nearestMoon + portraitStepBack) * lens};
}

void PhaseFraming::lateUpdate() {
  if (!ui || !camera) return;
  const Vector2 goal = target(ui->UIpos);
  const float k = easeSeconds > 0 ? 1 - std::exp(-engine().deltaTime() / easeSeconds) : 1;
  Vector2& s = camera->lensShift;
  s = {s.x + (goal.x - s.x) * k, s.y + (goal.y - s.y) * k};
  if (std::fabs(goal.x - s.x) < 1e-4f && std::fabs(goal.y - s.y) < 1e-4f) s = goal;
  // Back along the camera's own axis, away from what the rig looks at.
  Vector3& p = camera->gameObject().localPosition;
  const float back = -stepBack(ui->UIpos);
  p.z += (back - p.z) * k;
  if (std::fabs(back - p.z) < 1e-4f) p.z = back;
}

}  // namespace nocturo
