/*
 * Checks the node tree: how transforms and anchored rectangles combine down the hierarchy, how
 * nodes are found and ordered, and when component hooks and destruction run. Each test builds its
 * own Scene, which owns the nodes, so the raw pointers used here are good until the step that
 * carries out a Destroy. The geometry tests run tables of placements, and the lifecycle tests
 * compare a log written by a recording component with the exact order expected.
 */
#include "scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/Canvas.h"
#include "scene/Scene.h"

namespace tessaly {
namespace {

// Compares the drawn transform rather than position, rotation and scale, which have to change when
// the parent does. The translation gets a looser tolerance because its values run into the
// hundreds and carry more float rounding. The text names the failing table row.
void ExpectSameMatrix(const Affine2& a, const Affine2& b, const std::string& what) {
  EXPECT_NEAR(a.a, b.a, 1e-4) << what;
  EXPECT_NEAR(a.b, b.b, 1e-4) << what;
  EXPECT_NEAR(a.c, b.c, 1e-4) << what;
  EXPECT_NEAR(a.d, b.d, 1e-4) << what;
  EXPECT_NEAR(a.tx, b.tx, 1e-3) << what;
  EXPECT_NEAR(a.ty, b.ty, 1e-3) << what;
}

struct Placement {
  Vec3 position;
  float rotation;
  Vec3 scale;
};

struct ReparentCase {
  const char* name;
  Placement from;   // old parent
  Placement to;     // new parent
  Placement child;  // child, local to the old parent
};

// Takes the child's world matrix before the move and expects the same one after it. In "scaled to
// unscaled" the child at (10, 20) is drawn at (20, 40), so under the new parent at (5, 5) its
// local position becomes (15, 35) and its local scale 2. Rotation is combined with uniform scales
// alone: a turn between non-uniform scales can cause shear, which a position, one angle and a
// scale cannot express.
TEST(NodeTest, ReparentingKeepsWhereTheNodeIsDrawn) {
  const ReparentCase cases[] = {
      {"translated parents", {{100, 50, 0}, 0, {1, 1, 1}}, {{-30, 200, 0}, 0, {1, 1, 1}},
       {{10, 20, 0}, 0, {1, 1, 1}}},
      {"scaled to unscaled", {{0, 0, 0}, 0, {2, 2, 1}}, {{5, 5, 0}, 0, {1, 1, 1}},
       {{10, 20, 0}, 0, {1, 1, 1}}},
      {"rotated new parent", {{0, 0, 0}, 0, {1, 1, 1}}, {{40, -10, 0}, 90, {1, 1, 1}},
       {{10, 20, 0}, 15, {1, 1, 1}}},
      {"rotated and scaled both", {{20, 30, 0}, 30, {1.5f, 1.5f, 1}}, {{-60, 0, 0}, -45, {0.5f, 0.5f, 1}},
       {{10, -20, 0}, 10, {1, 1, 1}}},
      {"non-uniform parent scale", {{0, 0, 0}, 0, {2, 1, 1}}, {{0, 0, 0}, 0, {1, 3, 1}},
       {{7, 9, 0}, 0, {1, 1, 1}}},
  };
  for (const ReparentCase& c : cases) {
    Scene scene;
    Node* oldParent = scene.CreateRoot("old");
    Node* newParent = scene.CreateRoot("new");
    for (auto [node, p] : {std::pair{oldParent, c.from}, std::pair{newParent, c.to}}) {
      node->SetLocalPosition(p.position);
      node->SetRotation(p.rotation);
      node->SetLocalScale(p.scale);
    }
    Node* child = oldParent->CreateChild("card");
    child->SetLocalPosition(c.child.position);
    child->SetRotation(c.child.rotation);
    child->SetLocalScale(c.child.scale);
    Affine2 before = child->WorldMatrix();
    child->SetParent(newParent, true);
    EXPECT_EQ(child->Parent(), newParent) << c.name;
    ExpectSameMatrix(child->WorldMatrix(), before, c.name);
  }
}

TEST(NodeTest, ReparentingWithoutKeepingTheWorldPositionKeepsTheLocalValues) {
  Scene scene;
  Node* a = scene.CreateRoot("a");
  Node* b = scene.CreateRoot("b");
  b->SetLocalPosition({100, 100, 0});
  Node* child = a->CreateChild("child");
  child->SetLocalPosition({5, 6, 7});
  child->SetParent(b, false);
  EXPECT_EQ(child->LocalPosition(), (Vec3{5, 6, 7}));
  // The local x of 5 now counts from the new parent at 100.
  EXPECT_FLOAT_EQ(child->WorldPosition().x, 105);
  Node* sibling = b->CreateChild("sibling");
  child->SetParent(b, true);  // same parent: the draw order stays
  // The child was added first, so it stays at index 0. Removing and appending it again would put
  // it at index 1.
  EXPECT_EQ(b->Child(1), sibling);
  child->SetParent(nullptr, true);
  // With no parent, local and world agree, so the kept world x of 105 becomes the local one. The
  // node joins the end of the root list.
  EXPECT_FLOAT_EQ(child->LocalPosition().x, 105);
  EXPECT_EQ(scene.Roots().back().get(), child);
}

// Accepting the move would close a loop, with each node the other's parent and neither reachable
// from the roots. The call leaves both links as they were.
TEST(NodeTest, ReparentingUnderItsOwnSubtreeIsRefused) {
  Scene scene;
  Node* a = scene.CreateRoot("a");
  Node* b = a->CreateChild("b");
  a->SetParent(b);
  EXPECT_EQ(b->Parent(), a);
  EXPECT_EQ(a->Parent(), nullptr);
}

struct RectCase {
  const char* name;
  // In initialiser order: lower anchor, upper anchor, pivot, size delta, and the pivot's offset
  // from its anchor point.
  RectLayout layout;
  Vec2 expectedSize;
  Vec2 expectedPosition;  // pivot, local to the parent's pivot
};

// The size is the anchor span times the parent's size plus the size delta: stretched with margins,
// 400 − 20 = 380 by 200 − 20 = 180. The position is the anchor point plus the offset: for the
// top-left corner, (−200, 100) + (10, −10) = (−190, 90).
TEST(NodeTest, RectanglesFollowAnchorsPivotAndSize) {
  // Parent 400 × 200 with its pivot in the middle: its rectangle spans x −200..200, y −100..100.
  const RectCase cases[] = {
      {"centred box", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {66, 95}, {10, 20}}, {66, 95}, {10, 20}},
      {"stretched with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}}, {380, 180}, {0, 0}},
      {"top-left corner", {{0, 1}, {0, 1}, {0, 1}, {50, 50}, {10, -10}}, {50, 50}, {-190, 90}},
      {"bottom bar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 50}, {0, 0}}, {400, 50}, {0, -100}},
      {"right edge, pivot right", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {30, 30}, {-5, 0}}, {30, 30}, {195, 0}},
  };
  for (const RectCase& c : cases) {
    Scene scene;
    Node* parent = scene.CreateRoot("parent");
    parent->SetSizeDelta({400, 200});
    Node* child = parent->CreateChild("child");
    child->Layout() = c.layout;
    EXPECT_NEAR(child->RectSize().x, c.expectedSize.x, 1e-4) << c.name;
    EXPECT_NEAR(child->RectSize().y, c.expectedSize.y, 1e-4) << c.name;
    EXPECT_NEAR(child->LocalPosition().x, c.expectedPosition.x, 1e-4) << c.name;
    EXPECT_NEAR(child->LocalPosition().y, c.expectedPosition.y, 1e-4) << c.name;
    // Setting the local position moves the anchored position so the pivot lands there.
    child->SetLocalPosition({1, 2, 0});
    // The anchors stay put and the offset absorbs the change. In the top-left row the anchor is at
    // (−200, 100), so reaching (1, 2) takes an offset of (201, −98).
    EXPECT_NEAR(child->LocalPosition().x, 1, 1e-4) << c.name;
    EXPECT_NEAR(child->LocalPosition().y, 2, 1e-4) << c.name;
  }
}

TEST(NodeTest, APlainNodeUnderARectSitsRelativeToTheParentsPivot) {
  Scene scene;
  Node* parent = scene.CreateRoot("parent");
  parent->SetSizeDelta({400, 200});
  parent->SetPivot({0, 0});
  parent->SetLocalPosition({50, 60, 0});
  Node* plain = parent->CreateChild("plain");
  plain->SetLocalPosition({10, 10, 0});
  // The parent's pivot is its bottom-left corner, at (50, 60). Measuring from the middle of the
  // rectangle would add another 200 and 100.
  EXPECT_FLOAT_EQ(plain->WorldPosition().x, 60);
  EXPECT_FLOAT_EQ(plain->WorldPosition().y, 70);
  EXPECT_FLOAT_EQ(plain->RectSize().x, 0);
}

TEST(NodeTest, ACanvasRootFillsTheScreenAndStretchedChildrenFollowIt) {
  Scene scene;
  scene.SetScreenSize({1080, 2400});  // long phone: canvas 720 × 1600
  Node* canvas = scene.CreateCanvas("ui", Canvas::kPortraitReference, 0);
  Node* top = canvas->CreateChild("top");
  // Anchored along the whole top edge and hung from its top centre: the width follows the canvas
  // and the height is a fixed 100.
  top->Layout() = {{0, 1}, {1, 1}, {0.5f, 1}, {0, 100}, {0, 0}};
  EXPECT_NEAR(canvas->RectSize().y, 1600, 1e-3);
  EXPECT_NEAR(top->RectSize().x, 720, 1e-3);
  // World positions here are in canvas units with the canvas centre as origin, so the top edge is
  // at 1600 / 2 = 800 however many pixels the screen has.
  EXPECT_NEAR(top->WorldPosition().y, 800, 1e-3);
}

TEST(NodeTest, FindByNameAndPathAndSiblingOrder) {
  Scene scene;
  Node* card = scene.CreateRoot("card");
  Node* content = card->CreateChild("Content");
  Node* shadow = content->CreateChild("shadow");
  Node* face = content->CreateChild("face");
  Node* back = card->CreateChild("back");
  back->SetActive(false);
  EXPECT_EQ(card->Find("Content/shadow"), shadow);
  EXPECT_EQ(card->Find("back"), back);  // inactive nodes are found too
  EXPECT_EQ(card->Find("Content/missing"), nullptr);
  // A scene-wide path begins with the root's own name, whereas a node's path begins below it. A
  // bare name also finds a node deep in the tree.
  EXPECT_EQ(scene.FindNode("card/Content/face"), face);
  EXPECT_EQ(scene.FindNode("face"), face);
  EXPECT_EQ(content->SiblingIndex(), 0);
  shadow->SetAsLastSibling();
  EXPECT_EQ(content->Child(1), shadow);
  shadow->SetSiblingIndex(0);
  EXPECT_EQ(content->Child(0), shadow);
  // An index past the last child gives null.
  EXPECT_EQ(content->Child(5), nullptr);
}

// Writes each hook it receives to a log it does not own. The log has to outlive the component, so
// the tests declare it before the scene.
struct Recorder : Component {
  std::vector<std::string>* log;
  std::string name;
  Recorder(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
  void Awake() override { log->push_back(name + " awake"); }
  void OnEnable() override { log->push_back(name + " enable"); }
  void Start() override { log->push_back(name + " start"); }
  void Update(float) override { log->push_back(name + " update"); }
  void OnDisable() override { log->push_back(name + " disable"); }
  void OnDestroy() override { log->push_back(name + " destroy"); }
};

TEST(NodeTest, ComponentHooksFollowActivityAndDestruction) {
  std::vector<std::string> log;
  Scene scene;
  Node* node = scene.CreateRoot("n");
  node->AddComponent<Recorder>(&log, "a");
  // On an active node both hooks run inside AddComponent. Start waits for the first step, where it
  // comes just before the first Update.
  EXPECT_EQ(log, (std::vector<std::string>{"a awake", "a enable"}));
  scene.Step(0.1);
  scene.Step(0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"a awake", "a enable", "a start", "a update", "a update"}));

  log.clear();
  node->SetActive(false);
  scene.Step(0.1);
  node->SetActive(true);
  scene.Step(0.1);
  // The step taken while inactive logs nothing, and coming back repeats neither Awake nor Start.
  EXPECT_EQ(log, (std::vector<std::string>{"a disable", "a enable", "a update"}));

  log.clear();
  Node* hidden = scene.CreateRoot("hidden");
  hidden->SetActive(false);
  auto* late = hidden->AddComponent<Recorder>(&log, "b");
  EXPECT_TRUE(log.empty());  // no Awake until the node is first active
  late->SetEnabled(false);
  hidden->SetActive(true);
  // Awake depends on the node being active, OnEnable on the component being enabled as well.
  EXPECT_EQ(log, (std::vector<std::string>{"b awake"}));
  scene.Step(0.1);
  EXPECT_EQ(log.back(), "a update");  // disabled: no Start, no Update

  log.clear();
  node->Destroy();
  scene.Step(0.1);
  // A node marked for destruction still gets that frame's Update before its last two hooks.
  EXPECT_EQ(log, (std::vector<std::string>{"a update", "a disable", "a destroy"}));
}

TEST(NodeTest, DestructionHappensAtTheEndOfTheFrameForTheWholeSubtree) {
  std::vector<std::string> log;
  Scene scene;
  Node* panel = scene.CreateRoot("panel");
  Node* button = panel->CreateChild("button");
  button->AddComponent<Recorder>(&log, "button");
  Node* other = scene.CreateRoot("other");
  // Marks another node for destruction from inside the destruction pass, so the pass has to pick
  // up nodes added while it runs.
  struct Chain : Component {
    Node* next = nullptr;
    void OnDestroy() override { next->Destroy(); }
  };
  panel->AddComponent<Chain>()->next = other;
  // The weak pointers can still be asked after the step, when the raw ones dangle, and they do not
  // keep the nodes alive.
  std::weak_ptr<Node> watchButton = button->Weak();
  std::weak_ptr<Node> watchOther = other->Weak();

  panel->Destroy();
  panel->Destroy();  // twice is harmless
  EXPECT_TRUE(panel->IsDestroying());
  EXPECT_EQ(scene.FindNode("panel/button"), button);  // still there during the frame
  scene.Step(0.1);
  EXPECT_TRUE(watchButton.expired());
  EXPECT_TRUE(watchOther.expired());  // destroyed from an OnDestroy in the same pass
  EXPECT_EQ(scene.FindNode("panel"), nullptr);
  EXPECT_EQ(log.back(), "button destroy");
}

TEST(NodeTest, ActiveInHierarchyFollowsAncestors) {
  Scene scene;
  Node* root = scene.CreateRoot("root");
  Node* mid = root->CreateChild("mid");
  Node* leaf = mid->CreateChild("leaf");
  root->SetActive(false);
  EXPECT_TRUE(leaf->ActiveSelf());
  EXPECT_FALSE(leaf->ActiveInHierarchy());
  Node* elsewhere = scene.CreateRoot("elsewhere");
  // Leaving the inactive root makes the leaf active again without touching its own flag.
  leaf->SetParent(elsewhere);
  EXPECT_TRUE(leaf->ActiveInHierarchy());
  mid->SetActive(false);
  root->SetActive(true);
  // An active root does not override the node's own flag.
  EXPECT_FALSE(mid->ActiveInHierarchy());
}

}  // namespace
}  // namespace tessaly
