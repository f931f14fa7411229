/*
 * Checks how presses, moves and releases in screen pixels become events on scene nodes. The tests
 * lay out boxes on canvases and drive the scene's PointerInput directly; a hit node's event goes
 * to a PointerTarget on it or above it, whose callbacks append to the log. Comparing the whole log
 * proves the order of events and also that no others were sent. A separate table checks the drag
 * threshold for different screen densities.
 */
#include "scene/PointerInput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "scene/Canvas.h"
#include "scene/CanvasGroup.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/PointerTarget.h"
#include "scene/Scene.h"

namespace tessaly {
namespace {

// Every row equals dpi / 35 with the fraction dropped: 320 / 35 = 9.14 gives 9, and 34.9 / 35
// gives 0.
TEST(PointerInputThresholdTest, DragThresholdFollowsTheScreenDensityInWholeNumbers) {
  const struct {
    float dpi;
    int pixels;
  } cases[] = {{96, 2}, {160, 4}, {210, 6}, {320, 9}, {420, 12}, {480, 13}, {35, 1}, {34.9f, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(PointerInput::DragThresholdFor(c.dpi), c.pixels) << c.dpi << " dpi";
  }
  // Densities the platform cannot really have count as 160 dpi.
  for (float bad : {0.0f, -96.0f, std::numeric_limits<float>::quiet_NaN(),
                    std::numeric_limits<float>::infinity()}) {
    // NaN and infinity must be replaced before the result is turned into an int, as converting
    // them is undefined in C++.
    EXPECT_EQ(PointerInput::DragThresholdFor(bad), 4) << bad;
  }
}

// A 720 × 1280 screen on the portrait reference: one canvas unit is one pixel, and canvas
// (x, y) is screen (360 + x, 640 − y).
class PointerInputTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;
  Scene scene;
  // Refers to a part of the scene, so it must be declared after it. The log comes before both
  // because the callbacks write to it.
  PointerInput& input = scene.Input();

  PointerInputTest() { scene.SetScreenSize({720, 1280}); }

  // The image gives the node something to hit, even without a sprite. With target false the box
  // can still be hit but has no handler of its own, so its events go to an ancestor.
  Node* Box(Node* parent, const std::string& name, Vec2 centre, Vec2 size, bool target = true) {
    Node* n = parent->CreateChild(name);
    n->SetSizeDelta(size);
    n->SetLocalPosition({centre.x, centre.y, 0});
    n->AddComponent<Image>();
    if (target) Listen(n, name);
    return n;
  }
  PointerTarget* Listen(Node* n, const std::string& name) {
    auto* t = n->AddComponent<PointerTarget>();
    // The name is captured by value because the callback outlives this call; the log is reached
    // through the fixture.
    t->onPointerDown = [this, name](const PointerEvent&) { log.push_back(name + " down"); };
    t->onPointerUp = [this, name](const PointerEvent&) { log.push_back(name + " up"); };
    t->onBeginDrag = [this, name](const PointerEvent&) { log.push_back(name + " begin drag"); };
    t->onDrag = [this, name](const PointerEvent& e) {
      log.push_back(name + " drag " + std::to_string(static_cast<int>(e.delta.x)));
    };
    t->onEndDrag = [this, name](const PointerEvent&) { log.push_back(name + " end drag"); };
    t->onClick = [this, name](const PointerEvent&) { log.push_back(name + " click"); };
    return t;
  }
  // Flips y on the way to the screen: canvas (100, 200) is asked for at (460, 440). A miss gives
  // "none".
  std::string HitName(Vec2 canvasPoint) {
    Node* hit = input.Raycast({360 + canvasPoint.x, 640 - canvasPoint.y});
    return hit ? hit->Name() : "none";
  }
  Vec2 Screen(float x, float y) { return {360 + x, 640 - y}; }
};

// The point (−60, 0) is inside both cards, card a covering x −83..−17 and card b −63..3, so the
// later sibling wins; at −80 just card a is left. Hidden, non-target and non-blocking boxes let
// the hit through to the column below. Past the column's edge at 150 the full-screen box on the
// lowest canvas answers.
TEST_F(PointerInputTest, TheTopmostTargetIsHit) {
  Node* table = scene.CreateCanvas("table", Canvas::kPortraitReference, 0);
  Node* panels = scene.CreateCanvas("panels", Canvas::kPortraitReference, 10);
  Node* lowerFirst = scene.CreateCanvas("notices", Canvas::kPortraitReference, 20);
  lowerFirst->GetComponent<Canvas>()->SetSortOrder(-5);  // now below the table

  Box(table, "column", {0, 0}, {300, 300});
  Box(table, "card a", {-50, 0}, {66, 95});
  Box(table, "card b", {-30, 0}, {66, 95});  // later sibling, drawn on top of a
  Node* cardC = Box(table, "card c", {100, 0}, {66, 95});
  Box(cardC, "c face", {0, 0}, {40, 40});  // children draw above their parent
  Box(table, "hidden", {0, -100}, {60, 60})->SetActive(false);
  Box(table, "ghost", {0, 100}, {60, 60})->GetComponent<Image>()->raycastTarget = false;
  Box(panels, "dialog", {0, -130}, {100, 40});
  Box(lowerFirst, "under", {0, 0}, {720, 1280});
  Node* faded = Box(panels, "faded", {130, 130}, {40, 40});
  faded->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  Node* list = Box(table, "list", {-250, -250}, {100, 100});
  // Clipping limits hits as well as drawing. The list covers y −300..−200, so the row at
  // −190..−150 lies outside and a touch at −170 passes to the canvas below.
  list->SetClipChildren(true);
  Box(list, "inside row", {0, 0}, {100, 40});
  Box(list, "clipped row", {0, 80}, {100, 40});

  const struct {
    Vec2 point;
    const char* expected;
  } cases[] = {
      {{-60, 0}, "card b"},          {{-80, 0}, "card a"},       {{100, 0}, "c face"},
      {{125, 0}, "card c"},          {{0, -100}, "column"},      {{0, 100}, "column"},
      {{0, -130}, "dialog"},         {{130, 130}, "column"},     {{0, 200}, "under"},
      {{-250, -250}, "inside row"},  {{-250, -170}, "under"},    {{-250, -210}, "list"},
  };
  for (const auto& c : cases) EXPECT_EQ(HitName(c.point), c.expected) << c.point.x << "," << c.point.y;
}

TEST_F(PointerInputTest, AFullScreenBlockerSwallowsTouches) {
  Node* table = scene.CreateCanvas("table", Canvas::kPortraitReference, 0);
  Node* mask = scene.CreateCanvas("mask", Canvas::kPortraitReference, 5);
  Box(table, "card", {0, 0}, {66, 95});
  Node* blocker = mask->CreateChild("maskForDealCard");
  blocker->SetAnchors({0, 0}, {1, 1});
  blocker->SetSizeDelta({0, 0});
  // Fully transparent, yet it still takes the hit. Having no handler, it passes the event up its
  // own parents and not down to the card behind it, so the touch is lost.
  blocker->AddComponent<Image>()->color = Rgba{0, 0, 0, 0};
  input.PointerDown(Screen(0, 0));
  input.PointerUp(Screen(0, 0));
  EXPECT_TRUE(log.empty());
  blocker->SetActive(false);
  input.PointerDown(Screen(0, 0));
  input.PointerUp(Screen(0, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"card down", "card up", "card click"}));
}

TEST_F(PointerInputTest, PressDragAndRelease) {
  // Set by hand so that the distances below do not depend on a screen density.
  input.dragTH = 12;
  Node* table = scene.CreateCanvas("table", Canvas::kPortraitReference, 0);
  Box(table, "card", {0, 0}, {66, 95});
  input.PointerDown(Screen(0, 0));
  input.PointerMove(Screen(11, 0));  // under the threshold
  EXPECT_EQ(log, (std::vector<std::string>{"card down"}));
  input.PointerMove(Screen(12, 0));
  input.PointerMove(Screen(20, 0));
  input.PointerUp(Screen(20, 0));
  // Reaching the threshold exactly is enough. The move that starts the drag also delivers a drag
  // event, whose delta counts from the previous move, 12 − 11 = 1, and not from the press. The
  // release comes before the end of the drag, and no click follows.
  EXPECT_EQ(log, (std::vector<std::string>{"card down", "card begin drag", "card drag 1",
                                           "card drag 8", "card up", "card end drag"}));
  EXPECT_TRUE(input.ReleasedThisFrame());
}

TEST_F(PointerInputTest, ClickNeedsTheReleaseOverTheSameTargetAndNoDrag) {
  input.dragTH = 12;
  Node* table = scene.CreateCanvas("table", Canvas::kPortraitReference, 0);
  Box(table, "left", {-100, 0}, {66, 95});
  Box(table, "right", {100, 0}, {66, 95});
  input.PointerDown(Screen(-100, 0));
  // The distance is √(5² + 5²), about 7.1, so it stays under 12 and still counts as a click.
  input.PointerMove(Screen(-95, 5));  // small wobble
  input.PointerUp(Screen(-95, 5));
  input.PointerDown(Screen(-100, 0));
  input.PointerUp(Screen(100, 0));  // released elsewhere, but jumped beyond the threshold
  // No move came before the second release, so the release itself starts the drag and reports the
  // whole 200 pixels. The target pressed first gets all the events and "right" gets none.
  EXPECT_EQ(log, (std::vector<std::string>{"left down", "left up", "left click", "left down",
                                           "left begin drag", "left drag 200", "left up",
                                           "left end drag"}));
}

TEST_F(PointerInputTest, EventsBubbleToTheNearestEnabledHandler) {
  Node* table = scene.CreateCanvas("table", Canvas::kPortraitReference, 0);
  Node* card = Box(table, "card", {0, 0}, {66, 95});
  Node* face = Box(card, "face", {0, 0}, {60, 90}, false);  // no handler of its own
  input.PointerDown(Screen(0, 0));
  input.PointerUp(Screen(0, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"card down", "card up", "card click"}));

  log.clear();
  PointerTarget* own = Listen(face, "face");
  own->onClick = nullptr;  // the face only presses; clicks still go to the card
  input.PointerDown(Screen(0, 0));
  input.PointerUp(Screen(0, 0));
  // The handler for a click is looked up apart from the one for the press, so the two can end up
  // on different nodes.
  EXPECT_EQ(log, (std::vector<std::string>{"face down", "face up", "card click"}));

  log.clear();
  own->SetEnabled(false);
  input.PointerDown(Screen(0, 0));
  input.PointerUp(Screen(0, 0));
  // A disabled handler is passed over and the press goes up to the card as before.
  EXPECT_EQ(log, (std::vector<std::string>{"card down", "card up", "card click"}));
}

TEST_F(PointerInputTest, LosingFocusEndsAPressWithoutAClick) {
  Node* table = scene.CreateCanvas("table", Canvas::kPortraitReference, 0);
  Box(table, "card", {0, 0}, {66, 95});
  input.PointerDown(Screen(0, 0));
  PlatformEvent pause;
  pause.type = PlatformEvent::Type::Paused;
  // The card still gets its release, so it is not left pressed, but no click. The press is over
  // from here on, which is why the later release finds nothing to end.
  scene.HandleEvent(pause);
  input.PointerUp(Screen(0, 0));  // the stray release changes nothing
  EXPECT_EQ(log, (std::vector<std::string>{"card down", "card up"}));
  EXPECT_FALSE(input.IsPressed());
}

TEST_F(PointerInputTest, ADestroyedTargetGetsNoMoreEvents) {
  Node* table = scene.CreateCanvas("table", Canvas::kPortraitReference, 0);
  Node* card = Box(table, "card", {0, 0}, {66, 95});
  input.PointerDown(Screen(0, 0));
  card->Destroy();
  // Frees the node while the press is still held; the moves after it must not reach the old
  // target.
  scene.Step(0.1);
  input.PointerMove(Screen(40, 0));
  input.PointerUp(Screen(40, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"card down"}));
}

TEST_F(PointerInputTest, RotatedAndScaledTargetsAreHitInTheirOwnShape) {
  Node* table = scene.CreateCanvas("table", Canvas::kPortraitReference, 0);
  Node* card = Box(table, "card", {0, 0}, {20, 200});
  card->SetRotation(90);  // now 200 wide, 20 high
  EXPECT_EQ(HitName({90, 0}), "card");
  // Inside the upright 20 × 200 shape but outside the turned one, so a test against the unrotated
  // rectangle would fail here.
  EXPECT_EQ(HitName({0, 50}), "none");
  card->SetLocalScale({0.5f, 0.5f, 1});
  EXPECT_EQ(HitName({90, 0}), "none");
  // Half size reaches 50 from the centre instead of 100, so 45 hits where 90 no longer does.
  EXPECT_EQ(HitName({45, 0}), "card");
}

}  // namespace
}  // namespace tessaly
