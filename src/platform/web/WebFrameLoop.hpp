#pragma once

namespace nocturo {

class Engine;
class WebBackend;

// Runs the engine on the browser's animation frames and returns at once; the page keeps the
// loop going, so the engine and the back end must live as long as the page (the browser
// entry keeps them for good). An engine frame runs at an animation frame only when the
// engine would have woken for it in a window (FrameWake): input arrived, something moves, a
// timer, an asked-for moment or the clock's minute is due, a transfer ended; the first frame
// runs unasked. Stored settings are flushed when the page is hidden (a phone's browser may
// end a hidden page without a word) and when the app quits, which ends the loop.
void runWebFrames(Engine& engine, WebBackend& backend);

}  // namespace nocturo
