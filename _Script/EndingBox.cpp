/*
 * Plays an ending's story page by page with its music and, in the box room, keeps a list of the
 * endings reached. shopNum picks the ending, page holds its turns, and end_i counts the turns
 * made, so the page on view is end_i + 1. PlayEnd or PlayEndLast opens the player, endR and endL
 * turn the pages, and CloseEnd resets the count. In the box room start builds hidden rows,
 * checkEnd shows those reached, and num chooses the one PlayEnd will play.
 */
#include "_Script/EndingBox.h"

#include <algorithm>

#include "_Script/AchievementShow.h"
#include "_Script/Achievements.h"
#include "_Script/GameRules.h"
#include "_Script/Hang.h"
#include "_Script/Keys.h"
#include "_Script/SoundEvt.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

void EndingBox::bind(Fields& f) {
  player_ = f.object("player");
  right_ = f.object("right");
  left_ = f.object("left");
  close_ = f.object("close");
  anim_ = f.object("anim");
  caption_ = f.object("caption");
  music_ = f.object("music");
  // The scene's own music is whatever its music source plays at the start.
  if (music_ && music_->audio()) sceneMusic_ = music_->audio()->clip;
  room = f.getInt("room", 0);
  if (anim_ && !anim_->animator()) f.error("anim", "needs an animator");
  if (caption_ && !caption_->text()) f.error("caption", "needs a text");
  if (music_ && !music_->audio()) f.error("music", "needs an audio source");
  if (room == kBoxRoom) bindBox(f);
}

void EndingBox::bindBox(Fields& f) {
  box_ = f.object("box");
  list_ = f.object("boxList");
  playBtn_ = f.object("boxPlay");
  lineText_ = f.object("boxLine");
  numberText_ = f.object("boxNumber");
  fragmentText_ = f.object("boxFragment");
  chooseHint_ = f.object("boxChoose");
  hintPicture_ = f.object("hintPicture");
  hintCook_ = f.object("hintCook");
  completion_ = f.object("completion");
  chest_ = f.object("chest");
  chestButton_ = f.object("chestButton");
  hangOn_ = f.optionalObject("chestHangsOn");
  rowPart_ = f.getString("rowPart", "parts/EndingRow");
  rowStep_ = f.getFloat("rowStep", 96);
  for (auto [o, name] : {std::pair{lineText_, "boxLine"}, {numberText_, "boxNumber"}, {fragmentText_, "boxFragment"}})
    if (o && !o->text()) f.error(name, "needs a text");
  // checkEnd sets the frame to 0, 1 or 2, so the sheet needs at least three.
  if (chest_ && !(chest_->image() && chest_->image()->sprite && chest_->image()->sprite.picture->frameCount >= 3))
    f.error("chest", "needs a picture sheet with its three looks");
  if (box_ && !box_->panel()) f.error("box", "must be a panel");
}

void EndingBox::awake() {
  // Read before any start: a place may reach its ending as it starts.
  story_ = CSVReader::Read(resources(), localized("Talk/ending_story"));
  // Every page of every story must be playable, and every ending have its music.
  for (const auto& e : rules(*this).endings) {
    // One clip is added per ending in table order, because PlayEnd and PlayEndLast index this list
    // by the ending's number.
    endMusic_.push_back(resources().audio(e.music));
    // A story has two pages more than its turns: 3 turns need pages 1 to 5.
    for (int p = 1; p <= e.turns + 2; ++p)
      if (!anim_->animator()->states.count(e.prefix + std::to_string(p)))
        game().reportError("EndingBox on '" + object().path() + "': no story page '" + e.prefix + std::to_string(p) +
                           "'");
  }
}

void EndingBox::start() {
  if (room != kBoxRoom) return;
  // The box stands in the room, among its furniture (the night falls on it too).
  if (hangOn_) hangIn(*chest_, *hangOn_);
  // The rows must exist before checkEnd, which walks rowOrder_ and rows_ to show and count them.
  endString();
  buildList();
  checkEnd();
}

int EndingBox::SumPage() const {
  const EndingInfo* e = rules(*this).ending(shopNum);
  return e ? e->turns : 0;
}

void EndingBox::playMusic(const std::shared_ptr<const AudioClip>& clip) {
  AudioSource& a = *music_->audio();
  a.clip = clip;
  a.loop = true;
  a.setTime(0);
  a.play(*music_);
}

// Splits a state name into an ending's prefix and its page number, or returns 0. If the rest is
// not a number, stoi throws and the next prefix is tried: with prefixes a and ab, ab3 fails on a
// and then gives 3 for ab. prefix may have been overwritten even when 0 is returned, so use it
// only with a positive result.
int EndingBox::pageOf(const std::string& name, std::string& prefix) const {
  for (const auto& e : rules(*this).endings) {
    const std::string& p = e.prefix;
    if (name.size() > p.size() && name.compare(0, p.size(), p) == 0) {
      try {
        prefix = p;
        return std::stoi(name.substr(p.size()));
      } catch (...) {
      }
    }
  }
  return 0;
}

void EndingBox::playAnimation(const std::string& name) {
  anim_->animator()->play(name);
  std::string prefix;
  // Pages count from 1 and the story table's rows from 0; the column is the ending's prefix.
  if (int p = pageOf(name, prefix); p > 0) caption_->text()->setText(story_.text(p - 1, prefix));
}

void EndingBox::playPage(int pageNumber) {
  if (const EndingInfo* e = rules(*this).ending(shopNum)) playAnimation(e->prefix + std::to_string(pageNumber));
}

// Opens on page 1 without touching end_i, relying on CloseEnd having left it at 0.
void EndingBox::PlayEnd() {
  page = 0;
  player_->setActive(true);
  if (!rules(*this).ending(shopNum)) return;
  playMusic(endMusic_[size_t(shopNum)]);
  page = SumPage();
  left_->setActive(false);
  close_->setActive(false);
  right_->setActive(true);
  playPage(1);
}

void EndingBox::PlayEndLast() {
  const int last = int(rules(*this).endings.size()) - 1;
  if (last < 0) return;
  player_->setActive(true);
  playMusic(endMusic_[size_t(last)]);
  left_->setActive(false);
  close_->setActive(false);
  right_->setActive(true);
  // Has to be set before playPage, which finds the ending through shopNum, as do later turns.
  shopNum = last;
  page = rules(*this).endings[size_t(last)].turns;
  playPage(1);
}

void EndingBox::endR() {
  if (auto* s = findController<SoundEvt>()) s->play("turnSound");
  // Tested before the count goes up: with 3 turns, the press made at end_i 3 leads to page 5, the
  // last, so the close button replaces the right one.
  if (end_i == page) {
    right_->setActive(false);
    close_->setActive(true);
  }
  left_->setActive(true);
  ++end_i;
  playPage(end_i + 1);
}

void EndingBox::endL() {
  if (auto* s = findController<SoundEvt>()) s->play("turnSound");
  close_->setActive(false);
  if (end_i == 1) left_->setActive(false);
  right_->setActive(true);
  // The page on view is end_i + 1, so end_i itself is the page before it; the count is lowered
  // only afterwards. From end_i 1 this shows page 1, where the left button is hidden.
  playPage(end_i);
  --end_i;
}

void EndingBox::CloseEnd() {
  if (auto* s = findController<SoundEvt>()) s->play("cancleSound");
  player_->setActive(false);
  playMusic(sceneMusic_);
  // The next story starts from this 0; without it the first turn would jump to a later page.
  end_i = 0;
  if (room == kBoxRoom) checkEnd();
}

// ---------------------------------------------------------------- the ending box

void EndingBox::endString() {
  const CsvTable lines = CSVReader::Read(resources(), localized("Talk/ending_lines"));
  end_str.clear();
  // Endings without a key get no line, while SetText looks lines up by the ending's index. The two
  // agree only while the endings with a key hold the first indices, in order.
  for (const auto& e : rules(*this).endings)
    if (!e.key.empty()) end_str.push_back(lines.text(e.index, "line"));
}

// One row per ending of the table, in the order of the numbers they show, so
// that the pieces of the code read in order down the list.
void EndingBox::buildList() {
  const auto& endings = rules(*this).endings;
  std::vector<const EndingInfo*> order;
  for (const auto& e : endings)
    if (!e.key.empty()) order.push_back(&e);
  // Shorter numbers come first, so 9 stands before 10, where comparing the texts alone would put
  // 10 first.
  std::stable_sort(order.begin(), order.end(), [](const EndingInfo* x, const EndingInfo* y) {
    return x->number.size() != y->number.size() ? x->number.size() < y->number.size() : x->number < y->number;
  });
  // Sized for the whole table so that an ending's index finds its row; endings without a key keep
  // a null here.
  rows_.assign(endings.size(), nullptr);
  for (const EndingInfo* e : order) {
    GameObject* row = instantiate(rowPart_, *list_, "Ending" + std::to_string(e->index),
                                  {{"row", e->index}, {"number", e->number}, {"fragment", e->fragment}});
    if (row) row->setActive(false);
    rows_[size_t(e->index)] = row;
  }
  rowOrder_.clear();
  for (const EndingInfo* e : order) rowOrder_.push_back(e->index);
}

bool EndingBox::reached(int index) const {
  const EndingInfo* e = rules(*this).ending(index);
  return e && !e->key.empty() && store().getInt(e->key) == 1;
}

bool EndingBox::boxOpen() const { return box_ && box_->activeSelf(); }

void EndingBox::checkEnd() {
  if (room != kBoxRoom) return;
  // Counted afresh on each call; a doubles as the next free place in the list. With a step of 96,
  // the third reached row lies at -192.
  a = 0;
  for (int index : rowOrder_) {
    GameObject* row = rows_[size_t(index)];
    if (!row || !reached(index)) continue;
    row->setActive(true);
    row->setLocalPosition({0, -float(a) * rowStep_});  // the reached ones stand together
    ++a;
  }
  const int all = int(rowOrder_.size());
  // Frame 0 stands for none reached, 1 for some and 2 for all of the listed endings.
  chest_->image()->sprite.frame = a >= all ? 2 : a > 0 ? 1 : 0;
  chestButton_->setActive(a > 0);
  // Hints for the two endings players find last, once most are found.
  hintPicture_->setActive(a > 6 && store().getInt("pictureending") != 1);
  hintCook_->setActive(a > 6 && store().getInt("cookending") != 1);
  completion_->setActive(a >= all);
}

void EndingBox::ActEnding() {
  if (room != kBoxRoom) return;
  playBtn_->setActive(false);
  // The same operation opens and closes the box, so a second press ends here.
  if (boxOpen()) {
    CloseEnding();
    return;
  }
  chosen_ = -1;
  SetText();
  box_->setActive(true);
  // Refreshes a, which the test for the achievement below depends on. The popup appears only when
  // giveSingle returns true.
  checkEnd();
  if (a >= int(rowOrder_.size()) && achievement::giveSingle(rules(*this), store(), achievement::kThankYou))
    if (auto* popup = findController<AchievementShow>()) popup->achievementCheck(achievement::kThankYou, 0);
}

void EndingBox::CloseEnding() {
  if (room != kBoxRoom) return;
  playBtn_->setActive(false);
  // A box already closed returns here, before the closing sound.
  if (!boxOpen()) return;
  box_->setActive(false);
  completion_->setActive(false);
  if (auto* s = findController<SoundEvt>()) s->play("cancleSound");
}

void EndingBox::num(int index) {
  if (room != kBoxRoom || !reached(index)) return;  // only a shown row can choose
  // Makes the chosen ending the one PlayEnd plays; chosen_ serves the marks and texts of the box
  // alone.
  shopNum = index;
  chosen_ = index;
  if (auto* s = findController<SoundEvt>()) s->play("buttonSound");
  SetText();
}

// With chosen_ at -1 there is no ending: the texts are emptied, the play button is hidden and the
// hint to choose is shown. Rows are marked by index, so choosing another one also clears the
// earlier mark.
void EndingBox::SetText() {
  const EndingInfo* e = chosen_ >= 0 ? rules(*this).ending(chosen_) : nullptr;
  chooseHint_->setActive(!e);
  for (size_t i = 0; i < rows_.size(); ++i)
    if (GameObject* mark = rows_[i] ? rows_[i]->child("Chosen") : nullptr) mark->setActive(int(i) == chosen_);
  if (!e) {
    lineText_->text()->setText("");
    numberText_->text()->setText("");
    fragmentText_->text()->setText("");
    playBtn_->setActive(false);
    return;
  }
  lineText_->text()->setText(size_t(e->index) < end_str.size() ? end_str[size_t(e->index)] : "");
  numberText_->text()->setText(e->number);
  fragmentText_->text()->setText(e->fragment);
  showPlayBtn();
}

void EndingBox::showPlayBtn() { playBtn_->setActive(true); }

LL_CONTROLLER(EndingBox, LL_OP(EndingBox, endR), LL_OP(EndingBox, endL), LL_OP(EndingBox, CloseEnd),
              LL_OP(EndingBox, PlayEnd), LL_OP(EndingBox, ActEnding), LL_OP(EndingBox, CloseEnding),
              LL_OP_CHECKED(EndingBox, num, [](const std::vector<OpArg>& a) {
                // Only a negative number is refused here; num itself ignores an ending that has
                // not been reached.
                const int i = std::get<std::int32_t>(a[0]);
                return i >= 0 ? "" : "no such ending";
              }))

}  // namespace ll
