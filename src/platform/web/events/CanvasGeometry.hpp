#pragma once
#include "platform/web/events/BrowserEvents.hpp"

namespace nocturo {

// The drawing buffer a canvas laid out at cssWidth × cssHeight CSS pixels needs on a screen
// of devicePixelRatio device pixels per CSS pixel, so that one buffer pixel is one of the
// screen's: each side rounded to the nearest pixel, at least 1. A ratio that is not a
// positive number counts as 1.
CanvasGeometry fitCanvas(double cssWidth, double cssHeight, double devicePixelRatio);

}  // namespace nocturo
