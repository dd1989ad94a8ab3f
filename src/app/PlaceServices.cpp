#include "app/PlaceServices.hpp"

#include "platform/InstallationSettings.hpp"
#include "placeservices/_APIkey.hpp"
#include "placeservices/_getUsrLocation.hpp"
#include "placeservices/embedded/EmbeddedHost.hpp"
#include "platform/Engine.hpp"

namespace nocturo {

_getUsrLocation& composePlaceServices(Engine& engine, SceneObject& scripts, const InstallationSettings& installation) {
  // The same reserved host answers the static map too, where the build draws one.
  serveEmbeddedHost(engine.web(), InstallationSettings::kEmbeddedMapsHost);
  scripts.addComponent<_APIkey>().key = installation.apiKey;
  return scripts.addComponent<_getUsrLocation>(installation.mapsHost);
}

}  // namespace nocturo
