#include "game/table/NewGamePage.h"

#include <cmath>

#include "game/table/CardArtwork.h"
#include "game/table/PokerCard.h"
#include "game/table/TableButton.h"
#include "scene/Canvas.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/PointerTarget.h"
#include "scene/Scene.h"
#include "scene/Text.h"

namespace tessaly {

namespace {

constexpr Rgba kFelt{0.10f, 0.40f, 0.24f, 1};
constexpr Rgba kPanel{0.08f, 0.14f, 0.12f, 0.94f};
constexpr Rgba kDim{0, 0, 0, 0.45f};
constexpr float kButtonIcon = 80;
constexpr float kLandscapeIcon = 58;

Node* Stretch(Node* node) {
  node->SetAnchors({0, 0}, {1, 1});
  node->SetSizeDelta({0, 0});
  node->SetAnchoredPosition({0, 0});
  return node;
}

Text* Label(Node* parent, const std::string& name, const std::string& value, FontId font,
            float size, Vec3 position) {
  Node* node = parent->CreateChild(name);
  node->SetLocalPosition(position);
  auto* text = node->AddComponent<Text>(value, font, size);
  text->raycastTarget = false;
  return text;
}

// A swallowing overlay over the whole screen; inactive until switched on.
Node* Blocker(Node* parent, const std::string& name, Rgba color, bool visible) {
  Node* node = Stretch(parent->CreateChild(name));
  auto* image = node->AddComponent<Image>();
  image->color = color;
  image->invisible = !visible;
  node->SetActive(false);
  return node;
}

}  // namespace

void NewGamePage::BuildView() {
  root_ = &GetNode();
  canvas_ = root_->GetComponent<Canvas>();
  // GameBg: centred, sized to cover the screen by FitBackground.
  background_ = root_->CreateChild("GameBg");
  gameBg_ = background_->AddComponent<Image>();
  gameBg_->color = kFelt;
  gameBg_->raycastTarget = false;

  middleUI_ = root_->CreateChild("MiddleUI");
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    Node* node = middleUI_->CreateChild("dealcardbgground" + std::to_string(c));
    node->AddComponent<Image>()->raycastTarget = false;
    dealcardbgground_[static_cast<std::size_t>(c)] = node;
  }
  cardCollectionbgground_ = middleUI_->CreateChild("cardCollectionbgground");
  cardCollectionbgground_->AddComponent<Image>()->raycastTarget = false;
  btnResetBackCards_ = middleUI_->CreateChild("btnResetBackCards");
  btnResetBackCards_->AddComponent<Image>()->raycastTarget = false;
  DressPlates();
  Sprite plate = cardCollectionbgground_->GetComponent<Image>()->sprite;
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    dealAreaStorage_[static_cast<std::size_t>(c)] = middleUI_->CreateChild("Column" + std::to_string(c));
  }
  washCardsStorage_ = middleUI_->CreateChild("WashCardsStorage");
  collectAreaStorage_ = middleUI_->CreateChild("CollectAreaStorage");
  selectList_ = middleUI_->CreateChild("SelectListStorage");
  hintLayer_ = middleUI_->CreateChild("HintLayer");

  topUI_ = root_->CreateChild("TopUI");
  scoreValueNumber_ = Label(topUI_, "scoreValueNumber", "Score 0", font_, 30, {-230, 0, 0});
  stepCountsNumber_ = Label(topUI_, "stepCountsNumber", "Moves 0", font_, 30, {0, 0, 0});
  clockValueNumber_ = Label(topUI_, "clockValueNumber", "00:00:00", font_, 30, {230, 0, 0});
  hintText_ = Label(topUI_, "HintDesc", "", font_, 26, {0, -60, 0});
  hintText_->color = Rgba{1, 0.93f, 0.55f, 1};

  bottomUI_ = root_->CreateChild("BottomUI");
  auto icon = [this](const char* name) { return artwork_->GetSprite("NewGamePage", name).sprite; };
  btnStartGame_ = TableButton::CreateIcon(bottomUI_, "btnStartGame", "New game", icon("btn_newgame"),
                                          font_, {-230, 0}, kButtonIcon);
  btnHint_ = TableButton::CreateIcon(bottomUI_, "btnHint", "Hint", icon("btn_hint"), font_, {0, 0},
                                     kButtonIcon);
  btnPopStep_ = TableButton::CreateIcon(bottomUI_, "btnPopStep", "Undo", icon("btn_undo"), font_,
                                        {230, 0}, kButtonIcon);
  btnStartGame_->onRelease = [this] { OnStartGameRelease(); };
  btnHint_->onRelease = [this] { OnHintRelease(); };
  btnPopStep_->onRelease = [this] { OnPopStepRelease(); };
  btnPopStep_->PerTimeAction = [this] { OnPopStepRelease(); };
  gameInfoText_ = Label(bottomUI_, "gameInfo", "", font_, 22, {0, 62, 0});
  gameInfoText_->color = Rgba{1, 1, 1, 0.75f};

  maskForDealCard_ = Blocker(root_, "maskForDealCard", {}, false);

  // Win mask, message box and panels sit on their own canvas above the table.
  overlayCanvasRoot_ = GetScene().CreateCanvas("TableOverlay", Canvas::kPortraitReference, 50);
  overlayCanvas_ = overlayCanvasRoot_->GetComponent<Canvas>();
  maskForWin_ = Blocker(overlayCanvasRoot_, "maskForWin", {}, false);

  alertPanel_ = Blocker(overlayCanvasRoot_, "AlertPopupPanel", kDim, true);
  Node* box = alertPanel_->CreateChild("Box");
  box->SetSizeDelta({560, 260});
  box->AddComponent<Image>()->color = kPanel;
  alertText_ = Label(box, "Text", "", font_, 28, {0, 45, 0});
  alertText_->wrap = false;
  auto* ok = TableButton::Create(box, "btnOk", "OK", plate, font_, {0, -60}, {180, 70});
  ok->onRelease = [this] { CloseAlert(); };

  winNotice_ = Blocker(overlayCanvasRoot_, "WinNotice", kDim, true);
  Node* winBox = winNotice_->CreateChild("Box");
  winBox->SetSizeDelta({560, 300});
  winBox->AddComponent<Image>()->color = kPanel;
  Label(winBox, "Title", "You won!", font_, 44, {0, 70, 0})->color = Rgba{1, 0.86f, 0.3f, 1};
  auto* next = TableButton::Create(winBox, "btnNewGame", "New game", plate, font_, {0, -70}, {240, 76});
  next->onRelease = [this] {
    winNotice_->SetActive(false);
    StartNewRandomGame(PlayMode());
  };
  BuildGameOverPanel();
}

void NewGamePage::BuildGameOverPanel() {
  Sprite plate = cardCollectionbgground_->GetComponent<Image>()->sprite;
  gameOverPanel_ = Blocker(overlayCanvasRoot_, "GameOverPanel", kDim, true);
  Node* box = gameOverPanel_->CreateChild("Box");
  box->SetSizeDelta({600, 470});
  box->AddComponent<Image>()->color = kPanel;
  Label(box, "Title", "No more moves", font_, 40, {0, 160, 0});
  auto* replay = TableButton::Create(box, "btnReplay", "Replay this deal", plate, font_, {0, 60}, {420, 76});
  auto* fresh = TableButton::Create(box, "btnNewGame", "New game", plate, font_, {0, -40}, {420, 76});
  auto* back = TableButton::Create(box, "btnContinue", "Back to the table", plate, font_, {0, -140}, {420, 76});
  replay->onRelease = [this] { GameOverReplay(); };
  fresh->onRelease = [this] { GameOverNewGame(); };
  back->onRelease = [this] { GameOverContinue(); };
}

bool NewGamePage::DealMaskOn() const { return maskForDealCard_ && maskForDealCard_->ActiveSelf(); }
bool NewGamePage::WinMaskOn() const { return maskForWin_ && maskForWin_->ActiveSelf(); }
bool NewGamePage::GameOverPanelShown() const {
  return gameOverPanel_ && gameOverPanel_->ActiveSelf();
}
bool NewGamePage::WinNoticeShown() const { return winNotice_ && winNotice_->ActiveSelf(); }
void NewGamePage::SetDealMask(bool on) { maskForDealCard_->SetActive(on); }
void NewGamePage::SetWinMask(bool on) { maskForWin_->SetActive(on); }

void NewGamePage::SetText(Text* text, const std::string& value) {
  if (text && text->GetText() != value) text->SetText(value);
}

void NewGamePage::ShowAlert(const std::string& name) {
  alertKey_ = "Alert." + name;
  if (services_.ShowAlert) {
    services_.ShowAlert(alertKey_);
    return;
  }
  // Texts by key until the localisation files are in.
  std::string text = name == "EmptyDealCard" ? "Fill every empty column before dealing."
                                             : alertKey_;
  SetText(alertText_, text);
  alertPanel_->SetActive(true);
}

void NewGamePage::CloseAlert() {
  alertKey_.clear();
  alertPanel_->SetActive(false);
}

void NewGamePage::ShowWinNotice() { winNotice_->SetActive(true); }

void NewGamePage::ChangeDevice() {
  SizeI screen = GetScene().ScreenSize();
  portrait_ = screen.height >= screen.width;
  Vec2 reference = portrait_ ? Canvas::kPortraitReference : Canvas::kLandscapeReference;
  canvas_->SetReferenceSize(reference);
  overlayCanvas_->SetReferenceSize(reference);
  Vec2 size = canvas_->CanvasSize();
  float longSide = static_cast<float>(std::max(screen.width, screen.height));
  float shortSide = static_cast<float>(std::max(1, std::min(screen.width, screen.height)));
  bool longScreen = longSide / shortSide > 1.9f;
  float top = size.y / 2;
  float bottom = -size.y / 2;

  if (portrait_) {
    middleLocalpositionY = longScreen ? -855 : -805;
    topUI_->SetLocalPosition({0, top - (longScreen ? 150.0f : 110.0f), 0});
    bottomUI_->SetLocalPosition({0, bottom + (longScreen ? 110.0f : 62.0f), 0});
    for (int i = 0; i < SpiderTable::ColumnCount; ++i) {
      Node* plate = dealcardbgground_[static_cast<std::size_t>(i)];
      plate->SetLocalPosition({-319.5f + 71.0f * static_cast<float>(i), 415, 0});
      plate->SetSizeDelta({66, 95});
    }
    cardCollectionbgground_->SetLocalPosition({-214, 535, 0});
    cardCollectionbgground_->SetSizeDelta({66, 95});
    btnResetBackCards_->SetLocalPosition({239.5f, 535, 0});
    btnResetBackCards_->SetSizeDelta({66, 95});
    const float xs[] = {-230, 0, 230};
    TableButton* buttons[] = {btnStartGame_, btnHint_, btnPopStep_};
    for (int i = 0; i < 3; ++i) {
      if (buttons[i]->HasIcon()) {
        // Icon above its label, clear of the bottom edge.
        buttons[i]->GetNode().SetLocalPosition({xs[i], 34, 0});
        buttons[i]->SetIconLayout(kButtonIcon, true);
      } else {
        buttons[i]->GetNode().SetLocalPosition({xs[i], 0, 0});
        buttons[i]->GetNode().SetSizeDelta({190, 76});
      }
    }
    gameInfoText_->GetNode().SetLocalPosition({0, 110, 0});
  } else {
    middleLocalpositionY = -605;
    // The columns reach the top edge in landscape, so the counters sit along the bottom.
    topUI_->SetLocalPosition({-120, bottom + 28, 0});
    bottomUI_->SetLocalPosition({0, 0, 0});
    Vec2 own{92, 132};
    for (int i = 0; i < SpiderTable::ColumnCount; ++i) {
      Node* plate = dealcardbgground_[static_cast<std::size_t>(i)];
      plate->SetLocalPosition({-580 + 112.0f * static_cast<float>(i), 515, 0});
      plate->SetSizeDelta(own);
    }
    cardCollectionbgground_->SetLocalPosition({580, 507, 0});
    cardCollectionbgground_->SetSizeDelta(own);
    btnResetBackCards_->SetLocalPosition({580, 250, 0});
    btnResetBackCards_->SetSizeDelta(own);
    // Under the stock, a column of icons: the stock's five rows reach 141 units below its
    // centre, the last icon stays clear of the bottom edge.
    TableButton* buttons[] = {btnStartGame_, btnHint_, btnPopStep_};
    for (int i = 0; i < 3; ++i) {
      if (buttons[i]->HasIcon()) {
        buttons[i]->GetNode().SetLocalPosition({580, bottom + 182 - 68.0f * static_cast<float>(i), 0});
        buttons[i]->SetIconLayout(kLandscapeIcon, false);
      } else {
        buttons[i]->GetNode().SetLocalPosition({555, bottom + 165 - 66.0f * static_cast<float>(i), 0});
        buttons[i]->GetNode().SetSizeDelta({160, 56});
      }
    }
    gameInfoText_->GetNode().SetLocalPosition({-540, bottom + 28, 0});
  }
  middleUI_->SetLocalPosition({0, top + middleLocalpositionY, 0});

  Vec3 plate0 = dealcardbgground_[0]->LocalPosition();
  Vec3 plate1 = dealcardbgground_[1]->LocalPosition();
  checkCollectAreaY = plate0.y + 35;
  dealcardAreaDeltaX = std::fabs(plate0.x - plate1.x);
  RefreshPositionAfterLhOrDeviceChange();
  RefreshBackground();
}

void NewGamePage::RefreshPositionAfterLhOrDeviceChange() {
  firstEndPos_ = cardCollectionbgground_->LocalPosition();
  initCardPos_ = btnResetBackCards_->LocalPosition();
  dealCardsPosition = dealcardbgground_[0]->LocalPosition();
  for (std::size_t k = 0; k < table_.CollectionCardsList.size(); ++k) {
    PokerCard* card = CardView(table_.CollectionCardsList[k]);
    if (!card) continue;
    card->CompleteGlide();
    float pile = static_cast<float>(k / 13) * 20;
    card->SetCurrentAndTargetPosition(firstEndPos_ + (portrait_ ? Vec3{pile, 0, 0} : Vec3{0, -pile, 0}));
    card->SetCardSize(UsePokerBig());
  }
  for (std::size_t k = 0; k < table_.washedCardsList.size(); ++k) {
    PokerCard* card = CardView(table_.washedCardsList[k]);
    if (!card) continue;
    card->CompleteGlide();
    card->SetCurrentAndTargetPosition(StockSlot(static_cast<int>(k)));
    card->SetCardSize(UsePokerBig());
  }
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    if (table_.Column(c).empty()) continue;
    CalcOneColumnSpace(c);
    RefreshColumnSite(c, true, -1, true, 0);
    for (int id : table_.Column(c)) CardView(id)->SetCardSize(UsePokerBig());
  }
}

Vec3 NewGamePage::StockSlot(int k) const {
  float offset = k < 50 ? static_cast<float>(k / 10) * 20 : 80;
  return initCardPos_ + (portrait_ ? Vec3{offset, 0, 0} : Vec3{0, -offset, 0});
}

}  // namespace tessaly
