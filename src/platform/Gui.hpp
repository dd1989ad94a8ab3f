#pragma once
#include <string>
#include <vector>

#include "platform/DrawList.hpp"
#include "platform/Pointer.hpp"

namespace nocturo {

// The immediate-mode overlay handed to Component::onGUI(Gui&). Rects are in overlay
// coordinates: pixels from the top-left corner of the screen, y down (the usual convention of
// immediate-mode GUIs). Draws into the frame's draw list; a button returns true on the frame it
// was clicked (released over it).
struct GuiRect {
  float x = 0, y = 0, width = 0, height = 0;
};

class Gui {
 public:
  // The engine makes one per frame, over the frame's draw list, after the canvases are in it.
  Gui(DrawList& list, const Pointer& pointer);

  void beginArea(GuiRect area);   // nested calls are relative to the area
  void endArea();
  void box(GuiRect rect, const std::string& text);
  void label(GuiRect rect, const std::string& text);
  bool button(GuiRect rect, const std::string& text);

  static constexpr int kFontSize = 14;  // pixels

 private:
  struct Area {
    float x, y;       // top-left corner, overlay pixels
    ScreenRect clip;  // screen pixels
  };
  ScreenRect toScreen(GuiRect rect) const;
  void quad(const ScreenRect& rect, Color color);
  void text(const ScreenRect& rect, const std::string& text, TextAlign align);

  DrawList& list_;
  const Pointer& pointer_;
  std::vector<Area> areas_;
};

}  // namespace nocturo
