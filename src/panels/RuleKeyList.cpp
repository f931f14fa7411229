/*
 * Builds a keyboard help list from a fixed table and sets it out for a given width. Build creates
 * the nodes and texts once, leaving the key and description widths at zero because they depend on
 * the page; Layout then finds the same nodes by name and gives them their sizes and places, so it
 * can run again when the width changes. The two share the node names and the row constants, so a
 * change in one needs the matching change in the other.
 */
#include "panels/RuleKeyList.h"

#include <string>

#include "game/table/TablePopup.h"
#include "panels/PageParts.h"
#include "panels/PanelStyle.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Text.h"

namespace tessaly::RuleKeyList {

namespace {

struct KeyRow {
  const char* key;
  const char* keyText;
  const char* desc;
  const char* descText;
};

// The same keys as docs/keys.md, table first, then the panels.
constexpr KeyRow kRows[] = {
    {"Rules.KeyColumn", "← →", "Rules.KeyColumnDesc", "Choose a column"},
    {"Rules.KeyCards", "↑ ↓", "Rules.KeyCardsDesc", "More or fewer cards"},
    {"Rules.KeyPick", "Enter, Space", "Rules.KeyPickDesc", "Pick up and drop"},
    {"Rules.KeyBack", "Esc", "Rules.KeyBackDesc", "Put back, or go back"},
    {"Rules.KeyDeal", "D", "Rules.KeyDealDesc", "Deal a row"},
    {"Rules.KeyUndo", "Z, Backspace", "Rules.KeyUndoDesc", "Undo"},
    {"Rules.KeyHint", "H", "Rules.KeyHintDesc", "Hint"},
    {"Rules.KeyNewGame", "N", "Rules.KeyNewGameDesc", "New game"},
    {"Rules.KeyFullScreen", "F11", "Rules.KeyFullScreenDesc", "Full screen"},
    {"Rules.KeyButtons", "Tab", "Rules.KeyButtonsDesc", "Buttons in menus"},
};
// Counted from the table, so Build, Layout and ListHeight all follow when a row is added or
// removed.
constexpr int kRowCount = static_cast<int>(sizeof kRows / sizeof kRows[0]);
constexpr float kRowHeight = 38;
constexpr float kHeadingHeight = 44;
constexpr float kCapHeight = 32;
constexpr float kGap = 18;
constexpr Rgba kCapColor{0.86f, 0.90f, 0.96f, 1};

// The heading plus the rows: 44 + 10 * 38 = 424 units.
float ListHeight() { return kHeadingHeight + kRowCount * kRowHeight; }

}  // namespace

Node* Build(Node* parent, const PanelStyle& style) {
  Node* list = parent->CreateChild("Keys");
  list->SetSizeDelta({540, ListHeight()});
  Text* heading = PageParts::Label(list, "Heading", PageParts::Ui("Rules.Keyboard", "Keyboard"), {0, 0},
                                   {540, kHeadingHeight - 8}, 32, style.titleFont, PageParts::kBarColor);
  heading->bold = true;
  for (int i = 0; i < kRowCount; ++i) {
    const KeyRow& row = kRows[i];
    Node* line = list->CreateChild("Row" + std::to_string(i));
    Node* cap = line->CreateChild("Cap");
    auto* plate = cap->AddComponent<Image>();
    plate->color = kCapColor;
    plate->raycastTarget = false;
    PageParts::Label(cap, "Key", PageParts::Ui(row.key, row.keyText), {0, 0}, {0, kCapHeight - 4}, 24,
                     style.titleFont, PageParts::kValueColor);
    Text* desc = PageParts::Label(line, "Desc", PageParts::Ui(row.desc, row.descText), {0, 0},
                                  {0, kRowHeight - 4}, 28, style.font, TablePopup::TextColor);
    desc->hAlign = Text::HAlign::Left;
  }
  list->SetActive(false);
  return list;
}

void Layout(Node* list, float width) {
  const float height = ListHeight();
  list->SetSizeDelta({width, height});
  // At width 540 the cap takes 194.4 and the description 540 - 194.4 - 18 = 327.6, so cap, gap and
  // description together fill the line exactly.
  const float capWidth = width * 0.36f;
  const float descWidth = width - capWidth - kGap;
  // Key caps first, their meanings after them (a mirrored panel reads from the right).
  const float capX = -(width - capWidth) / 2;
  const float descX = (width - descWidth) / 2;
  // Positions count from the list's centre. The heading's centre lies at 212 - 22 = 190, the first
  // row's at 190 - 41 = 149 and the tenth's at -193, so that row's lower edge meets the list's at
  // -212.
  float y = height / 2 - kHeadingHeight / 2;
  if (Node* heading = list->Find("Heading")) {
    heading->SetSizeDelta({width, kHeadingHeight - 8});
    heading->SetLocalPosition({0, y, 0});
  }
  y -= kHeadingHeight / 2 + kRowHeight / 2;
  for (int i = 0; i < kRowCount; ++i, y -= kRowHeight) {
    Node* line = list->Find("Row" + std::to_string(i));
    if (!line) continue;
    line->SetLocalPosition({0, y, 0});
    Node* cap = line->Find("Cap");
    cap->SetSizeDelta({capWidth, kCapHeight});
    cap->SetLocalPosition({capX, 0, 0});
    cap->Find("Key")->SetSizeDelta({capWidth - 12, kCapHeight - 4});
    Node* desc = line->Find("Desc");
    desc->SetSizeDelta({descWidth, kRowHeight - 4});
    desc->SetLocalPosition({descX, 0, 0});
  }
}

}  // namespace tessaly::RuleKeyList
