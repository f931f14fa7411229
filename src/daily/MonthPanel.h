#pragma once
// The month cups panel: the twelve months of the current year, each with its cup and its
// count of won days; months still to come are locked. Created on each opening from the
// calendar and destroyed on closing.

#include <array>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "panels/BasePopupPanel.h"
#include "records/DateTime.h"

namespace tessaly {

class MonthItem;
class Text;
struct PanelStyle;

class MonthPanel : public BasePopupPanel {
 public:
  static constexpr const char* Path = "Prefabs/MonthPanel";
  static MonthPanel* Instance;

  // now: the network-aware current time.
  static Node* Build(Node* parent, const PanelStyle& style, std::function<DateTime()> now);
  // Creates the panel on the main panel canvas when absent and shows it.
  static MonthPanel* Open();

  std::array<MonthItem*, 12> MonthItemList{};
  Node* MonthItemGrid = nullptr;
  Text* YearText = nullptr;
  Node* TopbgRectTransform = nullptr;

  void Show();
  void HidePanel() override;
  bool OnBackKeyPressed(const std::string& key) override;
  void DeviceChangeOnOnScreenChange() override;
  // The dump's "monthCups": the year and each month's count, cup code and state.
  nlohmann::json Dump() const;

 protected:
  void OnDestroy() override;

 private:
  std::function<DateTime()> now_;
  bool statusBarAsked_ = false;
};

}  // namespace tessaly
