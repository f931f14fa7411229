/*
 * Checks the popup queue through what it puts on screen. Requests are queued by path or as an
 * action, and stepping the scene lets the queue start at most one of them a frame. The registered
 * templates build bare nodes and record them in a shared list, whose length tells how many popups
 * have started. The next request waits until the current popup is reported gone, or is found
 * hidden or destroyed.
 */
#include "panels/PanelPopupHelper.h"

#include <string>
#include <vector>

#include "PanelsFixture.h"

namespace tessaly::test {
namespace {

class PanelPopupHelperTest : public PanelsFixture {
 protected:
  PanelPopupHelperTest() {
    for (const char* path : {PopupPanelDetail::RateUsPanel, PopupPanelDetail::WinPanel,
                             PopupPanelDetail::RulePanel, PopupPanelDetail::TaskCompletePanel}) {
      // The path doubles as the node's name, so a test can tell which popup was made.
      layer->RegisterTemplate(path, [this, path](Node* parent) {
        Node* node = parent->CreateChild(path);
        made.push_back(node);
        return node;
      });
    }
  }
  // The popups created so far that are still on screen.
  int OnScreen() {
    int count = 0;
    for (Node* node : made) count += node && node->ActiveInHierarchy() ? 1 : 0;
    return count;
  }
  // Holds plain pointers in order of creation; an entry whose node is destroyed must be nulled
  // before OnScreen() walks the list.
  std::vector<Node*> made;
};

TEST_F(PanelPopupHelperTest, TwoPopupsQueuedInOneFrameNeverShowTogether) {
  Popups().AddPopupPanel(PopupPanelDetail::RateUsPanel);
  Popups().AddPopupPanel(PopupPanelDetail::WinPanel);
  EXPECT_EQ(Popups().QueuedCount(), 2);
  Frames(1);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->Name(), PopupPanelDetail::RateUsPanel);
  Frames(30);
  EXPECT_EQ(made.size(), 1u) << "the win panel waits for the rate-us panel";

  // The rate-us panel's exit has finished.
  Popups().PopupGone();
  // The report alone frees the queue; destroying the node as well clears the screen as a finished
  // exit would.
  made[0]->Destroy();
  made[0] = nullptr;
  Frames(1);
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[1]->Name(), PopupPanelDetail::WinPanel);
  EXPECT_TRUE(Popups().IsPopupPanel);
  EXPECT_EQ(Popups().QueuedCount(), 0);
}

TEST_F(PanelPopupHelperTest, APopupThatGoesAwayWithoutReportingDoesNotStallTheQueue) {
  Popups().AddPopupPanel(PopupPanelDetail::RulePanel);
  Popups().AddPopupPanel(PopupPanelDetail::WinPanel);
  Frames(1);
  made[0]->SetActive(false);  // hidden, never a word to the queue
  Frames(1);
  EXPECT_EQ(made.size(), 2u);
  EXPECT_EQ(OnScreen(), 1);

  Popups().AddPopupPanel(PopupPanelDetail::RateUsPanel);
  made[1]->Destroy();  // destroyed, never a word either
  Frames(2);
  EXPECT_EQ(made.size(), 3u);
}

TEST_F(PanelPopupHelperTest, EachPathHasItsParent) {
  struct Case {
    const char* path;
    Node* parent;
  };
  const Case cases[] = {
      {PopupPanelDetail::WinPanel, layer->UiParent()},
      {PopupPanelDetail::TaskCompletePanel, layer->TopCanvas()},
      {PopupPanelDetail::RulePanel, layer->TopLevel()},
      {PopupPanelDetail::RateUsPanel, layer->TopLevel()},
  };
  for (const Case& c : cases) {
    made.clear();
    Popups().AddPopupPanel(c.path);
    Frames(1);
    ASSERT_EQ(made.size(), 1u) << c.path;
    EXPECT_EQ(made[0]->Parent(), c.parent) << c.path;
    // The node is still on screen here, but the report is enough for the next path to start.
    Popups().PopupGone();
  }
  EXPECT_EQ(Popups().ParentFor("Prefabs/Unknown"), nullptr);
}

TEST_F(PanelPopupHelperTest, AnActionThatLeavesNothingOnScreenLetsTheNextOneStart) {
  int ran = 0;
  // The action counts its run and returns null, meaning that it has no popup for the queue to wait
  // on.
  Popups().AddPopupPanelAction([&ran]() -> Node* { return ++ran, nullptr; });
  Popups().AddPopupPanel(PopupPanelDetail::RulePanel);
  Frames(1);
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(made.empty()) << "one start a frame";
  Frames(1);
  EXPECT_EQ(made.size(), 1u);
}

}  // namespace
}  // namespace tessaly::test
