#pragma once
// The one-line message box: a text from the localisation files ("UI", "Alert." and the
// kind's name) over a dimmed table, with one OK button. Created once, then shown and hidden;
// the back key hides it.

#include <cstdint>
#include <string>

#include "panels/BasePopupPanel.h"

namespace tessaly {

class TablePopup;
class Text;
struct PanelStyle;

enum class AlertDetail : std::int32_t {
  VegasAlert = 0,
  DailyNetFailAlert = 1,
  DailyDataErrorAlert = 2,
  VegasClickBackAlert = 3,
  EmptyDealCard = 4,
  ChangePlayMode = 5,
};

// "EmptyDealCard" for AlertDetail::EmptyDealCard; empty for a value that is no kind.
std::string AlertDetailName(AlertDetail status);

class AlertPopupPanel : public BasePopupPanel {
 public:
  static constexpr const char* Path = "Prefabs/AlertPopupPanel";
  // Type sizes of a one-line message and of a message of several lines.
  static constexpr float kLineSize = 30;
  static constexpr float kLinesSize = 23;

  // The message box, created from its template on the top canvas when there is none yet.
  static AlertPopupPanel* Instance();
  // The message box when it has been created, else null.
  static AlertPopupPanel* Existing() { return _instance; }
  // Builds the box (hidden) under parent: the template of Path.
  static Node* Build(Node* parent, const PanelStyle& style);

  Text* TitleText = nullptr;

  void Show(AlertDetail status);
  // The message of a localisation key "Alert.<name>" (callers that know only the name).
  void ShowKey(const std::string& alertKey);
  using BasePopupPanel::ShowPanel;
  void ShowPanel(const std::string& text);
  // A text of several lines made up by the caller, in smaller type, reported under key (a
  // localisation key it comes from).
  void ShowText(const std::string& text, const std::string& key);
  void ScreenChangeEvent();
  void OnClick(int index);
  void HidePanel() override;
  bool OnBackKeyPressed(const std::string& key) override;
  void DeviceChangeOnOnScreenChange() override;

  bool Shown() const;
  // "Alert.EmptyDealCard" while that message shows, else empty.
  const std::string& ShownKey() const { return shownKey_; }

 protected:
  void OnDestroy() override;

 private:
  static AlertPopupPanel* _instance;
  TablePopup* popup_ = nullptr;
  std::string shownKey_;
};

}  // namespace tessaly
