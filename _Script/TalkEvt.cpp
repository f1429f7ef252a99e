#include "_Script/TalkEvt.h"

#include <algorithm>

#include "_Script/AchievementShow.h"
#include "_Script/Achievements.h"
#include "_Script/EndingBox.h"
#include "_Script/SaveData.h"
#include "_Script/SoundEvt.h"
#include "platform/device/Device.h"
#include "platform/random/Random.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

const std::array<int, 10> TalkEvt::kLinesPerLevel = {55, 60, 70, 70, 75, 75, 90, 95, 95, 165};

namespace {

const char* const kQuitText[2] = {"Are you going?\n(Touch back button twice.)",
                                  "Ты идёшь?\n(Нажмите кнопку «назад» дважды)"};
const char* const kQuitSleepText[2] = {"(Now sleeping. Go out quietly?)\n(Touch back button twice.)",
                                       "(Сейчас спит. Выйти тихо?)\nНажмите кнопку «назад» дважды"};

struct Farewell {
  int minLevel;
  const char* en;
  const char* ru;
};
const Farewell kFarewells[] = {
    {11, "It was nice to see you. See you later. Friend", "Рад был тебя видеть. До скорого, друг."},
    {9, "Good bye. See you later.", "Увидимся в следующий раз."},
    {6, "See you next time. Good bye.", "До следующей встречи."},
    {4, "Well, Good bye..", "Хмм, Пока.."},
    {2, "Goodbye..", "Пока.."},
    {0, "..Bye", "..До свидания"},
};

int hotRainForLevel(int level) {
  if (level <= 1) return 1;
  if (level <= 3) return 2;
  if (level <= 5) return 3;
  if (level <= 8) return 4;
  if (level <= 10) return 5;
  return 6;
}

}  // namespace

bool TalkEvt::levelConditionsMet(const SettingsStore& s, int level) {
  auto lv = [&](const char* key) { return s.getInt(key); };
  switch (level) {
    case 0: return lv("booklv") >= 2 && lv("desklv") >= 1;
    case 1: return lv("booklv") >= 4 && lv("cabinetlv") >= 1;
    case 2: return lv("booklv") >= 6 && lv("bedlv") >= 1 && lv("walllv") >= 1;
    case 3: return lv("booklv") >= 7 && lv("windowlv") >= 1 && lv("ladderlv") >= 1;
    case 4: return lv("booklv") >= 8 && lv("windowlv") >= 3 && lv("gasrangelv") >= 1;
    case 5: return lv("windowlv") >= 5 && lv("iceboxlv") >= 1;
    case 6: return lv("lightlv") >= 1 && lv("drawerlv") >= 1 && lv("doorbox") == 1;
    case 7: return lv("booklv") >= 10 && lv("windowlv") >= 6;
    case 8: return lv("booklv") >= 11 && lv("windowlv") >= 7;
    case 9: return lv("booklv") >= 12 && lv("windowlv") >= 8;
    case 10: return lv("lightlv") >= 2;
    case 11: return lv("booklv") >= 14;
    default: return true;  // 12 and the top level need nothing
  }
}

int TalkEvt::pointsNeededAfter(int level) {
  static const int kMax[13] = {100, 150, 220, 250, 250, 290, 350, 370, 400, 400, 400, 400, 400};
  return level >= 0 && level < 13 ? kMax[level] : 200;
}

void TalkEvt::bind(Fields& f) {
  talkButton_ = f.object("talkButton");
  balloon_ = f.object("balloon");
  balloonText_ = f.object("balloonText");
  balloonClose_ = f.object("balloonClose");
  questionBack_ = f.object("questionBack");
  answerArea_ = f.object("answerArea");
  answer1Text_ = f.object("answer1Text");
  answer2Text_ = f.object("answer2Text");
  character_ = f.object("character");
  levelUp_ = f.object("levelUp");
  levelUpText_ = f.object("levelUpText");
  quitBalloon_ = f.object("quitBalloon");
  quitText_ = f.object("quitText");
  quitSprites_ = f.sprites("quitSprites");
  itemButton_ = f.optionalObject("itemButton");
  for (GameObject* o : f.objects("blockingPanels")) blockingPanels_.emplace_back(o);
  if (quitSprites_.size() != 2) f.error("quitSprites", "needs the awake and the sleeping balloon");
  for (auto [o, name] : {std::pair{balloonText_, "balloonText"}, {answer1Text_, "answer1Text"},
                         {answer2Text_, "answer2Text"}, {levelUpText_, "levelUpText"}, {quitText_, "quitText"}})
    if (o && !o->text()) f.error(name, "needs a text");
  if (character_ && !character_->animator()) f.error("character", "needs an animator");
  if (levelUp_ && !levelUp_->image()) f.error("levelUp", "needs an image");
  if (quitBalloon_ && !quitBalloon_->image()) f.error("quitBalloon", "needs an image");
}

void TalkEvt::start() {
  countTalkNum = store().getInt("talk", 5);
  levelUp_->image()->color = Color{1, 1, 1, 1};
  allArr = kLinesPerLevel;
  readItemLevels();
  russian_ = store().getInt("langfordata") == 1;
  const std::string ru = russian_ ? "_ru" : "";
  Text& notice = *levelUpText_->text();
  Text& line = *balloonText_->text();
  if (!russian_) {
    notice.setText("It seems a little more familiar.");
    notice.setSize(40);
    line.setSize(40);
    answer1Text_->text()->setSize(40);
    answer2Text_->text()->setSize(40);
  } else {
    notice.setText("Мы стали немного ближе.");
    notice.setSize(27);
    quitText_->text()->setSize(25);
    line.setSize(25);
    answer1Text_->text()->setSize(24);
    answer2Text_->text()->setSize(24);
    for (GameObject* o : {levelUpText_, quitText_, balloonText_, answer1Text_, answer2Text_})
      o->text()->setFont(Font::Second);
  }
  Resources& res = resources();
  data = CSVReader::Read(res, "Talk/talk_room" + ru);
  data_book = CSVReader::Read(res, "Talk/talk_book" + ru);
  data_light = CSVReader::Read(res, "Talk/talk_light" + ru);
  data_seed = CSVReader::Read(res, "Talk/talk_seed" + ru);
  data_wall = CSVReader::Read(res, "Talk/talk_wall" + ru);
  data_window = CSVReader::Read(res, "Talk/talk_window" + ru);
  data_evt_spring = CSVReader::Read(res, "Talk/etc_room" + ru);
  data_pet = CSVReader::Read(res, "Talk/talk_pet" + ru);
  // Before the first talk the character already stands as his level makes him.
  loveLv = store().getInt("lovelv");
  setCharAni(false);
}

void TalkEvt::setCharAni(bool talking) {
  Animator& a = *character_->animator();
  std::string state;
  if (talking) state = loveLv >= 13 ? "talk2" : "talk1";
  else if (loveLv < 2) state = "char_12";
  else if (loveLv <= 3) state = "char_34";
  else if (loveLv <= 5) state = "char_56";
  else if (loveLv <= 8) state = "char_78";
  else if (loveLv <= 10) state = "char_101";
  else if (loveLv <= 12) state = "123";
  else state = "144";
  if (a.currentState() != state) a.play(state);
}

void TalkEvt::readItemLevels() {
  const SettingsStore& s = store();
  itemLv = {s.getInt("booklv") - 1, s.getInt("walllv"), s.getInt("lightlv"), s.getInt("windowlv"),
            s.getInt("seedlv") - 1};
}

std::vector<int> TalkEvt::GetRandomInt(int n) {
  // Each position draws until it finds a row no earlier position holds.
  std::vector<int> order;
  std::vector<bool> used(size_t(std::max(n, 0)), false);
  for (int i = 0; i < n; ++i) {
    int r;
    do r = random().range(0, n); while (used[size_t(r)]);
    used[size_t(r)] = true;
    order.push_back(r);
  }
  return order;
}

void TalkEvt::talkA() {
  SettingsStore& s = store();
  ensureSaveInitialised(s, random());
  countTalkNum = s.getInt("talk", 5);
  loveMax = s.getInt("lovemax", 40);
  loveExp = s.getInt("lovepoint");
  loveLv = s.getInt("lovelv");
  speedF = s.getFloat("talkspeed", 0.03f);
  if (countTalkNum <= 0) return;

  talkHeart_i = s.getInt("talkheartcount") + 1;
  if (talkHeart_i > 4) {
    talkHeart_i = 0;
    currency::add(s, s.getInt("outtrip") == 1 ? currency::kClover : currency::kHeart, 1);
  }
  s.setInt("talkheartcount", talkHeart_i);

  if (loveLv > 12) likeEndingCheck();
  talkEndingCheck();

  currency::add(s, currency::kHotRain, hotRainForLevel(loveLv));
  if (auto* sound = findController<SoundEvt>()) sound->talkSound();

  if (auto stage = achievement::countEvent(s, achievement::kTalk))
    if (auto* popup = findController<AchievementShow>()) popup->achievementCheck(achievement::kTalk, *stage);
  s.save();

  const int L = std::min(loveLv, 9);
  const int n = allArr[size_t(L)];
  if (nowArr == 0 || nowArr >= n || randArr.size() != size_t(n)) {
    randArr = GetRandomInt(n);
    nowArr = 1;
  } else {
    ++nowArr;
  }
  text_str = data.text(randArr[size_t(nowArr - 1)], "대화" + std::to_string(L));
  showLine(text_str, true);

  countTalkNum = std::max(countTalkNum - 1, 0);
  s.setInt("talk", countTalkNum);
  s.save();

  if (loveExp < loveMax) {
    loveExp += ihaveitem ? 2 : 1;
    s.setInt("lovepoint", loveExp);
  } else {
    checkList();
  }
  s.save();
}

void TalkEvt::beginTyping() {
  talkButton_->setActive(false);
  answerArea_->setActive(false);
  questionBack_->setActive(false);
  balloon_->setActive(true);
  balloonClose_->setActive(true);
  if (balloonClose_->button()) balloonClose_->button()->interactable = false;
  balloonText_->text()->setText("");
  setCharAni(true);
}

void TalkEvt::endTyping() {
  if (balloonClose_->button()) balloonClose_->button()->interactable = true;
  balloonClose_->setActive(true);
  talkButton_->setActive(true);
  setCharAni(false);
}

void TalkEvt::showLine(const std::string& line, bool isTalk) {
  if (!russian_) {
    testText_cut = talkline::split(line, '/');
    if (isTalk && talkline::isEnglishQuestion(testText_cut)) {
      question_ = talkline::decodeEnglish(testText_cut);
      startSequence(typeQuestion(question_.questionPieces, question_.label1, question_.label2));
      return;
    }
    beginTyping();
    auto typing = startSequence(typePieces(testText_cut));
    if (!isTalk) itemTyping_ = typing;
  } else {
    if (isTalk && talkline::isRussianQuestion(line)) {
      questionRu_ = talkline::decodeRussian(line);
      startSequence(typeQuestion(talkline::characters(questionRu_.question), questionRu_.label1, questionRu_.label2));
      return;
    }
    beginTyping();
    auto typing = startSequence(typePieces(talkline::characters(line)));
    if (!isTalk) itemTyping_ = typing;
  }
}

Task TalkEvt::typePieces(std::vector<std::string> pieces) {
  Text& t = *balloonText_->text();
  for (const auto& p : pieces) {
    t.append(p);
    co_await wait(speedF);
  }
  endTyping();
}

Task TalkEvt::typeQuestion(std::vector<std::string> pieces, std::string label1, std::string label2) {
  beginTyping();
  balloonClose_->setActive(false);
  questionBack_->setActive(true);
  Text& t = *balloonText_->text();
  for (const auto& p : pieces) {
    t.append(p);
    co_await wait(speedF);
  }
  answer1Text_->text()->setText(std::move(label1));
  answer2Text_->text()->setText(std::move(label2));
  answerArea_->setActive(true);
  setCharAni(false);
}

void TalkEvt::choice(int n) {
  choiceNum = n;
  startSequence(choiceTextRun(n));
}

Task TalkEvt::choiceTextRun(int n) {
  answerArea_->setActive(false);
  questionBack_->setActive(false);
  Text& t = *balloonText_->text();
  t.setText("");
  setCharAni(true);
  if (!russian_) {
    const size_t first = n == 1 ? question_.answer1First : question_.answer2First;
    const size_t last = n == 1 ? question_.answer1Last : question_.answer2Last;
    for (size_t i = first; i < last && i < question_.pieces.size(); ++i) {
      t.append(question_.pieces[i]);
      co_await wait(speedF);
    }
  } else {
    for (const auto& c : talkline::characters(n == 1 ? questionRu_.answer1 : questionRu_.answer2)) {
      t.append(c);
      co_await wait(speedF);
    }
  }
  endTyping();
}

void TalkEvt::checkList() {
  SettingsStore& s = store();
  if (!levelConditionsMet(s, loveLv)) return;  // points stay full; the info panel says why
  if (loveLv <= 11) {
    s.setInt("lovemax", pointsNeededAfter(loveLv));
    s.setInt("lovemaxnotifi", 0);
    levelUp();
  } else if (loveLv == 12) {
    s.setInt("lovemax", 400);
    likeEndingCheck();
    levelUp();
  } else {
    // The top level goes round and round: points start over, talks refill.
    loveExp = 0;
    s.setInt("lovepoint", 0);
    s.setInt("lovemax", 200);
    int add = s.getInt("addtxt") + 1;
    s.setInt("addtxt", add > 49 ? 0 : add);
    showLevelUpNotice();
    s.setInt("talk", 5);
    countTalkNum = 5;
    s.save();
  }
}

void TalkEvt::levelUp() {
  SettingsStore& s = store();
  loveExp = 0;
  ++loveLv;
  nowArr = 1;
  randArr = GetRandomInt(allArr[size_t(std::min(loveLv, 9))]);
  s.setInt("lovepoint", 0);
  s.setInt("lovelv", loveLv);
  s.setInt("talk", 5);
  countTalkNum = 5;
  s.save();
  showLevelUpNotice();
}

void TalkEvt::showLevelUpNotice() {
  levelUpFade_.stop();
  levelUpFade_ = startSequence(levelUpFade());
}

Task TalkEvt::levelUpFade() {
  Image& img = *levelUp_->image();
  levelUp_->setActive(true);
  img.color.a = 1;
  co_await wait(2.5);
  while (img.color.a > 0) {
    img.color.a = std::clamp(img.color.a - 0.05f, 0.0f, 1.0f);
    co_await nextFrame();
  }
  levelUp_->setActive(false);
}

void TalkEvt::likeEndingCheck() {
  SettingsStore& s = store();
  if (s.getInt("talkending") == 1 && s.getInt("likeending") == 0) {
    s.setInt("likeending", 1);
    s.save();
    playEnding(8, "endheart1");
  }
}

void TalkEvt::talkEndingCheck() {
  SettingsStore& s = store();
  if (s.getInt("talkending") != 0) return;
  const int count = s.getInt("talkendcnt");
  if (count < 9) {
    s.setInt("talkendcnt", count + 1);
  } else {
    s.setInt("talkending", 1);
    s.save();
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

void TalkEvt::itemTalk(int item) {
  readItemLevels();
  const int lv = itemLv[size_t(item)];
  switch (item) {
    case 0:  // book, level - 1
      if (lv <= 6) itemAllArr = 3;
      else if (lv <= 11) itemAllArr = 5;
      else if (lv <= 13) itemAllArr = 7;
      break;
    case 1:  // wall
      if (lv <= 2) itemAllArr = 3;
      else if (lv == 3) itemAllArr = 7;
      break;
    case 2:  // lamp
      itemAllArr = 3;
      break;
    case 3:  // window
      if (lv <= 5) itemAllArr = 3;
      else if (lv <= 7) itemAllArr = 5;
      else if (lv == 8) itemAllArr = 9;
      break;
    case 4:  // flower, level - 1
      if (lv <= 5) itemAllArr = 3;
      else if (lv <= 8) itemAllArr = 5;
      else if (lv == 9) itemAllArr = 7;
      break;
  }
  itemNowArr = itemNowArr < itemAllArr ? itemNowArr + 1 : 0;
  static const char* const kNames[5] = {"book", "wall", "light", "window", "seed"};
  const CsvTable* tables[5] = {&data_book, &data_wall, &data_light, &data_window, &data_seed};
  const std::string line = tables[item]->text(itemNowArr, kNames[item] + std::to_string(lv));
  speedF = store().getFloat("talkspeed", 0.03f);
  itemTyping_.stop();
  showLine(line, false);
  if (item == 4 && store().getInt("seedlv") > 9 && achievement::giveSingle(store(), achievement::kAllFlower)) {
    store().save();
    if (auto* popup = findController<AchievementShow>()) popup->achievementCheck(achievement::kAllFlower, 0);
  }
}

void TalkEvt::talkEvtSpring() { etcTalk(data_evt_spring, russian_ ? "stick" : "벚꽃가지"); }

void TalkEvt::etcTalk(const CsvTable& table, const std::string& column) {
  const std::string line = table.text(etcNum, column);
  etcNum = etcNum >= 4 ? 0 : etcNum + 1;
  speedF = store().getFloat("talkspeed", 0.03f);
  itemTyping_.stop();
  showLine(line, false);
}

void TalkEvt::itemEff() {
  ihaveitem = true;
  if (itemButton_) itemButton_->setActive(false);
}

void TalkEvt::closeTalkBoon() {
  balloon_->setActive(false);
  balloonClose_->setActive(false);
}

void TalkEvt::closeExitBoon() {
  quitBalloon_->setActive(false);
  exit_int = 0;
  cnt_exit = 0;
}

void TalkEvt::closeLeveUP() {
  levelUpFade_.stop();
  levelUp_->setActive(false);
}

bool TalkEvt::anyPanelOpen() const {
  for (const auto& p : blockingPanels_)
    if (p && p->activeInHierarchy()) return true;
  return false;
}

void TalkEvt::update() {
  if (exit_int == 1) {
    ++cnt_exit;
    const bool sleeping = store().getInt("sleepTxt") == 1;
    if (cnt_exit == 150) {
      quitText_->text()->setText(sleeping ? "(..hmm)" : "..um");
      if (sleeping) {
        talkButton_->setActive(false);
        quitBalloon_->image()->sprite = quitSprites_[1];
      }
    } else if (cnt_exit >= 250) {
      closeExitBoon();
    }
  }
  if (!input().backDown || exit_int == 2) return;
  if (anyPanelOpen()) return;
  closeTalkBoon();
  talkButton_->setActive(true);
  if (exit_int == 1 && quitBalloon_->activeSelf()) {
    exit_int = 2;
    startSequence(quitGame());
  } else {
    openQuit();
  }
}

void TalkEvt::openQuit() {
  const int lang = russian_ ? 1 : 0;
  const bool sleeping = store().getInt("sleepTxt") == 1;
  quitBalloon_->setActive(true);
  quitBalloon_->image()->sprite = quitSprites_[sleeping ? 1 : 0];
  quitText_->text()->setText(sleeping ? kQuitSleepText[lang] : kQuitText[lang]);
  if (sleeping) talkButton_->setActive(false);
  exit_int = 1;
  cnt_exit = 0;
}

std::string TalkEvt::farewell() const {
  if (store().getInt("sleepTxt") == 1) return russian_ ? "(Спокойной ночи..)" : "(Good night..)";
  const int level = store().getInt("lovelv");
  for (const auto& f : kFarewells)
    if (level >= f.minLevel) return russian_ ? f.ru : f.en;
  return russian_ ? kFarewells[5].ru : kFarewells[5].en;
}

Task TalkEvt::quitGame() {
  quitText_->text()->setText(farewell());
  if (store().getInt("sleepTxt") != 1 && store().getInt("lovelv") >= 6) character_->animator()->play("bye");
  store().save();
  // A moment to read the farewell before the window closes.
  co_await wait(1.0);
  device().quit();
}

LL_CONTROLLER(TalkEvt, LL_OP(TalkEvt, talkA), LL_OP(TalkEvt, choiceBtn1), LL_OP(TalkEvt, choiceBtn2),
              LL_OP(TalkEvt, talkBook), LL_OP(TalkEvt, talkWall), LL_OP(TalkEvt, talkLight),
              LL_OP(TalkEvt, talkWindow), LL_OP(TalkEvt, talkSeed), LL_OP(TalkEvt, talkTurtle),
              LL_OP(TalkEvt, talkRabbit), LL_OP(TalkEvt, talkFish), LL_OP(TalkEvt, talkMmarimo),
              LL_OP(TalkEvt, talkEvtSpring), LL_OP(TalkEvt, itemEff), LL_OP(TalkEvt, closeTalkBoon),
              LL_OP(TalkEvt, closeExitBoon), LL_OP(TalkEvt, closeLeveUP))

}  // namespace ll
