#pragma once
// The holder of everything panels share, one per run: the three canvases panels are placed
// on (the main panel canvas "UiParent", the top level for popups placed in neither, and
// "TopCanvas" above both), the panel templates by resource path ("Prefabs/HomePagePanel"),
// and the count of status-bar requests. BackKeyHelper and PanelPopupHelper live on its node.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "panels/PanelFromSource.h"
#include "panels/PanelPicturesAhead.h"
#include "panels/StatusBarRequests.h"
#include "scene/Component.h"

namespace tessaly {

class Scene;

class PanelLayer : public Component {
 public:
  static PanelLayer* Instance;

  // Builds a panel under parent and returns its node.
  using Builder = std::function<Node*(Node* parent)>;

  static constexpr int UiSortOrder = 60;
  static constexpr int TopLevelSortOrder = 100;
  static constexpr int TopSortOrder = 200;

  // Creates the "Panels" root with the back-key and popup helpers and the three canvases.
  static PanelLayer* Create(Scene& scene);

  Node* UiParent() const { return uiParent_; }
  Node* TopLevel() const { return topLevel_; }
  Node* TopCanvas() const { return topCanvas_; }
  // True when the language in force is written right to left: the three canvases are then
  // mirrored left to right (rows, tabs, buttons and progress run from the right; pictures and
  // texts stay readable and one-line labels keep to their box's start, now its right edge).
  // The card table is on its own canvas and keeps its layout.
  bool Mirrored() const { return mirrored_; }

  // The template stored at a resource path (replaces an earlier one), with the large pictures
  // its panel draws scaled, readied ahead so that its first frame only copies them.
  void RegisterTemplate(const std::string& path, Builder builder, ScaledPictures scaled = {});
  bool HasTemplate(const std::string& path) const { return templates_.contains(path); }
  // Builds the panel of that path under parent (null: the top level); null and a log line
  // when no template has that path.
  Node* CreateFromTemplate(const std::string& path, Node* parent);
  // A panel class's single instance (its static Instance), built from the template at its
  // Path on the menu canvas when there is none yet, and brought in front of the panels there;
  // null when it cannot be built.
  template <class Panel>
  static Panel* InFront() {
    if (!Panel::Instance && Instance) Instance->CreateFromTemplate(Panel::Path, Instance->UiParent());
    if (Panel::Instance) Panel::Instance->GetNode().SetAsLastSibling();
    return Panel::Instance;
  }

  StatusBarRequests& StatusBar() { return statusBar_; }

  // Panels other work provides (settings, style, statistics, the daily challenge) are opened
  // by name through openers that work sets; an opener not set yet logs one line.
  using Opener = std::function<void(PanelFromSource from)>;
  void SetOpener(const std::string& panelName, Opener opener);
  void Open(const std::string& panelName, PanelFromSource from);
  // Whether the daily challenge's reminder dot shows (set by the daily challenge work).
  std::function<bool()> dailyReminder;
  bool DailyReminderDue() const { return dailyReminder && dailyReminder(); }

  // Buttons by their dotted driver names ("home.play"); a panel names its buttons when it is
  // built. FindTarget answers only while the button is on screen.
  void NameTarget(const std::string& name, Node* node);
  Node* FindTarget(const std::string& name) const;
  // A button in a scrolling list can be brought into view before the driver touches it.
  void SetTargetReveal(const std::string& name, std::function<void()> reveal);
  void RevealTarget(const std::string& name) const;
  // Every named button on screen now, by name.
  std::vector<std::pair<std::string, Node*>> TargetsOnScreen() const;

  // The panels on screen, top first, by their back-key names (the table's own is left out).
  std::vector<std::string> Screens() const;

 protected:
  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  Node* uiParent_ = nullptr;
  Node* topLevel_ = nullptr;
  Node* topCanvas_ = nullptr;
  bool mirrored_ = false;
  std::map<std::string, Builder> templates_;
  std::map<std::string, std::weak_ptr<Node>> targets_;
  std::map<std::string, std::function<void()>> reveals_;
  std::map<std::string, Opener> openers_;
  StatusBarRequests statusBar_;
  PanelPicturesAhead picturesAhead_;
};

}  // namespace tessaly
