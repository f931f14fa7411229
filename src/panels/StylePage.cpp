/*
 * Lays items out on a grid, scrolls them inside a clipped view and marks the chosen one. MakePage
 * creates the nodes that Awake finds by name, so it comes before the component is added, and Awake
 * before the first AddItem. SetGrid stores the grid and places the items; placing ends in
 * ScrollTo, which alone moves the content. Picture names are gathered by group while a page is
 * built, then loaded and released together.
 */
#include "panels/StylePage.h"

#include <algorithm>
#include <cmath>

#include "game/table/TableButton.h"
#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "resources/ResourcesHelper.h"
#include "scene/Rgba.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/PointerTarget.h"

namespace tessaly {

namespace {
constexpr float kItemGap = 14;  // between neighbouring item plates
constexpr float kFrameRim = 6;  // kept clear of items around the page's well
constexpr Rgba kPlate{0.87f, 0.91f, 0.96f, 1};
}  // namespace

Node* StylePage::MakePage(Node* parent, const std::string& name) {
  Node* page = parent->CreateChild(name);
  page->SetAnchors({0, 0}, {1, 1});
  page->SetSizeDelta({0, 0});
  Node* view = page->CreateChild("View");
  view->SetAnchors({0, 0}, {1, 1});
  view->SetSizeDelta({-2 * kFrameRim, -2 * kFrameRim});
  view->AddComponent<Image>()->color = {1, 1, 1, 0};  // takes the drags between the items
  view->SetClipChildren(true);
  Node* content = view->CreateChild("Content");
  content->SetSizeDelta({100, 100});
  return page;
}

void StylePage::Awake() {
  view_ = GetNode().Find("View");
  content_ = GetNode().Find("View/Content");
  auto* drag = view_->AddComponent<PointerTarget>();
  drag->onDrag = [this](const PointerEvent& e) {
    // Both ends of the move are converted to view units, so the content keeps up with the pointer
    // at any canvas scale. Dragging up increases the scroll.
    const Vec2 now = view_->ScreenToLocal(e.position);
    const Vec2 before = view_->ScreenToLocal({e.position.x - e.delta.x, e.position.y - e.delta.y});
    ScrollTo(scroll_ + now.y - before.y);
  };
}

void StylePage::NameItems() {
  PanelLayer* layer = PanelLayer::Instance;
  if (!layer) return;
  // Names a page with fewer items leaves stay on the other page's nodes, answering only there.
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const std::string name = "style.item " + std::to_string(i);
    layer->NameTarget(name, items_[i]);
    layer->SetTargetReveal(name, [this, i] { ScrollToItem(static_cast<int>(i)); });
  }
}

float StylePage::MaxScroll() const {
  // Zero when everything fits; 872 of content in a view 600 high can scroll by 272.
  return std::max(0.0f, contentHeight_ - view_->LocalRect().h);
}

void StylePage::ScrollTo(float offset) {
  // At scroll 0 the content's origin lies on the view's top edge, and items hang below it at
  // negative y. A larger offset raises the content.
  scroll_ = std::clamp(offset, 0.0f, MaxScroll());
  content_->SetLocalPosition({0, view_->LocalRect().h / 2 + scroll_, 0});
}

void StylePage::ScrollToItem(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  // Item positions are centres, so half a cell is taken off to get the top edge. With cells of
  // 218, a centre at -351 spans 242 to 460; a view 400 high at scroll 0 then moves to 60.
  const float top = -items_[static_cast<std::size_t>(index)]->LocalPosition().y - cellHeight_ / 2;
  const float bottom = top + cellHeight_;
  const float visible = view_->LocalRect().h;
  if (top < scroll_) ScrollTo(top);
  else if (bottom > scroll_ + visible) ScrollTo(bottom - visible);
}

Vec2 StylePage::CellSize() const {
  const float width = view_->LocalRect().w - margins_.left - margins_.right;
  return {width / static_cast<float>(std::max(1, columns_)), cellHeight_};
}

void StylePage::SetGrid(int columns, float cellHeight, float contentHeight, Margins margins) {
  columns_ = std::max(1, columns);
  cellHeight_ = cellHeight;
  contentHeight_ = contentHeight;
  margins_ = margins;
  PlaceItems();
}

void StylePage::PlaceItems() {
  const Vec2 cell = CellSize();
  const float left = -view_->LocalRect().w / 2 + margins_.left;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const int column = static_cast<int>(i) % columns_;
    const int row = static_cast<int>(i) / columns_;
    // In a view 708 wide with two columns of 330 x 218 and margins of 24, item 3 is in column 1,
    // row 1, and its centre lands at (165, -351).
    items_[i]->SetLocalPosition({left + cell.x * (static_cast<float>(column) + 0.5f),
                                 -margins_.top - cell.y * (static_cast<float>(row) + 0.5f), 0});
    items_[i]->SetSizeDelta({cell.x - kItemGap, cell.y - kItemGap});
  }
  // The new grid or view may allow less scrolling than before, so the old offset is clamped again.
  ScrollTo(scroll_);
}

TableButton* StylePage::AddItem(const std::string& name, const PanelStyle& style) {
  auto* item = TableButton::Create(content_, name, "", Sprite{}, style.font, {0, 0}, {100, 100});
  item->PressScale = 1.03f;
  item->GetNode().GetComponent<Image>()->color = kPlate;
  items_.push_back(&item->GetNode());
  return item;
}

void StylePage::UsePicture(const std::string& group, const std::string& name) {
  pictures_[group].push_back(name);
}

void StylePage::LoadPictures() const {
  for (const auto& [group, names] : pictures_) ResourcesHelper::LoadGroup(group, names);
}

void StylePage::ReleasePictures() const {
  for (const auto& [group, names] : pictures_) ResourcesHelper::ReleaseGroup(group, names);
}

void StylePage::MarkItem(Node* marker, int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) {
    marker->SetActive(false);
    return;
  }
  Node* item = items_[static_cast<std::size_t>(index)];
  marker->SetActive(true);
  // As a child of the item, the marker follows it through later layouts without being placed
  // again.
  marker->SetParent(item, false);
  marker->SetAnchors({0, 0}, {1, 1});
  marker->SetSizeDelta({12, 12});
  marker->SetLocalPosition({0, 0, 0});
  marker->SetAsFirstSibling();
}

}  // namespace tessaly
