#pragma once
#include <string>

namespace nocturo {

class Engine;
class SceneObject;
class ScreenShotKey;
class _Share;

struct ShareScene {
  SceneObject* button = nullptr;  // the share control: carries a Button bound to shareImage
  _Share* share = nullptr;
  ScreenShotKey* screenShotKey = nullptr;
};

// Builds the share control under parent (a canvas or panel): a button with _Share and its
// status label "ShareState", and F12 for a time-stamped capture. storeUrl is the
// installation's store page; empty shares no link at all (no page is made up for it).
ShareScene composeShare(Engine& engine, SceneObject* parent, const std::string& storeUrl);

}  // namespace nocturo
