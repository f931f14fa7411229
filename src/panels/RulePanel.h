#pragma once
// The rules: five pages the player leafs through with the previous and next buttons or by
// swiping the card sideways (more than SwipeUnits canvas units). A popup of the queue: it
// slides up from below after a short pause, slides away again when closed and lets the
// queue go on once it is gone.

#include <array>
#include <string>
#include <vector>

#include "panels/BasePopupPanel.h"

namespace tessaly {

class Image;
class TableButton;
class Text;
struct PanelStyle;

class RulePanel : public BasePopupPanel {
 public:
  static constexpr const char* Path = "Prefabs/RulePanel";
  static RulePanel* Instance;
  static constexpr int PageCount = 5;
  // A swipe must travel more than this far sideways to turn the page.
  static constexpr float SwipeUnits = 50;
  static constexpr float EnterDelay = 0.5f;
  static constexpr float MoveSeconds = 0.8f;

  static Node* Build(Node* parent, const PanelStyle& style);

  // The sliding card; its frames "PanelH" (landscape) and "PanelV" (portrait).
  Node* Rect = nullptr;
  Node* RectTransformH = nullptr;
  Node* RectTransformV = nullptr;
  Image* mask = nullptr;
  int currentStep = 0;
  float time = 0.5f;
  float startFingerX = 0;
  // Both layouts share the page's widgets; the layout places them for the orientation.
  std::vector<Image*> PointListH;
  Image* SelectPointImageH = nullptr;
  TableButton* BtnLeftH = nullptr;
  TableButton* BtnRightH = nullptr;
  Node* FirstPanelH = nullptr;
  Node* OtherPanelH = nullptr;
  // The pictures of pages 1 to 4; the last page shows the keyboard keys.
  std::vector<Node*> StepImgListH;
  Text* TipTextH = nullptr;
  Text* TitleTextH = nullptr;

  void ShowPanel() override;
  void HidePanel() override;
  void OnClick(int index);
  void ShowStep();
  bool OnBackKeyPressed(const std::string& key) override;
  void DeviceChangeOnOnScreenChange() override;
  // Pointer x in canvas units where the drag began, and where it ended.
  void OnBeginDrag(float x);
  void OnEndDrag(float x);

  bool Leaving() const { return leaving_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool leaving_ = false;
};

}  // namespace tessaly
