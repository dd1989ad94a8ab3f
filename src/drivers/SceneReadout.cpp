#include "drivers/SceneReadout.hpp"

#include "app/AppScene.hpp"
#include "app/Main.hpp"
#include "core/Format.hpp"
#include "drivers/SkyReport.hpp"
#include "ephemeris/components/_getMoonLocation.hpp"
#include "platform/Engine.hpp"
#include "platform/Json.hpp"
#include "platform/UiControls.hpp"
#include "settings/SettingsKeys.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {
namespace {

// "Parent/Child" names; a name shared by siblings gets its place among them, "cityname[2]".
std::string pathPart(const Scene& scene, const SceneObject& o) {
  int same = 0, index = 0;
  auto count = [&](const SceneObject* sibling) {
    if (sibling->name() != o.name() || scene.isDoomed(*sibling)) return;
    ++same;
    if (sibling == &o) index = same;
  };
  if (o.parent()) {
    for (const SceneObject* c : o.parent()->children()) count(c);
  } else {
    for (const auto& root : scene.objects())
      if (!root->parent()) count(root.get());
  }
  return same > 1 ? o.name() + "[" + std::to_string(index) + "]" : o.name();
}

std::string indexedPath(const Scene& scene, const SceneObject& o) {
  std::string path = pathPart(scene, o);
  for (const SceneObject* p = o.parent(); p; p = p->parent()) path = pathPart(scene, *p) + "/" + path;
  return path;
}

bool isControl(const SceneObject& o) { return o.getComponent<Button>() || o.getComponent<InputField>(); }

const char* pageName(int uiPos) {
  static const char* kPages[] = {"location", "map", "phase", "info"};
  return uiPos >= 0 && uiPos <= 3 ? kPages[uiPos] : "unknown";
}

}  // namespace

// The centre of the visible part of a control as the last frame drew it.
std::optional<Vector2> controlCentre(Engine& e, const std::string& name) {
  const Scene& scene = e.scene();
  for (const auto& o : scene.objects()) {
    if (!o->activeInHierarchy() || scene.isDoomed(*o) || !isControl(*o)) continue;
    const std::string path = indexedPath(scene, *o);
    if (path != name && !path.ends_with("/" + name)) continue;
    const UiElement* drawn = e.ui().find(o.get());
    if (!drawn) continue;
    const ScreenRect shown = intersect(intersect(drawn->bounds, drawn->clip),
                                       {0, 0, static_cast<float>(e.input().screenWidth()),
                                        static_cast<float>(e.input().screenHeight())});
    if (shown.width > 0 && shown.height > 0) return shown.center();
  }
  return std::nullopt;
}

std::string sceneDump(Engine& engine, const AppScene& s) {
  const Scene& scene = engine.scene();
  JsonValue j;
  j.set("page", JsonValue::string(pageName(s.ui->UIpos)));
  j.set("target_time", JsonValue::string(formatIso8601(s.main->target_time)));
  JsonValue place;
  place.set("address", JsonValue::string(s.main->c_address));
  place.set("lat", JsonValue::number(s.main->c_lat));
  place.set("lon", JsonValue::number(s.main->c_lon));
  j.set("place", place);
  j.set("zisa_sec", JsonValue::number(engine.settings().getFloat(keys::zisa_sec, 0)));
  const std::string zone = engine.settings().getString(keys::c_zone, "");
  j.set("zone", zone.empty() ? JsonValue{} : JsonValue::string(zone));
  const auto& offsets = s.moonLocation->lastOffsets;
  j.set("offsets_sec", offsets ? shownOffsetsJson(*offsets) : JsonValue{});
  JsonValue labels = JsonValue::of(JsonValue::Kind::Object);
  for (const auto& o : scene.objects()) {
    if (!o->activeInHierarchy() || scene.isDoomed(*o)) continue;
    if (const auto* label = o->getComponent<TextLabel>()) labels.set(indexedPath(scene, *o), JsonValue::string(label->text));
  }
  j.set("labels", labels);
  return writeJson(j);
}

}  // namespace nocturo
