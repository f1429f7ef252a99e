/*
 * Runs the talk button, the playground touches and the exit balloon of an outing. bind and awake
 * resolve the scene objects and the shared display, start loads the three tables and picks the
 * place's column, and talkA then turns a press into save changes and a line for the display. The
 * display calls back into setCharAni, which swaps the character's pose. exit_int and cnt_exit hold
 * the balloon's state: openQuit sets them going, update counts the frames and closeExitBoon resets
 * them.
 */
#include "_Script/TalkEvtOut.h"

#include <algorithm>
#include <stdexcept>

#include "_Script/AchievementShow.h"
#include "_Script/Achievements.h"
#include "_Script/GameRules.h"
#include "_Script/Keys.h"
#include "_Script/Outing.h"
#include "_Script/SaveData.h"
#include "_Script/SoundEvt.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

// The pieces of the playground, as the player touches them, and the columns
// of their lines in Talk/etc_park.
const std::vector<std::string> TalkEvtOut::kPieces = {"bench", "sand", "seesaw", "swing", "slide"};
namespace {
// Matched to kPieces by index, so the two lists must keep the same order: "swing" is found at 3
// and reads column 3 here.
const char* const kPieceColumns[] = {"벤치", "모래", "시소", "그네", "미끄럼틀"};
}

void TalkEvtOut::bind(Fields& f) {
  displayObject_ = f.object("display");
  talkButton_ = f.object("talkButton");
  talkCount_ = f.optionalObject("talkCount");
  itemButton_ = f.optionalObject("itemButton");
  character_ = f.object("character");
  quitBalloon_ = f.object("quitBalloon");
  quitText_ = f.object("quitText");
  quitSprites_ = f.sprites("quitSprites");
  idlePose_ = f.getString("idle", "char_park");
  talkPose_ = f.getString("talking", "char_park_talk");
  if (quitSprites_.size() != 2) f.error("quitSprites", "needs the balloon of the front view and of the back view");
  if (character_ && !character_->animator()) f.error("character", "needs an animator");
  else if (character_)
    for (const auto& pose : {idlePose_, talkPose_})
      if (!character_->animator()->states.count(pose)) f.error("character", "has no animation '" + pose + "'");
  if (quitText_ && !quitText_->text()) f.error("quitText", "needs a text");
  if (talkCount_ && !talkCount_->text()) f.error("talkCount", "needs a text");
  if (quitBalloon_ && !quitBalloon_->image()) f.error("quitBalloon", "needs an image");
}

void TalkEvtOut::awake() {
  display_ = displayObject_->controller<TalkDisplay>();
  if (!display_) throw std::runtime_error("'display' holds no TalkDisplay");
  display_->setPose([this](bool talking) { setCharAni(talking); });
}

void TalkEvtOut::start() {
  countTalkNum = store().get(keys::talk);
  // Whatever is stored other than the city reads the park's column.
  column_ = store().get(keys::outtrip) == outing::kCity ? "city" : "park";
  Resources& res = resources();
  data_out = CSVReader::Read(res, localized("Talk/talk_out"));
  data_park = CSVReader::Read(res, localized("Talk/etc_park"));
  quit_ = CSVReader::Read(res, localized("Talk/quit_out"));
  character_->animator()->play(idlePose_);
  showTalks();
}

void TalkEvtOut::setCharAni(bool talking) {
  Animator& a = *character_->animator();
  const std::string& state = talking ? talkPose_ : idlePose_;
  // The display may report the same state again; playing it anew would restart the animation.
  if (a.currentState() != state) a.play(state);
}

void TalkEvtOut::showTalks() {
  if (talkCount_) talkCount_->text()->setText(std::to_string(std::max(countTalkNum, 0)));
}

void TalkEvtOut::talkA() {
  SettingsStore& s = store();
  const GameRules& r = rules(*this);
  ensureSaveInitialised(s, random());
  countTalkNum = s.get(keys::talk);
  loveMax = s.get(keys::lovemax);
  loveExp = s.get(keys::lovepoint);
  loveLv = s.get(keys::lovelv);
  speedF = s.get(keys::talkspeed);
  showTalks();
  // The label is already refreshed here, but nothing has been paid or counted yet.
  if (countTalkNum <= 0) return;

  // Every fifth talk pays the place's own currency.
  const int trip = s.get(keys::outtrip);
  if (trip == outing::kPark || trip == outing::kCity) {
    const IntKey& counter = trip == outing::kPark ? keys::talkclovercount : keys::talkdiacount;
    // The stored counter runs from 0 to 4. A stored 3 becomes 4 and is just saved; a stored 4
    // becomes 5, pays one and goes back to 0.
    talkClover_i = s.get(counter) + 1;
    if (talkClover_i > 4) {
      talkClover_i = 0;
      currency::add(s, trip == outing::kPark ? currency::kClover : currency::kDiamond, 1);
    }
    s.set(counter, talkClover_i);
  }

  currency::add(s, currency::kHotRain, r.loveLevel(loveLv).hotRain);
  if (auto* sound = findController<SoundEvt>()) sound->play("talkSound");
  if (auto stage = achievement::countEvent(r, s, achievement::kTalk))
    if (auto* popup = findController<AchievementShow>()) popup->achievementCheck(achievement::kTalk, *stage);

  // The shuffle covers at most allArr rows: a table of 40 is shuffled over 40, and one of 200 over
  // its first 150. An empty table gives row 0.
  text_str = data_out.text(order_.next(random(), std::min(allArr, data_out.size())), column_);
  if (trip == outing::kPark) outing::countSouvenir(*this, 1);
  else if (trip == outing::kCity) outing::countSouvenir(*this, 2);
  display_->talk(text_str, speedF, talkline::kOutingMarker);

  // Points only up to the level's full mark: levels are reached at home.
  if (loveExp < loveMax) {
    // The item doubles the gain: 4 points become 6 instead of 5.
    loveExp += ihaveitem ? 2 : 1;
    s.set(keys::lovepoint, loveExp);
  }
}

void TalkEvtOut::talkPlay(const std::string& piece) {
  const auto it = std::find(kPieces.begin(), kPieces.end(), piece);
  if (it == kPieces.end()) return;  // the scene's binding is checked at load
  const std::string line = data_park.text(etcNum, kPieceColumns[it - kPieces.begin()]);
  // One row counter, cycling 0, 1, 2, serves every piece: the bench touched first reads row 0 of
  // its column, and the swing touched next reads row 1 of its own.
  etcNum = etcNum >= 2 ? 0 : etcNum + 1;
  speedF = store().get(keys::talkspeed);
  display_->say(line, speedF);
}

void TalkEvtOut::itemEff() {
  // Kept in memory and not in the store, so the bonus lasts as long as this controller.
  ihaveitem = true;
  if (itemButton_) itemButton_->setActive(false);
}

void TalkEvtOut::closeTalkBoon() { display_->closeTalkBoon(); }

void TalkEvtOut::closeExitBoon() {
  quitBalloon_->setActive(false);
  // openQuit hides the talk button on the back view, so closing has to bring it back.
  talkButton_->setActive(true);
  exit_int = 0;
  cnt_exit = 0;
}

bool TalkEvtOut::frontShown() const {
  // The view on screen, whatever a visit before this one left stored.
  const auto fronts = game().findAllWithTag("viewFront");
  if (!fronts.empty()) return fronts.front()->activeSelf();
  // Used when no object carries the tag; any stored value but 2 counts as the front.
  return store().get(keys::front) != 2;
}

// Finds the row by its name and joins its one or two lines; a name the table lacks gives an empty
// text.
std::string TalkEvtOut::quitLine(const std::string& name) const {
  for (int i = 0; i < quit_.size(); ++i)
    if (quit_.text(i, "name") == name) {
      const std::string second = quit_.text(i, "line2");
      return quit_.text(i, "line1") + (second.empty() ? "" : "\n" + second);
    }
  return "";
}

void TalkEvtOut::openQuit() {
  // Remembered for as long as the balloon is open, so that the later text in update belongs to the
  // same view as the first.
  quitFront_ = frontShown();
  quitBalloon_->setActive(true);
  quitBalloon_->image()->sprite = quitSprites_[quitFront_ ? 0 : 1];
  quitText_->text()->setText(quitLine(quitFront_ ? "front" : "back"));
  talkButton_->setActive(quitFront_);
  exit_int = 1;
  cnt_exit = 0;
}

void TalkEvtOut::update() {
  // The view toggle came back to the front: he stands as he did.
  if (store().get(keys::frontpark) == 1) {
    // Overwrites the 1 so that the next frame does not restart the idle pose.
    store().set(keys::frontpark, 99);
    character_->animator()->play(idlePose_);
  }
  if (exit_int == 1) {
    // Counted in updates, not seconds: the text changes at the 150th and the balloon closes at the
    // 250th.
    ++cnt_exit;
    if (cnt_exit == 150) quitText_->text()->setText(quitLine(quitFront_ ? "front_later" : "back_later"));
    else if (cnt_exit >= 250) closeExitBoon();
  }
  // The engine gives the back key to the scene only when no panel is open;
  // away from home it never quits.
  if (!input().backDown) return;
  closeTalkBoon();
  // With the balloon already open, the back key closes the talk balloon but does not restart the
  // count.
  if (exit_int != 1) openQuit();
}

namespace {
// An empty result accepts the argument; otherwise the message names the wrong piece and lists the
// valid ones.
std::string onePiece(const std::vector<OpArg>& args) {
  const std::string& name = std::get<std::string>(args[0]);
  if (std::find(TalkEvtOut::kPieces.begin(), TalkEvtOut::kPieces.end(), name) != TalkEvtOut::kPieces.end()) return "";
  std::string list;
  for (const auto& n : TalkEvtOut::kPieces) list += (list.empty() ? "" : ", ") + n;
  return "'" + name + "' is no piece of the playground (" + list + ")";
}
}  // namespace

LL_CONTROLLER(TalkEvtOut, LL_OP(TalkEvtOut, talkA), LL_OP_CHECKED(TalkEvtOut, talkPlay, onePiece),
              LL_OP(TalkEvtOut, itemEff), LL_OP(TalkEvtOut, closeTalkBoon), LL_OP(TalkEvtOut, closeExitBoon))

}  // namespace ll
