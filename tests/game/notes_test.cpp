// The notebooks as a player meets them: the stand in the upper room, pages
// of ten lines written with pencils and erased with erasers, titles, and the
// four-digit locks with their hints, kept as salted hashes.
#include "_Script/NoteLock.h"
#include "_Script/NoteStoreFunction.h"
#include "game_fixture.h"
#include "platform/scene/Game.h"
#include "platform/text/Utf8.h"

namespace ll::test {
namespace {

// Scene paths as the tests tap and read them. Those under Book/Cover belong to the closed notebook
// and those under Book/Page to an open page, so a test has to stand on the right one before it
// uses them.
constexpr const char* kStand = "Room/BackFurniture/NoteStand";
constexpr const char* kWindow = "NoteWindows/Window";
constexpr const char* kCover = "NoteWindows/Window/Book/Cover/Open";
constexpr const char* kTitle = "NoteWindows/Window/Book/Cover/Title";
constexpr const char* kLockButton = "NoteWindows/Window/Book/Cover/LockButton";
constexpr const char* kLockCover = "NoteWindows/Window/Book/Cover/LockCover";
constexpr const char* kOpenLock = "NoteWindows/Window/Book/Cover/OpenLock";
constexpr const char* kPageText = "NoteWindows/Window/Book/Page/Text";
constexpr const char* kPageCounter = "NoteWindows/Window/Book/Page/PageCounter";
constexpr const char* kCharCounter = "NoteWindows/Window/Book/Page/CharCounter";
constexpr const char* kStart = "NoteWindows/Window/Writing/Start";
constexpr const char* kSave = "NoteWindows/Window/Writing/Bar/Save";
constexpr const char* kErase = "NoteWindows/Window/Writing/Erase";
constexpr const char* kRight = "NoteWindows/Window/Right";
constexpr const char* kLeft = "NoteWindows/Window/Left";
constexpr const char* kToast = "NoteToast/Toast/Text";
constexpr const char* kLockWindow = "NoteWindows/LockWindow";

// Drives the notebooks through taps and checks the store behind them. Tests that don't call
// supplies themselves begin with 3 notebooks, 5 pencils, 2 erasers, 2 locks and language 0, and
// their expected counts build on that.
class Notes : public RoomTest {
 protected:
  void SetUp() override {
    // Set before any lock is made, so that the hashing in these tests runs at the fast cost.
    notelock::setCost(notelock::Cost::Fast);
    firstStart();
    supplies(3, 5, 2, 2);
  }
  // The cost is set through a free function rather than on the game, so it would outlast this test
  // if it were not put back.
  void TearDown() override { notelock::setCost(notelock::Cost::Phone); }
  // Restarts the game with these counts in the store. A test may call it again to replace the ones
  // from SetUp; language 1 is Russian.
  void supplies(int books, int pencils, int erasers, int locks, int language = 0) {
    restartWith([=](SettingsStore& s) {
      s.setInt("havenotenum", books);
      s.setInt("pencilnum", pencils);
      s.setInt("erasernum", erasers);
      s.setInt("locknum", locks);
      s.setInt("langfordata", language);
    });
  }
  // Looked up at each call, because supplies restarts the game and a reference kept from before
  // could be stale.
  NoteStoreFunction& notes() { return *g.game().findController<NoteStoreFunction>(); }
  SettingsStore& store() { return g.store(); }
  // Runs an operation by name on the window, without its button, so a test can ask for what a
  // hidden or disabled button would not offer. A failed ASSERT here ends only this helper, not the
  // calling test.
  void run(const std::string& op) { ASSERT_TRUE(g.game().runOperation(g.require(kWindow), op)) << op; }

  void openWindow() {
    // The toggle is tapped only while the stand is out of sight, since the view may already be the
    // right one when the window is opened a second time.
    if (!g.visible(kStand)) g.tap("GMtag/Menu/TopBar/ViewToggle");
    g.tap(kStand);
    ASSERT_TRUE(g.visible(kWindow));
  }
  void take(int book) {
    g.tap("NoteWindows/Window/Shelf/Note" + std::to_string(book));
  }
  // The cover of a notebook, taken from the shelf unless it is the one shown.
  void toCover(int book) {
    if (notes().noteBookNum_i != book || !g.visible(kCover)) {
      // Page 0 is the cover, so a notebook left open at page 2 is turned back with two taps: 2, 1,
      // 0. The loop ends only because each tap on Left lowers notePageNum_i.
      if (notes().noteBookNum_i == book && g.visible("NoteWindows/Window/Book")) {
        while (notes().notePageNum_i > 0) g.tap(kLeft);
      } else {
        take(book);
      }
    }
  }
  // Ends on page 1 of the notebook, which must have no closed lock, as the cover would not open
  // otherwise.
  void openBook(int book) {
    openWindow();
    take(book);
    g.tap(kCover);
    ASSERT_EQ(g.text(kPageCounter), "1/30");
  }
  // Writes the page shown and saves it with one pencil.
  void write(const std::string& text) {
    // Needs an unwritten page and at least one pencil, because Start is not shown on a written
    // page.
    g.tap(kStart);
    g.type(text);
    g.advance(0.2);  // the page watcher looks at it
    g.tap(kSave);
    g.tap("NoteWindows/SaveConfirm/Yes");
  }
  void dial(int number) {
    // Splits the number into thousands, hundreds, tens and units: 777 gives 0, 7, 7, 7 and 4321
    // gives 4, 3, 2, 1. Each digit is tapped up that many times, so the digits must stand at zero
    // beforehand and the number must lie in 0 to 9999.
    const int digits[4] = {number / 1000, number / 100 % 10, number / 10 % 10, number % 10};
    for (int d = 0; d < 4; ++d)
      for (int k = 0; k < digits[d]; ++k) g.tap("NoteWindows/LockWindow/Digits/Digit" + std::to_string(d + 1) + "/Up");
  }
  // Locks the notebook on the cover shown.
  void lock(int number, const std::string& hint) {
    g.tap(kLockButton);
    g.tap("NoteWindows/LockQuestion/Yes");
    ASSERT_TRUE(g.visible(kLockWindow));
    g.type(hint);
    dial(number);
    g.tap("NoteWindows/LockWindow/SetOK");
  }
  // A wrong number leaves the lock window open, so the caller closes it before trying another.
  void unlockWith(int number) {
    g.tap(kLockCover);
    dial(number);
    g.tap("NoteWindows/LockWindow/OpenOK");
  }
  // Reads what was saved, not what is shown; page(1, 2) looks up "notewrite1p2". A page never
  // written reads as empty.
  std::string page(int book, int p) {
    return store().getString("notewrite" + std::to_string(book) + "p" + std::to_string(p));
  }
};

TEST_F(Notes, TheStandShowsTheNotebooksOwnedAndOnlyWhileItIsPutOut) {
  g.tap("GMtag/Menu/TopBar/ViewToggle");
  // The picture's number is one less than the notebooks owned: three give #2, one gives #0.
  EXPECT_EQ(g.picture(kStand), "UI/Note/stand(160x120)#2");
  g.editStore([](SettingsStore& s) { s.setInt("havenotenum", 1); });
  g.frames(1);
  EXPECT_EQ(g.picture(kStand), "UI/Note/stand(160x120)#0");
  g.editStore([](SettingsStore& s) { s.setInt("putnote", 0); });
  g.frames(1);
  EXPECT_FALSE(g.visible(kStand)) << "the storage took it away";
}

TEST_F(Notes, APageKeepsTenLinesAndCostsAPencil) {
  openBook(1);
  std::string typed, kept;
  for (int i = 1; i <= 12; ++i) {
    typed += "line " + std::to_string(i) + "\n";
    // Newlines go only between lines, so the kept text has none at its end. It comes to 9 x 6 + 7
    // characters and 9 newlines, 70 of 150, so the line limit is what cuts here, not the character
    // limit.
    if (i <= 10) kept += (i > 1 ? "\n" : "") + std::string("line ") + std::to_string(i);
  }
  g.tap(kStart);
  g.type(typed);
  g.advance(0.2);
  EXPECT_EQ(g.text(kCharCounter), std::to_string(utf8::length(kept)) + "/150");
  g.tap(kSave);
  g.tap("NoteWindows/SaveConfirm/Yes");
  EXPECT_EQ(page(1, 1), kept) << "the eleventh line is not kept";
  EXPECT_EQ(store().getInt("checkwrite1p1"), 1);
  EXPECT_EQ(store().getInt("pencilnum"), 4);
  EXPECT_EQ(g.text(kPageText), kept);
  EXPECT_FALSE(g.visible(kStart)) << "a written page is erased before it is written again";
}

TEST_F(Notes, ARussianPageAtItsLimitStaysWhole) {
  supplies(1, 1, 0, 0, 1);
  openBook(1);
  std::string typed;
  for (int i = 0; i < 40; ++i) typed += "ёж ";
  typed += "щука";
  write(typed);
  const std::string kept = page(1, 1);
  EXPECT_TRUE(utf8::isValid(kept));
  // The text typed is 40 x 3 + 4 = 124 characters but 208 bytes. A limit counted in bytes would
  // stop at 150 of them, which is 90 characters, and miss this lower bound.
  EXPECT_GT(utf8::length(kept), 100u);
  EXPECT_LE(utf8::length(kept), 150u);
  EXPECT_EQ(typed.compare(0, kept.size(), kept), 0) << "a whole start of what was typed: " << kept;
  EXPECT_EQ(store().getInt("pencilnum"), 0);
}

TEST_F(Notes, TextsAreKeptAsTypedAndShownAsText) {
  openBook(1);
  // Markup, a format placeholder, a backslash followed by n (not a newline) and a printf mark:
  // each would change on screen if the text were interpreted. It is 22 characters long.
  const std::string s = "<b>tea</b> & {0} \\n %s";
  write(s);
  EXPECT_EQ(page(1, 1), s);
  EXPECT_EQ(g.text(kPageText), s);
  g.advance(0.2);
  EXPECT_EQ(g.text(kCharCounter), std::to_string(utf8::length(s)) + "/150") << "a written page counts what it holds";
  g.tap(kLeft);
  EXPECT_FALSE(g.visible(kErase)) << "the page's buttons stay with the pages";
  g.tap("NoteWindows/Window/Book/Cover/TitleStart");
  g.type("<i>Мой</i> сон");
  g.tap("NoteWindows/Window/Book/Cover/TitleOK");
  EXPECT_EQ(store().getString("notewrite1t"), "<i>Мой</i> сон");
  EXPECT_EQ(store().getInt("checkwrite1t"), 1);
  EXPECT_EQ(g.text(kTitle), "<i>Мой</i> сон");
  // Typed straight into the field, as a click on it does on the desktop.
  take(2);
  g.type("Second");
  g.tap("NoteWindows/Window/Book/Cover/TitleOK");
  EXPECT_EQ(store().getString("notewrite2t"), "Second");
}

TEST_F(Notes, TurningAPageWhileWritingKeepsTheNextPageAndSpendsNoPencil) {
  g.editStore([](SettingsStore& s) {
    // Page 2 holds a text of its own, so a draft carried along by the turn would show up as
    // overwriting it.
    s.setString("notewrite1p2", "kept");
    s.setInt("checkwrite1p2", 1);
  });
  openBook(1);
  g.tap(kStart);
  g.type("a draft");
  for (const char* turn : {kRight, kLeft, "NoteWindows/Window/Shelf/Note2"}) {
    SCOPED_TRACE(turn);
    // The first round uses the draft begun above. Each turn ends the writing, so the later rounds
    // go back to page 1 and begin a new one.
    if (!notes().writing()) {
      toCover(1);
      g.tap(kCover);
      g.tap(kStart);
      g.type("a draft");
    }
    g.tap(turn);
    EXPECT_FALSE(notes().writing());
    run("NoteStoreFunction.saveWriteY");  // a late confirm writes nothing
    EXPECT_EQ(page(1, 2), "kept");
    EXPECT_EQ(page(1, 1), "");
    EXPECT_EQ(store().getInt("pencilnum"), 5);
  }
}

TEST_F(Notes, PageThirtyIsTheLast) {
  openBook(1);
  for (int i = 1; i < 30; ++i) g.tap(kRight);
  EXPECT_EQ(g.text(kPageCounter), "30/30");
  write("the end");
  EXPECT_FALSE(g.require(kRight).button()->interactable);
  // The button is disabled by now, so the operation is called directly to show that it keeps the
  // limit itself.
  run("NoteStoreFunction.NextPage");
  EXPECT_EQ(g.text(kPageCounter), "30/30");
  EXPECT_EQ(page(1, 30), "the end");
  g.tap(kLeft);
  EXPECT_EQ(g.text(kPageCounter), "29/30");
}

TEST_F(Notes, PencilsAndErasersAreNeeded) {
  supplies(1, 1, 0, 0);
  openBook(1);
  write("one");
  EXPECT_TRUE(g.visible("NoteWindows/Window/Writing/NoPencil"));
  // The only pencil went on page 1. Page 2 is still unwritten, so the refusal there comes from the
  // missing pencil and not from a page already full.
  g.tap(kRight);
  run("NoteStoreFunction.WritePage");
  EXPECT_EQ(g.text(kToast), "Need pencil.");
  EXPECT_FALSE(notes().writing());
  g.tap(kLeft);
  g.tap(kErase);
  EXPECT_EQ(g.text(kToast), "Need eraser.");
  EXPECT_FALSE(g.visible("NoteWindows/EraseConfirm"));
  g.editStore([](SettingsStore& s) { s.setInt("erasernum", 1); });
  g.tap(kErase);
  g.tap("NoteWindows/EraseConfirm/Yes");
  EXPECT_EQ(page(1, 1), "");
  EXPECT_EQ(store().getInt("checkwrite1p1"), 0);
  EXPECT_EQ(store().getInt("erasernum"), 0);
}

TEST_F(Notes, ZeroZeroZeroZeroLocksAndOnlyItsHashIsStored) {
  openWindow();
  take(1);
  lock(0, "all zeros");
  EXPECT_EQ(store().getInt("locknote1"), 1);
  EXPECT_EQ(store().getInt("uselocknum"), 1);
  EXPECT_EQ(store().getString("notehint1"), "all zeros");
  const std::string stored = store().getString("locknotehash1");
  // rfind with position 0 tests only the start of the string, so this asks for the argon2id
  // prefix.
  EXPECT_EQ(stored.rfind("$argon2id$", 0), 0u) << stored;
  EXPECT_EQ(stored.find("0000"), std::string::npos);
  EXPECT_NE(notelock::hash(0), stored) << "salted: the same number hashes differently";
  EXPECT_FALSE(g.dump().find("\"locknotenum1\"") != std::string::npos) << "the number itself is never stored";
  EXPECT_TRUE(g.visible(kLockCover));
  run("NoteStoreFunction.OpenCover");
  EXPECT_FALSE(g.visible(kPageCounter)) << "the pages lie behind the lock";

  unlockWith(1);
  EXPECT_EQ(g.text(kToast), "Password is wrong.");
  EXPECT_EQ(g.text("NoteWindows/LockWindow/HintText"), "all zeros");
  g.tap("NoteWindows/LockWindow/Close");
  // Dialing 0 taps nothing, so this opens the lock only because the digits are back at zero after
  // the wrong 0001 was closed.
  unlockWith(0);
  EXPECT_FALSE(g.visible(kLockCover));
  EXPECT_TRUE(g.visible(kOpenLock));
  g.tap(kCover);
  EXPECT_EQ(g.text(kPageCounter), "1/30");
}

TEST_F(Notes, WithNoStoredHashNoNumberOpensTheLock) {
  g.editStore([](SettingsStore& s) {
    s.setInt("locknote1", 1);
    s.setInt("uselocknum", 1);
  });
  openWindow();
  take(1);
  // Zero is what the untouched digits show, so it is tried along with an ordinary number: a
  // missing hash must not pass for a match with either.
  for (int n : {0, 1234}) {
    unlockWith(n);
    EXPECT_TRUE(notes().locked(1)) << n;
    g.tap("NoteWindows/LockWindow/Close");
  }
}

TEST_F(Notes, TwoLocksInUseLeaveTheThirdNotebookWithoutOne) {
  openWindow();
  take(1);
  lock(1111, "");
  take(2);
  lock(2222, "");
  EXPECT_EQ(store().getInt("uselocknum"), 2);
  take(3);
  EXPECT_FALSE(g.visible(kLockButton));
  EXPECT_EQ(g.text("NoteWindows/Window/Counts/FreeLocks"), "0");
  run("NoteStoreFunction.UesLockYN");
  EXPECT_FALSE(g.visible("NoteWindows/LockQuestion")) << "no free lock: refused in the operation itself";
  take(1);
  run("NoteStoreFunction.UesLockYN");
  EXPECT_FALSE(g.visible("NoteWindows/LockQuestion")) << "one lock to a notebook";
}

TEST_F(Notes, RemovingALockUsesItUpAndClearingOneKeepsIt) {
  openWindow();
  take(1);
  lock(1234, "one");
  take(2);
  lock(4321, "two");
  // Removing the lock of an opened notebook: the lock is gone.
  take(1);
  unlockWith(1234);
  g.tap(kOpenLock);
  g.tap("NoteWindows/DelLockConfirm/Yes");
  // Removal lowers the locks owned and the locks in use together, 2 to 1 each, so no lock becomes
  // free.
  EXPECT_EQ(store().getInt("locknum"), 1);
  EXPECT_EQ(store().getInt("uselocknum"), 1);
  EXPECT_EQ(store().getInt("locknote1"), 0);
  EXPECT_EQ(store().getString("notehint1"), "");
  EXPECT_EQ(store().getString("locknotehash1"), "");
  // Taking off a forgotten lock: too little rain changes nothing, then 2000.
  take(2);
  // One short of the price, to test the boundary.
  g.editStore([this](SettingsStore& s) { s.setInt(code(g) + "c", 1999); });
  g.tap(kLockCover);
  g.tap("NoteWindows/LockWindow/Clear");
  EXPECT_EQ(g.text("NoteWindows/ClearConfirm/Text"), "Take the lock off for 2000 cold rain?");
  g.tap("NoteWindows/ClearConfirm/Yes");
  EXPECT_EQ(g.text(kToast), "Not enough to do that.");
  EXPECT_EQ(store().getInt("locknote2"), 1);
  g.editStore([this](SettingsStore& s) { s.setInt(code(g) + "c", 2500); });
  // The confirmation is still open after the refusal, so Yes is tapped again without reopening it:
  // 2500 - 2000 leaves 500.
  g.tap("NoteWindows/ClearConfirm/Yes");
  EXPECT_EQ(g.text(kToast), "Set up password again.");
  EXPECT_EQ(coldRain(g), 500);
  EXPECT_EQ(store().getInt("locknote2"), 0);
  EXPECT_EQ(store().getInt("locknum"), 1) << "the lock stays owned";
  EXPECT_EQ(store().getInt("uselocknum"), 0);
  EXPECT_EQ(store().getString("locknotehash2"), "");
  EXPECT_TRUE(g.visible(kLockButton)) << "and can be set again";
}

// However the window goes (its button, the back key, the menu's closing of
// the room's windows), an opened notebook is locked again and the writing
// and the window's loops stop.
TEST_F(Notes, AReopenedWindowFindsItsNotebooksLockedAgain) {
  openWindow();
  take(1);
  lock(777, "");
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"its close button", [&] { g.tap("NoteWindows/Window/Close"); }},
      {"the back key", [&] { g.back(); }},
      {"the menu", [&] { g.game().runOperation(g.require(kWindow), "MainBtnEvt.allClose"); }},
  };
  for (const auto& [way, close] : ways) {
    SCOPED_TRACE(way);
    if (!g.visible(kWindow)) openWindow();
    toCover(1);
    // The notebook has to be opened anew in each round, since the previous way of closing locked
    // it again.
    unlockWith(777);
    g.tap(kCover);
    g.tap(kRight);
    g.tap(kStart);
    ASSERT_TRUE(notes().writing());
    close();
    g.frames(2);
    EXPECT_FALSE(g.visible(kWindow));
    EXPECT_FALSE(notes().writing());
    // The picture is noted once the window is gone and compared two seconds later; a blink loop
    // still running would have changed it.
    const std::string blink = g.picture("NoteWindows/Window/Writing/Start/Blink");
    g.advance(2);
    EXPECT_EQ(g.picture("NoteWindows/Window/Writing/Start/Blink"), blink) << "the blinking stopped";
    openWindow();
    take(1);
    EXPECT_TRUE(g.visible(kLockCover));
    EXPECT_TRUE(notes().locked(1));
    // Three drafts were begun and dropped, and none of them cost a pencil.
    EXPECT_EQ(store().getInt("pencilnum"), 5);
  }
}

}  // namespace
}  // namespace ll::test
