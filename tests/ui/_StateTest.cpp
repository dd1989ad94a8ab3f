#include <gtest/gtest.h>

#include "platform/UiControls.hpp"
#include "support/EngineFixture.hpp"
#include "ui/_State.hpp"

namespace nocturo {
namespace {

class StateTest : public testing::EngineFixture {};

TEST_F(StateTest, SetTextRelabelsTheLabelOnItsOwnObject) {
  SceneObject& object = scene().create("State");
  auto& label = object.addComponent<TextLabel>();
  auto& other = scene().create("Other").addComponent<TextLabel>();
  auto& state = object.addComponent<_State>();
  frames(1);
  for (const char* msg : {"GPS Loading...", "", "Polar\nday"}) {
    SCOPED_TRACE(msg);
    state.setText(msg);
    EXPECT_EQ(label.text, msg);
    EXPECT_EQ(other.text, "");
  }
  // Without a label on its object the call changes nothing and does not fail.
  scene().create("Bare").addComponent<_State>().setText("x");
}

}  // namespace
}  // namespace nocturo
