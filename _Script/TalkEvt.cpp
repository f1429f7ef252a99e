/*
 * Runs the home conversation from button operations and the per-frame update. talkA is the main
 * path: it reloads the counters from the store, pays the talk's rewards, types a line through
 * TalkDisplay, spends the talk, then adds love points or, when they are full, lets checkList try a
 * level-up. Item, pet and spring lines spend no talk and go through say, so they cannot turn into
 * questions. Quitting is a small state machine of its own in update, held in exit_int.
 */
#include "_Script/TalkEvt.h"

#include <algorithm>

#include "_Script/AchievementShow.h"
#include "_Script/Achievements.h"
#include "_Script/EndingBox.h"
#include "_Script/GameRules.h"
#include "_Script/Keys.h"
#include "_Script/SaveData.h"
#include "_Script/SoundEvt.h"
#include "platform/device/Device.h"
#include "platform/random/Random.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

// The order matters: start loads itemTables_ in it, and talkItem uses the position found here as
// the index into them.
const std::vector<std::string> TalkEvt::kItems = {"book", "wall", "light", "window", "seed"};
const std::vector<std::string> TalkEvt::kPets = {"turtle", "rabbit", "fish", "marimo"};

void TalkEvt::bind(Fields& f) {
  displayObject_ = f.object("display");
  talkButton_ = f.object("talkButton");
  character_ = f.object("character");
  levelUp_ = f.object("levelUp");
  quitBalloon_ = f.object("quitBalloon");
  quitText_ = f.object("quitText");
  quitSprites_ = f.sprites("quitSprites");
  itemButton_ = f.optionalObject("itemButton");
  if (quitSprites_.size() != 2) f.error("quitSprites", "needs the awake and the sleeping balloon");
  if (quitText_ && !quitText_->text()) f.error("quitText", "needs a text");
  if (character_ && !character_->animator()) f.error("character", "needs an animator");
  if (levelUp_ && !levelUp_->image()) f.error("levelUp", "needs an image");
  levelUpToast_ = Toast(levelUp_);
  if (quitBalloon_ && !quitBalloon_->image()) f.error("quitBalloon", "needs an image");
}

void TalkEvt::awake() {
  display_ = displayObject_->controller<TalkDisplay>();
  if (!display_) throw std::runtime_error("'display' holds no TalkDisplay");
  display_->setPose([this](bool talking) { setCharAni(talking); });
}

void TalkEvt::start() {
  countTalkNum = store().get(keys::talk);
  Resources& res = resources();
  data = CSVReader::Read(res, localized("Talk/talk_room"));
  for (const auto& item : kItems) itemTables_.push_back(CSVReader::Read(res, localized("Talk/talk_" + item)));
  data_evt_spring = CSVReader::Read(res, localized("Talk/etc_room"));
  data_pet = CSVReader::Read(res, localized("Talk/talk_pet"));
  quit_ = CSVReader::Read(res, localized("Talk/quit"));
  farewell_ = CSVReader::Read(res, localized("Talk/farewell"));
  // Before the first talk the character already stands as his level makes him.
  loveLv = store().get(keys::lovelv);
  setCharAni(false);
}

void TalkEvt::setCharAni(bool talking) {
  Animator& a = *character_->animator();
  const std::string state = talking ? (loveLv >= GameRules::kTopLevel ? "talk2" : "talk1")
                                    : rules(*this).loveLevel(loveLv).idle;
  // A state already running is not played again, so a new line during typing leaves the animation
  // going.
  if (a.currentState() != state) a.play(state);
}

void TalkEvt::talkA() {
  SettingsStore& s = store();
  const GameRules& r = rules(*this);
  ensureSaveInitialised(s, random());
  countTalkNum = s.get(keys::talk);
  loveMax = s.get(keys::lovemax);
  loveExp = s.get(keys::lovepoint);
  loveLv = s.get(keys::lovelv);
  speedF = s.get(keys::talkspeed);
  if (countTalkNum <= 0) return;

  // The stored counter runs from 0 to 4: a stored 4 becomes 5, goes back to 0 and pays one clover
  // or heart, so each fifth talk pays.
  talkHeart_i = s.get(keys::talkheartcount) + 1;
  if (talkHeart_i > 4) {
    talkHeart_i = 0;
    currency::add(s, s.get(keys::outtrip) == 1 ? currency::kClover : currency::kHeart, 1);
  }
  s.set(keys::talkheartcount, talkHeart_i);

  // From level 13 this order keeps two endings out of one talk: the like ending needs talkending
  // at 1, which talkEndingCheck can set only after that test.
  if (loveLv > 12) likeEndingCheck();
  talkEndingCheck();

  currency::add(s, currency::kHotRain, r.loveLevel(loveLv).hotRain);
  if (auto* sound = findController<SoundEvt>()) sound->play("talkSound");

  if (auto stage = achievement::countEvent(r, s, achievement::kTalk))
    if (auto* popup = findController<AchievementShow>()) popup->achievementCheck(achievement::kTalk, *stage);

  // Levels past the last column read its lines.
  const int L = std::min(loveLv, 9);
  const int n = r.loveLevel(L).lines;
  text_str = data.text(order_.next(random(), n), "대화" + std::to_string(L));
  display_->talk(text_str, speedF, talkline::kHomeMarker);

  // The spent talk is stored before checkList can run, since a level-up writes 5 to the same key;
  // in the other order the refill would come out one short.
  countTalkNum = std::max(countTalkNum - 1, 0);
  s.set(keys::talk, countTalkNum);

  // The talk that fills the points does not level up; a later one does. With a maximum of 10,
  // points of 9 become 10, or 11 with the item, and the next talk goes to checkList.
  if (loveExp < loveMax) {
    loveExp += ihaveitem ? 2 : 1;
    s.set(keys::lovepoint, loveExp);
  } else {
    checkList();
  }
}

void TalkEvt::checkList() {
  SettingsStore& s = store();
  const LoveLevel& level = rules(*this).loveLevel(loveLv);
  if (!level.conditionsMet(s)) return;  // points stay full; the info panel says why
  // pointsNext comes from the row of the level being left and is stored for the next talkA to
  // read. Levels up to 11 just step up, 12 also tries the like ending, and 13 and above keep their
  // level.
  if (loveLv <= 11) {
    s.set(keys::lovemax, level.pointsNext);
    s.set(keys::lovemaxnotifi, 0);
    levelUp();
  } else if (loveLv == 12) {
    s.set(keys::lovemax, level.pointsNext);
    likeEndingCheck();
    levelUp();
  } else {
    // The top level goes round and round: points start over, talks refill.
    loveExp = 0;
    s.set(keys::lovepoint, 0);
    s.set(keys::lovemax, level.pointsNext);
    // Cycles through 0 to 49: a stored 49 gives 50 and goes back to 0.
    const int add = s.get(keys::addtxt) + 1;
    s.set(keys::addtxt, add > 49 ? 0 : add);
    showLevelUpNotice();
    s.set(keys::talk, 5);
    countTalkNum = 5;
  }
}

void TalkEvt::levelUp() {
  SettingsStore& s = store();
  loveExp = 0;
  ++loveLv;
  // Drawn after the level has risen, so the row count is the new level's; the cap of 9 matches the
  // column talkA reads.
  order_.redraw(random(), rules(*this).loveLevel(std::min(loveLv, 9)).lines);
  s.set(keys::lovepoint, 0);
  s.set(keys::lovelv, loveLv);
  s.set(keys::talk, 5);
  countTalkNum = 5;
  showLevelUpNotice();
}

void TalkEvt::showLevelUpNotice() { levelUpToast_.show(*this); }

void TalkEvt::likeEndingCheck() {
  SettingsStore& s = store();
  if (s.get(keys::talkending) == 1 && s.get(keys::likeending) == 0) {
    s.set(keys::likeending, 1);
    playEnding(8, "endheart1");
  }
}

void TalkEvt::talkEndingCheck() {
  SettingsStore& s = store();
  if (s.get(keys::talkending) != 0) return;
  const int count = s.get(keys::talkendcnt);
  // From 0, nine talks raise the count to 9 and the tenth plays the ending; talkending at 1 then
  // shuts this check off.
  if (count < 9) {
    s.set(keys::talkendcnt, count + 1);
  } else {
    s.set(keys::talkending, 1);
    playEnding(1, "endTalk1");
  }
}

void TalkEvt::playEnding(int index, const char* animation) {
  auto* box = findController<EndingBox>();
  if (!box) return;
  box->shopNum = index;
  box->PlayEnd();
  box->playAnimation(animation);
}

void TalkEvt::talkItem(const std::string& item) {
  const auto it = std::find(kItems.begin(), kItems.end(), item);
  if (it == kItems.end()) return;  // the scene's binding is checked at load
  const size_t index = size_t(it - kItems.begin());
  const GameRules& r = rules(*this);
  // The level as the item's lines count it (the book's and the flower's from 0).
  int lv = 0;
  for (const auto& rule : r.itemLines)
    if (rule.item == item) {
      lv = store().getInt(rule.key) + rule.offset;
      break;
    }
  if (auto last = r.itemLastRow(item, lv)) itemAllArr = *last;  // beyond the table: the count stays
  // One position serves all furnishings and steps before the read: from 0, with a last row of 3,
  // it goes 1, 2, 3, 0. Coming from row 3 to an item whose last row is 2, it starts at 0.
  itemNowArr = itemNowArr < itemAllArr ? itemNowArr + 1 : 0;
  const std::string line = itemTables_[index].text(itemNowArr, item + std::to_string(lv));
  speedF = store().get(keys::talkspeed);
  display_->say(line, speedF);
  if (item == "seed" && store().get(keys::seedlv) > 9 && achievement::giveSingle(r, store(), achievement::kAllFlower))
    if (auto* popup = findController<AchievementShow>()) popup->achievementCheck(achievement::kAllFlower, 0);
}

void TalkEvt::talkPet(const std::string& pet) { etcTalk(data_pet, pet); }

void TalkEvt::talkEvtSpring() { etcTalk(data_evt_spring, russian() ? "stick" : "벚꽃가지"); }

void TalkEvt::etcTalk(const CsvTable& table, const std::string& column) {
  const std::string line = table.text(etcNum, column);
  // talkPet and talkEvtSpring share this counter, which is read before it steps: rows 0 to 4, then
  // 0 again.
  etcNum = etcNum >= 4 ? 0 : etcNum + 1;
  speedF = store().get(keys::talkspeed);
  display_->say(line, speedF);
}

void TalkEvt::itemEff() {
  ihaveitem = true;
  if (itemButton_) itemButton_->setActive(false);
}

void TalkEvt::closeTalkBoon() { display_->closeTalkBoon(); }

void TalkEvt::closeExitBoon() {
  quitBalloon_->setActive(false);
  exit_int = 0;
  cnt_exit = 0;
}

void TalkEvt::closeLeveUP() { levelUpToast_.hide(); }

void TalkEvt::update() {
  if (exit_int == 1) {
    // Counts updates, not seconds: the 150th changes the text and the 250th closes the balloon,
    // about 2.5 and 4.2 seconds at 60 a second. In state 2 the count rests, so the farewell stays
    // up.
    ++cnt_exit;
    const bool sleeping = store().get(keys::sleepTxt) == 1;
    if (cnt_exit == 150) {
      quitText_->text()->setText(quitText(sleeping ? "um_sleeping" : "um"));
      if (sleeping) {
        talkButton_->setActive(false);
        quitBalloon_->image()->sprite = quitSprites_[1];
      }
    } else if (cnt_exit >= 250) {
      closeExitBoon();
    }
  }
  // The engine gives the back key to the scene only when no panel is open.
  if (!input().backDown || exit_int == 2) return;
  // Must come before openQuit: closing the talk balloon turns the talk button on, and openQuit
  // turns it off again for a sleeping character.
  closeTalkBoon();
  // A second press quits only while the question is visible. State 2 is set first, so further
  // presses return above and start no second quitGame.
  if (exit_int == 1 && quitBalloon_->activeSelf()) {
    exit_int = 2;
    startSequence(quitGame());
  } else {
    openQuit();
  }
}

std::string TalkEvt::quitText(const std::string& name) const {
  // The hint names the back key as the platform has it.
  const char* hint = device().backControl() == BackControl::Key ? "key" : "button";
  // The first row with the name wins. An empty hint leaves one line without a break, and an
  // unknown name gives an empty string.
  for (int i = 0; i < quit_.size(); ++i)
    if (quit_.text(i, "name") == name) {
      const std::string second = quit_.text(i, hint);
      return quit_.text(i, "line1") + (second.empty() ? "" : "\n" + second);
    }
  return "";
}

void TalkEvt::openQuit() {
  const bool sleeping = store().get(keys::sleepTxt) == 1;
  quitBalloon_->setActive(true);
  quitBalloon_->image()->sprite = quitSprites_[sleeping ? 1 : 0];
  quitText_->text()->setText(quitText(sleeping ? "ask_sleeping" : "ask"));
  if (sleeping) talkButton_->setActive(false);
  exit_int = 1;
  cnt_exit = 0;
}

std::string TalkEvt::farewell() const {
  if (store().get(keys::sleepTxt) == 1) return quitText("goodnight");
  const int level = store().get(keys::lovelv);
  // The row of the highest level the character has reached.
  std::string line;
  // Rows may stand in any order: with rows for levels 1, 4 and 8, level 6 gets the text of 4. A
  // row without a level counts as -1, which is not above the starting best, so it is passed over.
  int best = -1;
  for (int i = 0; i < farewell_.size(); ++i) {
    const int from = farewell_.getInt(i, "level", -1);
    if (from <= level && from > best) {
      best = from;
      line = farewell_.text(i, "text");
    }
  }
  return line;
}

Task TalkEvt::quitGame() {
  quitText_->text()->setText(farewell());
  if (store().get(keys::sleepTxt) != 1 && store().get(keys::lovelv) >= 6) character_->animator()->play("bye");
  // A moment to read the farewell before the window closes.
  co_await wait(1.0);
  device().quit();
}

namespace {
std::string oneOf(const std::vector<OpArg>& args, const std::vector<std::string>& names, const char* what) {
  // An empty result means accepted; otherwise the text lists the valid names, as in "'cat' is no
  // pet (turtle, rabbit, fish, marimo)".
  if (args.empty()) return "";
  const std::string& name = std::get<std::string>(args[0]);
  if (std::find(names.begin(), names.end(), name) != names.end()) return "";
  std::string list;
  for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
  return "'" + name + "' is no " + what + " (" + list + ")";
}
}  // namespace

LL_CONTROLLER(TalkEvt, LL_OP(TalkEvt, talkA),
              LL_OP_CHECKED(TalkEvt, talkItem,
                            [](const std::vector<OpArg>& a) { return oneOf(a, TalkEvt::kItems, "furnishing"); }),
              LL_OP_CHECKED(TalkEvt, talkPet,
                            [](const std::vector<OpArg>& a) { return oneOf(a, TalkEvt::kPets, "pet"); }),
              LL_OP(TalkEvt, talkEvtSpring), LL_OP(TalkEvt, itemEff), LL_OP(TalkEvt, closeTalkBoon),
              LL_OP(TalkEvt, closeExitBoon), LL_OP(TalkEvt, closeLeveUP))

}  // namespace ll
