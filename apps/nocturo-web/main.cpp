// nocturo-web: the app in a browser page. The page (web/boot.js) has put the installation
// settings from config.json where the desktop keeps them and preloaded the fonts and maps;
// the engine then runs on the page's animation frames for as long as the page is open.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "BrowserTestHooks.hpp"
#include "app/AppScene.hpp"
#include "core/Log.hpp"
#include "platform/InstallationSettings.hpp"
#include "platform/OpenEngine.hpp"
#include "platform/web/WebBackend.hpp"
#include "platform/web/WebFrameLoop.hpp"

namespace nocturo {
namespace {

// Where emscripten's file system holds what the page preloaded, and the app's own files.
constexpr const char* kPreloadRoot = "/shipped";
constexpr const char* kDataDirectory = "/home/web_user/.local/share/nocturo";

// The folder of the page, where its static files (the coefficient files among them) are.
EM_JS(char*, pageFolderUrl, (), {
  const url = new URL('.', document.baseURI).href;
  const size = lengthBytesUTF8(url) + 1;
  const text = _malloc(size);
  stringToUTF8(url, text, size);
  return text;
});

// The page says why the app could not start (nocturo-api.js rejects window.nocturo.ready).
EM_JS(void, reportStartFailure, (const char* why), {
  if (Module.nocturoFailed) Module.nocturoFailed(UTF8ToString(why));
});

// The page's own copy of the coefficient files, unless config.json names a data server.
InstallationSettings installationOfPage() {
  InstallationSettings installation = InstallationSettings::load();
  if (!installation.origins.count("base_url")) {
    char* folder = pageFolderUrl();
    installation.baseUrl = std::string(folder) + "datafile/";
    std::free(folder);
  }
  return installation;
}

// Lives as long as the page: the frame loop returns at once and the page keeps calling it.
struct BrowserApp {
  std::unique_ptr<WebBackend> backend;
  std::unique_ptr<Engine> engine;
  AppScene scene;
};

}  // namespace
}  // namespace nocturo

int main() {
  using namespace nocturo;
  auto backend = makeWebBackend({.fileRoot = kPreloadRoot, .dataDirectory = kDataDirectory});
  if (!backend) {
    std::fprintf(stderr, "nocturo: %s\n", backend.error().c_str());
    reportStartFailure(backend.error().c_str());
    return 1;
  }
  static BrowserApp app;
  app.backend = std::move(*backend);
  app.engine = openEngine(*app.backend, kDataDirectory);
  const InstallationSettings installation = installationOfPage();
  SceneConfig config;
  config.dataServerBaseUrl = installation.baseUrl;
  config.installation = installation;
  app.scene = composeScene(*app.engine, config);
  exposeBrowserTestHooks(*app.engine, app.scene);
  Log::line("renderer: " + app.backend->rendererName());
  runWebFrames(*app.engine, *app.backend);
  return 0;
}
