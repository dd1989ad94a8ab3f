#pragma once
#include "platform/Color.hpp"
#include "platform/Image.hpp"

namespace nocturo {

enum class BearingBody { Moon, Sun };

// The colour a body's bearing is drawn in: silver-blue for the moon, gold for the sun.
Color bearingColour(BearingBody body);

// Pictures of the map's markers, anti-aliased vector sketches with a dark rim so that they
// read on the light paper map and on the night globe alike. Each is drawn pointing to the top
// of the picture with its foot at the picture's centre, so that turned about its centre it
// points from the place (the centre) to the bearing.

// A tapered arrow with the body's glyph at its tip (a crescent for the moon, a rayed disc for
// the sun); with aboveHorizon false the same shape hollow and dashed.
Image bearingArrow(BearingBody body, bool aboveHorizon, int width, int height);

// A thin line to a rise (solid) or a set (dashed) azimuth, in the body's colour.
Image crossingLine(BearingBody body, bool rise, int width, int height);

// A compass needle through the centre: red north half to the top, white south half.
Image compassNeedle(int width, int height);

}  // namespace nocturo
