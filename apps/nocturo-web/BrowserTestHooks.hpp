#pragma once

namespace nocturo {

class Engine;
struct AppScene;

// What the page's tests read off the running app, as a script's "dump" and "tap NAME" do:
// window.nocturo.dump(), where(name), needle(), frames() (nocturo-api.js), over the C
// functions nocturo_dump, nocturo_where, nocturo_needle and nocturo_frames. They read only.
void exposeBrowserTestHooks(Engine& engine, const AppScene& scene);

}  // namespace nocturo
