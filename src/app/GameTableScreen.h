#pragma once
// The first screen of the game: the table page, with its driver commands, the player's
// settings, and the game the progress record left in progress (or a new one).

namespace tessaly {

class GameSession;
class GameTableLink;

// Builds the table into the session's scene and starts its first game: the deal or mode the
// command line names, else the saved game when one is to be resumed, else a new game of the
// player's mode. Returns the table's save link for the application root.
GameTableLink* ShowGameTable(GameSession& session);

}  // namespace tessaly
