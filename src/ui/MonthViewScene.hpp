#pragma once

namespace nocturo {

class Engine;
class Main;
class MoonMonthList;
class SceneObject;
class SceneParts;

struct MonthView {
  SceneObject* panel = nullptr;  // over the pages, hidden until the phase page's "Month" opens it
  MoonMonthList* list = nullptr;
};

// The moon's month on a panel over the pages: a recycling list of the target year's days,
// opened at the target's month by the phase page's "Month" control and closed by its own.
MonthView composeMonthView(SceneParts& parts, Engine& engine, SceneObject* canvas, SceneObject* phasePage, Main* main);

}  // namespace nocturo
