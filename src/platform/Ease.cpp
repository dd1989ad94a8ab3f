/*
 * Reshapes linear progress with stateless curves that run from 0 to 1.
 */
#include "platform/Ease.hpp"

#include <cmath>
#include <numbers>

namespace nocturo {

float applyEase(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InOutSine: return -0.5f * (std::cos(std::numbers::pi_v<float> * t) - 1.0f);
    // Without the test, t = 1 would give 1 - 2^-10, about 0.999.
    case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
  }
  return t;
}

}  // namespace nocturo
