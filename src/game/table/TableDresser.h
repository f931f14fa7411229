#pragma once
// The table's looks from the settings record: the background picture (a built-in one, or
// a downloaded theme's once its package is on the device), the card faces and backs, and
// the plates under the columns, the stock and the collection.

#include <map>
#include <set>
#include <string>

#include "game/engine/CardSuit.h"
#include "game/table/CardArtwork.h"
#include "scene/RoutineHandle.h"
#include "scene/Sprite.h"
#include "scene/Vec3.h"

namespace tessaly {

struct TableContext;

class TableDresser {
 public:
  explicit TableDresser(TableContext& context) : ctx_(context) {}

  // The pictures: the services' artwork, the bound resources or generated stand-ins.
  void ChooseArtwork();
  // Style numbers of the settings that no style has (a damaged record, a bad script) become
  // the defaults, with a log line; every redraw checks first.
  void CheckStyleNumbers();
  void DressPlates();

  // Shows the background CardBackgroundIndex names, in the picture of the orientation; a
  // downloaded theme that is not on the device yet is waited for (DelayLoadBackground).
  void RefreshBackground();
  // Starts reading the built-in background the first RefreshBackground will show, so the
  // table is built meanwhile.
  void PrefetchBackground();
  // Waits, frame by frame, until the theme package of the background is ready, then shows
  // its picture. Ends with the page, or when another background is chosen.
  void DelayLoadBackground();
  bool WaitingForBackground() const { return backgroundWait_.IsRunning(); }
  void StopWaiting() { backgroundWait_.Stop(); }
  // The picture GameBg shows now (invalid: the plain felt).
  const Sprite& BackgroundSprite() const;

  TablePicture GetGameScreenSprite(const std::string& name) const;
  // The face of a card in the settings' face style. The first face asked for that the style
  // has not given yet reads the faces of every card of the deal together.
  TablePicture CardFacePicture(CardSuit suit, int number);
  TablePicture CardBackPicture();
  // After the cards took new face or back styles: frees the pictures of the styles they
  // showed before (a held card still showing one reads it again when drawn).
  void ReleaseEarlierCardStyles();

 private:
  TableContext& ctx_;
  Vec2 backgroundPixels_;
  std::string shownPicturePath_;  // the shown background's resource path, if it has one
  RoutineHandle backgroundWait_;  // the running DelayLoadBackground
  std::map<int, std::set<std::string>> facesGiven_;  // face style -> face names handed out
  std::set<int> backsGiven_;                          // back styles handed out

  // Shows picture; resourcePath names it when it came from GetPicture (empty for a theme's),
  // so the picture it replaces is released.
  void ShowBackground(const TablePicture& picture, const std::string& resourcePath);
  void FitBackground();
  bool ShowThemeBackground(int location);
  bool Landscape() const;
};

}  // namespace tessaly
