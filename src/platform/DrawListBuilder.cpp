#include "platform/DrawListBuilder.hpp"

#include <algorithm>
#include <cmath>

#include "platform/Render.hpp"
#include "platform/Scene.hpp"
#include "platform/UiControls.hpp"
#include "platform/WidgetDraws.hpp"

namespace nocturo {
namespace {

// Scale is multiplied axis by axis up the parent chain: (2, 1, 1) under a parent of (3, 1, 1)
// gives (6, 1, 1). No rotation enters the product, so a rotated child of an unevenly scaled parent
// is not skewed.
WorldTransform worldTransform(const SceneObject& o) {
  Vector3 scale = o.localScale;
  for (const SceneObject* p = o.parent(); p; p = p->parent())
    scale = {scale.x * p->localScale.x, scale.y * p->localScale.y, scale.z * p->localScale.z};
  return {o.position(), o.rotation(), scale};
}

// Results follow scene object order, then component order within an object. The cast also matches
// types derived from T. The pointers are borrowed, so they serve only while the components live.
template <typename T>
std::vector<T*> shown(const Scene& scene) {
  std::vector<T*> found;
  for (const auto& o : scene.objects())
    if (o->activeInHierarchy())
      for (const auto& c : o->components())
        if (auto* match = dynamic_cast<T*>(c.get())) found.push_back(match);
  return found;
}

// The camera's rectangle holds fractions of the screen, with z as width and w as height: (0.5, 0,
// 0.5, 1) on 1920 by 1080 gives x 960, y 0, width 960, height 1080.
ScreenRect viewport(const Camera& camera, const DrawList& list) {
  const float w = static_cast<float>(list.screenWidth), h = static_cast<float>(list.screenHeight);
  const Vector4& r = camera.viewportRect;
  return {r.x * w, r.y * h, r.z * w, r.w * h};
}

// Rounds to the nearest pixel, halves away from zero: size 14 at scale 1.25 is 17.5 and becomes
// 18.
int pixelFontSize(int fontSize, float unitScale) {
  return static_cast<int>(std::lround(static_cast<float>(fontSize) * unitScale));
}

UiDraw baseDraw(const UiElement& e) {
  UiDraw d;
  d.rect = e.bounds;
  d.clip = e.clip;
  d.rotationDegrees = e.rotationDegrees;
  // Without a rect the draw keeps its default pivot, the centre.
  if (e.rect) d.pivot = e.rect->pivot;
  d.objectPath = objectPath(*e.object);
  return d;
}

bool isBelow(const SceneObject* o, const SceneObject* ancestor) {
  for (const SceneObject* p = o ? o->parent() : nullptr; p; p = p->parent())
    if (p == ancestor) return true;
  return false;
}

}  // namespace

std::string objectPath(const SceneObject& object) {
  std::string path = object.name();
  for (const SceneObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

void DrawListBuilder::begin(DrawList& list, const Scene& scene, const RenderSettings& settings,
                            const std::vector<UiElement>& ui, int screenWidth, int screenHeight) {
  // The reset must come before beginFrame(), which is handed the list's own texture vector;
  // clearing later would drop the commands recorded there.
  list = DrawList{};
  list.screenWidth = screenWidth;
  list.screenHeight = screenHeight;
  textures_.beginFrame(list.textures);
  addCameras(list, scene, settings);
  addUi(list, ui);
}

void DrawListBuilder::end() { textures_.endFrame(); }

std::vector<std::pair<std::string, TextureId>> DrawListBuilder::texturesOf(const Material& material) {
  std::vector<std::pair<std::string, TextureId>> ids;
  // An id of 0 means there is no texture, so that parameter is left out instead of being passed
  // on.
  for (const auto& [key, image] : material.textures())
    if (TextureId id = textures_.use(&material, key, image)) ids.emplace_back(key, id);
  return ids;
}

void DrawListBuilder::addCameras(DrawList& list, const Scene& scene, const RenderSettings& settings) {
  // Each draw is made once and then handed to the cameras whose mask holds its layer.
  std::vector<std::pair<uint32_t, MeshDraw>> meshes;
  for (MeshRenderer* r : shown<MeshRenderer>(scene)) {
    MeshDraw m{r->mesh, worldTransform(r->gameObject()), r->material.get(), {}, objectPath(r->gameObject())};
    if (r->material) m.textures = texturesOf(*r->material);
    meshes.emplace_back(layerBit(r->gameObject().layer), std::move(m));
  }
  // Lights reach every camera: a light often sits on an object that a camera leaves out (the
  // sun's own sphere), and the meshes it does draw still want that light.
  std::vector<LightDraw> lights;
  for (Light* l : shown<Light>(scene))
    lights.push_back({l->gameObject().rotation() * Vector3{0, 0, 1}, l->color, l->intensity});

  std::vector<Camera*> cameras = shown<Camera>(scene);
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  for (Camera* c : cameras) {
    CameraDraw d;
    d.transform = worldTransform(c->gameObject());
    d.fieldOfView = c->fieldOfView;
    d.lensShift = c->lensShift;
    d.nearClip = c->nearClipPlane;
    d.farClip = c->farClipPlane;
    d.clear = c->clearFlags;
    d.background = c->backgroundColor;
    if (c->clearFlags == CameraClear::Skybox && settings.skybox) {
      d.skybox = settings.skybox.get();
      d.skyboxTextures = texturesOf(*settings.skybox);
    }
    d.viewport = viewport(*c, list);
    for (const auto& [bit, m] : meshes)
      if (c->cullingMask & bit) d.meshes.push_back(m);
    d.lights = lights;
    list.cameras.push_back(std::move(d));
  }
}

void DrawListBuilder::addUi(DrawList& list, const std::vector<UiElement>& ui) {
  // A scroll view's indicator goes over everything inside the view, before what follows it.
  std::vector<std::pair<const SceneObject*, UiDraw>> indicators;
  auto closeViews = [&](const SceneObject* next) {
    while (!indicators.empty() && !isBelow(next, indicators.back().first)) {
      list.ui.push_back(std::move(indicators.back().second));
      indicators.pop_back();
    }
  };
  for (const UiElement& e : ui) {
    closeViews(e.object);
    for (const auto& component : e.object->components()) addUi(list, e, *component);
    if (auto* scroll = e.object->getComponent<ScrollRect>())
      if (auto indicator = scrollIndicator(baseDraw(e), *scroll, e.unitScale))
        indicators.emplace_back(e.object, std::move(*indicator));
  }
  closeViews(nullptr);
}

void DrawListBuilder::addUi(DrawList& list, const UiElement& e, const Component& component) {
  if (auto* image = dynamic_cast<const ImageControl*>(&component)) {
    UiDraw d = baseDraw(e);
    d.color = image->color;
    d.sprite = image->sprite.name;
    list.ui.push_back(std::move(d));
  } else if (auto* raw = dynamic_cast<const RawImage*>(&component)) {
    UiDraw d = baseDraw(e);
    d.texture = textures_.use(raw, "", raw->texture);
    if (d.texture) list.ui.push_back(std::move(d));
  } else if (auto* label = dynamic_cast<const TextLabel*>(&component)) {
    if (auto* field = e.object->getComponent<InputField>()) {
      addInputFieldDraws(list.ui, baseDraw(e), *label, *field);
      return;
    }
    if (label->text.empty()) return;
    UiDraw d = baseDraw(e);
    d.kind = UiDraw::Kind::Text;
    d.color = label->color;
    d.text = label->text;
    d.fontSize = pixelFontSize(label->fontSize, e.unitScale);
    d.align = label->alignment;
    list.ui.push_back(std::move(d));
  }
}

}  // namespace nocturo
