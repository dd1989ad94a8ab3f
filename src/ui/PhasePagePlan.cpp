#include "ui/PhasePagePlan.hpp"

#include <algorithm>
#include <initializer_list>

namespace nocturo {
namespace {

// What the page keeps for others, in canvas units: the common bar (260 tall) and the place's
// row under it (down to 350 from the top), the page markers (up to 80 from the bottom, in
// the middle), and the share button's corner (160 square, 40 from the right and the bottom).
constexpr float kUnderTop = 358;
constexpr float kFloor = 84;
constexpr float kCornerWidth = 200;
constexpr float kCornerTop = 200;
constexpr float kMargin = 20;     // from the page's sides
constexpr float kColumnGap = 20;  // between the columns beside each other
constexpr float kGap = 10;        // between blocks stacked in a column, unscaled
constexpr float kBarGap = 4;      // between the bars beside the moon, scaled: the rows sit close
constexpr float kDiscPad = 12;    // around the disc
// Where the disc stood on the landscape page the layout was drawn for (14 % of its width),
// kept wherever that leaves it clear of the bars.
constexpr float kDiscSideShare = 0.14f;
constexpr float kSmallest = 0.05f;

using B = PhaseBlock;
constexpr std::initializer_list<B> kBars = {B::PhaseBar, B::Dates, B::SunBar, B::MoonBar};
constexpr std::initializer_list<B> kDetails = {B::MoonState, B::SunDay, B::RiseSet, B::Month};
constexpr std::initializer_list<B> kTopGroup = {B::MoonState, B::PhaseBar, B::Dates};
constexpr std::initializer_list<B> kBottomGroup = {B::SunBar, B::SunDay, B::MoonBar};

float heightOf(B b) {
  const BlockExtent e = blockExtent(b);
  return e.top - e.bottom;
}

float widthOf(std::initializer_list<B> blocks) {
  float w = 0;
  for (B b : blocks) w = std::max(w, blockExtent(b).right - blockExtent(b).left);
  return w;
}

float heightOf(std::initializer_list<B> blocks) {
  float h = 0;
  for (B b : blocks) h += heightOf(b);
  return h;
}

// Stacks the blocks down from `top`, each centred on `x`, `gap` apart; returns the bottom.
float stackDown(PhasePagePlan& p, std::initializer_list<B> blocks, float x, float top, float gap) {
  for (B b : blocks) {
    const BlockExtent e = blockExtent(b);
    p.anchor[static_cast<int>(b)] = {x, top - e.top * p.scale};
    top -= heightOf(b) * p.scale + gap;
  }
  return top + gap;
}

// Stacks them up from `bottom`, the last of the list lowest; returns the top.
float stackUp(PhasePagePlan& p, std::initializer_list<B> blocks, float x, float bottom, float gap) {
  for (auto it = std::rbegin(blocks); it != std::rend(blocks); ++it) {
    const BlockExtent e = blockExtent(*it);
    p.anchor[static_cast<int>(*it)] = {x, bottom - e.bottom * p.scale};
    bottom += heightOf(*it) * p.scale + gap;
  }
  return bottom - gap;
}

// The column of details ends `right` from the page's left edge.
PhasePagePlan beside(Vector2 page, float discShare, float right) {
  PhasePagePlan p;
  const float w = page.x, h = page.y;
  p.discRadius = discShare * h;
  const float top = h - kUnderTop, room = top - kFloor;
  const float barsHeight = heightOf(kBars) + 3 * kBarGap, detailsHeight = heightOf(kDetails) + 3 * kGap;
  const float moonZone = 2 * (p.discRadius + kDiscPad);
  const float barsWidth = widthOf(kBars), detailsWidth = widthOf(kDetails);
  const float byHeight = room / std::max(barsHeight, detailsHeight);
  const float byWidth = (right - kMargin - 2 * kColumnGap - moonZone) / (barsWidth + detailsWidth);
  p.scale = std::max(kSmallest, std::min({1.0f, byHeight, byWidth}));
  const float s = p.scale;
  // Centred in the height the page has for it; the details hang from the same top.
  const float columnTop = top - std::max(0.0f, room - barsHeight * s) / 2;
  const float detailsLeft = right - detailsWidth * s, detailsX = detailsLeft + detailsWidth * s / 2;
  // The bars in the page's middle where the columns beside them leave room, else as far
  // from the moon's zone as from the details.
  const float lo = kMargin + moonZone + kColumnGap + barsWidth * s / 2;
  const float hi = detailsLeft - kColumnGap - barsWidth * s / 2;
  const float barsX = lo <= hi ? std::clamp(w / 2, lo, hi) : (lo + hi) / 2;
  stackDown(p, kBars, barsX, columnTop, kBarGap * s);
  const float bottom = stackDown(p, kDetails, detailsX, columnTop, kGap * s);
  // Where the month's control reaches down into the share button's corner, it moves left of
  // the button (beside()'s caller moves the whole column where more than it reaches there).
  Vector2& month = p.anchor[static_cast<int>(B::Month)];
  if (bottom < kCornerTop + kGap) month.x = (detailsLeft + std::min(right, w - kCornerWidth - kGap)) / 2;
  const float barsLeft = barsX - barsWidth * s / 2, r = p.discRadius;
  p.disc.x = std::max(r + kDiscPad, std::min(kDiscSideShare * w, barsLeft - r - kDiscPad));
  p.disc.y = std::clamp(p.at(B::Dates).y, kFloor + r, std::max(kFloor + r, top - r));
  return p;
}

PhasePagePlan beside(Vector2 page, float discShare) {
  const PhasePagePlan p = beside(page, discShare, page.x - kMargin);
  const BlockExtent riseSet = blockExtent(B::RiseSet);
  if (p.at(B::RiseSet).y + riseSet.bottom * p.scale >= kCornerTop + kGap) return p;
  return beside(page, discShare, page.x - kCornerWidth - kGap);
}

PhasePagePlan stacked(Vector2 page, float discShare) {
  PhasePagePlan p;
  p.stacked = true;
  const float w = page.x, h = page.y;
  p.discRadius = discShare * h;
  const float top = h - kUnderTop;
  // The lowest row: the month's control at the left, the convention in the middle, both
  // above the page markers and left of the share button; the moon's bar above the button.
  const BlockExtent month = blockExtent(B::Month), riseSet = blockExtent(B::RiseSet);
  const float monthWidth = month.right - month.left;
  const float byWidth = std::min({(w - 2 * kMargin) / widthOf(kTopGroup),
                                  (w / 2 - kMargin - kGap) / (riseSet.right + monthWidth),
                                  (w / 2 - kCornerWidth - kGap) / riseSet.right});
  const float base = kCornerTop + kGap;
  const float discNeed = 2 * (p.discRadius + kDiscPad);
  const float blocks = heightOf(kTopGroup) + heightOf(kBottomGroup);
  const float byHeight = (top - base - 4 * kGap - discNeed) / blocks;
  p.scale = std::max(kSmallest, std::min({1.0f, byWidth, byHeight}));
  const float s = p.scale;
  // What the page has over: half between the rows, half around the disc.
  const float slack = std::max(0.0f, top - base - blocks * s - 4 * kGap - discNeed);
  const float gap = kGap + slack / 8;
  const float datesBottom = stackDown(p, kTopGroup, w / 2, top, gap);
  const float sunTop = stackUp(p, kBottomGroup, w / 2, base, gap);
  const float rowY = kFloor - month.bottom * s;
  p.anchor[static_cast<int>(B::Month)] = {kMargin - month.left * s, rowY};
  p.anchor[static_cast<int>(B::RiseSet)] = {w / 2, rowY};
  p.disc = {w / 2, (datesBottom + sunTop) / 2};
  return p;
}

}  // namespace

BlockExtent blockExtent(PhaseBlock b) {
  switch (b) {
    case B::MoonState: return {-210, 210, -60, 60};
    // The backing: the marks under the line and the marker's glyph over it.
    case B::PhaseBar: return {-500, 500, -80, 32};
    case B::Dates: return {-450, 450, -35, 35};
    // The backing: the crossing dates and the title below the line, the times and the
    // marker above it.
    case B::SunBar:
    case B::MoonBar: return {-480, 480, -134, 88};
    // The veil: from the hours over the strip to the table's last row.
    case B::SunDay: return {-260, 260, -213, 49};
    case B::RiseSet: return {-240, 240, -15, 15};
    case B::Month: return {-75, 75, -30, 30};
  }
  return {};
}

PhasePagePlan planPhasePage(Vector2 page, const DiscShares& disc) {
  const PhasePagePlan side = beside(page, disc.beside), column = stacked(page, disc.stacked);
  if (side.scale != column.scale) return side.scale > column.scale ? side : column;
  return page.x > page.y ? side : column;
}

}  // namespace nocturo
