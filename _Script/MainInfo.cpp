/*
 * Fills and drives the card with his level, points, name, purse and goals, and turns it over to
 * the sticker side. infoShow is the refresh: it reads the saved values again, has InfoCheckList
 * lay out the goals, and then decides on the notice, whose saved flag the goal pass may just have
 * set. Both start and infoShow go through setUp, so the goal rows and the tables exist whichever
 * runs first. Naming goes from MakeNickname or Rename through the panel and OpenNickYN to Setname,
 * which writes the store; closeNick drops what was typed. A turn is a sequence held in flip_, one
 * at a time.
 */
#include "_Script/MainInfo.h"

#include <algorithm>

#include "_Script/GameRules.h"
#include "_Script/Keys.h"
#include "_Script/MainSticker.h"
#include "_Script/SaveData.h"
#include "_Script/SoundEvt.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"
#include "platform/text/Utf8.h"

namespace ll {

namespace {
constexpr int kNamed = 99;         // "setnick" once he has a nickname
constexpr int kNoticeLevels = 11;  // the notice is not shown above this level
// At 0.1 a side takes about ten frames to narrow and ten more to widen. The step counts frames,
// not seconds, so the turn's speed follows the frame rate.
constexpr float kTurnStep = 0.1f;  // of the card's width, a frame
}  // namespace

void MainInfo::bind(Fields& f) {
  front_ = f.object("front");
  back_ = f.object("back");
  flip_btn_ = f.object("flip");
  flipBack_ = f.object("flipBack");
  help_ = f.optionalObject("help");
  level_ = f.object("level");
  smile_ = f.object("smile");
  endMark_ = f.object("endMark");
  barFill_ = f.object("barFill");
  barHeart_ = f.optionalObject("barHeart");
  points_ = f.optionalObject("points");
  face_ = f.object("face");
  nickname_ = f.object("nickname");
  nameButton_ = f.object("nameButton");
  renameButton_ = f.object("renameButton");
  hearts_ = f.object("hearts");
  clovers_ = f.object("clovers");
  diamonds_ = f.object("diamonds");
  goals_ = f.object("goals");
  extra_ = f.object("extra");
  goalsHeading_ = f.optionalObject("goalsHeading");
  notice_ = f.object("notice");
  naming_ = f.object("naming");
  field_ = f.object("nameField");
  yesNo_ = f.object("yesNo");
  yesNoName_ = f.object("yesNoName");
  toastText_ = f.object("toastText");
  toastLevel_ = f.object("toastLevel");
  nameToast_ = Toast(f.object("toast"));
  faces_ = f.sprites(f.language() == Language::Russian ? "facesRu" : "faces");
  goalPart_ = f.getString("goalPart", "parts/InfoGoal");
  goalStep_ = f.getFloat("goalStep", 66);
  topLevelMark_ = f.getString("topLevelMark", "");
  // infoShow clamps the level to this list's last index, so an empty list would leave it no valid
  // face to take.
  if (faces_.size() != 14) f.error("faces", "needs the faces of the levels 0 to 13, in both languages");
  for (auto [o, name] : {std::pair{level_, "level"}, {nickname_, "nickname"}, {yesNoName_, "yesNoName"},
                         {extra_, "extra"}, {toastText_, "toastText"}})
    if (o && !o->text()) f.error(name, "needs a text");
  // infoShow changes the badge's frame through level's parent without a check of its own, so the
  // parent and its image are required here.
  if (level_ && !(level_->parent() && level_->parent()->image())) f.error("level", "needs the badge's image above it");
  if (face_ && !face_->image()) f.error("face", "needs an image");
  if (field_ && !field_->input()) f.error("nameField", "needs a text field");
  if (barFill_ && !barFill_->image()) f.error("barFill", "needs an image");
  // The same two places that countText looks in; one of them must hold the text, because countText
  // does not test the child.
  for (auto [o, name] : {std::pair{hearts_, "hearts"}, {clovers_, "clovers"}, {diamonds_, "diamonds"}})
    if (o && !(o->text() || (o->child("Count") && o->child("Count")->text())))
      f.error(name, "needs a text, or a child 'Count' with one");
  if (barFill_) {
    // The fill grows from its left edge.
    barWidth_ = barFill_->size().x;
    // The position is taken as the bar's centre: a bar 200 wide at x = 10 has its left edge at 10
    // - 100 = -90. Measured once here, before infoShow starts to move and scale the fill.
    barLeft_ = barFill_->localPosition().x - barWidth_ / 2;
  }
}

// The card lies in a window that is hidden until the menu opens it, so its
// first fill may come before its first frame: it sets itself up on whichever
// comes first.
void MainInfo::start() { setUp(); }

// Runs once, guarded by ready_. It puts the card front side up with its notice and panels closed,
// so a second run would undo a turn or close a panel in use.
void MainInfo::setUp() {
  if (ready_) return;
  ready_ = true;
  love_i = store().get(keys::lovepoint);
  loveLv_i = store().get(keys::lovelv);
  add_str = CSVReader::Read(resources(), localized("Talk/add_str"));
  labels_ = CSVReader::Read(resources(), localized("Talk/goals"));
  // One row for each goal of the table, shown for the levels that need it.
  for (const auto& g : rules(*this).goals) {
    // Rows are stored at the goal's own number, not in table order. Numbers that no goal uses stay
    // null, which is why the loops over goalRows_ test each entry.
    if (size_t(g.row) >= goalRows_.size()) goalRows_.resize(size_t(g.row) + 1, nullptr);
    GameObject* row = instantiate(goalPart_, *goals_, "Goal" + std::to_string(g.row), {{"row", g.row}});
    if (row) row->setActive(false);
    goalRows_[size_t(g.row)] = row;
  }
  front_->setActive(true);
  front_->setLocalScale({1, front_->localScale().y});
  back_->setActive(false);
  // The hidden side waits at width 0, the width from which turn() widens it.
  back_->setLocalScale({0, back_->localScale().y});
  flipBack_->setActive(false);
  notice_->setActive(false);
  naming_->setActive(false);
  yesNo_->setActive(false);
}

namespace {
Text* countText(GameObject* o) { return o->text() ? o->text() : o->child("Count")->text(); }
}  // namespace

// The card keeps what it last drew, so this has to run again after the points, the level or the
// place change. Setname redraws the name and the hearts by itself.
void MainInfo::infoShow() {
  setUp();
  love_i = store().get(keys::lovepoint);
  // At least 1, so that a missing or zero maximum cannot divide by zero.
  const int max = std::max(1, store().get(keys::lovemax));
  const float k = std::clamp(float(love_i) / float(max), 0.0f, 1.0f);
  barFill_->setActive(k > 0);
  barFill_->setLocalScale({k, barFill_->localScale().y});
  // Scaling shrinks the fill around its centre, so the centre is moved to hold the left edge
  // still. With the edge at -100, a width of 200 and 30 of 120 points, k is 0.25, the centre goes
  // to -75 and the heart to the fill's end at -50.
  barFill_->setLocalPosition({barLeft_ + barWidth_ * k / 2, barFill_->localPosition().y});
  if (barHeart_) barHeart_->setLocalPosition({barLeft_ + barWidth_ * k, barHeart_->localPosition().y});
  if (points_ && points_->text()) points_->text()->setText(std::to_string(love_i) + " / " + std::to_string(max));

  loveLv_i = store().get(keys::lovelv);
  // Level 12 still shows its number; from 13 on the mark, the badge's second frame and the smile
  // take over.
  const bool top = loveLv_i > 12;
  level_->text()->setText(top ? topLevelMark_ : std::to_string(std::clamp(loveLv_i, 0, GameRules::kTopLevel)));
  level_->parent()->image()->sprite.frame = top ? 1 : 0;
  smile_->setActive(top);
  face_->image()->sprite = faces_[size_t(std::clamp(loveLv_i, 0, int(faces_.size()) - 1))];

  InfoCheckList();
  if (auto* sheet = back_->controllerInChildren<MainSticker>()) sheet->showSticker();
  showName();

  countText(hearts_)->setText(std::to_string(currency::get(store(), currency::kHeart)));
  // The purse of the place: clovers in the park and the forest, diamonds in
  // the city and by the sea.
  const int trip = store().get(keys::outtrip);
  // At home, with outtrip 0, neither of the two is shown; the hearts stay in every place.
  clovers_->setActive(trip == 1 || trip == 3);
  diamonds_->setActive(trip == 2 || trip == 4);
  countText(clovers_)->setText(std::to_string(currency::get(store(), currency::kClover)));
  countText(diamonds_)->setText(std::to_string(currency::get(store(), currency::kDiamond)));
  endMark_->setActive(store().get(keys::thankYouForPlayPlus) == 1);

  // Must come after InfoCheckList: when every goal is met, that sets lovemaxnotifi to 1 and so
  // keeps the notice away. With full points and a goal still missing the flag stays as it was, and
  // 0 lets the notice show.
  notice_->setActive(loveLv_i <= kNoticeLevels && love_i >= max && store().get(keys::lovemaxnotifi) == 0);
}

// A row for exactly this level wins at once, wherever it stands in the table. Otherwise the first
// row of the key whose level reads -1 serves all levels. With no row at all the label is empty.
std::string MainInfo::goalLabel(const std::string& key, int level, int value) const {
  std::string label;
  for (int r = 0; r < labels_.size(); ++r) {
    if (labels_.text(r, "key") != key) continue;
    const int l = labels_.getInt(r, "level", -1);
    if (l == level) {
      label = labels_.text(r, "label");
      break;
    }
    if (l == -1 && label.empty()) label = labels_.text(r, "label");
  }
  // Replaces the first {n} only: "Give {n} gifts" with the value 5 becomes "Give 5 gifts".
  if (const size_t at = label.find("{n}"); at != std::string::npos) label.replace(at, 3, std::to_string(value));
  return label;
}

// Shows the goals of the current level and counts the met ones in s_i. It also closes the naming
// panel and its question, so a refresh in the middle of naming ends it.
void MainInfo::InfoCheckList() {
  s_i = 0;
  for (GameObject* row : goalRows_)
    if (row) row->setActive(false);
  naming_->setActive(false);
  yesNo_->setActive(false);
  const int level = std::clamp(loveLv_i, 0, GameRules::kTopLevel);
  const LoveLevel& rule = rules(*this).loveLevel(level);
  int shown = 0;
  for (const Condition& c : rule.needs) {
    const GoalInfo* goal = rules(*this).goal(c.key);
    GameObject* row = goal && size_t(goal->row) < goalRows_.size() ? goalRows_[size_t(goal->row)] : nullptr;
    // A goal without a row is left out of the count too, so s_i cannot reach the number of needs
    // and the flag below is not set.
    if (!row) continue;
    row->setActive(true);
    // The position counts the rows shown, not the goal's number, so hidden goals leave no gaps:
    // with the default step the rows lie at 0, -66 and -132.
    row->setLocalPosition({0, -float(shown++) * goalStep_});
    // Box goals read in a smaller size in Russian: their own label object.
    GameObject* label = row->child(goal->box ? "BoxLabel" : "Label");
    GameObject* other = row->child(goal->box ? "Label" : "BoxLabel");
    if (label && label->text()) {
      label->setActive(true);
      label->text()->setText(goalLabel(c.key, level, c.value));
    }
    if (other) other->setActive(false);
    const bool met = c.met(store());
    if (GameObject* done = row->find("Check/Done")) done->setActive(met);
    s_i += met;
  }
  // A level without needs also passes, as 0 equals 0, and then gets no notice.
  if (s_i == int(rule.needs.size())) store().set(keys::lovemaxnotifi, 1);
  // The top levels have no goals: a line of his instead.
  extra_->setActive(level >= 12);
  if (goalsHeading_) goalsHeading_->setActive(level < 12);
  if (level == 12) extra_->text()->setText("...");
  // The saved line number is held within the table, so a number past its end shows the last line.
  if (level == GameRules::kTopLevel && add_str.size() > 0)
    extra_->text()->setText(add_str.text(std::clamp(store().get(keys::addtxt), 0, add_str.size() - 1), "add"));
}

// The flag is set even if the notice was not open, and infoShow then leaves it closed for as long
// as the flag is not 0.
void MainInfo::LoveNotiClose() {
  if (notice_->activeSelf()) sound("cancleSound");
  notice_->setActive(false);
  store().set(keys::lovemaxnotifi, 1);
}

// ---------------------------------------------------------------- turning the card

void MainInfo::sound(const char* effect) {
  if (auto* s = findController<SoundEvt>()) s->play(effect);  // a scene may have no effects
}

// The button goes away at once and comes back when turn() has brought this side round again, so a
// press cannot restart a turn under way.
void MainInfo::infoWindowTurn() {
  sound("turnSound");
  flip_btn_->setActive(false);
  if (help_) help_->setActive(false);
  flip_.stop();
  flip_ = startSequence(turn(front_, back_, true));
}

void MainInfo::infoBackWindowTurn() {
  sound("turnSound");
  flipBack_->setActive(false);
  flip_.stop();
  flip_ = startSequence(turn(back_, front_, false));
}

// One side narrows to nothing, then the other widens from nothing to its
// full width: each ends exactly at 0 and 1, never a mirrored sliver or a
// card a step too wide.
Task MainInfo::turn(GameObject* from, GameObject* to, bool toBack) {
  // Only the width changes; the height keeps whatever scale the scene gave it.
  auto setX = [](GameObject* o, float x) { o->setLocalScale({x, o->localScale().y}); };
  // Both sides start from their present state, so a turn stopped halfway can be reversed. If the
  // front was stopped at 0.4 and the back is still hidden, the way back skips the narrowing and
  // widens the front from 0.4.
  if (from->activeSelf()) {
    for (float x = from->localScale().x - kTurnStep; x > 0; x -= kTurnStep) {
      setX(from, x);
      co_await nextFrame();
    }
  }
  setX(from, 0);
  from->setActive(false);
  if (!to->activeSelf()) {
    setX(to, 0);
    to->setActive(true);
  }
  for (float x = to->localScale().x + kTurnStep; x < 1; x += kTurnStep) {
    setX(to, x);
    co_await nextFrame();
  }
  setX(to, 1);
  if (toBack) {
    // The stickers are drawn again only now that the back is active and at full width.
    if (auto* sheet = back_->controllerInChildren<MainSticker>()) sheet->showSticker();
    flipBack_->setActive(true);
  } else {
    flip_btn_->setActive(true);
    if (help_) help_->setActive(true);
    endMark_->setActive(store().get(keys::thankYouForPlayPlus) == 1);
  }
}

// ---------------------------------------------------------------- naming

void MainInfo::showName() {
  nickname_->text()->setText(store().get(keys::nickname));  // shown as it was typed, nothing read into it
  const bool named = store().get(keys::setnick) == kNamed;
  nameButton_->setActive(!named);
  // A name can be changed once: setrenick turns 1 in Setname and the button no longer appears.
  renameButton_->setActive(named && store().get(keys::setrenick) == 0);
}

// Each opening starts with an empty field and without the yes/no question, so nothing is left over
// from an earlier try.
void MainInfo::showNamePanel(bool rename) {
  if (naming_->image())
    naming_->image()->sprite = resources().sprite(localized(rename ? "UI/Info/rename_panel" : "UI/Info/name_panel"));
  field_->input()->setText("");
  field_->input()->focused = true;
  yesNo_->setActive(false);
  naming_->setActive(true);
}

void MainInfo::MakeNickname() {
  sound("buttonSound");
  showNamePanel(store().get(keys::setnick) == kNamed);
}

void MainInfo::OpenNickYN() {
  sound("buttonSound");
  // Cut exactly as Setname will cut it, so the player confirms the name that is really stored.
  yesNoName_->text()->setText(std::string(utf8::prefix(field_->input()->text, kNameLength)));
  yesNo_->setActive(true);
}

void MainInfo::Setname() {
  sound("buttonSound");
  renameButton_->setActive(true);
  // Read before setnick is written below: it is what tells a paid change from the free first name.
  if (store().get(keys::setnick) == kNamed) {
    // With 9 hearts the old name stays, nothing is paid and the panel remains open under the
    // toast; with 10 the change goes through and leaves 0.
    if (currency::get(store(), currency::kHeart) < kRenameHearts) {
      toastText_->setActive(true);
      toastLevel_->setActive(false);
      nameToast_.show(*this);
      return;
    }
    store().set(keys::setrenick, 1);
    currency::add(store(), currency::kHeart, -kRenameHearts);
    countText(hearts_)->setText(std::to_string(currency::get(store(), currency::kHeart)));
  }
  // Kept as typed, cut at a character's end, at most twelve of them.
  store().set(keys::nickname, utf8::prefix(field_->input()->text, kNameLength));
  store().set(keys::setnick, kNamed);
  // Reads the name and both flags back from the store, so it has to follow the writes above.
  showName();
  field_->input()->focused = false;
  naming_->setActive(false);
  yesNo_->setActive(false);
}

void MainInfo::closeNick() {
  if (naming_->activeSelf() || yesNo_->activeSelf()) sound("cancleSound");
  field_->input()->setText("");
  field_->input()->focused = false;
  naming_->setActive(false);
  yesNo_->setActive(false);
}

// Checks the level first, then whether the one change is used up. The price is not looked at here
// but in Setname, when the new name is confirmed.
void MainInfo::Rename() {
  sound("buttonSound");
  if (store().get(keys::lovelv) < kRenameLevel) {
    toastText_->setActive(false);
    toastLevel_->setActive(true);
    nameToast_.show(*this);
    return;
  }
  if (store().get(keys::setrenick) != 0) return;
  showNamePanel(true);
}

LL_CONTROLLER(MainInfo, LL_OP(MainInfo, infoShow), LL_OP(MainInfo, LoveNotiClose), LL_OP(MainInfo, infoWindowTurn),
              LL_OP(MainInfo, infoBackWindowTurn), LL_OP(MainInfo, MakeNickname), LL_OP(MainInfo, OpenNickYN),
              LL_OP(MainInfo, Setname), LL_OP(MainInfo, closeNick), LL_OP(MainInfo, Rename))

}  // namespace ll
