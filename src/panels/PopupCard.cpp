/*
 * Moves a popup's card along its local y with tweens, between OffScreenY and 0; the way out ends
 * by removing the popup.
 */
#include "panels/PopupCard.h"

#include "panels/PanelPopupHelper.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/TweenManager.h"

namespace tessaly::PopupCard {

Tween Rise(Node* card, float delay, float seconds) {
  card->SetLocalPosition({0, OffScreenY, 0});
  return card->GetScene().Tweens().MoveLocalY(card, 0, seconds).SetDelay(delay).SetEase(Ease::OutBack).SetLink(card);
}

Tween Sink(Node* card, float seconds, Node* popup) {
  return card->GetScene().Tweens().MoveLocalY(card, OffScreenY, seconds).SetEase(Ease::InBack).SetLink(card)
      .OnComplete([popup] {
        // The helper is looked up when the tween ends, not when it starts, because it may be gone
        // by then.
        if (PanelPopupHelper::Instance) PanelPopupHelper::Instance->PopupGone();
        popup->Destroy();
      });
}

}  // namespace tessaly::PopupCard
