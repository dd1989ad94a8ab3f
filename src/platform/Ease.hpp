#pragma once

namespace nocturo {

enum class Ease { Linear, InOutSine, OutExpo };

// Eased progress for a linear progress t in [0, 1].
float applyEase(Ease ease, float t);

}  // namespace nocturo
