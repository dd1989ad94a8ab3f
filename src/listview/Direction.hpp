#pragma once

namespace nocturo {

// Scroll axis of a list.
enum class Direction { Vertical = 0, Horizontal = 1 };

}  // namespace nocturo
