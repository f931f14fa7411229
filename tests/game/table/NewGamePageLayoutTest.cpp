#include "game/table/NewGamePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TableHarness.h"
#include "game/table/ColumnLayout.h"
#include "game/table/PokerCard.h"
#include "game/table/TableButton.h"
#include "records/APPGlobalSetting.h"
#include "scene/Canvas.h"
#include "scene/Node.h"

namespace tessaly {
namespace {

using test::DealWith;
using test::TableHarness;

struct Box {
  float left, bottom, right, top;
  bool Overlaps(const Box& o) const {
    return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
  }
  bool Inside(const Box& o) const {
    return left >= o.left && right <= o.right && bottom >= o.bottom && top <= o.top;
  }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "[" << b.left << ", " << b.bottom << " .. " << b.right << ", " << b.top << "]";
}

// Where a node's rectangle is drawn, in canvas units.
Box Drawn(const Node& node) {
  RectF r = node.LocalRect();
  Box box{1e9f, 1e9f, -1e9f, -1e9f};
  for (Vec2 corner :
       {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}}) {
    Vec2 at = node.LocalToWorld(corner);
    box = {std::min(box.left, at.x), std::min(box.bottom, at.y), std::max(box.right, at.x),
           std::max(box.top, at.y)};
  }
  return box;
}

Box Screen(const NewGamePage& page) {
  Vec2 size = page.GetNode().GetComponent<Canvas>()->CanvasSize();
  return {-size.x / 2, -size.y / 2, size.x / 2, size.y / 2};
}

Node& Find(const NewGamePage& page, const std::string& path) {
  Node* node = page.GetNode().Find(path);
  EXPECT_NE(node, nullptr) << path;
  return *node;
}

struct ScreenCase {
  SizeI screen;
  const char* name;
};

const ScreenCase kScreens[] = {
    {{450, 800}, "phone portrait"},  {{450, 1000}, "long portrait"},
    {{600, 800}, "tablet portrait"}, {{800, 450}, "phone landscape"},
    {{1000, 450}, "long landscape"}, {{600, 450}, "tablet landscape"},
    {{700, 640}, "near-square"},     {{300, 300}, "tiny square"},
    {{3000, 2000}, "huge"},
};

// A card where it is drawn, in play-area units.
Box CardBox(const NewGamePage& page, int id) {
  const PokerCard* card = page.CardView(id);
  Vec3 at = card->CurrentPosition();
  float w = card->DrawnWidth() / 2, h = card->DrawnHeight() / 2;
  return {at.x - w, at.y - h, at.x + w, at.y + h};
}

// A plate of the play area, in play-area units.
Box PlateBox(const NewGamePage& page, const std::string& name) {
  const Node& plate = Find(page, "MiddleUI/" + name);
  Vec3 at = plate.LocalPosition();
  Vec2 size = plate.SizeDelta();
  return {at.x - size.x / 2, at.y - size.y / 2, at.x + size.x / 2, at.y + size.y / 2};
}

TEST(NewGamePageLayoutTest, CardsFitTheirColumnsAndPilesAtEveryWindowShape) {
  const ScreenCase shapes[] = {
      {{450, 800}, "phone portrait"},   {{900, 1000}, "near-square portrait"},
      {{1000, 1000}, "square"},         {{1200, 1300}, "large near-square portrait"},
      {{1536, 2048}, "pad portrait"},   {{800, 450}, "landscape"},
      {{2560, 1000}, "wide landscape"}, {{160, 240}, "tiny"},
      {{3000, 3200}, "huge"},
  };
  for (const ScreenCase& c : shapes) {
    SCOPED_TRACE(c.name);
    TableHarness table(c.screen);
    table.PlayDeal(DealWith({}));
    const NewGamePage& page = table.Page();
    const SpiderTable& t = page.Table();
    for (int column = 0; column + 1 < SpiderTable::ColumnCount; ++column) {
      Box left = CardBox(page, t.ExposedCard(column));
      Box right = CardBox(page, t.ExposedCard(column + 1));
      EXPECT_FALSE(left.Overlaps(right))
          << "columns " << column << " and " << column + 1 << ": " << left << " " << right;
    }
    // The stock with its five piles and the collection with seven stay clear of the columns.
    Box stock = CardBox(page, t.washedCardsList.front());
    stock = {std::min(stock.left, CardBox(page, t.washedCardsList.back()).left), stock.bottom,
             std::max(stock.right, CardBox(page, t.washedCardsList.back()).right), stock.top};
    Box collection = PlateBox(page, "cardCollectionbgground");
    if (page.Portrait()) {
      collection.right += 7 * 20;
    } else {
      collection.bottom -= 7 * 20;
    }
    for (int column = 0; column < SpiderTable::ColumnCount; ++column) {
      Box top = CardBox(page, t.Column(column).front());
      EXPECT_FALSE(top.Overlaps(stock)) << "column " << column << " " << top << " stock " << stock;
      EXPECT_FALSE(top.Overlaps(collection))
          << "column " << column << " " << top << " collection " << collection;
    }
  }
}

TEST(NewGamePageLayoutTest, TheLowestCardOfAPortraitColumnStaysAboveTheBottomRow) {
  const ScreenCase shapes[] = {{{450, 800}, "phone"},
                               {{450, 1000}, "long"},
                               {{600, 800}, "tablet"},
                               {{900, 1000}, "near-square"},
                               {{1536, 2048}, "pad"}};
  for (const ScreenCase& c : shapes) {
    SCOPED_TRACE(c.name);
    TableHarness table(c.screen);
    table.PlayDeal(DealWith({}));
    const NewGamePage& page = table.Page();
    const Node& area = *page.PlayArea();
    // The floor is the lowest slot an exposed card may take; its card's lower edge, in
    // canvas units, must clear every button and the game-kind label of the bottom row.
    const float halfCard = page.CardView(page.Table().ExposedCard(0))->DrawnHeight() / 2;
    const float lowestEdge = area.LocalToWorld({0, page.Layout().Floor() - halfCard}).y;
    for (const char* name : {"home", "newgame", "hint", "undo"}) {
      Box button = Drawn(page.Button(name)->GetNode());
      EXPECT_GE(lowestEdge, button.top) << name << " " << button;
    }
    Box label = Drawn(Find(page, "BottomUI/gameInfo"));
    EXPECT_GE(lowestEdge, label.top) << "game kind " << label;
  }
}

TEST(NewGamePageLayoutTest, CountersAndButtonsStayClearOfEveryPileAtEveryScreenShape) {
  for (const ScreenCase& c : kScreens) {
    SCOPED_TRACE(c.name);
    TableHarness table(c.screen);
    table.PlayDeal(DealWith({"9S", "8S", "7S", "6S", "5S", "4S", "3S", "2S", "AS", "10S"}));
    const NewGamePage& page = table.Page();
    const bool landscape = !page.Portrait();
    Box screen = Screen(page);
    // What the piles can cover: every column down to the bottom edge; the stock with its five
    // rows; the collection with seven piles (the eighth ends the game).
    Box columns = Drawn(Find(page, "MiddleUI/dealcardbgground0"));
    columns.right = Drawn(Find(page, "MiddleUI/dealcardbgground9")).right;
    columns.bottom = screen.bottom;
    Box stock = Drawn(Find(page, "MiddleUI/btnResetBackCards"));
    Box collection = Drawn(Find(page, "MiddleUI/cardCollectionbgground"));
    const float rows = 80, piles = 120;
    if (landscape) {
      stock.bottom -= rows;
      collection.bottom -= piles;
    } else {
      stock.right += rows;
      collection.right += piles;
    }
    std::vector<std::pair<std::string, Box>> bars{{"counters", Drawn(Find(page, "TopUI/Strip"))}};
    for (const char* name : {"undo", "hint", "newgame", "home", "table.settings", "table.style"}) {
      bars.emplace_back(name, Drawn(page.Button(name)->GetNode()));
    }
    for (const auto& [name, box] : bars) {
      EXPECT_TRUE(box.Inside(screen)) << name << " " << box << " screen " << screen;
      // In portrait the longest columns reach into the button row, which stays on top.
      if (landscape || name == "counters") {
        EXPECT_FALSE(box.Overlaps(columns)) << name << " " << box << " columns " << columns;
      }
      EXPECT_FALSE(box.Overlaps(stock)) << name << " " << box << " stock " << stock;
      EXPECT_FALSE(box.Overlaps(collection)) << name << " " << box << " collection " << collection;
    }
  }
}

TEST(NewGamePageLayoutTest, TopBarButtonsCountersAndMarkNeverOverlapForEitherHand) {
  for (const bool leftHand : {false, true}) {
    for (const ScreenCase& c : kScreens) {
      SCOPED_TRACE(std::string(c.name) + (leftHand ? " left" : " right"));
      APPGlobalSetting::ResetInstance();
      APPGlobalSetting::Instance().PlayerLeftHand = leftHand;
      APPGlobalSetting::Instance().ShowWinnable = true;
      TableHarness table(c.screen);
      table.PlayDeal(DealWith({}));
      const NewGamePage& page = table.Page();
      ASSERT_TRUE(page.WinnableMarkShown()) << "the counters make room for the mark";
      Box screen = Screen(page);
      // Every button of both bars and the mark, and the caption and value of each counter
      // (which share their row in landscape), each with its box.
      struct Part {
        std::string name, group;
        Box box;
      };
      std::vector<Part> parts;
      for (const char* name : {"undo", "hint", "newgame", "home", "table.settings", "table.style"}) {
        parts.push_back({name, name, Drawn(page.Button(name)->GetNode())});
      }
      parts.push_back({"mark", "mark", Drawn(Find(page, "TopUI/WinnableMark"))});
      for (const char* cell : {"ScoreCell", "MovesCell", "TimeCell"}) {
        const Node& node = Find(page, std::string("TopUI/") + cell);
        for (int i = 0; i < node.ChildCount(); ++i) {
          parts.push_back({std::string(cell) + "/" + node.Child(i)->Name(), cell, Drawn(*node.Child(i))});
        }
      }
      for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(parts[i].box.Inside(screen)) << parts[i].name << " " << parts[i].box;
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
          if (parts[i].group == parts[j].group) continue;
          EXPECT_FALSE(parts[i].box.Overlaps(parts[j].box))
              << parts[i].name << " " << parts[i].box << " " << parts[j].name << " " << parts[j].box;
        }
      }
    }
  }
  APPGlobalSetting::ResetInstance();
}

// Shows the game-over panel of a table with nothing to move and waits for its pop-in.
Node* LoseTheGame(TableHarness& table) {
  table.PlayDeal(DealWith({}));  // kings only: lost once the stock is out
  for (int row = 0; row < 5; ++row) {
    table.Command("tap stock");
    table.Seconds(0.6f);
  }
  EXPECT_TRUE(table.Page().GameOverPanelShown());
  table.Seconds(0.5f);
  return table.Page().GetScene().FindNode("TableOverlay/GameOverPanel");
}

// The screen in the units of the canvas the node is drawn on.
Box CanvasScreen(const Node& node) {
  Vec2 size = node.GetCanvas()->CanvasSize();
  return {-size.x / 2, -size.y / 2, size.x / 2, size.y / 2};
}

TEST(NewGamePageLayoutTest, GameOverPanelFitsEveryScreenShapeAndItsButtonsWork) {
  for (const ScreenCase& c : kScreens) {
    SCOPED_TRACE(c.name);
    TableHarness table(c.screen);
    Node* panel = LoseTheGame(table);
    ASSERT_NE(panel, nullptr);
    Box screen = CanvasScreen(*panel);
    for (const char* part : {"Box", "Box/Header"}) {
      Box box = Drawn(*panel->Find(part));
      EXPECT_TRUE(box.Inside(screen)) << part << " " << box << " screen " << screen;
    }
    table.Command("tap gameover.continue");
    EXPECT_FALSE(table.Page().GameOverPanelShown());
  }
}

// The game-over panel (600 units wide) is drawn as large as the other panels: on a screen
// nearer to square than the reference only the panels' area of it (1060 units long) has to
// fit, so the panel is larger there than the table's own scale would make it. 9:16, 16:9 and
// longer keep the table's scale; a low screen fits the panel's height (810 units with its
// ribbon, a margin of 24 around).
TEST(NewGamePageLayoutTest, GameOverPanelIsAsLargeAsThePanelsAtEveryShape) {
  const struct {
    SizeI screen;
    float pixels;  // the box's drawn width
  } cases[] = {
      {{640, 700}, 600 * 700 / 1060.0f},
      {{800, 800}, 600 * 800 / 1060.0f},
      {{1000, 1000}, 600 * 1000 / 1060.0f},
      {{700, 640}, 600 * 700 / 1060.0f},
      {{1000, 900}, 600 * 1000 / 1060.0f},
      {{720, 1280}, 600},
      {{450, 800}, 600 * 450 / 720.0f},
      {{1080, 2340}, 600 * 1080 / 720.0f},
      {{1280, 720}, 600 * (720 - 48) / 810.0f},
      {{400, 300}, 400 / 1060.0f * 600 * (300 * 1060 / 400.0f - 48) / 810},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
    TableHarness table(c.screen);
    Node* panel = LoseTheGame(table);
    ASSERT_NE(panel, nullptr);
    Box box = Drawn(*panel->Find("Box"));
    EXPECT_NEAR((box.right - box.left) * panel->GetCanvas()->ScaleFactor(), c.pixels, 0.5f);
  }
}

}  // namespace
}  // namespace tessaly
