#pragma once
// The node tree of the table: the background, the play area with its column, stock and
// collection plates and the containers the cards live in, the counters' and buttons' rows,
// the input masks and the overlay canvas the popups sit on. It holds no game state.

#include <array>
#include <string>

#include "game/engine/SpiderTable.h"
#include "platform/Renderer.h"

namespace tessaly {

class Canvas;
class Image;
class Node;
class Text;
struct TableContext;

class TableNodes {
 public:
  explicit TableNodes(TableContext& context) : ctx_(context) {}

  // The label fonts, from the services, the resources or the system.
  void LoadFonts();
  // The background, the play area and the counters' and buttons' rows under the page.
  void BuildTable();
  // The deal mask over the table, the overlay canvas and the win mask on it.
  void BuildOverlays();
  // The overlay canvas lives beside the page's and goes with it.
  void DestroyOverlays();

  FontId Font() const { return font_; }
  FontId TitleFont() const { return titleFont_; }
  Canvas& TableCanvas() const { return *canvas_; }
  Canvas& OverlayCanvas() const { return *overlayCanvas_; }
  Node* OverlayRoot() const { return overlayCanvasRoot_; }

  Node* Background() const { return background_; }
  Image* BackgroundImage() const { return gameBg_; }
  Node* MiddleUI() const { return middleUI_; }
  Node* TopUI() const { return topUI_; }
  Node* BottomUI() const { return bottomUI_; }
  Node* ColumnPlate(int column) const {
    return dealcardBackground_[static_cast<std::size_t>(column)];
  }
  const std::array<Node*, SpiderTable::ColumnCount>& ColumnPlates() const {
    return dealcardBackground_;
  }
  Node* CollectPlate() const { return cardCollectionbgground_; }
  Node* StockPlate() const { return btnResetBackCards_; }

  // Where the cards of a location code live (stock, a column, the collection).
  Node* ContainerFor(int cardColumn) const;
  Node* ColumnStorage(int column) const {
    return dealAreaStorage_[static_cast<std::size_t>(column)];
  }
  Node* StockStorage() const { return washCardsStorage_; }
  Node* SelectionStorage() const { return selectList_; }
  Node* HintLayer() const { return hintLayer_; }

  // The deal mask holds every touch on the table while cards are on their way.
  bool DealMaskOn() const;
  void SetDealMask(bool on);
  // The win mask holds every touch from the win to the next game.
  bool WinMaskOn() const;
  void SetWinMask(bool on);

  // Changes a label only when its text differs (a new text is laid out again).
  static void SetText(Text* text, const std::string& value);

 private:
  TableContext& ctx_;
  FontId font_ = 0;       // text labels
  FontId titleFont_ = 0;  // titles, counters' values, button labels
  Canvas* canvas_ = nullptr;
  Node* background_ = nullptr;
  Image* gameBg_ = nullptr;
  Node* middleUI_ = nullptr;
  Node* topUI_ = nullptr;
  Node* bottomUI_ = nullptr;
  std::array<Node*, SpiderTable::ColumnCount> dealcardBackground_{};
  std::array<Node*, SpiderTable::ColumnCount> dealAreaStorage_{};
  Node* cardCollectionbgground_ = nullptr;
  Node* btnResetBackCards_ = nullptr;
  Node* washCardsStorage_ = nullptr;
  Node* collectAreaStorage_ = nullptr;
  Node* selectList_ = nullptr;
  Node* hintLayer_ = nullptr;
  Node* maskForDealCard_ = nullptr;
  Node* overlayCanvasRoot_ = nullptr;
  Canvas* overlayCanvas_ = nullptr;
  Node* maskForWin_ = nullptr;
};

}  // namespace tessaly
