#pragma once
// The help page inside the settings page: the goal, the moves, dealing, the score and the
// suit modes, each with its heading. It joins the settings page's sub-panel stack when it
// starts; its close button and the back key take it off again.

#include <string>

#include "panels/BaseSettingSubPanel.h"

namespace tessaly {

struct PanelStyle;

class HelpPanel : public BaseSettingSubPanel {
 public:
  static constexpr const char* Path = "Prefabs/SettingPanel/HelpPanel";
  static HelpPanel* Instance;

  static Node* Build(Node* parent, const PanelStyle& style);

  void Show();
  void OnClick(int index);
  bool OnBackKeyPressed(const std::string& key);
  void DeviceChangeOnOnScreenChange() override;

 protected:
  void OnDestroy() override;

 private:
  Node* sections_ = nullptr;

  void LayOutSections(float textWidth, float headingWidth, float top, float bottom, float gap);
  bool backKeyRegistered_ = false;
};

}  // namespace tessaly
