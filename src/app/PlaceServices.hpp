#pragma once

namespace nocturo {

class Engine;
class SceneObject;
class _getUsrLocation;
struct InstallationSettings;

// Puts the place services on the "Scripts" object: the key holder with the installation's key
// and _getUsrLocation for its maps host. The reserved host of the no-key default is answered in
// process by the embedded place service; the components never learn which provider answers.
_getUsrLocation& composePlaceServices(Engine& engine, SceneObject& scripts, const InstallationSettings& installation);

}  // namespace nocturo
