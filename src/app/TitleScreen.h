#pragma once
// The screen shown at start-up while no game table is wired in: the table background, a
// fan of cards and the game's name, laid out for portrait or landscape.

namespace tessaly {

class GameSession;

// Builds the title screen into the session's scene.
void ShowTitleScreen(GameSession& session);

}  // namespace tessaly
