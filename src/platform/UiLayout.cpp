/*
 * Turns the scene's canvases into a flat list of elements in draw order. layoutUi picks the active
 * root canvases, sorts them and gives each the whole screen; layoutChildren then walks down depth
 * first, with a Frame carrying each parent's rectangle, clip, scale and turn to its children. A
 * parent is placed before its children because their rectangles are computed from its own. The
 * results go both into the list and into the components themselves.
 */
#include "platform/UiLayout.hpp"

#include <algorithm>
#include <cmath>

#include "platform/Scene.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {
namespace {

// What a parent hands down. It is copied for each child, so a change made for one branch never
// reaches its siblings.
struct Frame {
  ScreenRect rect;
  ScreenRect clip;
  float unitScale;
  float rotation;
  Canvas* canvas;
};

ScreenRect place(const RectTransform& t, const SceneObject& o, const Frame& parent) {
  const ScreenRect& p = parent.rect;
  const float s = parent.unitScale;
  const float minX = p.x + t.anchorMin.x * p.width, minY = p.y + t.anchorMin.y * p.height;
  const float maxX = p.x + t.anchorMax.x * p.width, maxY = p.y + t.anchorMax.y * p.height;
  // Only sizeDelta is in layout units and needs s; the anchor span is already in pixels. With a
  // parent 400 wide, anchors 0.25 and 0.75, sizeDelta 20, s 2 and local scale 1, this is 200 + 40
  // = 240. A negative result becomes 0.
  const float width = std::max(0.0f, (maxX - minX + t.sizeDelta.x * s) * o.localScale.x);
  const float height = std::max(0.0f, (maxY - minY + t.sizeDelta.y * s) * o.localScale.y);
  const float pivotX = minX + (maxX - minX) * t.pivot.x + (t.anchoredPosition.x + o.localPosition.x) * s;
  const float pivotY = minY + (maxY - minY) * t.pivot.y + (t.anchoredPosition.y + o.localPosition.y) * s;
  return {pivotX - width * t.pivot.x, pivotY - height * t.pivot.y, width, height};
}

// Maps angles above 180 to negative ones, so 350 becomes -10 and nested turns add up to small
// sums.
float zTurn(const SceneObject& o) {
  const float z = o.localEulerAngles().z;
  return z > 180 ? z - 360 : z;
}

void layoutChildren(const SceneObject& object, const Frame& frame, std::vector<UiElement>& out) {
  for (SceneObject* child : object.children()) {
    if (!child->activeSelf()) continue;
    Frame inner = frame;
    if (auto* t = child->getComponent<RectTransform>()) {
      t->screenRect = place(*t, *child, frame);
      inner.rect = t->screenRect;
      inner.unitScale = frame.unitScale * child->localScale.x;
      inner.rotation = frame.rotation + zTurn(*child);
      // The element gets its parent's clip: a scroll view is not cut by its own rectangle, only
      // what lies below it is.
      out.push_back({child, t, frame.canvas, inner.rect, frame.clip, inner.rotation, inner.unitScale, frame.unitScale});
      if (child->getComponent<ScrollRect>()) inner.clip = intersect(frame.clip, t->screenRect);
    }
    layoutChildren(*child, inner, out);
  }
}

// A canvas nested in another is no root; it is placed like any other element of the outer tree.
bool underAnotherCanvas(const SceneObject& o) {
  for (const SceneObject* p = o.parent(); p; p = p->parent())
    if (p->getComponent<Canvas>()) return true;
  return false;
}

}  // namespace

float canvasScaleFactor(const Canvas& canvas, int screenWidth, int screenHeight) {
  // The floor of 1 keeps a zero or negative reference size out of the division and the logarithm.
  const float refW = std::max(1.0f, canvas.referenceResolution.x), refH = std::max(1.0f, canvas.referenceResolution.y);
  const float logW = std::log2(static_cast<float>(screenWidth) / refW);
  const float logH = std::log2(static_cast<float>(screenHeight) / refH);
  const float match = std::clamp(canvas.matchWidthOrHeight, 0.0f, 1.0f);
  // With twice the reference width, the same height and match 0.5, the logarithms are 1 and 0, the
  // blend is 0.5 and the scale about 1.41.
  return std::exp2(logW + (logH - logW) * match);
}

ScreenRect intersect(const ScreenRect& a, const ScreenRect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that do not meet give a size of zero, never a negative one.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

std::vector<UiElement> layoutUi(const Scene& scene, int screenWidth, int screenHeight) {
  std::vector<Canvas*> roots;
  for (const auto& o : scene.objects())
    if (auto* c = o->getComponent<Canvas>(); c && o->activeInHierarchy() && !underAnotherCanvas(*o)) roots.push_back(c);
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });

  const ScreenRect screen{0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
  std::vector<UiElement> elements;
  for (Canvas* canvas : roots) {
    canvas->scaleFactor = canvasScaleFactor(*canvas, screenWidth, screenHeight);
    SceneObject& root = canvas->gameObject();
    auto* t = root.getComponent<RectTransform>();
    if (t) t->screenRect = screen;
    // The root takes the screen rectangle whatever its anchors say, already in pixels, hence the
    // layout scale of 1.
    elements.push_back({&root, t, canvas, screen, screen, 0, canvas->scaleFactor, 1});
    layoutChildren(root, {screen, screen, canvas->scaleFactor, 0, canvas}, elements);
  }
  return elements;
}

}  // namespace nocturo
