#include "ui/MonthViewScene.hpp"

#include "app/SceneParts.hpp"
#include "listview/RecyclableItemsScrollContent.hpp"
#include "platform/Engine.hpp"
#include "platform/UiControls.hpp"
#include "ui/MoonMonthList.hpp"
#include "ui/PhasePageLayout.hpp"

namespace nocturo {
namespace {

constexpr const char* kRowTemplate = "Prefabs/month_day";
constexpr float kRowHeight = 96;

// A row as wide as the list, kRowHeight tall, hanging from the content's top edge.
void registerRow(Scene& scene) {
  scene.registerTemplate(kRowTemplate, [](Scene& s, SceneObject* parent) -> SceneObject& {
    SceneParts parts(s);
    SceneObject& o = s.create("MonthDay", parent);
    auto& rect = o.addComponent<RectTransform>();
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    rect.sizeDelta = {0, kRowHeight};
    auto& row = o.addComponent<MoonMonthRow>();
    row.background = &o.addComponent<ImageControl>();
    o.addComponent<Button>();
    // Cells by their left edge from the row's left edge.
    auto cell = [&](const char* name, float x, float width, TextAlign align) {
      return &parts.label(name, &o, Layout::at({0, 0.5f}, {x, 0}, {width, kRowHeight}), "", 28, align);
    };
    row.date_txt = cell("Date", 20, 110, TextAlign::MiddleLeft);
    // The phase drawn small: a dark square, its lit share from one side.
    SceneObject& disc = parts.ui("Phase", &o, Layout::at({0, 0.5f}, {162, 0}, {44, 44}));
    disc.addComponent<ImageControl>().color = {0.2f, 0.2f, 0.25f, 1};
    row.lit = &parts.image("Lit", &disc, Layout::at({1, 0.5f}, {0, 0}, {0, 44}), {0.95f, 0.93f, 0.8f, 1});
    row.lit_txt = cell("Lit", 215, 125, TextAlign::MiddleRight);
    row.rise_set_txt = cell("RiseSet", 360, 270, TextAlign::MiddleCenter);
    row.event_txt = cell("Event", 645, 245, TextAlign::MiddleLeft);
    return o;
  });
}

}  // namespace

MonthView composeMonthView(SceneParts& parts, Engine& engine, SceneObject* canvas, SceneObject* phasePage, Main* main) {
  registerRow(engine.scene());
  MonthView v;
  v.panel = &parts.ui("MonthPanel", canvas, Layout::fill());
  SceneObject* panel = v.panel;
  parts.image("Background", panel, Layout::fill(), {0.03f, 0.04f, 0.1f, 0.97f});
  parts.label("Title", panel, Layout::rowFromTop(40, 70, 48), "The moon's month (tap a day)", 44);
  // The list between the title (down to 110 units from the top) and the close button (up to
  // 170 from the bottom), 900 units wide: it fits both screens.
  SceneObject& view = parts.ui("MonthList", panel, {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 30}, {900, -300}});
  view.addComponent<ImageControl>().color = {0.05f, 0.06f, 0.12f, 1};
  view.addComponent<ScrollRect>().movementType = ScrollRect::Movement::Clamped;
  SceneObject& content = parts.ui("Content", &view, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
  auto& scroller = content.addComponent<RecyclableItemsScrollContent>();
  scroller.spacing = 4;
  scroller.direction = Direction::Vertical;
  // Rows for the taller (portrait) list of about 1640 units, and two to recycle.
  scroller.instantateItemCount = 19;
  SceneObject& provider = parts.object("MonthController", panel);
  auto& list = provider.addComponent<MoonMonthList>();
  list.scrollContent = &scroller;
  list.main = main;
  list.rowTemplate = kRowTemplate;
  list.rowHeight = kRowHeight;
  list.panel = panel;
  v.list = &list;
  parts.button("CloseMonthButton", panel, Layout::at({0.5f, 0}, {0, 80}, {240, 90}), "Close",
               [panel] { panel->setActive(false); });
  panel->setActive(false);
  // On the phase page, placed by its layout: beside the rise/set convention in one column,
  // under it in the column beside the bars.
  Button& month = parts.button("MonthButton", phasePage, Layout::centred({0, 0}, {150, 60}), "Month",
               [panel, &list] {
                 panel->setActive(true);
                 list.open();
               },
               30);
  // Dark enough under its white caption for 4.5:1 against the day's sky too.
  if (auto* face = month.gameObject().getComponent<ImageControl>()) face->color = {0.06f, 0.08f, 0.16f, 0.9f};
  if (auto* layout = phasePage->getComponent<PhasePageLayout>()) layout->add(PhaseBlock::Month, &month.gameObject());
  return v;
}

}  // namespace nocturo
