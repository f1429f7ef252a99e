/*
 * Adapts the shared walk to the seaside: it adds a letter window that opens and closes, and counts
 * feeds in the store until the ending is reached.
 */
#include "_Script/SeaFunction.h"

#include "_Script/Keys.h"
#include "_Script/Outing.h"
#include "platform/scene/Fields.h"
#include "platform/store/SettingsStore.h"

namespace ll {

SeaFunction::SeaFunction() : WalkGame("citySea") {}

void SeaFunction::bind(Fields& f) {
  WalkGame::bind(f);
  // ActSingText uses the text's parent without a check, so a missing parent is reported here.
  if (GameObject* letter = textPanel(); letter && !(letter->parent() && letter->parent()->panel()))
    f.error("text", "is the letter in the bottle's window: a panel");
}

void SeaFunction::ActSingText() {
  GameObject* window = textPanel()->parent();
  window->setActive(!window->activeSelf());
}

void SeaFunction::afterFeed() {
  SettingsStore& s = store();
  if (s.get(keys::seaending) != 0) return;
  const int count = s.get(keys::seaendcnt);
  // Counts 0 to 8 are raised by one; at 9 this is the tenth search, which plays the ending and
  // leaves the count at 9.
  if (count < kSearchesForEnding - 1) s.set(keys::seaendcnt, count + 1);
  else outing::reachEnding(*this, "seaending");
}

// The walk's operations are the shared walk's, under this place's name.
LL_CONTROLLER(SeaFunction, LL_OP(WalkGame, GoLeft), LL_OP(WalkGame, GoRight), LL_OP(WalkGame, touchBox),
              LL_OP(WalkGame, CloseBox), LL_OP(WalkGame, OpenActFeed), LL_OP(WalkGame, FeedY),
              LL_OP(WalkGame, ClosePutToast), LL_OP(SeaFunction, ActSingText), LL_OP(WalkGame, FinishMini))

}  // namespace ll
