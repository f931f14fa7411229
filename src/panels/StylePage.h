#pragma once
// What the four pages of the style panel share: a clipped view the page's items scroll in
// (dragged up and down), items laid out on a grid of fixed cell height, the content height
// the page gives its grid, and the chosen-item marker (a frame drawn behind the chosen item).

#include <map>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "scene/Component.h"

namespace tessaly {

class Node;
class TableButton;
struct PanelStyle;

class StylePage : public Component {
 public:
  // Grid margins inside the view, as a layout group's padding.
  struct Margins {
    float left = 24;
    float right = 24;
    float top = 24;
    float bottom = 0;
  };

  // The page's nodes under parent: itself (filling parent), the clipped view and the content.
  static Node* MakePage(Node* parent, const std::string& name);

  // Refreshes the page from the records; `show` with the marker's little effect.
  virtual void ResetData(bool show) = 0;
  // Lays the page out for portrait (vertical) or landscape.
  virtual void ScreenChangeCall(bool vertical) = 0;
  // Gives the page's items the driver names "style.item N" while it shows.
  void NameItems();
  // The chosen item's position, or -1 when none is marked.
  virtual int ChosenItem() const = 0;

  float ContentHeight() const { return contentHeight_; }
  int Columns() const { return columns_; }
  const Margins& GetMargins() const { return margins_; }
  float ScrollOffset() const { return scroll_; }
  float MaxScroll() const;
  void ScrollTo(float offset);
  const std::vector<Node*>& Items() const { return items_; }
  // Brings item i fully into the view.
  void ScrollToItem(int index);
  // The page's own pictures of the game's groups: read together when the page shows, their
  // pixels freed when the panel closes (the sprites stay valid and are read again if drawn).
  void LoadPictures() const;
  void ReleasePictures() const;

 protected:
  void Awake() override;

  // Sets the grid and the content height, then places every item.
  void SetGrid(int columns, float cellHeight, float contentHeight, Margins margins);
  // Places the items again after items were added.
  void PlaceItems();
  // An item button (a light plate) of the given cell size in the content.
  TableButton* AddItem(const std::string& name, const PanelStyle& style);
  // Puts the marker behind item index (hidden for -1).
  void MarkItem(Node* marker, int index);
  Vec2 CellSize() const;
  // Notes a picture of a group the page shows.
  void UsePicture(const std::string& group, const std::string& name);

  Node* content_ = nullptr;
  std::vector<Node*> items_;

 private:
  Node* view_ = nullptr;
  int columns_ = 1;
  float cellHeight_ = 200;
  float contentHeight_ = 0;
  float scroll_ = 0;
  Margins margins_;
  std::map<std::string, std::vector<std::string>> pictures_;  // group -> picture names
};

}  // namespace tessaly
