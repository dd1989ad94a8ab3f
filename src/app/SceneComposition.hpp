#pragma once
// The parts of the scene composition, one builder per region; composeScene (AppScene.cpp)
// calls them in order and links what they built.
#include "app/AppScene.hpp"
#include "app/SceneParts.hpp"

namespace nocturo {

class Engine;

// Cameras, the bodies in their horizon frame, the globe, the light, the map's objects, and
// the materials; also the look that Main and the ephemeris component are configured with.
void composeWorld(SceneParts& parts, Engine& engine, const SceneConfig& config, AppScene& s);
// The canvas with the phase page's panel, and the indicators (toast, loading) on a canvas
// drawn over it.
void composeCanvases(SceneParts& parts, const SceneConfig& config, AppScene& s);
// The location and map pages' panels and what lies over the pages: the common bar with the
// city name and the date viewer, the page markers and the info panel.
void composeOverlay(SceneParts& parts, AppScene& s);
void composeLocationPage(SceneParts& parts, AppScene& s);
void composePhasePage(SceneParts& parts, AppScene& s);
// A panel over the pages with the sample of the recyclable list, opened from the info panel
// and closed by its own button.
void composeSampleListPanel(SceneParts& parts, Engine& engine, AppScene& s);
// "Prefabs/cityname", "Prefabs/no_city", "Prefabs/picker" and the wheel's item.
void registerTemplates(Scene& scene, const SceneConfig& config);

// Stored templates that components instantiate by name.
inline constexpr const char* kPickerTemplate = "Prefabs/picker";
inline constexpr const char* kDateItemTemplate = "Prefabs/date_item";

}  // namespace nocturo
