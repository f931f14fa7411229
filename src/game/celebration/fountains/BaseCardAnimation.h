#pragma once
// Common frame of the win fountains: takes the last 52 collected cards, runs the end
// countdown, ends at the first touch or by the animation's own timer (once: a touch and a
// timer in the same frame hand back once), and removes its areas 12 s after the end. Each
// fountain adds its choreography in StartOfEffect and Step.

#include <memory>
#include <random>
#include <vector>

#include "game/celebration/fountains/FountainStage.h"
#include "scene/Component.h"
#include "scene/Tween.h"

namespace tessaly {

class BaseCardAnimation : public Component {
 public:
  explicit BaseCardAnimation(FountainStage stage);

  float AnimationTime = 0;      // end countdown, while StartDelayEffect
  float destroyDelayTime = 12;  // from the end to the removal
  std::vector<Node*> EffectCards;  // the last 52 collected, newest first
  std::vector<Node*> LeftCards;    // the other collected cards, newest first
  bool endEffect = false;
  bool gameOver = false;  // a touch ended it
  float Rudia = 90;
  bool StartDelayEffect = false;

  // Called once right after the animation is attached.
  virtual void StartOfEffect();
  // Hides the cards and areas and hands back to the win sequence; only the first call acts.
  virtual void EndOfEffect();
  // Puts the cards back with the table, removes the areas and the animation.
  virtual void DestroyAllObjects();

  // Its number in the win sequence's draw (0 fall ... 5 flow).
  virtual int Number() const = 0;
  float Elapsed() const { return elapsed_; }
  bool Removed() const { return removed_; }

 protected:
  // At the end the cards' running tweens jump to their ends, or run on under the hidden cards.
  enum class CardTweensAtEnd { Complete, LeaveRunning };

  // The animation's own per-frame step; the common frame runs after it.
  virtual void Step(float dt) { CountDown(dt); }
  virtual CardTweensAtEnd TweensAtEnd() const = 0;
  void Update(float dt) final;

  void Init52Card();
  // A fresh container in the animation layer at 0, scale 1; later ones draw on top.
  Node* CreateAreaObject();
  // Another object of the animation that is hidden at the end and removed with the areas.
  void AddOwnedObject(Node* node);
  static void SetGoUnActive(Node* node);
  static void DestroyOne(Node* node);
  static void SetRecttransform(Node* node);

  // The end countdown: AnimationTime runs down while StartDelayEffect, then the end.
  void CountDown(float dt);
  // A card glide on real time with the quadratic ease-out, in the card's parent frame.
  Tween MoveTo(Node* card, Vec3 target, float time, float delay);
  // Runs fn after `seconds` of game time, unless the animation has ended by then.
  void After(float seconds, std::function<void()> fn);
  // The card still exists (a new game may have taken the table's cards meanwhile).
  bool Alive(std::size_t index) const;
  float Random(float lo, float hi);
  int RandomInt(int lo, int hiExclusive);

  FountainStage stage_;

 private:
  std::vector<std::weak_ptr<Node>> effectRefs_;
  std::vector<std::weak_ptr<Node>> owned_;  // areas and other objects, in creation order
  std::mt19937 random_;
  float elapsed_ = 0;
  bool removed_ = false;

  void SettleCards();
  void ResetAnimationLayer();
};

}  // namespace tessaly
