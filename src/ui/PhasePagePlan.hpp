#pragma once
#include <array>

#include "core/Vector.hpp"

namespace nocturo {

// The phase page's panels, each placed as one piece: its members keep their offsets from the
// block's anchor and all scale together.
enum class PhaseBlock {
  MoonState,  // the moon's state in words, on its veil
  PhaseBar,   // anchored on the bar's line
  Dates,      // next full and next new moon, on one veil
  SunBar,     // anchored on the bar's line
  SunDay,     // the day strip (anchored on the strip) and its table of times below
  MoonBar,
  RiseSet,    // which horizon the bars' crossings are timed at
  Month,      // the control that opens the moon's month
};
inline constexpr int kPhaseBlocks = 8;

// How large the moon's disc can be drawn: its radius as a share of the screen's height, with
// the camera at the moon's distance (beside the panels) and stepped back (among them).
struct DiscShares {
  float beside = 0.073f;
  float stacked = 0.036f;
};

// Where the panels stand on a page of a given size, in canvas units from its bottom-left
// corner, and where the moon's disc is drawn between them.
struct PhasePagePlan {
  // Beside: the moon at the left, the bars in a column, the sun's day and the moon's state in
  // a column at the right. Stacked: one column, the disc between the dates and the sun's bar,
  // drawn from a camera stepped back from the moon.
  bool stacked = false;
  float scale = 1;  // of every block, 1 on the two pages it was drawn for (1920 × 1080, 1080 × 1920)
  std::array<Vector2, kPhaseBlocks> anchor{};
  Vector2 disc;             // the disc's centre
  float discRadius = 0;     // the largest the disc is drawn (at perigee)

  Vector2 at(PhaseBlock b) const { return anchor[static_cast<int>(b)]; }
};

// The arrangement of the two that draws the panels larger on this page. Every block lies on
// the page, under the common bar and the place's row, above the page markers, clear of the
// share button's corner, of the disc and of the other blocks.
PhasePagePlan planPhasePage(Vector2 page, const DiscShares& disc);

// A block's extent about its anchor, unscaled: left, right, bottom, top.
struct BlockExtent {
  float left, right, bottom, top;
};
BlockExtent blockExtent(PhaseBlock b);

}  // namespace nocturo
