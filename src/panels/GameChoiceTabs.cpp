/*
 * Builds a panel's two rows of tabs and publishes their nodes and labels in the shared fields.
 * Taps reach the panel's callback with the panel's own button numbers. Marks are taken from the
 * settings record, so they have to be refreshed after it changes; before BuildTabs the rows are
 * empty and marking does nothing.
 */
#include "panels/GameChoiceTabs.h"

#include "game/table/TableButton.h"
#include "panels/PanelLayer.h"
#include "records/APPGlobalSetting.h"
#include "scene/Node.h"

namespace tessaly {

void GameChoiceTabs::BuildTabs(Node* parent, const RowPlace& modeRow, const RowPlace& dealRow, const Buttons& buttons,
                               const std::function<void(int)>& onClick, const PanelStyle& style) {
  PanelLayer* layer = PanelLayer::Instance;
  auto wire = [&](TableButton* tab, int index, const std::string& target) {
    // The callback is copied into the handler, which outlives this call and its reference
    // parameter.
    tab->onRelease = [onClick, index] { onClick(index); };
    if (layer) layer->NameTarget(target, &tab->GetNode());
  };
  modes_ = GameChoices::BuildRow(parent, "Mode", GameChoices::ModeLabels(), modeRow.xs, modeRow.y,
                                 modeRow.tabSize, style);
  // Slots 0, 1 and 2 stand for 1, 2 and 4 suits, the order of ModeLabels; the panel's indices and
  // target names must follow it.
  for (std::size_t i = 0; i < ModeTransforms.size(); ++i) {
    wire(modes_.buttons[i], buttons.modes[i], buttons.modeTargets[i]);
    ModeTransforms[i] = &modes_.buttons[i]->GetNode();
    ModeTexts[i] = modes_.labels[i];
  }
  SelectImage1Transform = modes_.marker;

  deals_ = GameChoices::BuildRow(parent, "Deal", GameChoices::DealLabels(), dealRow.xs, dealRow.y,
                                 dealRow.tabSize, style);
  for (std::size_t i = 0; i < 2; ++i) wire(deals_.buttons[i], buttons.deals[i], buttons.dealTargets[i]);
  RandomTransform = &deals_.buttons[0]->GetNode();
  WinDealTransform = &deals_.buttons[1]->GetNode();
  RandomText = deals_.labels[0];
  WinDealText = deals_.labels[1];
  SelectImage3Transform = deals_.marker;
}

void GameChoiceTabs::MarkMode() {
  GameChoices::Mark(modes_, GameChoices::ModeSlot(APPGlobalSetting::Instance().PlayCardMode));
}

void GameChoiceTabs::MarkDeal() { GameChoices::Mark(deals_, APPGlobalSetting::Instance().WinDeal ? 1 : 0); }

}  // namespace tessaly
