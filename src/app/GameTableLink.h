#pragma once
// What the application root needs from the game table page for the full save, kept to an
// interface so the root does not depend on how the table is built.

#include "records/GameStatus.h"

namespace tessaly {

class GameTableLink {
 public:
  virtual ~GameTableLink() = default;
  // Where the running game stands.
  virtual GameStatus Status() const = 0;
  // Whether the stored table is to be resumed at the next opening.
  virtual void SetGameContinue(bool resume) = 0;
  // Copies the table and undo history into the progress record and stores it.
  virtual void GameDataSave() = 0;
};

}  // namespace tessaly
