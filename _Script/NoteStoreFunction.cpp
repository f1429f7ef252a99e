/*
 * Runs the notebooks: a window with a shelf, a cover with a title, pages written with pencils and
 * cleared with erasers, and a number lock for each book. Titles, pages, hints, lock flags and tool
 * counts live in the settings store, and the show methods redraw the widgets from there after a
 * change. noteBookNum_i and notePageNum_i say where the player is, page 0 being the cover. Locks
 * have two layers: the stored flag says that a book has one, and lockOpen_i that its number was
 * given since the window opened. Operations check their own conditions again, whatever buttons are
 * showing.
 */
#include "_Script/NoteStoreFunction.h"

#include <algorithm>

#include "_Script/GameRules.h"
#include "_Script/Keys.h"
#include "_Script/NoteLock.h"
#include "_Script/SaveData.h"
#include "_Script/SoundEvt.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

namespace {
constexpr double kBlinkSeconds = 0.8;
// The page watcher's period, short enough for the character counter to follow typing.
constexpr double kWatchSeconds = 0.1;

void show(GameObject* o, bool on) {
  // An object already in the wanted state is left alone, which matters because update() comes
  // through here again and again.
  if (o && o->activeSelf() != on) o->setActive(on);
}
void setText(GameObject* o, const std::string& s) {
  if (o && o->text()) o->text()->setText(s);
}
void setSprite(GameObject* o, const std::vector<Sprite>& sprites, size_t i) {
  // An index past the list leaves the old picture in place.
  if (o && o->image() && i < sprites.size()) o->image()->sprite = sprites[i];
}
// Empties the field as well as taking its focus, so text that is still needed must be read before
// this call.
void clearInput(GameObject* o) {
  if (!o || !o->input()) return;
  o->input()->setText("");
  o->input()->focused = false;
}

// Makes the argument check for an operation: an empty string accepts the number, anything else is
// the message of refusal.
std::function<std::string(const std::vector<OpArg>&)> between(int lo, int hi, const char* what) {
  return [=](const std::vector<OpArg>& a) {
    const int n = std::get<std::int32_t>(a[0]);
    return n >= lo && n <= hi ? std::string() : std::string(what);
  };
}
}  // namespace

void NoteStoreFunction::bind(Fields& f) {
  window_ = f.object("window");
  stand_ = f.object("stand");
  book_ = f.object("book");
  empty_ = f.object("empty");
  openCover_ = f.object("openCover");
  clearText_ = f.object("clearText");
  coverView_ = f.object("coverView");
  pageView_ = f.object("pageView");
  coverPicture_ = f.object("coverPicture");
  pagePicture_ = f.object("pagePicture");
  shelf_ = f.objects("shelf");
  standSprites_ = f.sprites("stand_spr");
  coverSprites_ = f.sprites("cover_spr");
  pageSprites_ = f.sprites("page_spr");
  rightArrowSprites_ = f.sprites("rightArrow_spr");
  digitSprites_ = f.sprites("digit_spr");
  blinkSprites_ = f.sprites("blink_spr");
  titleText_ = f.object("titleText");
  titleInput_ = f.object("titleInput");
  titleStart_ = f.object("titleStart");
  titleOK_ = f.object("titleOK");
  pageText_ = f.object("pageText");
  pageInput_ = f.object("pageInput");
  writeStart_ = f.object("writeStart");
  writeBar_ = f.object("writeBar");
  eraseButton_ = f.object("eraseButton");
  saveConfirm_ = f.object("saveConfirm");
  eraseConfirm_ = f.object("eraseConfirm");
  noPencil_ = f.object("noPencil");
  pageCounter_ = f.object("pageCounter");
  charCounter_ = f.object("charCounter");
  pencilIcon_ = f.object("pencilIcon");
  pencilCount_ = f.object("pencilCount");
  eraserIcon_ = f.object("eraserIcon");
  eraserCount_ = f.object("eraserCount");
  leftArrow_ = f.object("leftArrow");
  rightArrow_ = f.object("rightArrow");
  lockButton_ = f.object("lockButton");
  lockCover_ = f.object("lockCover");
  openLock_ = f.object("openLock");
  freeLocks_ = f.object("freeLocks");
  lockQuestion_ = f.object("lockQuestion");
  lockWindow_ = f.object("lockWindow");
  setTitle_ = f.object("setTitle");
  openTitle_ = f.object("openTitle");
  setOK_ = f.object("setOK");
  openOK_ = f.object("openOK");
  hintInput_ = f.object("hintInput");
  hintText_ = f.object("hintText");
  clearButton_ = f.object("clearButton");
  clearConfirm_ = f.object("clearConfirm");
  delLockConfirm_ = f.object("delLockConfirm");
  digits_ = f.objects("digits");
  blink_ = f.object("blink");
  help_ = f.object("help");
  helpPicture_ = f.object("helpPicture");
  helpSprites_ = f.sprites("help_spr");
  toast_ = Toast(f.object("toast"));
  toastText_ = f.object("toastText");
  // A missing text becomes an empty entry, so the later messages keep the places that Message
  // indexes.
  for (GameObject* m : f.objects("messages")) messages_.push_back(m && m->text() ? m->text()->text() : "");

  if (shelf_.size() != kBooks) f.error("shelf", "needs the three notebooks' shelf icons");
  if (digits_.size() != 4) f.error("digits", "needs the lock's four digits");
  if (messages_.size() != kMessageCount) f.error("messages", "needs the five notices' texts");
  // Too short a list would leave old pictures standing, since setSprite skips a missing index; the
  // counts are therefore checked at load.
  for (auto [list, n, name] : {std::tuple{&standSprites_, kBooks, "stand_spr"}, {&coverSprites_, kBooks, "cover_spr"},
                               {&pageSprites_, kBooks, "page_spr"}, {&rightArrowSprites_, 2, "rightArrow_spr"},
                               {&digitSprites_, 10, "digit_spr"}, {&blinkSprites_, 2, "blink_spr"},
                               {&helpSprites_, 2, "help_spr"}})
    if (int(list->size()) != n) f.error(name, "needs " + std::to_string(n) + " pictures");
  for (auto [o, name] : {std::pair{titleInput_, "titleInput"}, {pageInput_, "pageInput"}, {hintInput_, "hintInput"}})
    if (o && !o->input()) f.error(name, "needs a text field");
  if (pageInput_ && pageInput_->input() && pageInput_->input()->characterLimit <= 0)
    f.error("pageInput", "needs a character limit: the counter shows it");
  for (auto [o, name] : {std::pair{titleText_, "titleText"}, {pageText_, "pageText"}, {pageCounter_, "pageCounter"},
                         {charCounter_, "charCounter"}, {pencilCount_, "pencilCount"}, {eraserCount_, "eraserCount"},
                         {freeLocks_, "freeLocks"}, {hintText_, "hintText"}, {toastText_, "toastText"},
                         {clearText_, "clearText"}})
    if (o && !o->text()) f.error(name, "needs a text");
}

void NoteStoreFunction::start() {
  show(window_, false);
  showStand();
  // The confirm names the price the table sets ("{0}").
  if (const NoteCost* cost = rules(*this).noteCost("clear_lock"); cost && clearText_->text()) {
    std::string line = clearText_->text()->text();
    // The 3 is the length of "{0}". A line without the mark is left as it is.
    if (const auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, std::to_string(cost->coldRain));
    clearText_->text()->setText(line);
  }
}

// The stand is read from the store again at each update, so a notebook gained or put out elsewhere
// appears without a call to this class.
void NoteStoreFunction::update() { showStand(); }

// ------------------------------------------------------------------ store

int NoteStoreFunction::owned() const { return std::clamp(store().get(keys::havenotenum), 0, kBooks); }
// The raw stored count; showIcons cuts a negative one to 0 for display, and the operations test
// for <= 0.
int NoteStoreFunction::pencils() const { return store().get(keys::pencilnum); }
int NoteStoreFunction::erasers() const { return store().get(keys::erasernum); }

// Key of the current notebook: for book 2, "notewrite" and "t" give "notewrite2t".
std::string NoteStoreFunction::bookKey(const char* prefix, const char* suffix) const {
  return prefix + std::to_string(noteBookNum_i) + suffix;
}

// The "p" parts book from page: book 2, page 5 gives "notewrite2p5". The book is passed in because
// a save uses the one where the writing began.
std::string NoteStoreFunction::pageKey(const char* prefix, int book, int page) const {
  return prefix + std::to_string(book) + "p" + std::to_string(page);
}

bool NoteStoreFunction::open() const { return window_ && window_->activeSelf(); }

// Locked means a stored lock whose number has not been given in this visit. A book number out of
// range counts as not locked, and is tested first because it indexes lockOpen_i.
bool NoteStoreFunction::locked(int book) const {
  return book >= 1 && book <= kBooks && store().getInt(keys::locknote + std::to_string(book)) == 1 &&
         lockOpen_i[size_t(book)] != 1;
}

// The first digit is the thousands: 0, 4, 2, 7 make 427, which the hash pads back to "0427".
int NoteStoreFunction::lockNumber() const {
  return imgNum_i[0] * 1000 + imgNum_i[1] * 100 + imgNum_i[2] * 10 + imgNum_i[3];
}

// ------------------------------------------------------------------ window

void NoteStoreFunction::showStand() {
  // owned() is at most kBooks, so n - 1 stays within the stand's pictures; with no notebook the
  // picture is not touched.
  const int n = owned();
  show(stand_, n > 0 && store().get(keys::putnote) == 1);
  if (n > 0) setSprite(stand_, standSprites_, size_t(n - 1));
}

void NoteStoreFunction::ActNote() {
  // The same button closes an open window.
  if (open()) return CloseNote();
  if (owned() <= 0) return;
  // Numbers given in an earlier visit are forgotten, so a locked book asks again.
  lockOpen_i.fill(0);
  // Book 1 is a valid number for the keys and pictures below, though no book is out yet;
  // operations on a book test book_ for that.
  noteBookNum_i = 1;
  show(book_, false);
  show(empty_, true);
  for (int i = 0; i < kBooks; ++i) show(shelf_[size_t(i)], i < owned());
  goToCover();
  show(window_, true);
  // The old loops are stopped before new ones start, or two would run side by side.
  blinking_.stop();
  blinking_ = startSequence(blink());
  watcher_.stop();
  watcher_ = startSequence(watchPage());
  showLock();
  showIcons();
}

void NoteStoreFunction::CloseNote() {
  // Unsaved page text is dropped here and no pencil is spent.
  cancelWriting();
  titling_ = false;
  closeLockWindows();
  show(saveConfirm_, false);
  show(eraseConfirm_, false);
  show(delLockConfirm_, false);
  show(help_, false);
  toast_.hide();
  show(window_, false);
  blinking_.stop();
  watcher_.stop();
  lockOpen_i.fill(0);
}

Task NoteStoreFunction::blink() {
  // i ^= 1 swaps between 0 and 1, the two blink pictures.
  for (size_t i = 0;; i ^= 1) {
    setSprite(blink_, blinkSprites_, i);
    co_await wait(kBlinkSeconds);
  }
}

// The page being written keeps to the field's limits (a test or a paste may
// set the whole text at once) and its counter follows it.
Task NoteStoreFunction::watchPage() {
  while (true) {
    if (TextInput* in = pageInput_->input()) {
      const std::string kept = fittedInput(*pageInput_, in->text);
      // The text is set back only when fitting changed it, so ordinary typing is not disturbed.
      if (kept != in->text) in->setText(kept);
      // A written page counts what it holds, a page being written what is typed.
      const std::string& counted = writing_ || !pageText_->activeSelf() ? in->text : pageText_->text()->text();
      setText(charCounter_, std::to_string(utf8::length(counted)) + "/" + std::to_string(in->characterLimit));
    }
    co_await wait(kWatchSeconds);
  }
}

void NoteStoreFunction::note(int n) {
  // The operation's check allows 1 to 3; a book not owned is refused here.
  if (!open() || n < 1 || n > owned()) return;
  // Comes before the number changes, since cancelWriting reads the current book's page to restore
  // the buttons.
  cancelWriting();
  closeLockWindows();
  noteBookNum_i = n;
  // The chosen book leaves the shelf: with three owned and book 2 taken, icons 1 and 3 stay.
  for (int i = 0; i < kBooks; ++i) show(shelf_[size_t(i)], i < owned() && i + 1 != n);
  goToCover();
  // Must precede showLock, which shows the lock's parts only while book_ is active.
  show(book_, true);
  show(empty_, false);
  showLock();
  showTitle();
}

void NoteStoreFunction::goToCover() {
  // Runs while the old page number still stands and may show the page's write button again; the
  // lines below hide it.
  cancelWriting();
  notePageNum_i = 0;
  clearInput(pageInput_);
  setSprite(coverPicture_, coverSprites_, size_t(noteBookNum_i - 1));
  setSprite(pagePicture_, pageSprites_, size_t(noteBookNum_i - 1));
  show(coverView_, true);
  show(pageView_, false);
  show(leftArrow_, false);
  show(writeStart_, false);
  show(eraseButton_, false);
  show(writeBar_, false);
  setSprite(rightArrow_, rightArrowSprites_, 0);
  if (rightArrow_->button()) rightArrow_->button()->interactable = true;
  titling_ = false;
  showTitle();
  showIcons();
}

void NoteStoreFunction::OpenCover() {
  // Works from the cover only; the lock test is repeated in NextPage, which the arrow calls
  // directly.
  if (!open() || !book_->activeSelf() || notePageNum_i != 0 || locked(noteBookNum_i)) return;
  NextPage();
}

void NoteStoreFunction::NextPage() {
  if (!open() || !book_->activeSelf() || locked(noteBookNum_i)) return;
  cancelWriting();
  // Stops at the last page, where the right arrow takes its second picture and no longer answers.
  notePageNum_i = std::min(notePageNum_i + 1, kPages);
  show(coverView_, false);
  show(pageView_, true);
  show(leftArrow_, true);
  const bool last = notePageNum_i == kPages;
  setSprite(rightArrow_, rightArrowSprites_, last ? 1 : 0);
  if (rightArrow_->button()) rightArrow_->button()->interactable = !last;
  // A lock is set or opened from the cover, so its windows close when the cover is left.
  closeLockWindows();
  showPage();
}

void NoteStoreFunction::BackPage() {
  if (!open() || notePageNum_i == 0) return;
  cancelWriting();
  setSprite(rightArrow_, rightArrowSprites_, 0);
  if (rightArrow_->button()) rightArrow_->button()->interactable = true;
  // From page 1 the way back is the cover, which has its own view; other pages just count down.
  if (notePageNum_i == 1) return goToCover();
  --notePageNum_i;
  showPage();
}

void NoteStoreFunction::showPage() {
  setText(pageCounter_, std::to_string(notePageNum_i) + "/" + std::to_string(kPages));
  const auto& s = store();
  // The flag, not the text, decides whether a page is written, so a page saved empty still counts
  // as written and needs an eraser.
  const bool written = s.getInt(pageKey("checkwrite", noteBookNum_i, notePageNum_i)) == 1;
  clearInput(pageInput_);
  setText(pageText_, written ? s.getString(pageKey("notewrite", noteBookNum_i, notePageNum_i)) : "");
  show(pageText_, written);
  // A written page shows its text and the erase button, a blank one the field and the write
  // button.
  show(pageInput_, !written);
  if (pageInput_->input()) pageInput_->input()->interactable = false;  // until the writing starts
  show(writeStart_, !written);
  show(eraseButton_, written);
  show(writeBar_, false);
  show(pageCounter_, true);
  titling_ = false;
  showTitle();
  showIcons();
}

// ------------------------------------------------------------------ title

void NoteStoreFunction::showTitle() {
  // Three looks follow: a saved title as text, a field while there is none or it is being edited,
  // and on a locked book the text alone.
  const bool titled = store().getInt(bookKey("checkwrite", "t")) == 1;
  // A locked notebook shows its title, and nothing on its cover can be changed.
  const bool shut = locked(noteBookNum_i);
  if (shut) titling_ = false;
  setText(titleText_, titled ? store().getString(bookKey("notewrite", "t")) : "");
  show(titleText_, titled && !titling_);
  show(titleInput_, !shut && (!titled || titling_));
  show(titleStart_, !shut && !titling_);
  show(openCover_, !shut);
  // Outside editing the field is emptied, so a title that was typed but not saved is gone after
  // this.
  if (!titling_) {
    clearInput(titleInput_);
    show(titleOK_, false);
  }
}

void NoteStoreFunction::Title() {
  if (!open() || notePageNum_i != 0 || !book_->activeSelf() || locked(noteBookNum_i)) return;
  // Set before showTitle, which would otherwise clear the stored title just put into the field for
  // editing.
  titling_ = true;
  titleInput_->input()->setText(store().getString(bookKey("notewrite", "t")));
  showTitle();
  showTitleOKBtn();
}

// Opens the field with the focus in it and leaves its text alone; Title fills it beforehand.
void NoteStoreFunction::showTitleOKBtn() {
  if (!open() || notePageNum_i != 0 || locked(noteBookNum_i)) return;
  titling_ = true;
  show(titleInput_, true);
  show(titleText_, false);
  titleInput_->input()->focused = true;
  show(titleOK_, true);
}

void NoteStoreFunction::titleEdited(const std::string&) {
  // A title typed straight into the field on the desktop waits for its save button too.
  if (!open() || notePageNum_i != 0 || locked(noteBookNum_i) || !titleInput_->activeSelf()) return;
  // Marks the edit, so that the next showTitle keeps the typed text and the save button.
  titling_ = true;
  show(titleOK_, true);
  show(titleStart_, false);
}

void NoteStoreFunction::SaveTitle() {
  if (!open() || notePageNum_i != 0 || locked(noteBookNum_i)) return;
  // Fitted again on saving, because watchPage looks after the page's field and not this one.
  const std::string title = fittedInput(*titleInput_, titleInput_->input()->text);
  store().setString(bookKey("notewrite", "t"), title);
  // An empty title sets the flag too and then counts as titled.
  store().setInt(bookKey("checkwrite", "t"), 1);
  titling_ = false;
  showTitle();
}

void NoteStoreFunction::CloseTitleOKBtn() {
  // Ending the edit makes showTitle draw the stored title again and drop what was typed.
  titling_ = false;
  showTitle();
}

// ------------------------------------------------------------------ pages

void NoteStoreFunction::WritePage() {
  if (!open() || notePageNum_i == 0) return;
  // The notice is given here; showOKBtn makes the same test silently, as it can be called by
  // itself.
  if (pencils() <= 0) return toast(kNeedPencil);
  showOKBtn();
}

void NoteStoreFunction::showOKBtn() {
  if (!open() || notePageNum_i == 0 || pencils() <= 0) return;
  if (store().getInt(pageKey("checkwrite", noteBookNum_i, notePageNum_i)) == 1) return;  // erase it first
  writing_ = true;
  // The page is remembered at the start, so the save goes to where the writing began.
  writeBook_ = noteBookNum_i;
  writePage_ = notePageNum_i;
  // Restarted once writing_ is set, so the counter turns to the field's text at once and not at
  // the next tick.
  watcher_.stop();
  watcher_ = startSequence(watchPage());
  pageInput_->input()->interactable = true;
  pageInput_->input()->focused = true;
  show(writeStart_, false);
  // The page counter gives way to the writing bar until the writing ends.
  show(pageCounter_, false);
  show(writeBar_, true);
}

// Drops the typed text and leaves the store alone. Many operations call it first, also when
// nothing is being written, so it must work from whatever view is showing.
void NoteStoreFunction::cancelWriting() {
  writing_ = false;
  show(saveConfirm_, false);
  clearInput(pageInput_);
  if (pageInput_ && pageInput_->input()) pageInput_->input()->interactable = false;
  show(writeBar_, false);
  // On an open page the buttons return to what the stored flag says; the cover has none of them.
  if (notePageNum_i > 0 && pageView_ && pageView_->activeSelf()) {
    const bool written = store().getInt(pageKey("checkwrite", noteBookNum_i, notePageNum_i)) == 1;
    show(writeStart_, !written);
    show(pageCounter_, true);
  }
}

void NoteStoreFunction::CloseOKBtn() { cancelWriting(); }

void NoteStoreFunction::WriteYN() {
  if (writing_) show(saveConfirm_, true);
}

void NoteStoreFunction::saveWriteY() {
  show(saveConfirm_, false);
  if (!writing_ || !open()) return;
  // The pencils are counted again at the moment of saving; with none left the text is dropped and
  // the notice shown.
  if (pencils() <= 0) {
    cancelWriting();
    return toast(kNeedPencil);
  }
  // Fitted once more, since the watcher may not have run since the last key.
  const std::string text = fittedInput(*pageInput_, pageInput_->input()->text);
  auto& s = store();
  s.setString(pageKey("notewrite", writeBook_, writePage_), text);
  s.setInt(pageKey("checkwrite", writeBook_, writePage_), 1);
  // A pencil is spent by a save, not by starting to write.
  s.set(keys::pencilnum, pencils() - 1);
  writing_ = false;
  // Reads the page back from the store, so what shows is what was saved.
  showPage();
}

void NoteStoreFunction::saveWriteN() { show(saveConfirm_, false); }

void NoteStoreFunction::DeletWriteYN() {
  if (!open() || notePageNum_i == 0) return;
  // Without an eraser the notice takes the place of the question.
  if (erasers() <= 0) return toast(kNeedEraser);
  show(eraseConfirm_, true);
}

void NoteStoreFunction::DeletWriteY() {
  show(eraseConfirm_, false);
  if (!open() || notePageNum_i == 0 || erasers() <= 0) return;
  cancelWriting();
  auto& s = store();
  s.setString(pageKey("notewrite", noteBookNum_i, notePageNum_i), "");
  // With the flag at 0, showPage offers the page for writing again.
  s.setInt(pageKey("checkwrite", noteBookNum_i, notePageNum_i), 0);
  s.set(keys::erasernum, erasers() - 1);
  showPage();
}

void NoteStoreFunction::DeletWriteN() { show(eraseConfirm_, false); }

void NoteStoreFunction::showIcons() {
  setText(pencilCount_, std::to_string(std::max(0, pencils())));
  setText(eraserCount_, std::to_string(std::max(0, erasers())));
  show(pencilIcon_, pencils() > 0);
  show(eraserIcon_, erasers() > 0);
  // The no-pencil mark is the opposite of the pencil icon, so exactly one of them is wanted at a
  // time.
  show(noPencil_, pencils() <= 0);
}

// ------------------------------------------------------------------ locks

void NoteStoreFunction::showLock() {
  const auto& s = store();
  // Owned less in use: three locks with one on a book leave two free. A negative difference shows
  // as 0.
  const int freeLocks = std::max(0, s.get(keys::locknum) - s.get(keys::uselocknum));
  setText(freeLocks_, std::to_string(freeLocks));
  // The digits go back to 0000, so a number just entered does not stay on view.
  imgNum_i.fill(0);
  showDigits();
  const int n = noteBookNum_i;
  const bool onBook = book_->activeSelf();
  // Opened in this visit: the open lock is offered, which leads to removing it. Otherwise the book
  // shows the closed lock, or the lock button if it has none and a lock is free.
  if (lockOpen_i[size_t(n)] == 1) {
    show(lockButton_, false);
    show(lockCover_, false);
    show(openLock_, onBook);
    // The title's parts belong to the cover, so they are redrawn on page 0 alone.
    if (notePageNum_i == 0) showTitle();
    return;
  }
  show(openLock_, false);
  const bool shut = s.getInt(keys::locknote + std::to_string(n)) == 1;
  show(lockCover_, onBook && shut);
  show(lockButton_, onBook && !shut && freeLocks > 0);
  if (notePageNum_i == 0) showTitle();
}

void NoteStoreFunction::showDigits() {
  for (size_t i = 0; i < digits_.size(); ++i) setSprite(digits_[i], digitSprites_, size_t(imgNum_i[i]));
}

void NoteStoreFunction::closeLockWindows() {
  // With None the digit buttons, SaveHint, SetNumLockOK and LockNumOK do nothing.
  lockMode_ = LockMode::None;
  show(lockQuestion_, false);
  show(lockWindow_, false);
  show(clearConfirm_, false);
  clearInput(hintInput_);
}

void NoteStoreFunction::UesLockYN() {
  const auto& s = store();
  if (!open() || !book_->activeSelf() || notePageNum_i != 0) return;
  if (s.getInt(keys::locknote + std::to_string(noteBookNum_i)) == 1) return;  // one lock to a notebook
  if (s.get(keys::locknum) - s.get(keys::uselocknum) <= 0) return;           // no free lock
  cancelWriting();
  show(clearButton_, false);
  show(lockQuestion_, true);
}

void NoteStoreFunction::UesLockY() {
  // The conditions were tested when the question was raised, so yes counts only while it is
  // showing.
  if (!lockQuestion_->activeSelf()) return;
  show(lockQuestion_, false);
  // Setting and opening share one window; the mode decides which button works, and the lines below
  // swap title, hint and button to match.
  lockMode_ = LockMode::Setting;
  imgNum_i.fill(0);
  showDigits();
  clearInput(hintInput_);
  hintInput_->input()->interactable = true;
  hintInput_->input()->focused = true;
  show(hintInput_, true);
  show(hintText_, false);
  show(setTitle_, true);
  show(openTitle_, false);
  show(setOK_, true);
  show(openOK_, false);
  show(clearButton_, false);
  show(lockWindow_, true);
}

void NoteStoreFunction::UesLockN() { show(lockQuestion_, false); }

void NoteStoreFunction::UpLockNum(int digit) {
  if (lockMode_ == LockMode::None) return;
  // digit runs from 1 to 4 and the array from 0 to 3; the range is checked where the operation is
  // registered.
  int& d = imgNum_i[size_t(digit - 1)];
  // Wraps upwards, 9 to 0.
  d = (d + 1) % 10;
  showDigits();
}

void NoteStoreFunction::DownLockNum(int digit) {
  if (lockMode_ == LockMode::None) return;
  int& d = imgNum_i[size_t(digit - 1)];
  // Adding 9 is one step down without a negative remainder: 5 gives 14 and so 4, 0 gives 9.
  d = (d + 9) % 10;
  showDigits();
}

void NoteStoreFunction::SaveHint() {
  // The hint can be changed only while a lock is being set. Saving it does not lock the book.
  if (lockMode_ != LockMode::Setting) return;
  store().setString(keys::notehint + std::to_string(noteBookNum_i), fittedInput(*hintInput_, hintInput_->input()->text));
  store().setInt(keys::checkhint + std::to_string(noteBookNum_i), 1);
}

void NoteStoreFunction::SetNumLockOK() {
  auto& s = store();
  const std::string n = std::to_string(noteBookNum_i);
  // Tested again here because the window may have stood open since the question.
  if (lockMode_ != LockMode::Setting || s.getInt(keys::locknote + n) == 1 ||
      s.get(keys::locknum) - s.get(keys::uselocknum) <= 0)
    return;
  const std::string hashed = notelock::hash(lockNumber());
  if (hashed.empty()) return;  // no lock without its hash: it could never be opened
  // Must run before closeLockWindows, which ends the Setting mode and empties the hint field.
  SaveHint();
  // The hash is stored before the flag, so the flag is not set ahead of the value that opens it.
  s.setString(keys::locknotehash + n, hashed);
  s.setInt(keys::locknote + n, 1);
  // Counted afresh from the flags instead of adding one: with books 1 and 3 locked it is 2,
  // whatever was stored before.
  int inUse = 0;
  for (int b = 1; b <= kBooks; ++b) inUse += s.getInt(keys::locknote + std::to_string(b)) == 1 ? 1 : 0;
  s.set(keys::uselocknum, inUse);
  closeLockWindows();
  showLock();
}

void NoteStoreFunction::OpenLock() {
  if (!open() || !locked(noteBookNum_i)) return;
  cancelWriting();
  // Set after cancelWriting and before the window shows; the hint is now plain text from the store
  // and its field is hidden.
  lockMode_ = LockMode::Opening;
  show(lockQuestion_, false);
  show(clearConfirm_, false);
  imgNum_i.fill(0);
  showDigits();
  clearInput(hintInput_);
  hintInput_->input()->interactable = false;
  show(hintInput_, false);
  setText(hintText_, store().getString(keys::notehint + std::to_string(noteBookNum_i)));
  show(hintText_, true);
  show(setTitle_, false);
  show(openTitle_, true);
  show(setOK_, false);
  show(openOK_, true);
  show(clearButton_, true);
  show(lockWindow_, true);
}

void NoteStoreFunction::LockNumOK() {
  show(clearConfirm_, false);
  show(lockQuestion_, false);
  // Both the mode and the lock are needed, so a late press after the book has opened does nothing.
  if (lockMode_ != LockMode::Opening || !locked(noteBookNum_i)) return;
  auto* sound = findController<SoundEvt>();
  if (notelock::matches(store().getString(keys::locknotehash + std::to_string(noteBookNum_i)), lockNumber())) {
    // Only this visit's mark changes. The stored flag stays 1, so the book is locked again after
    // CloseNote.
    lockOpen_i[size_t(noteBookNum_i)] = 1;
    closeLockWindows();
    showLock();
    if (sound) sound->play("TVSound");
  } else {
    // The window and its digits stay as they are for another try.
    toast(kWrongNumber);
    if (sound) sound->play("cancleSound");
  }
}

void NoteStoreFunction::LockNumClose() { closeLockWindows(); }

void NoteStoreFunction::DelLockYN() {
  // A lock can be removed only after its number was given in this visit.
  if (open() && lockOpen_i[size_t(noteBookNum_i)] == 1) show(delLockConfirm_, true);
}

void NoteStoreFunction::DelLockY() {
  show(delLockConfirm_, false);
  const int book = noteBookNum_i;
  if (!open() || lockOpen_i[size_t(book)] != 1) return;
  auto& s = store();
  const std::string n = std::to_string(book);
  // Owned and in use both drop by one: 3 owned with 1 in use become 2 with 0, so the free locks
  // stay at 2.
  s.set(keys::locknum, std::max(0, s.get(keys::locknum) - 1));  // the lock is used up
  s.setString(keys::notehint + n, "");
  s.setString(keys::locknotehash + n, "");
  s.setInt(keys::locknote + n, 0);
  s.set(keys::uselocknum, std::max(0, s.get(keys::uselocknum) - 1));
  // Cleared before showLock, which would otherwise still draw the book as opened.
  lockOpen_i[size_t(book)] = 0;
  showLock();
}

void NoteStoreFunction::DelLockN() { show(delLockConfirm_, false); }

void NoteStoreFunction::clearLockYN() {
  // The way out without the number: offered while the number is being asked for.
  if (lockMode_ == LockMode::Opening && locked(noteBookNum_i)) show(clearConfirm_, true);
}

void NoteStoreFunction::clearLockY() {
  if (!clearConfirm_->activeSelf() || lockMode_ != LockMode::Opening || !locked(noteBookNum_i)) return;
  auto& s = store();
  auto* sound = findController<SoundEvt>();
  const NoteCost* cost = rules(*this).noteCost("clear_lock");
  if (!cost) return;  // the table's check reports it
  // With too little cold rain nothing changes and the question stays open.
  if (currency::get(s, currency::kColdRain) < cost->coldRain) {
    toast(kNotEnough);
    if (sound) sound->play("cancleSound");
    return;
  }
  // Hidden before the price is taken; a second press then fails the first test and is not charged.
  show(clearConfirm_, false);
  currency::add(s, currency::kColdRain, -cost->coldRain);
  const std::string n = std::to_string(noteBookNum_i);
  s.setString(keys::notehint + n, "");
  s.setString(keys::locknotehash + n, "");
  s.setInt(keys::locknote + n, 0);
  // Unlike DelLockY this lowers the count in use alone: 3 owned with 1 in use leave 3 free, and a
  // new lock can be set at once.
  s.set(keys::uselocknum, std::max(0, s.get(keys::uselocknum) - 1));  // the lock stays owned
  closeLockWindows();
  // The stored flag is 0 now, so the cover opens without a number.
  showLock();
  toast(kSetAgain);
  if (sound) sound->play("TVSound");
}

void NoteStoreFunction::clearLockN() { show(clearConfirm_, false); }

// ------------------------------------------------------------------ help, notices

void NoteStoreFunction::ShowHelp() {
  // Picture 1 is the Russian page, 0 the other.
  setSprite(helpPicture_, helpSprites_, russian() ? 1 : 0);
  show(help_, true);
}

void NoteStoreFunction::CloseHelp() { show(help_, false); }

void NoteStoreFunction::toast(Message m) {
  // The one toast serves all messages, so its text is set before it shows.
  setText(toastText_, messages_[size_t(m)]);
  toast_.show(*this);
}

// Three operations take a checked number: UpLockNum and DownLockNum index the digits with it
// directly and rely on the 1 to 4 range.
LL_CONTROLLER(NoteStoreFunction, LL_OP(NoteStoreFunction, ActNote), LL_OP(NoteStoreFunction, CloseNote),
              LL_OP_CHECKED(NoteStoreFunction, note, between(1, 3, "there are notebooks 1 to 3")),
              LL_OP(NoteStoreFunction, OpenCover), LL_OP(NoteStoreFunction, NextPage),
              LL_OP(NoteStoreFunction, BackPage), LL_OP(NoteStoreFunction, Title),
              LL_OP(NoteStoreFunction, showTitleOKBtn), LL_OP(NoteStoreFunction, SaveTitle),
              LL_OP(NoteStoreFunction, CloseTitleOKBtn), LL_OP(NoteStoreFunction, titleEdited), LL_OP(NoteStoreFunction, WritePage),
              LL_OP(NoteStoreFunction, showOKBtn), LL_OP(NoteStoreFunction, CloseOKBtn),
              LL_OP(NoteStoreFunction, WriteYN), LL_OP(NoteStoreFunction, saveWriteY),
              LL_OP(NoteStoreFunction, saveWriteN), LL_OP(NoteStoreFunction, DeletWriteYN),
              LL_OP(NoteStoreFunction, DeletWriteY), LL_OP(NoteStoreFunction, DeletWriteN),
              LL_OP(NoteStoreFunction, UesLockYN), LL_OP(NoteStoreFunction, UesLockY),
              LL_OP(NoteStoreFunction, UesLockN),
              LL_OP_CHECKED(NoteStoreFunction, UpLockNum, between(1, 4, "the lock has digits 1 to 4")),
              LL_OP_CHECKED(NoteStoreFunction, DownLockNum, between(1, 4, "the lock has digits 1 to 4")),
              LL_OP(NoteStoreFunction, SaveHint), LL_OP(NoteStoreFunction, SetNumLockOK),
              LL_OP(NoteStoreFunction, OpenLock), LL_OP(NoteStoreFunction, LockNumOK),
              LL_OP(NoteStoreFunction, LockNumClose), LL_OP(NoteStoreFunction, DelLockYN),
              LL_OP(NoteStoreFunction, DelLockY), LL_OP(NoteStoreFunction, DelLockN),
              LL_OP(NoteStoreFunction, clearLockYN), LL_OP(NoteStoreFunction, clearLockY),
              LL_OP(NoteStoreFunction, clearLockN), LL_OP(NoteStoreFunction, ShowHelp),
              LL_OP(NoteStoreFunction, CloseHelp))

}  // namespace ll
