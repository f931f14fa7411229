#pragma once
// One theme tile of the style panel's theme map: the theme's thumbnail and what the player
// can do with it. A locked tile is grey and names its task's target; an unlocked one is
// marked in use or not, shows a spinner while its package is on its way, and offers the
// download again when it is not coming.

#include <string>

#include "scene/Component.h"

namespace tessaly {

class Image;
class PanelPictures;
class TableButton;
class Text;
class WorldmapManager;
struct PanelStyle;

class WorldmapItem : public Component {
 public:
  enum class State { Locked, Downloading, Failed, Unlocked, InUse };
  static const char* StateName(State state);

  // A tile as a button in parent (the map's content).
  static WorldmapItem* Build(TableButton* button, const PanelStyle& style);

  WorldmapManager* mapManager = nullptr;
  int taskId = -1;
  int _locationIndex = -1;
  Image* Img = nullptr;
  TableButton* mapBtn = nullptr;
  Node* UnlockGo = nullptr;
  Node* LockGo = nullptr;
  Node* UnUsedGo = nullptr;
  Node* InUseGo = nullptr;
  Node* selecgImageGo = nullptr;
  Text* ConditionText = nullptr;
  Node* DownloadingGo = nullptr;
  Node* FailedGo = nullptr;

  // Binds the tile to a task and shows its thumbnail (decoded into pictures).
  void InitBackground(int taskindex, PanelPictures& pictures);
  // The thumbnail is let go of (the panel closed); the next InitBackground loads it again.
  void ForgetPicture();
  void RefreshInfo();
  void Select();
  void UnSelect();
  State GetState() const;
  bool Unlocked() const;

 protected:
  void Update(float dt) override;

 private:
  // A state's cover over the picture: a shade, an icon and a caption (hidden).
  Node* MakeBadge(const std::string& name, const char* icon, const std::string& text, const PanelStyle& style);
};

}  // namespace tessaly
