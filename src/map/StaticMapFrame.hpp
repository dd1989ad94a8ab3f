#pragma once
#include <string>

#include "platform/Component.hpp"

namespace nocturo {

class SceneObject;
class _googleMap;

// Keeps the static map honest on the map page: put away until asked for, then following the
// place and the moment. On the static map's own object, beside its _googleMap.
//
// - show() brings the picture out and refreshes it; hide() puts it away.
// - While out: a new place veils the old picture at once and asks for the new one, so that no
//   other place's streets are ever shown under the new name (the old picture itself stays, as
//   a failed fetch keeps it; the veil lifts when a new picture arrives); a recomputation turns
//   the bearings to the new "moon_A" and "sun_A"; each arrow is drawn filled while its body
//   is up ("moon_h", "sun_h" ≥ 0) and hollow while it is down.
// - It lays itself out between the common bar and the page's buttons: in portrait below the
//   refresh and compass buttons and above the mode row, in landscape between those buttons.
class StaticMapFrame : public Component {
 public:
  _googleMap* map = nullptr;
  SceneObject* moonUp = nullptr;
  SceneObject* moonDown = nullptr;
  SceneObject* sunUp = nullptr;
  SceneObject* sunDown = nullptr;
  SceneObject* veil = nullptr;  // covers the picture while it is of another place

  void update() override;
  void show();
  void hide();
  bool shown() const { return shown_; }

 private:
  void layOut();
  void follow();
  bool shown_ = false;
  std::string askedFor_;  // the place text of the last picture this frame asked for
  float moonA_ = -1, sunA_ = -1;
  const void* veiled_ = nullptr;  // the picture the veil hides
};

}  // namespace nocturo
