/*
 * Forwards the root's save requests to the table page and its progress, and withdraws from the
 * root when the page's node is destroyed.
 */
#include "app/NewGamePageLink.h"

#include "app/AppGameRoot.h"
#include "game/table/NewGamePage.h"
#include "records/AppGameData.h"

namespace tessaly {

GameStatus NewGamePageLink::Status() const { return page_.Progress().Status; }

void NewGamePageLink::SetGameContinue(bool resume) { page_.Progress().GameContinue = resume; }

void NewGamePageLink::GameDataSave() { page_.GameDataSave(AppGameData::Instance()); }

void NewGamePageLink::OnDestroy() {
  // Clears the root's link only if it is still this one, so a newer table's link survives.
  if (AppGameRoot::Instance && AppGameRoot::Instance->Table() == this)
    AppGameRoot::Instance->SetTable(nullptr);
}

}  // namespace tessaly
