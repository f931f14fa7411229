/*
 * Leafs through a short set of illustrated rule pages on one sliding card. Build creates a single
 * set of widgets for both orientations, and DeviceChangeOnOnScreenChange places them for the
 * current one. currentStep is the state that decides what is seen: the buttons and the swipe
 * change it within its bounds and then call ShowStep, which redraws buttons, page, picture, text
 * and marker from it. Start begins the slide and calls ShowPanel, which registers for back key and
 * screen changes; HidePanel undoes both and starts the way out.
 */
#include "panels/RulePanel.h"

#include <algorithm>

#include "game/table/TableButton.h"
#include "game/table/TablePopup.h"
#include "language/LanguageService.h"
#include "panels/PageParts.h"
#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "panels/PopupCard.h"
#include "panels/RuleKeyList.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/PointerTarget.h"
#include "scene/Scene.h"
#include "scene/Text.h"

namespace tessaly {

RulePanel* RulePanel::Instance = nullptr;

namespace {

constexpr Vec2 kPortraitCard{640, 900};
constexpr Vec2 kLandscapeCard{1100, 620};
constexpr Vec2 kCard{132 * 0.9f, 190 * 0.9f};

// A picture made of overlapping cards (and card backs) from the table's artwork.
Node* CardPicture(Node* parent, const std::string& name, const std::vector<const char*>& cards,
                  Vec2 step, const PanelStyle& style) {
  Node* picture = parent->CreateChild(name);
  picture->SetSizeDelta({400, 260});
  const float count = static_cast<float>(cards.size());
  for (std::size_t i = 0; i < cards.size(); ++i) {
    Node* card = picture->CreateChild(cards[i]);
    card->SetSizeDelta(kCard);
    // Offset from the middle of the row, so the picture stays centred for any number of cards.
    // Four cards give -1.5, -0.5, 0.5 and 1.5: a step of {70, 0} puts them at x -105 to 105, a
    // step of {0, 38} at y 57 down to -57.
    const float at = static_cast<float>(i) - (count - 1) / 2;
    card->SetLocalPosition({at * step.x, -at * step.y, 0});
    const bool back = std::string(cards[i]).starts_with("bg_");
    Sprite sprite = style.SpriteOf("GameScreen", cards[i]);
    auto* image = card->AddComponent<Image>(sprite);
    // The cards leave the pointer alone, so a swipe that starts on them can reach the frame
    // behind.
    image->raycastTarget = false;
    // Without artwork the card is still seen, as a plain white face or a blue back.
    if (!sprite.Valid()) image->color = back ? Rgba{0.2f, 0.35f, 0.7f, 1} : Rgba{1, 1, 1, 1};
  }
  // Starts hidden, because ShowStep turns on one step picture at a time. The first page's picture
  // is not in that list, so Build switches it on itself.
  picture->SetActive(false);
  return picture;
}

float CanvasX(Node* node, const PointerEvent& e) { return node->ScreenToLocal(e.position).x; }
// Measured from where the pointer went down, so the distance covered before the drag was
// recognised counts towards the swipe.
float CanvasPressX(Node* node, const PointerEvent& e) { return node->ScreenToLocal(e.pressPosition).x; }

}  // namespace

Node* RulePanel::Build(Node* parent, const PanelStyle& style) {
  Node* node = PageParts::Page(parent, "RulePanel", {0, 0, 0, 0});
  auto* panel = node->AddComponent<RulePanel>();
  panel->mask = node->GetComponent<Image>();
  PanelLayer* layer = PanelLayer::Instance;
  auto name = [layer](const std::string& target, Node* button) {
    if (layer) layer->NameTarget(target, button);
  };

  panel->Rect = node->CreateChild("Rect");
  panel->Rect->SetSizeDelta(kPortraitCard);
  panel->RectTransformH = PageParts::Block(panel->Rect, "PanelH", kLandscapeCard, style);
  panel->RectTransformV = PageParts::Block(panel->Rect, "PanelV", kPortraitCard, style);
  // One frame is active at a time, so both need the handlers. Each measures start and end in its
  // own frame's coordinates, which keeps the distance in canvas units.
  for (Node* frame : {panel->RectTransformH, panel->RectTransformV}) {
    auto* swipe = frame->AddComponent<PointerTarget>();
    swipe->onBeginDrag = [panel, frame](const PointerEvent& e) { panel->OnBeginDrag(CanvasPressX(frame, e)); };
    swipe->onEndDrag = [panel, frame](const PointerEvent& e) { panel->OnEndDrag(CanvasX(frame, e)); };
  }
  Node* bar = PageParts::TitleBar(panel->Rect, PageParts::Ui("Rules.Title", "Rules"), 560, style);
  panel->TitleTextH = bar->Find("Title")->GetComponent<Text>();
  TableButton* close = PageParts::CloseButton(bar, 560, style);
  close->onRelease = [panel] { panel->OnClick(0); };
  name("rules.close", &close->GetNode());

  const LanguageService& texts = LanguageService::Instance();
  panel->FirstPanelH = panel->Rect->CreateChild("FirstPanel");
  panel->FirstPanelH->SetSizeDelta({560, 500});
  // The picture holder must be created before the text: the layout reaches them as Child(0) and
  // Child(1). The same holds for the other page below.
  Node* logo = panel->FirstPanelH->CreateChild("Cards");
  logo->SetLocalPosition({0, 110, 0});
  CardPicture(logo, "Run", {"spade1_13", "heart1_13", "club1_13", "diamond1_13"}, {70, 0}, style)->SetActive(true);
  Text* goal = PageParts::Label(panel->FirstPanelH, "Goal",
                                texts.GetStringFromFile("Help", "Help.Goal", "Clear the table by building eight runs from King down to Ace, each in a single suit."),
                                {0, -110}, {540, 170}, 30, style.font, TablePopup::TextColor);
  goal->wrap = true;

  panel->OtherPanelH = panel->Rect->CreateChild("OtherPanel");
  panel->OtherPanelH->SetSizeDelta({560, 500});
  Node* pictures = panel->OtherPanelH->CreateChild("StepImg");
  pictures->SetLocalPosition({0, 110, 0});
  // Entry i belongs to step i + 1, as step 0 is the separate first page. The key list must stay
  // last, since the layout picks it with back(). With four entries the steps run from 0 to 4,
  // matching PageCount.
  panel->StepImgListH = {
      CardPicture(pictures, "Step1", {"spade1_13", "spade1_12", "spade1_11", "spade1_10"}, {0, 38}, style),
      CardPicture(pictures, "Step2", {"spade1_10", "heart1_9"}, {80, 30}, style),
      CardPicture(pictures, "Step3", {"spade1_13", "spade1_7", "spade1_1"}, {90, 0}, style),
      RuleKeyList::Build(pictures, style),
  };
  panel->TipTextH = PageParts::Label(panel->OtherPanelH, "TipText", "", {0, -110}, {540, 170}, 30,
                                     style.font, TablePopup::TextColor);
  panel->TipTextH->wrap = true;

  Node* dots = panel->Rect->CreateChild("Points");
  for (int i = 0; i < PageCount; ++i) {
    Node* dot = dots->CreateChild("Point" + std::to_string(i));
    dot->SetSizeDelta({24, 24});
    // Five dots, 40 units apart and centred: x = -80, -40, 0, 40, 80.
    dot->SetLocalPosition({(static_cast<float>(i) - (PageCount - 1) / 2.0f) * 40, 0, 0});
    auto* image = dot->AddComponent<Image>(style.SpriteOf("Setting", "dot_off"));
    image->raycastTarget = false;
    if (!image->sprite.Valid()) image->color = {0.75f, 0.8f, 0.86f, 1};
    panel->PointListH.push_back(image);
  }
  // Created after the dots and under the same parent, so ShowStep can put it on a dot by copying
  // that dot's local position.
  Node* marker = dots->CreateChild("SelectPoint");
  marker->SetSizeDelta({24, 24});
  panel->SelectPointImageH = marker->AddComponent<Image>(style.SpriteOf("Setting", "dot_on"));
  panel->SelectPointImageH->raycastTarget = false;
  if (!panel->SelectPointImageH->sprite.Valid()) panel->SelectPointImageH->color = PageParts::kBarColor;

  // On a mirrored page the previous page lies to the right: its arrow points there.
  const bool mirrored = layer && layer->Mirrored();
  panel->BtnLeftH = TableButton::CreateIcon(panel->Rect, "BtnLeft", PageParts::Ui("Common.Back", "Back"),
                                            style.SpriteOf("Setting", mirrored ? "btn_next" : "btn_prev"),
                                            style.font, {0, 0}, 72);
  panel->BtnRightH = TableButton::CreateIcon(panel->Rect, "BtnRight", "",
                                             style.SpriteOf("Setting", mirrored ? "btn_prev" : "btn_next"),
                                             style.font, {0, 0}, 72);
  panel->BtnLeftH->SetIconLayout(72, false);
  panel->BtnRightH->SetIconLayout(72, false);
  panel->BtnLeftH->onRelease = [panel] { panel->OnClick(1); };
  panel->BtnRightH->onRelease = [panel] { panel->OnClick(2); };
  name("rules.previous", &panel->BtnLeftH->GetNode());
  name("rules.next", &panel->BtnRightH->GetNode());
  Instance = panel;
  return node;
}

void RulePanel::Start() {
  PopupCard::Rise(Rect, EnterDelay, MoveSeconds);
  mask->color = {0, 0, 0, 0};
  // Same delay and duration as the card's rise, so the background darkens in step with it: it
  // starts after 0.5 s and reaches half black at 1.3 s.
  GetScene().Tweens().Fade(mask, 0.5f, MoveSeconds).SetDelay(EnterDelay).SetLink(&GetNode());
  ShowPanel();
}

void RulePanel::ShowPanel() {
  currentStep = 0;
  ShowStep();
  RegisterBackKey("RulePanel");
  SetScreenChangeEvent();
}

// Redraws everything that depends on currentStep. The first page has its own node and fixed text;
// the later ones share one node, whose picture and text are swapped here.
void RulePanel::ShowStep() {
  const int n = static_cast<int>(PointListH.size());
  if (currentStep == 0) {
    BtnLeftH->SetUsable(false);
    BtnRightH->SetUsable(true);
    FirstPanelH->SetActive(true);
    OtherPanelH->SetActive(false);
  } else {
    BtnLeftH->SetUsable(true);
    const bool last = currentStep + 1 >= n;
    BtnRightH->SetUsable(!last);
    FirstPanelH->SetActive(false);
    OtherPanelH->SetActive(true);
  }
  // Keeps an out-of-range step from indexing past the dots.
  if (currentStep < 0 || currentStep >= n) return;
  Node* marker = &SelectPointImageH->GetNode();
  const Vec3 dot = PointListH[static_cast<std::size_t>(currentStep)]->GetNode().LocalPosition();
  marker->SetLocalPosition(dot);
  if (currentStep == 0) return;
  for (std::size_t i = 0; i < StepImgListH.size(); ++i) {
    StepImgListH[i]->SetActive(static_cast<int>(i) == currentStep - 1);
  }
  // Step 2 shows picture 1 and asks for "Guide2"; the key is also handed over as the fallback
  // text.
  const std::string key = "Guide" + std::to_string(currentStep);
  TipTextH->SetText(LanguageService::Instance().GetStringFromFile("Help", key, key));
}

// 0 closes, 1 goes back a page, 2 goes on. The bounds are checked here as well as on the buttons,
// so currentStep stays between 0 and 4.
void RulePanel::OnClick(int index) {
  PlayBtnClick();
  const int n = static_cast<int>(PointListH.size());
  if (index == 0) {
    HidePanel();
  } else if (index == 1 && currentStep > 0) {
    --currentStep;
    ShowStep();
  } else if (index == 2 && currentStep + 1 < n) {
    ++currentStep;
    ShowStep();
  }
}

void RulePanel::OnBeginDrag(float x) { startFingerX = x; }

void RulePanel::OnEndDrag(float x) {
  // Negative means the finger moved left, which turns to the next page: from 100 to 30 gives -70,
  // beyond the 50 needed. A travel of exactly 50 turns nothing.
  const float d = x - startFingerX;
  if (currentStep <= PageCount - 2 && d < -SwipeUnits) {
    ++currentStep;
    ShowStep();
  } else if (d > SwipeUnits && currentStep > 0) {
    --currentStep;
    ShowStep();
  }
  startFingerX = 0;
}

void RulePanel::HidePanel() {
  // A second close while the card slides away must not start the exit again.
  if (leaving_) return;
  leaving_ = true;
  CancelScreenChangeEvent();
  UnRegisterBackKey("RulePanel");
  Scene& scene = GetScene();
  // The card may still be rising; that tween has to stop before Sink moves the same node.
  scene.Tweens().KillTweensOf(Rect, false);
  scene.Tweens().Fade(mask, 0, MoveSeconds).SetLink(&GetNode());
  PopupCard::Sink(Rect, MoveSeconds, &GetNode());
}

// Closes the rules from whichever page is open instead of going back one page.
bool RulePanel::OnBackKeyPressed(const std::string&) {
  HidePanel();
  return false;
}

void RulePanel::DeviceChangeOnOnScreenChange() {
  BasePopupPanel::DeviceChangeOnOnScreenChange();
  const bool landscape = Landscape();
  RectTransformV->SetActive(!landscape);
  RectTransformH->SetActive(landscape);
  // Landscape may narrow this below: a screen 1000 units wide gives a card of 960 instead of 1100.
  Vec2 card = landscape ? kLandscapeCard : kPortraitCard;
  // A landscape screen nearer to square is narrower than the card: it keeps clear of the edges.
  if (landscape) card.x = std::min(card.x, GetNode().RectSize().x - 40);
  Rect->SetSizeDelta(card);
  const float top = card.y / 2;
  if (Node* bar = Rect->Find("Topbg")) bar->SetLocalPosition({0, top - 20, 0});
  // Portrait: picture above the text; landscape: picture on the left, text on the right.
  for (Node* page : {FirstPanelH, OtherPanelH}) {
    Node* picture = page->Child(0);
    Node* text = page->Child(1);
    if (landscape) {
      picture->SetLocalPosition({-250, 10, 0});
      text->SetLocalPosition({210, 10, 0});  // clear of the frame's rounded edge
      text->SetSizeDelta({460, 300});
    } else {
      picture->SetLocalPosition({0, 130, 0});
      text->SetLocalPosition({0, -175, 0});
      text->SetSizeDelta({540, 190});
    }
  }
  // The key list is taller and wider than the card pictures: it stands a little higher in
  // portrait and keeps clear of the frame's edge in landscape.
  Node* keys = StepImgListH.back();
  // In landscape the list's centre ends up at -250 + 10 = -240, so a width of 440 spans -460 to
  // -20, just where the text column (210 - 230 = -20) begins.
  RuleKeyList::Layout(keys, landscape ? 440 : 540);
  keys->SetLocalPosition(landscape ? Vec3{10, 0, 0} : Vec3{0, 24, 0});
  const float bottom = -card.y / 2 + 70;
  if (Node* dots = Rect->Find("Points")) dots->SetLocalPosition({0, bottom, 0});
  BtnLeftH->GetNode().SetLocalPosition({-card.x / 2 + 80, bottom, 0});
  BtnRightH->GetNode().SetLocalPosition({card.x / 2 - 80, bottom, 0});
}

void RulePanel::OnDestroy() {
  BasePopupPanel::OnDestroy();
  // Clears the pointer only if it is still this panel, so a newer one keeps its registration.
  if (Instance == this) Instance = nullptr;
}

}  // namespace tessaly
