#pragma once
// What every outing place shares (the park, the city, the forest and the
// seaside): the place codes, the arrival's bookkeeping, the walks' on-the-
// spot countdown, souvenirs, the way out through the outing loading scene,
// and the notices (OutingToast).

#include <string>
#include <vector>

#include "_Script/Toast.h"
#include "platform/scene/Controller.h"
#include "platform/store/StoreKey.h"
#include "platform/time/Clock.h"

namespace ll {

class GameRules;
class SettingsStore;

namespace outing {

// "outtrip": where the character is.
enum Place : int { kHome = 0, kPark = 1, kCity = 2, kForest = 3, kSeaside = 4 };
inline constexpr const char* kLoadingScene = "SubLoadOut";

// Night out of doors as at home (isNight): a local hour before 6 or after 17.
bool night(const Clock& clock);

// The note supplies' spade grant as an arriving place moves it: the park and
// the city make anything above 0 into 1; the forest and the seaside make
// anything above 0 into 0, and -1 or 0 into -2.
void moveSpade(SettingsStore& store, Place arrivedAt);

// Counts an outing begun at home towards its achievement, and shows its
// popup if a stage is reached: only the first place that sees "acgocheck"
// counts it, so an outing counts once however it goes on. The park's and the
// city's arrival (OutingScene) call it; nothing else does.
void countOuting(Controller& place);

// One more occasion towards a souvenir (Rules/outing_souvenirs): on its
// threshold-th it is earned, "setoutgoods" takes its number and the
// souvenir's notice shows. True when it was earned now; nothing more
// happens once it is.
bool countSouvenir(Controller& place, int number);

// Reaches the ending whose key (Rules/endings) is `key`, once: sets it and
// plays its story from its first page on the scene's ending player. False
// when it was reached before.
bool reachEnding(Controller& place, const std::string& key);

// A walk's wait, counted where the player is: "mm:ss" from `minutes`:59 down,
// over once minutes + 1 whole minutes have passed since `from`. A start in
// the future (the device clock set back) counts as just begun.
struct SpotWait {
  std::string text;
  bool over = false;
};
SpotWait spotWait(TimePoint from, TimePoint now, int minutes);
// A walk's stored start; missing or unreadable, an hour ago.
TimePoint walkStarted(const SettingsStore& store, const StringKey& key, TimePoint now);

// Leaves for the place "outtrip" names through the outing loading scene,
// a frame at a time until it is loaded.
Task loadOut(Game& game);
// The cover over the place goes up and its large pictures are let go before
// the way on (the park's backgrounds, the city's shop fronts).
void releasePictures(GameObject* cover, const std::vector<GameObject*>& pictures);
// He stands outside the views, under no night overlay: by night he is
// dimmed as they are, by day shown in his own colours.
void dimAtNight(Controller& place, bool night);

}  // namespace outing

// The notices of an outing place: not enough to pay (with the cancel
// sound), a souvenir waiting at home, and the place's own (too dark for the
// forest, no bus now), each a toast, one at a time in the notices' place.
class OutingToast : public Controller {
 public:
  void bind(Fields& f) override;
  void needMoney();
  void showSouvenir();
  void showPlace();
  void closeSouvenir();

 private:
  void showOnly(Toast& toast);
  Toast notEnough_, souvenir_, place_;
};

}  // namespace ll
