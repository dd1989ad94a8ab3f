#include "share/ShareScene.hpp"

#include "platform/Engine.hpp"
#include "platform/UiControls.hpp"
#include "share/ScreenShotKey.hpp"
#include "share/_Share.hpp"

namespace nocturo {

ShareScene composeShare(Engine& engine, SceneObject* parent, const std::string& storeUrl) {
  Scene& scene = engine.scene();
  ShareScene s;
  s.button = &scene.create("ShareButton", parent);
  auto& rect = s.button->addComponent<RectTransform>();
  rect.anchorMin = rect.anchorMax = {1, 0};
  rect.pivot = {1, 0};
  rect.anchoredPosition = {-40, 40};
  rect.sizeDelta = {160, 160};
  s.button->addComponent<ImageControl>().sprite = Sprite{"share"};
  s.share = &s.button->addComponent<_Share>();
  s.share->storeUrl = storeUrl;
  s.button->addComponent<Button>().onClick = [share = s.share] { share->shareImage(); };

  SceneObject& state = scene.create("ShareState", s.button);
  // The status hangs from the button's right edge and grows to the left: the button sits at
  // the screen's right side, where a box centred on it would run off the screen.
  auto& stateRect = state.addComponent<RectTransform>();
  stateRect.anchorMin = stateRect.anchorMax = {1, 0.5f};
  stateRect.pivot = {1, 0.5f};
  stateRect.anchoredPosition = {0, -100};
  stateRect.sizeDelta = {400, 40};
  auto& label = state.addComponent<TextLabel>();
  label.fontSize = 24;
  label.alignment = TextAlign::MiddleRight;
  s.share->state = &label;
  s.screenShotKey = &s.button->addComponent<ScreenShotKey>();
  return s;
}

}  // namespace nocturo
