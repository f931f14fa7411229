#pragma once
// Puts the advertising policy into the running game: the controller over the networks the
// game ships with (none, so nothing ever shows), its identifiers from the deployment, the
// back key and the banner following the panels, and the close time-out in real time.

#include <nlohmann/json.hpp>

namespace tessaly {

class Scene;

namespace GameAdvertising {

// Creates the "ADController" root; the panel layer must exist.
void Create(Scene& scene);
// The dump's "ads": what the player would see of advertising now.
nlohmann::json Dump();

}  // namespace GameAdvertising

}  // namespace tessaly
