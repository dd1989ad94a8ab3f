// The phase page's plan on pages of every shape a screen gives it: the canvas keeps the
// page's area (1080 × 1920 units) and only its shape changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ui/PhasePagePlan.hpp"

namespace nocturo {
namespace {

struct Box {
  std::string name;
  float left, right, bottom, top;
};

Box boxOf(const PhasePagePlan& p, PhaseBlock b, const char* name) {
  const BlockExtent e = blockExtent(b);
  const Vector2 a = p.at(b);
  return {name, a.x + e.left * p.scale, a.x + e.right * p.scale, a.y + e.bottom * p.scale, a.y + e.top * p.scale};
}

bool apart(const Box& a, const Box& b) {
  constexpr float kEdge = 0.01f;
  return a.right <= b.left + kEdge || b.right <= a.left + kEdge || a.top <= b.bottom + kEdge ||
         b.top <= a.bottom + kEdge;
}

// A screen of that shape, as its canvas (matching width and height halfway) lays it out.
Vector2 pageOf(float width, float height) {
  const float k = std::sqrt(width / 1080 * height / 1920);
  return {width / k, height / k};
}

TEST(PhasePagePlanTest, BlocksStayOnThePageApartAndOffTheDisc) {
  struct Case {
    float width, height;
    bool stacked;
    float scale;  // at least
  } const cases[] = {
      {1280, 720, false, 1},     {1920, 1080, false, 1},  {720, 1280, true, 1},     {1080, 1920, true, 1},
      {915, 412, false, 0.8f},   {412, 915, true, 0.9f},  {2340, 1080, false, 0.8f}, {1080, 2340, true, 0.9f},
      {1000, 900, false, 0.6f},  {900, 1000, true, 0.6f}, {3000, 900, false, 0.5f}, {600, 1400, true, 0.8f},
      {1024, 768, false, 0.85f}, {768, 1024, true, 0.7f},
  };
  const char* names[kPhaseBlocks] = {"state", "phase", "dates", "sun", "sunday", "moon", "riseset", "month"};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    const Vector2 page = pageOf(c.width, c.height);
    const PhasePagePlan p = planPhasePage(page, DiscShares{});
    EXPECT_EQ(p.stacked, c.stacked);
    EXPECT_GE(p.scale, c.scale);
    EXPECT_LE(p.scale, 1);
    std::vector<Box> boxes;
    for (int i = 0; i < kPhaseBlocks; ++i) boxes.push_back(boxOf(p, static_cast<PhaseBlock>(i), names[i]));
    // Others' room: the common bar and the place's row at the top, the page markers and the
    // share button at the bottom.
    boxes.push_back({"place row", 0, page.x, page.y - 350, page.y});
    boxes.push_back({"markers", page.x / 2 - 100, page.x / 2 + 100, 40, 80});
    boxes.push_back({"share", page.x - 200, page.x - 40, 40, 200});
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const Box& a = boxes[i];
      SCOPED_TRACE(a.name);
      EXPECT_GE(a.left, 0);
      EXPECT_LE(a.right, page.x);
      EXPECT_GE(a.bottom, 0);
      EXPECT_LE(a.top, page.y);
      for (std::size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_TRUE(apart(a, boxes[j])) << "overlaps " << boxes[j].name;
      const float nx = std::clamp(p.disc.x, a.left, a.right), ny = std::clamp(p.disc.y, a.bottom, a.top);
      EXPECT_GT(std::hypot(nx - p.disc.x, ny - p.disc.y), p.discRadius) << "over the disc";
    }
  }
}

// On the pages it was drawn for, the layout keeps the look it had: full size, the disc at 14 %
// of the width and level with the dates in landscape, centred between the rows in portrait.
TEST(PhasePagePlanTest, TheDesktopPagesKeepTheirLook) {
  const PhasePagePlan wide = planPhasePage({1920, 1080}, DiscShares{});
  EXPECT_FLOAT_EQ(wide.scale, 1);
  EXPECT_NEAR(wide.disc.x, 0.14f * 1920, 1);
  EXPECT_NEAR(wide.disc.y, wide.at(PhaseBlock::Dates).y, 0.5f);
  EXPECT_NEAR(wide.at(PhaseBlock::MoonBar).y - 134, 84, 0.5f) << "the bars fill the height";
  const PhasePagePlan tall = planPhasePage({1080, 1920}, DiscShares{});
  EXPECT_FLOAT_EQ(tall.scale, 1);
  EXPECT_FLOAT_EQ(tall.disc.x, 540);
  EXPECT_LT(tall.disc.y, tall.at(PhaseBlock::Dates).y);
  EXPECT_GT(tall.disc.y, tall.at(PhaseBlock::SunBar).y);
}

}  // namespace
}  // namespace nocturo
