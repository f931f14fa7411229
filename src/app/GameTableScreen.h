#pragma once
// The first screen of the game: the table page, with its driver commands, the player's
// settings, the panels over it, and the game the progress record left in progress (or the
// home panel).

namespace tessaly {

class GameSession;
class GameTableLink;

// Builds the table into the session's scene and starts its first game: the deal or mode the
// command line names, else the saved game when one is to be resumed, else the home panel
// offers a new one. Returns the table's save link for the application root.
GameTableLink* ShowGameTable(GameSession& session);

}  // namespace tessaly
