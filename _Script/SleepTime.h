#pragma once
#include <string>
#include <vector>

#include "_Script/CSVReader.h"
#include "platform/scene/Controller.h"

namespace ll {

// Sleep and the diary in the upper room. Touching the bed (once it is out of
// its box) asks whether he should sleep; he then sleeps for the wait of
// Rules/waits on the real clock, also while the game is closed, with the
// time left shown, the room in its night shade and the bed showing him
// asleep. On waking the sleep is counted for its achievement and his diary
// waits by the bed: one entry of Talk/deardiary (a day's note or a dream),
// which pays Rules/home_rewards' "diary" when it is closed. With the light
// switch from the shop he can have the starry night light on while he
// sleeps.
//
// What shows follows the store every frame (asleep or awake, the bed and its
// colour, the rabbit in the room or not, the switch bought), so whatever the
// shop or the pet hotel change during a sleep shows at once; the change from
// asleep to awake is made once, by the sleep clock.
//
// The ad that shortens a sleep comes later: its controller ("SleepAds")
// opens its offer from the alarm button, which shows only while he sleeps
// without the shortening and only in a scene that has that controller, and
// gives its reward through shortenSleep().
class SleepTime : public Controller {
 public:
  void bind(Fields& f) override;
  void start() override;
  void update() override;

  // The sleep window: offered only while he is awake and the bed is out of its box.
  void OpenSleep();
  void CloseSleep();
  void SleepY();
  void ShowHelp();
  void CloseHelp();
  // The night light, while he sleeps with the switch bought.
  void TurnOnSwitch();
  // The diary: its button after a sleep, and its closing, which pays once.
  void ShowDream();
  void closeDiary();
  // The alarm button: the sleep ad's offer.
  void openAlarm();

  // The sleep ad's reward: the sleep under way ends after the shortened
  // wait. False (and nothing changes) when he is not asleep.
  bool shortenSleep();
  // Ends the shortening; done when he wakes, so it never reaches the next sleep.
  void WaitSleep();
  // The time left of the sleep under way into `hours` and `minute`; true once it is over.
  bool SleepTimeFlow();
  // A random order of 0 .. length - 1.
  std::vector<int> GetRandomInt(int length);
  // Moves through the order of the diary's rows; a new order when it is used up.
  void lineReload();

  bool asleep() const;
  // The bed is out of its box: there is a bed to sleep in.
  bool bedReady() const;
  // The animation the sleeping picture plays for the bed as the store has it.
  std::string sleepAnimation() const;

  int n = 0;                  // the bed level read when he last went to sleep, or at the start
  int hours = 0, minute = 0;  // the time left, as the last clock step found it
  std::vector<int> randArr;   // the order of the diary's rows for this visit
  int nowArr = 0;             // how much of it is used
  std::string text_str;       // the entry shown

  static constexpr const char* kAdOffer = "SleepAds.openTimeADS";

 private:
  Task sleepClock();
  void wakeUp();
  void showLook();
  void sleepingBed(bool on);
  int clipCount(const GameObject& o, const std::string& prefix, int first) const;

  GameObject *character_ = nullptr, *roomRabbit_ = nullptr;
  GameObject *bedPieces_ = nullptr, *furniture_ = nullptr, *shade_ = nullptr, *light_ = nullptr, *room_ = nullptr;
  GameObject *bedTouch_ = nullptr, *diaryButton_ = nullptr, *sleeper_ = nullptr, *sleeperBig_ = nullptr;
  GameObject* sleepRabbit_ = nullptr;
  GameObject *bar_ = nullptr, *countdown_ = nullptr, *switch_ = nullptr, *alarm_ = nullptr;
  std::vector<Sprite> switchSprites_;  // off, on
  GameObject *window_ = nullptr, *question_ = nullptr, *help_ = nullptr, *diary_ = nullptr;
  GameObject *dayPage_ = nullptr, *dayText_ = nullptr, *dreamPage_ = nullptr, *dreamText_ = nullptr;
  std::string questionLine_;  // "{0}" where the hours of the sleep go
  int bedLevels_ = 0, bedColours_ = 0;
  bool adOffer_ = false;   // the scene has the sleep ad's controller
  int lookedAsleep_ = -1;  // as the room was last shown: 1 asleep, 0 awake, -1 not yet
  CsvTable diaryTable_;
  SequenceHandle clock_;
};

}  // namespace ll
