#pragma once
// Connects the game table page to the application root: the full save asks the page for its
// status and its saved game through this, and the page's progress fields reach the progress
// record. Lives on the page's node, so it goes when the page goes.

#include "app/GameTableLink.h"
#include "scene/Component.h"

namespace tessaly {

class NewGamePage;

class NewGamePageLink : public Component, public GameTableLink {
 public:
  explicit NewGamePageLink(NewGamePage& page) : page_(page) {}

  GameStatus Status() const override;
  void SetGameContinue(bool resume) override;
  void GameDataSave() override;

 protected:
  void OnDestroy() override;

 private:
  NewGamePage& page_;
};

}  // namespace tessaly
