#pragma once
// How the daily challenge works: a deal a day, a crown for each day won, cups for the month.
// Opened from the calendar, destroyed on closing.

#include <string>

#include "panels/BasePopupPanel.h"

namespace tessaly {

struct PanelStyle;

class DailyHelpPanel : public BasePopupPanel {
 public:
  static constexpr const char* Path = "Prefabs/DailyHelpPanel";
  static DailyHelpPanel* Instance;

  static Node* Build(Node* parent, const PanelStyle& style);
  // Creates the panel on the main panel canvas when absent and shows it.
  static DailyHelpPanel* Open();

  Node* TopbgRectTransform = nullptr;
  Node* Panel = nullptr;  // the three explanations

  void ShowPanel() override;
  void HidePanel() override;
  // 0 closes; other indices do nothing.
  void OnClick(int index);
  bool OnBackKeyPressed(const std::string& key) override;
  void DeviceChangeOnOnScreenChange() override;

 protected:
  void OnDestroy() override;

 private:
  Node* rows_[3] = {};
};

}  // namespace tessaly
