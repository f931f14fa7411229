/*
 * Maps the numbers 0 to 5 to the fountains' names and classes. Name reads a table and Attach adds
 * the matching component to host. The order of the table, the cases of the switch and each class's
 * Number have to agree, so a new fountain needs a change in all of them and in Count.
 */
#include "game/celebration/fountains/CardAnimations.h"

#include "game/celebration/fountains/CircleCardAnimation.h"
#include "game/celebration/fountains/FallCardAnimation.h"
#include "game/celebration/fountains/FlowCardAnimation.h"
#include "game/celebration/fountains/FourLineCardAnimation.h"
#include "game/celebration/fountains/HeartCardAnimation.h"
#include "game/celebration/fountains/OutsideCardAnimation.h"
#include "scene/Node.h"

namespace tessaly::CardAnimations {

const char* Name(int number) {
  static const char* const names[Count] = {"FallCardAnimation",   "FourLineCardAnimation",
                                           "OutsideCardAnimation", "CircleCardAnimation",
                                           "HeartCardAnimation",   "FlowCardAnimation"};
  // Number 6 or -1 gives an empty string, not null, so callers can compare or print the result
  // directly.
  return number >= 0 && number < Count ? names[number] : "";
}

// Attaching picks no cards yet: StartOfEffect has to be called on the result, once it is known not
// to be null.
BaseCardAnimation* Attach(Node& host, int number, FountainStage stage, const HeartOutline& heart) {
  // Only one case runs, so stage is moved from at most once.
  switch (number) {
    case 0: return host.AddComponent<FallCardAnimation>(std::move(stage));
    case 1: return host.AddComponent<FourLineCardAnimation>(std::move(stage));
    case 2: return host.AddComponent<OutsideCardAnimation>(std::move(stage));
    case 3: return host.AddComponent<CircleCardAnimation>(std::move(stage));
    case 4: return host.AddComponent<HeartCardAnimation>(std::move(stage), heart);
    case 5: return host.AddComponent<FlowCardAnimation>(std::move(stage));
    default: return nullptr;
  }
}

}  // namespace tessaly::CardAnimations
