/*
 * Runs a win fountain from its setup to its removal. StartOfEffect picks the cards, then Update
 * runs Step, the touch check and, after the end, the removal delay. Touch and countdown both end
 * it through EndOfEffect, which hides everything and calls winGameEndAction; DestroyAllObjects
 * later returns the cards and destroys the rest. Cards and owned objects are held by weak
 * references, because they can be destroyed while the fountain runs.
 */
#include "game/celebration/fountains/BaseCardAnimation.h"

#include "scene/Node.h"
#include "scene/Routine.h"
#include "scene/RoutineWaits.h"
#include "scene/Scene.h"

namespace tessaly {

namespace {

// Seed 0 draws a fresh seed from the device; another value repeats the same sequence of random
// numbers.
std::uint32_t SeedFrom(std::uint32_t seed) {
  if (seed != 0) return seed;
  std::random_device device;
  return device();
}

}  // namespace

// The seed is read from stage_, since the parameter has been moved from. This relies on stage_
// being declared before random_.
BaseCardAnimation::BaseCardAnimation(FountainStage stage)
    : stage_(std::move(stage)), random_(SeedFrom(stage_.seed)) {}

void BaseCardAnimation::StartOfEffect() { Init52Card(); }

void BaseCardAnimation::Init52Card() {
  EffectCards.clear();
  LeftCards.clear();
  TweenManager& tweens = GetScene().Tweens();
  // Walks from the newest card back: of 60 collected, the last 52 go to EffectCards and the first
  // 8 to LeftCards.
  for (auto it = stage_.collection.rbegin(); it != stage_.collection.rend(); ++it) {
    Node* card = *it;
    // A suit still flying to its pile lands first, so nothing pulls the card back.
    tweens.KillTweensOf(card, true);
    (EffectCards.size() < 52 ? EffectCards : LeftCards).push_back(card);
  }
  effectRefs_.clear();
  // Alive looks cards up here by their index in EffectCards, so both lists must keep the same
  // order and length.
  for (Node* card : EffectCards) effectRefs_.push_back(card->Weak());
}

Node* BaseCardAnimation::CreateAreaObject() {
  Node* area = stage_.animationLayer->CreateChild("DealCardsStorageTransform");
  SetRecttransform(area);
  AddOwnedObject(area);
  return area;
}

void BaseCardAnimation::AddOwnedObject(Node* node) { owned_.push_back(node->Weak()); }

void BaseCardAnimation::SetGoUnActive(Node* node) {
  if (node) node->SetActive(false);
}

void BaseCardAnimation::DestroyOne(Node* node) {
  if (node) node->Destroy();
}

void BaseCardAnimation::SetRecttransform(Node* node) {
  node->SetLocalPosition({0, 0, 0});
  node->SetLocalScale({1, 1, 1});
}

// Check this before using a pointer from EffectCards, above all in a delayed callback, as the card
// may be gone by then.
bool BaseCardAnimation::Alive(std::size_t index) const {
  return index < effectRefs_.size() && !effectRefs_[index].expired();
}

float BaseCardAnimation::Random(float lo, float hi) {
  return std::uniform_real_distribution<float>(lo, hi)(random_);
}

int BaseCardAnimation::RandomInt(int lo, int hiExclusive) {
  // The distribution includes both ends, hence the - 1: RandomInt(0, 2) gives 0 or 1. hiExclusive
  // must be greater than lo.
  return std::uniform_int_distribution<int>(lo, hiExclusive - 1)(random_);
}

Tween BaseCardAnimation::MoveTo(Node* card, Vec3 target, float time, float delay) {
  return GetScene().Tweens().MoveLocal(card, target, time).SetDelay(delay).SetUpdate(true);
}

void BaseCardAnimation::After(float seconds, std::function<void()> fn) {
  GetNode().StartRoutine([this, seconds, fn = std::move(fn)]() -> Routine {
    co_await WaitSeconds(seconds);
    if (!endEffect) fn();
  });
}

void BaseCardAnimation::CountDown(float dt) {
  if (!StartDelayEffect) return;
  AnimationTime -= dt;
  if (AnimationTime < 0) {
    EndOfEffect();
    StartDelayEffect = false;
  }
}

void BaseCardAnimation::Update(float dt) {
  if (!endEffect) elapsed_ += dt;
  if (!endEffect) Step(dt);
  // Step may just have ended the animation through the countdown, so endEffect is read again; a
  // touch in that same frame then leaves gameOver false.
  if (!gameOver && !endEffect && stage_.pointerDown && stage_.pointerDown()) {
    gameOver = true;
    EndOfEffect();
  }
  if (endEffect && !removed_) {
    destroyDelayTime -= dt;
    if (destroyDelayTime <= 0) DestroyAllObjects();
  }
}

void BaseCardAnimation::SettleCards() {
  TweenManager& tweens = GetScene().Tweens();
  for (std::size_t i = 0; i < EffectCards.size(); ++i) {
    if (!Alive(i)) continue;
    Node* card = EffectCards[i];
    switch (TweensAtEnd()) {
      case CardTweensAtEnd::Complete:
        tweens.KillTweensOf(card, true);
        break;
      case CardTweensAtEnd::LeaveRunning:
        break;
    }
    card->SetActive(false);
  }
}

void BaseCardAnimation::ResetAnimationLayer() {
  Node* layer = stage_.animationLayer;
  layer->SetLocalPosition({0, 0, 0});
  layer->SetLocalScale({1, 1, 1});
  layer->SetLocalEulerAngles({0, 0, 0});
  layer->SetActive(true);
}

void BaseCardAnimation::EndOfEffect() {
  if (endEffect) return;
  // Set before anything else, so a call that comes back here from a finishing tween or from
  // winGameEndAction returns at once.
  endEffect = true;
  SettleCards();
  ResetAnimationLayer();
  // An object already destroyed locks to null, which SetGoUnActive ignores.
  for (const auto& object : owned_) SetGoUnActive(object.lock().get());
  if (stage_.winGameEndAction) stage_.winGameEndAction();
}

void BaseCardAnimation::DestroyAllObjects() {
  if (removed_) return;
  removed_ = true;
  // The cards are the table's: they go back to it before their areas are removed.
  TweenManager& tweens = GetScene().Tweens();
  for (std::size_t i = 0; i < EffectCards.size(); ++i) {
    if (!Alive(i)) continue;
    // With LeaveRunning, tweens may still be moving the card; they must stop before the table
    // takes it back.
    tweens.KillTweensOf(EffectCards[i]);
    if (stage_.returnCard) stage_.returnCard(EffectCards[i]);
  }
  for (const auto& object : owned_) DestroyOne(object.lock().get());
  owned_.clear();
  // Comes last, because the node takes this component with it.
  GetNode().Destroy();
}

}  // namespace tessaly
