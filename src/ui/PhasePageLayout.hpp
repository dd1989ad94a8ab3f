#pragma once
#include <vector>

#include "core/Vector.hpp"
#include "platform/Component.hpp"
#include "ui/PhasePagePlan.hpp"

namespace nocturo {

class SceneObject;

// Places the phase page's panels by the page's shape, looked at every frame before drawing and
// planned again when it has changed, so that a turned phone or a resized window lays out at once: beside the moon on a wide page, stacked
// around it on a tall one, scaled down where the page is short of room (planPhasePage). On
// the page's own object; PhaseFraming draws the disc where the plan leaves room for it.
class PhasePageLayout : public Component {
 public:
  // Scene-configured: the disc's size (from PhaseFraming) and each block's members.
  DiscShares disc;

  // `object` (a UI element of the page) belongs to `block`, its centre `offset` canvas units
  // from the block's anchor, unscaled. Its rect is anchored at the page's bottom-left corner.
  void add(PhaseBlock block, SceneObject* object, Vector2 offset = {});

  void start() override { apply(); }
  void update() override {
    if (pageSize() != plannedFor_) apply();
  }

  // The page's size in canvas units on this screen, and the plan last applied.
  Vector2 pageSize() const;
  const PhasePagePlan& plan() const { return plan_; }

 private:
  struct Member {
    PhaseBlock block;
    SceneObject* object;
    Vector2 offset;
  };
  std::vector<Member> members_;
  PhasePagePlan plan_;
  Vector2 plannedFor_{-1, -1};  // the page size plan_ was made for; none yet

  void apply();
};

}  // namespace nocturo
