#include "app/SceneComposition.hpp"
#include "listview/SampleListScene.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {

// The recyclable list serves no page of the app; it is a sample of the scroller. It lives on
// a panel of its own, reached from the info panel, so that it stays out of the three pages'
// way and still runs in the real scene, on the same canvas and input as everything else. The
// panel starts hidden, so the sample's provider builds its list on the first opening.
void composeSampleListPanel(SceneParts& parts, Engine& engine, AppScene& s) {
  s.sampleListPanel = &parts.ui("SampleListPanel", s.canvas, Layout::fill());
  SceneObject* panel = s.sampleListPanel;
  parts.image("Background", panel, Layout::fill(), {0.03f, 0.04f, 0.1f, 0.95f});
  parts.label("Title", panel, Layout::rowFromTop(120, 100, 48), "Recyclable list", 56);
  s.sampleList = composeSampleList(engine, panel, SampleList::Simple);
  parts.button("CloseListButton", panel, Layout::at({0.5f, 0}, {0, 260}, {240, 96}), "Close",
               [panel] { panel->setActive(false); });
  panel->setActive(false);
  parts.button("SampleListButton", s.infoPanel, Layout::at({0.5f, 0}, {0, 140}, {360, 96}), "List sample",
               [panel] { panel->setActive(true); });
}

}  // namespace nocturo
