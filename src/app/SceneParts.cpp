#include "app/SceneParts.hpp"

#include "platform/UiControls.hpp"

namespace nocturo {

// The size is relative to the area between the anchors, here the whole parent, so an inset of 10
// gives -20 in each direction, and the centred pivot splits it into 10 a side.
Layout Layout::fill(float inset) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}}; }

Layout Layout::at(Vector2 anchor, Vector2 position, Vector2 size) { return {anchor, anchor, anchor, position, size}; }

Layout Layout::centred(Vector2 position, Vector2 size) { return at({0.5f, 0.5f}, position, size); }

// The anchors stretch only sideways, so the width is a difference from the parent's and the height
// is absolute.
Layout Layout::rowFromTop(float fromTop, float height, float sideInset) {
  return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -fromTop}, {-2 * sideInset, height}};
}

// With unequal insets the centre has to shift: 200 from the top and 100 from the bottom give a
// height of -300 and an offset of -50. In a parent 1000 tall that is 700 units, from 100 to 800.
Layout Layout::band(float fromTop, float fromBottom, float sideInset) {
  return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (fromBottom - fromTop) / 2}, {-2 * sideInset, -(fromTop + fromBottom)}};
}

void place(RectTransform& rect, const Layout& layout) {
  rect.anchorMin = layout.anchorMin;
  rect.anchorMax = layout.anchorMax;
  rect.pivot = layout.pivot;
  rect.sizeDelta = layout.size;
  rect.anchoredPosition = layout.position;
}

SceneObject& SceneParts::object(const std::string& name, SceneObject* parent, Vector3 position) {
  SceneObject& o = scene_.create(name, parent);
  o.localPosition = position;
  return o;
}

SceneObject& SceneParts::ui(const std::string& name, SceneObject* parent, const Layout& layout) {
  SceneObject& o = scene_.create(name, parent);
  place(o.addComponent<RectTransform>(), layout);
  return o;
}

SceneObject& SceneParts::uiByTransform(const std::string& name, SceneObject* parent, const Layout& layout) {
  Layout atAnchor = layout;
  // Cleared so that the offset is held in localPosition alone and not counted a second time by the
  // rect transform.
  atAnchor.position = {};
  SceneObject& o = ui(name, parent, atAnchor);
  o.localPosition = {layout.position.x, layout.position.y, 0};
  return o;
}

TextLabel& SceneParts::label(const std::string& name, SceneObject* parent, const Layout& layout,
                             const std::string& text, int fontSize, TextAlign align) {
  auto& label = ui(name, parent, layout).addComponent<TextLabel>();
  label.text = text;
  label.fontSize = fontSize;
  label.alignment = align;
  return label;
}

ImageControl& SceneParts::image(const std::string& name, SceneObject* parent, const Layout& layout, Color color,
                                const std::string& sprite) {
  auto& image = ui(name, parent, layout).addComponent<ImageControl>();
  image.color = color;
  image.sprite = Sprite{sprite};
  return image;
}

Button& SceneParts::button(const std::string& name, SceneObject* parent, const Layout& layout,
                           const std::string& caption, std::function<void()> onClick, int fontSize) {
  SceneObject& o = ui(name, parent, layout);
  o.addComponent<ImageControl>().color = {1, 1, 1, 0.12f};
  auto& button = o.addComponent<Button>();
  button.onClick = std::move(onClick);
  label("Text", &o, Layout::fill(), caption, fontSize);
  return button;
}

}  // namespace nocturo
