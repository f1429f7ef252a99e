/*
 * Runs the window where a bought painting is chosen and the frame that shows it in the room. The
 * saved number setPaint links the two: paintSet writes it, and showFrame and OpenPaint read it
 * back. Buttons, marks and empty places are parallel lists indexed by painting number, while the
 * pictures lie in one sheet per slot, which picture() translates between. Opening the window also
 * checks whether enough paintings are owned to start the picture ending.
 */
#include "_Script/MainPaint.h"

#include <string>

#include "_Script/EndingBox.h"
#include "_Script/GameRules.h"
#include "_Script/Hang.h"
#include "_Script/Keys.h"
#include "_Script/ParkShopRules.h"
#include "_Script/SoundEvt.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

void MainPaint::bind(Fields& f) {
  frame_ = f.object("frame");
  hangOn_ = f.optionalObject("frameHangsOn");
  framePicture_ = f.object("framePicture");
  window_ = f.object("window");
  caption_ = f.object("caption");
  count_ = f.optionalObject("count");
  buttons_ = f.objects("buttons");
  marks_ = f.objects("marks");
  empties_ = f.objects("empties");
  sheets_ = f.sprites("sheets");
  // Read first, since the checks below measure the lists against its count.
  paintings_ = PaintingCatalogue::read(resources(), f.language() == Language::Russian, parkShopRules(*this).slots);
  for (const std::string& p : paintings_.problems) f.error("buttons", "Talk/paintings: " + p);
  // start() and OpenPaint() index these lists up to the catalogue's count without a test, so a
  // shorter list would be read past its end.
  const size_t n = size_t(paintings_.count());
  if (buttons_.size() != n || marks_.size() != n || empties_.size() != n)
    f.error("buttons", "needs a button, a mark and an empty place for each of the " + std::to_string(n) + " paintings");
  for (GameObject* b : buttons_)
    if (b && !(b->button() && b->image())) f.error("buttons", "a painting's button needs a button and an image");
  for (GameObject* m : marks_)
    if (m && !(m->image() && m->image()->sprite && m->image()->sprite.picture->frameCount >= 2))
      f.error("marks", "a mark needs a sheet of its off and on looks");
  if (sheets_.size() != parkShopRules(*this).slots.size()) f.error("sheets", "needs the picture sheet of every slot");
  // Stops at the shorter list, as a difference in length is already reported above. The frame
  // count matters because picture() uses the index in the slot directly as the frame.
  for (size_t i = 0; i < sheets_.size() && i < parkShopRules(*this).slots.size(); ++i)
    if (!sheets_[i] || sheets_[i].picture->frameCount < parkShopRules(*this).slots[i].paintings)
      f.error("sheets", "a sheet has fewer pictures than its slot has paintings");
  if (framePicture_ && !framePicture_->image()) f.error("framePicture", "needs an image");
  if (frame_ && !frame_->button()) f.error("frame", "needs a button (it opens the window)");
  if (caption_ && !caption_->text()) f.error("caption", "needs a text");
  if (count_ && !count_->text()) f.error("count", "needs a text");
}

void MainPaint::start() {
  if (hangOn_) hangIn(*frame_, *hangOn_);
  if (store().get(keys::paintinroom) == 1) store().set(keys::storg, 1);
  window_->setActive(false);
  for (int n = 0; n < paintings_.count(); ++n) buttons_[size_t(n)]->image()->sprite = picture(n);
  showFrame();
}

// Gives an empty sprite for a painting whose slot has no sheet, instead of reading outside the
// list.
Sprite MainPaint::picture(int painting) const {
  const int slot = paintings_.slotOf(painting);
  if (slot < 0 || size_t(slot) >= sheets_.size()) return {};
  return Sprite{sheets_[size_t(slot)].picture, paintings_.indexInSlot(painting)};
}

// Frame and picture are decided apart: a number outside the catalogue, such as -1, hides the
// picture but leaves the frame on the wall. The frame itself needs both paintinroom at 1 and
// putframe not 0.
void MainPaint::showFrame() {
  const SettingsStore& s = store();
  const int hung = s.get(keys::setPaint);
  const bool shows = hung >= 0 && hung < paintings_.count();
  frame_->setActive(s.get(keys::paintinroom) == 1 && s.get(keys::putframe) != 0);
  framePicture_->setActive(shows);
  if (shows) framePicture_->image()->sprite = picture(hung);
}

bool MainPaint::windowOpen() const { return window_->activeSelf(); }

// Exactly one mark can be on; a number that fits no painting turns them all off.
void MainPaint::mark(int painting) {
  for (size_t i = 0; i < marks_.size(); ++i) marks_[i]->image()->sprite.frame = int(i) == painting ? 1 : 0;
}

void MainPaint::OpenPaint() {
  window_->setActive(true);
  const SettingsStore& s = store();
  const int hung = s.get(keys::setPaint);
  mark(hung);
  // Only what was bought is offered; the rest keep their empty places.
  for (int n = 0; n < paintings_.count(); ++n) {
    const bool owned = paintings_.owned(s, n);
    buttons_[size_t(n)]->setActive(owned);
    empties_[size_t(n)]->setActive(!owned);
  }
  if (count_) count_->text()->setText(std::to_string(paintings_.ownedCount(s)) + " / " + std::to_string(paintings_.count()));
  // The saved number alone is not enough: unless that painting is owned, the caption is cleared,
  // so no old text stays.
  caption_->text()->setText(paintings_.owned(s, hung) ? paintings_.caption(hung) : std::string());
  // Comes last, so the window is already filled when an ending starts over it.
  checkEnding();
}

void MainPaint::checkEnding() {
  SettingsStore& s = store();
  if (paintings_.ownedCount(s) < kPaintingsForEnding || s.get(keys::pictureending) != 0) return;
  // Saved before a player is looked for, so later openings return above and the ending is not
  // started twice. In a scene without an EndingBox the flag is set all the same.
  s.set(keys::pictureending, 1);
  for (const EndingInfo& e : rules(*this).endings) {
    // The ending is found by the name of its saved key, not by a fixed place in the table, so the
    // rows can be reordered.
    if (e.key != keys::pictureending.name) continue;
    if (auto* player = findController<EndingBox>()) {
      player->shopNum = e.index;
      player->PlayEnd();
      player->playAnimation(e.prefix + "1");
    }
  }
}

void MainPaint::paintSet(int painting) {
  // A hidden button is not the only guard: a painting not owned never hangs.
  if (!paintings_.owned(store(), painting)) return;
  mark(painting);
  caption_->text()->setText(paintings_.caption(painting));
  // Must be stored before showFrame, which takes the painting from the store and would otherwise
  // hang the previous one.
  store().set(keys::setPaint, painting);
  showFrame();
}

void MainPaint::ClosePaint() { window_->setActive(false); }

LL_CONTROLLER(MainPaint, LL_OP(MainPaint, OpenPaint), LL_OP(MainPaint, ClosePaint),
              LL_OP_CHECKED(MainPaint, paintSet, [](const std::vector<OpArg>& a) {
                // Only negative numbers are refused here; whether the painting is owned is decided
                // in paintSet.
                const int i = std::get<std::int32_t>(a[0]);
                return i >= 0 ? "" : "no such painting";
              }))

}  // namespace ll
