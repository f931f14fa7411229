/*
 * Runs the new-game sheet that slides up from the bottom of the screen over a dimming mask.
 * Instance() creates it on demand, Build leaves it hidden below the edge, and ShowPanel and
 * HidePanel move it through Slide. panelhide changes at once while the sheet is still moving, and
 * OnClick relies on it to ignore late presses. Choices are written straight to APPGlobalSetting,
 * which the new-game button reads to pick the kind of deal; the actions go on to GameStarts or to
 * another panel.
 */
#include "panels/NewGamePanel.h"

#include "game/table/NewGamePage.h"
#include "game/table/TableButton.h"
#include "game/table/TablePopup.h"
#include "language/LanguageService.h"
#include "panels/DealCodePanel.h"
#include "panels/GameStarts.h"
#include "panels/HomePagePanel.h"
#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/PointerTarget.h"
#include "scene/Scene.h"
#include "scene/Text.h"
#include "scene/TextSizeGroup.h"

namespace tessaly {

NewGamePanel* NewGamePanel::_instance = nullptr;

namespace {

// Passed to OnClick by the buttons of this sheet. The home page numbers its choices differently,
// so the values cannot be shared.
enum Index {
  kClose = 0, kNew = 1, kRestart = 2, kWinnable = 3, kDaily = 4, kTwoSuits = 5, kFourSuits = 6,
  kOneSuit = 7, kUnlimited = 8, kRandom = 9, kWinDeal = 10, kByCode = 11,
};

constexpr float kSheetHeight = 443;
constexpr float kSheetWidth = 720;
constexpr Vec2 kTab{176, 66};
constexpr Vec2 kPill{154, 84};
// The action buttons' spacing: the row keeps inside the sheet's drawn border.
constexpr float kPillStep = 162;
// The caption's room on a pill's face, above its drop shadow.
constexpr Vec2 kPillLabel{kPill.x - 20, 66};

std::string UiText(const char* key, const char* fallback) {
  return LanguageService::Instance().GetStringFromFile("UI", key, fallback);
}

}  // namespace

// Returns the panel without showing it; the caller still has to call ShowPanel. The result is null
// when no panel exists and there is no PanelLayer to create one.
NewGamePanel* NewGamePanel::Instance() {
  if (!_instance && PanelLayer::Instance) {
    PanelLayer::Instance->CreateFromTemplate(Path, PanelLayer::Instance->UiParent());
  }
  return _instance;
}

Node* NewGamePanel::Build(Node* parent, const PanelStyle& style) {
  Node* node = parent->CreateChild("NewGamePanel");
  node->SetAnchors({0, 0}, {1, 1});
  node->SetSizeDelta({0, 0});
  auto* panel = node->AddComponent<NewGamePanel>();
  PanelLayer* layer = PanelLayer::Instance;
  auto name = [layer](const std::string& target, Node* button) {
    if (layer) layer->NameTarget(target, button);
  };

  panel->UIMask = node->CreateChild("UIMask");
  panel->UIMask->SetAnchors({0, 0}, {1, 1});
  panel->UIMask->SetSizeDelta({0, 0});
  panel->UIMask->AddComponent<Image>()->color = Rgba{0, 0, 0, 0.45f};
  // The mask is switched apart from the sheet: ShowPanel turns it on, and HidePanel turns it off
  // at once while the sheet is still sliding away.
  panel->UIMask->SetActive(false);

  // The sheet hangs from its top edge, anchored to the bottom of the screen.
  Node* sheet = node->CreateChild("PanelTransform");
  panel->PanelTransform = sheet;
  sheet->SetAnchors({0.5f, 0}, {0.5f, 0});
  // With the pivot on the top edge, the anchored y is how far the sheet's top stands above the
  // bottom of the screen: 0 puts all of it below the edge and 443 shows its full height.
  sheet->SetPivot({0.5f, 1});
  sheet->SetSizeDelta({kSheetWidth, kSheetHeight});
  sheet->SetAnchoredPosition({0, HiddenY});
  const Sprite frame = style.SpriteOf("Setting", "panel_bg");
  auto* frameImage = sheet->AddComponent<Image>(frame);
  frameImage->sliced = frame.HasBorders();
  frameImage->color = frame.Valid() ? Rgba{1, 1, 1, 1} : Rgba{0.96f, 0.97f, 0.98f, 1};
  sheet->AddComponent<PointerTarget>();  // touches on the sheet stay on it
  // Children are placed from the sheet's pivot, its top edge.
  const float top = 0;

  Node* title = sheet->CreateChild("Title");
  title->SetLocalPosition({0, top - 44, 0});
  title->SetSizeDelta({240, 60});  // leaves room for the code button on its left
  auto* titleText = title->AddComponent<Text>(UiText("NewGame.Title", "New Game"), style.titleFont, 36);
  titleText->color = TablePopup::TextColor;
  titleText->raycastTarget = false;
  titleText->shrinkToFit = true;

  const Sprite tab = style.SpriteOf("Setting", "tab_off");
  // Spans x from -320 to -124, just clear of the title, which begins at -120. Widening either one
  // makes them overlap.
  auto* byCode = TableButton::Create(sheet, "BtnByCode", UiText("NewGame.ByCode", "Play a deal by code"), tab,
                                     style.titleFont, {-222, top - 44}, {196, 56});
  auto* byCodePlate = byCode->GetNode().GetComponent<Image>();
  byCodePlate->sliced = tab.HasBorders();
  // Without the tab picture the plate gets a pale blue-grey, so that it still reads as a button.
  byCodePlate->color = tab.Valid() ? Rgba{1, 1, 1, 1} : Rgba{0.90f, 0.93f, 0.97f, 1};
  if (Node* label = byCode->GetNode().Find("Text")) {
    auto* text = label->GetComponent<Text>();
    // The label is kept 16 narrower than the plate, and a long translation shrinks to fit.
    label->SetSizeDelta({180, 52});
    text->SetFontSize(22);
    text->shrinkToFit = true;
    text->color = GameChoices::SettingPanelUnSelect;
  }
  byCode->onRelease = [panel] { panel->OnClick(kByCode); };
  name("newgame.code", &byCode->GetNode());
  auto* close = TableButton::CreateIcon(sheet, "btnClose", "", style.SpriteOf("Setting", "btn_close"),
                                        style.font, {kSheetWidth / 2 - 52, top - 44}, 60);
  close->onRelease = [panel] { panel->OnClick(kClose); };
  name("newgame.close", &close->GetNode());

  // The deal tabs stand left of the centre, ending at -36 + 92 = 56, because the unlimited switch
  // and its caption share their row. Indices and target names are parallel lists in column order.
  panel->BuildTabs(sheet, {{-200, 0, 200}, top - 118, kTab}, {{-228, -36}, top - 196, {184, 66}},
                   {{kOneSuit, kTwoSuits, kFourSuits},
                    {kRandom, kWinDeal},
                    {"newgame.mode1", "newgame.mode2", "newgame.mode4"},
                    {"newgame.random", "newgame.windeal"}},
                   [panel](int index) { panel->OnClick(index); }, style);

  panel->unlimitedOn_ = style.SpriteOf("Setting", "select_b");
  panel->unlimitedOff_ = style.SpriteOf("Setting", "select_a");
  // Starts with the off picture whatever the setting says; RefreshDraw puts the right one in when
  // the panel is shown.
  auto* unlimited = TableButton::CreateIcon(sheet, "BtnUnrestricted", "", panel->unlimitedOff_,
                                            style.font, {96, top - 196}, 52);
  unlimited->onRelease = [panel] { panel->OnClick(kUnlimited); };
  panel->BtnUnrestricted = unlimited->GetNode().GetComponent<Image>();
  name("newgame.unlimited", &unlimited->GetNode());
  Node* unlimitedLabel = sheet->CreateChild("UnlimitedText");
  // Ends a little inside the sheet's drawn border, so a long caption does not touch it.
  constexpr float kUnlimitedWidth = 186;
  unlimitedLabel->SetSizeDelta({kUnlimitedWidth, 60});
  // The position is the label's centre, so half the width is added to the wanted left edge: 132 +
  // 93 = 225, which leaves the text between 132 and 318.
  unlimitedLabel->SetLocalPosition({132 + kUnlimitedWidth / 2, top - 196, 0});
  auto* unlimitedText = unlimitedLabel->AddComponent<Text>(UiText("NewGame.Unlimited", "Unlimited dealing"),
                                                           style.font, 24);
  unlimitedText->hAlign = Text::HAlign::Left;
  unlimitedText->shrinkToFit = true;
  unlimitedText->color = TablePopup::TextColor;
  unlimitedText->raycastTarget = false;

  struct Action {
    const char* key;
    const char* fallback;
    const char* pill;
    int index;
    const char* target;
  };
  const Action actions[] = {
      {"NewGame.Start", "New Game", "btn_green", kNew, "newgame.new"},
      {"NewGame.Restart", "Restart Deal", "btn_blue", kRestart, "newgame.restart"},
      {"NewGame.Winnable", "Winnable Deal", "btn_orange", kWinnable, "newgame.winnable"},
      {"NewGame.Daily", "Daily Challenge", "btn_red", kDaily, "newgame.daily"},
  };
  // One group for the four captions, so that the pills are lettered at the same size.
  const auto actionLabels = std::make_shared<TextSizeGroup>();
  for (int i = 0; i < 4; ++i) {
    const Action& action = actions[i];
    // i - 1.5 centres four pills on the sheet: -243, -81, 81 and 243. At 154 wide they stand 8
    // apart and the outer ones end at 320 of the 360 on each side.
    auto* button = TableButton::CreatePill(sheet, action.target, UiText(action.key, action.fallback),
                                           style.SpriteOf("Setting", action.pill), style.titleFont,
                                           {kPillStep * (static_cast<float>(i) - 1.5f), top - 300}, kPill);
    // A long caption ("Nouvelle partie") takes a second line before the row shrinks.
    for (const char* part : {"Text", "Shadow"}) {
      // The caption and its shadow are separate texts and need the same box and wrapping, or their
      // lines would break at different places.
      if (Node* label = button->GetNode().Find(part)) {
        label->SetSizeDelta(kPillLabel);
        Text* text = label->GetComponent<Text>();
        text->shrinkToFit = true;
        text->wrap = true;
        text->maxLines = 2;
      }
    }
    button->ShareLabelSize(actionLabels);
    // The index is copied because the actions array ends with Build.
    button->onRelease = [panel, index = action.index] { panel->OnClick(index); };
    name(action.target, &button->GetNode());
    // RefreshDailyRedPoint uses this node without a null check, so the daily action must remain in
    // the list.
    if (action.index == kDaily) {
      panel->DailyRedPointGo = button->GetNode().CreateChild("RedPoint");
      panel->DailyRedPointGo->SetSizeDelta({22, 22});
      panel->DailyRedPointGo->SetLocalPosition({kPill.x / 2 - 10, kPill.y / 2 - 10, 0});
      auto* dot = panel->DailyRedPointGo->AddComponent<Image>(style.SpriteOf("NewGamePage", "red_point"));
      dot->color = dot->sprite.Valid() ? Rgba{1, 1, 1, 1} : Rgba{0.9f, 0.15f, 0.15f, 1};
      dot->raycastTarget = false;
    }
  }
  // Only the sheet and the mask are switched off; the panel's own node stays active.
  sheet->SetActive(false);
  _instance = panel;
  return node;
}

void NewGamePanel::ShowPanel() {
  GetNode().SetAsLastSibling();
  SetScreenChangeEvent();
  // A slide still running is ended before the sheet is switched on. The end of a hiding slide
  // switches the sheet off, so coming later it would blank the panel just shown.
  slide_.Kill(true);
  panelhide = false;
  UIMask->SetActive(true);
  PanelTransform->SetActive(true);
  Slide(ShownY, false);
  RegisterBackKey("NewGamePanel");
  RefreshVegas();
  RefreshDraw();
  RefreshWinDeal();
  RefreshDailyRedPoint();
}

void NewGamePanel::HidePanel() {
  // Makes a second call harmless: the slide is not restarted and nothing is unregistered twice.
  if (panelhide) return;
  panelhide = true;
  UIMask->SetActive(false);
  Slide(HiddenY, true);
  CancelScreenChangeEvent();
  UnRegisterBackKey("NewGamePanel");
  ClearFromSource();
}

// Replaces the running slide, so two never pull at the sheet together. It runs on real time and
// therefore also moves while the game is paused.
void NewGamePanel::Slide(float y, bool hideAtEnd) {
  slide_.Kill(false);
  Node* sheet = PanelTransform;
  slide_ = GetScene()
               .Tweens()
               .MoveAnchored(sheet, {0, y}, SlideSeconds)
               .SetEase(Ease::OutQuad)
               .SetUpdate(true)
               .OnComplete([sheet, hideAtEnd] {
                 // A hiding sheet stays active until it has left the screen; switching it off
                 // earlier would cut the movement short.
                 if (hideAtEnd) sheet->SetActive(false);
               });
}

// The back key does the same as the close button, click sound included.
bool NewGamePanel::OnBackKeyPressed(const std::string&) {
  OnClick(kClose);
  return false;
}

void NewGamePanel::OnClick(int index) {
  // The buttons are still there while the sheet slides out; this keeps a second tap from starting
  // another game.
  if (panelhide) return;
  PlayBtnClick();
  NewGamePage* page = NewGamePage::Instance;
  APPGlobalSetting& settings = APPGlobalSetting::Instance();
  AppGameData& progress = AppGameData::Instance();
  switch (index) {
    case kClose:
      HidePanel();
      // With no game being played there is nothing to go back to on the table, so closing leads to
      // the home page.
      if (progress.Status != GameStatus::Playing) HomePagePanel::Open(PanelFromSource::NewGamePage);
      break;
    case kNew:
      HidePanel();
      AppStatisticsData::Instance().ShowGuide = false;
      // Without a table page the sheet still closes, but no game starts.
      if (!page) break;
      if (settings.WinDeal) {
        GameStarts::StartWinDealGame(*page, true);
      } else {
        GameStarts::NewGame(*page);
      }
      break;
    case kRestart:
      HidePanel();
      AppStatisticsData::Instance().ShowGuide = false;
      if (page) GameStarts::RestartDeal(*page);
      break;
    case kWinnable:
      // Asks for a winnable deal whatever the WinDeal choice says; that choice counts for kNew.
      if (page) GameStarts::StartWinDealGame(*page, true);
      break;
    case kDaily:
      // The source is dropped before the calendar opens; HidePanel's own clearing comes only
      // afterwards.
      FromSource = PanelFromSource::None;
      if (PanelLayer::Instance) PanelLayer::Instance->Open("DailyChallengePanel", PanelFromSource::NewGamePage);
      HidePanel();
      break;
    case kTwoSuits: settings.PlayCardMode = 2; RefreshVegas(); break;
    case kFourSuits: settings.PlayCardMode = 4; RefreshVegas(); break;
    case kOneSuit: settings.PlayCardMode = 1; RefreshVegas(); break;
    case kUnlimited:
      // A switch rather than a choice: each press turns the setting over, and RefreshDraw then
      // shows the new state.
      settings.UnlimitedDealCard = !settings.UnlimitedDealCard;
      RefreshDraw();
      break;
    case kRandom: settings.WinDeal = false; RefreshWinDeal(); break;
    case kWinDeal: settings.WinDeal = true; RefreshWinDeal(); break;
    case kByCode: DealCodePanel::Open(PanelFromSource::NewGamePage); break;
    default: break;
  }
}

void NewGamePanel::DeviceChangeOnOnScreenChange() {
  BasePopupPanel::DeviceChangeOnOnScreenChange();
  // Set after the base class has done its part, so the mask takes touches whatever happened
  // before.
  UIMask->GetComponent<Image>()->raycastTarget = true;
}

void NewGamePanel::RefreshVegas() {
  MarkMode();
}

void NewGamePanel::RefreshWinDeal() { MarkDeal(); }

void NewGamePanel::RefreshDraw() {
  const bool on = APPGlobalSetting::Instance().UnlimitedDealCard;
  BtnUnrestricted->sprite = on ? unlimitedOn_ : unlimitedOff_;
  // When a state has no picture its colour has to tell it: blue for on, grey for off. With a
  // picture the colour is left alone.
  if (!BtnUnrestricted->sprite.Valid()) {
    BtnUnrestricted->color = on ? Rgba{0.22f, 0.45f, 0.85f, 1} : Rgba{0.80f, 0.84f, 0.90f, 1};
  }
}

void NewGamePanel::RefreshDailyRedPoint() {
  // The PanelLayer test comes first, so without a layer the point is hidden and nothing is asked.
  DailyRedPointGo->SetActive(PanelLayer::Instance && PanelLayer::Instance->DailyReminderDue());
}

void NewGamePanel::OnDestroy() {
  BasePopupPanel::OnDestroy();
  // Cleared only if it still points here, so a newer panel is not forgotten when an old one goes.
  if (_instance == this) _instance = nullptr;
}

}  // namespace tessaly
