#pragma once
// The rate-us prompt, a popup of the queue: the card slides up after a short pause and its
// stars hop one after another. The player picks one to five stars; four or five open the
// store page (and the prompt never comes back after a win), fewer open a mail to support,
// "later" just closes it. The back key reaches the prompt only once its mask shows, a second
// after opening; a second press while it slides away finishes the exit at once.

#include <string>
#include <vector>

#include "panels/BasePopupPanel.h"
#include "panels/PanelStyle.h"

namespace tessaly {

class Image;
class TableButton;
class Text;

class RateUsPanel : public BasePopupPanel {
 public:
  static constexpr const char* Path = "Prefabs/RateUsPanel";
  static RateUsPanel* Instance;
  static constexpr float BackKeyDelay = 1.0f;
  static constexpr float EnterDelay = 0.7f;
  static constexpr float EnterSeconds = 0.8f;
  static constexpr float ExitSeconds = 0.81f;
  static constexpr float StarHopSeconds = 0.5f;
  static constexpr float StarHopHeight = 50;

  static Node* Build(Node* parent, const PanelStyle& style);

  float time = 0.5f;
  Node* Panel = nullptr;
  Node* baseTransform = nullptr;
  Image* UIMask = nullptr;
  std::vector<Image*> StarList;
  int index = 0;
  bool panelhide = false;
  Text* LaterDescText = nullptr;

  void ShowPanel() override;
  void HidePanel() override;
  // The stars chosen so far (0 before the first), and a choice of 1 to 5.
  int Stars() const { return stars_; }
  void ChooseStars(int stars);
  // The submit button: store page for four or five stars, support mail for fewer.
  void Submit();
  void OnRateRelease();
  void OnLaterRelease();
  void OnWorseRelease();
  bool OnBackKeyPressed(const std::string& key) override;
  void DeviceChangeOnOnScreenChange() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void HopStars();

  PanelStyle style_;
  TableButton* submit_ = nullptr;
  int stars_ = 0;
};

}  // namespace tessaly
