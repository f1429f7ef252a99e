// The interface layer at home: the first-run set-up, the currency limits,
// the sliding bar and panel, the windows and their help, the first-start
// help, the options (talk speed, volumes, coupon, language) and the toast.
#include <regex>

#include "_Script/GameRules.h"
#include "_Script/Keys.h"
#include "_Script/MainBtnEvt.h"
#include "menu_fixture.h"

namespace ll::test {
namespace {

// Adds nothing to MenuTest; its default constructor starts these tests in "Main".
class Menu : public MenuTest {};

// ------------------------------------------------------------------ the save

// Stands before the interface layer in its scene, so that it starts first
// of all: what it finds shows what every start of a controller finds.
struct FirstLook {
  // Static, because the game creates the controller itself and the test has no other hold on what
  // it saw. A first still at -1 means that start never ran or that the key was missing.
  static inline int first = -1, bedbox = 0, seedbox = 0;
  static inline std::string code;
};
class TestFirstLook : public Controller {
 public:
  void start() override {
    FirstLook::first = store().getInt("first", -1);
    FirstLook::bedbox = store().getInt("bedbox");
    FirstLook::seedbox = store().getInt("seedbox");
    FirstLook::code = store().getString("code", "");
  }
};
LL_CONTROLLER(TestFirstLook)

TEST(FirstRun, TheSaveIsSetUpBeforeAnyControllerStartsAndBeforeTheFirstRain) {
  // A plain game instead of the fixture, whose startWith writes to the store before the start;
  // this test needs a save nobody has touched.
  HeadlessGame g(menuOptions("FirstRun"));
  g.start();
  EXPECT_EQ(FirstLook::first, 1) << "the menu's set-up runs as the layer is built, before every start";
  EXPECT_EQ(FirstLook::bedbox, 10);
  EXPECT_EQ(FirstLook::seedbox, -10);
  // regex_match must fit the whole string, so an empty, shorter, longer or upper-case code fails.
  EXPECT_TRUE(std::regex_match(FirstLook::code, std::regex("[0-9a-f]{16}"))) << FirstLook::code;

  HeadlessGame room(sceneOptions("Main"));
  room.start();
  const std::string code = room.store().getString("code", "");
  ASSERT_TRUE(std::regex_match(code, std::regex("[0-9a-f]{16}")));
  EXPECT_EQ(room.store().getInt(code + "c"), 600) << "the first collection pays to the code's key";
  // The default of -1 tells a key that was never written from a balance of 0.
  EXPECT_EQ(room.store().getInt("c", -1), -1) << "nothing was ever paid to the bare suffix";
  for (const char* box : {"bookbox", "deskbox", "bedbox", "cabinetbox", "drawerbox", "iceboxbox", "gasrangebox"})
    EXPECT_EQ(room.store().getInt(box), 10) << box;
  EXPECT_EQ(room.store().getInt("putrug"), 1);
  // Closes and starts again, so what follows reads the saved state. helpf is already 1 although
  // none of the help's pages was turned.
  room.closeGameFor(1h);
  EXPECT_EQ(room.store().getString("code", ""), code) << "the code never changes";
  EXPECT_EQ(room.store().getInt("helpf"), 1) << "the home help opens by itself only once";
  EXPECT_FALSE(room.visible(kDialogs + "FirstHelp"));
}

// -------------------------------------------------------------- currencies

TEST_F(Menu, EveryBalanceAboveItsLimitComesDownWithinAFifthOfASecond) {
  start();
  // The limits come from the game's own rules, so the test follows the table when a currency or a
  // limit changes.
  const GameRules rules(g.resources());
  for (const auto& c : rules.currencies) {
    SCOPED_TRACE(c.name);
    // The limit itself must stay, one above must come down, and so must a far larger sum: for
    // hearts 999 stays, while 1000 and 1,200,000 both become 999. A currency that isn't ticked
    // keeps whatever was written.
    for (int over : {c.limit, c.limit + 1, 1'200'000}) {
      g.editStore([&](SettingsStore& s) { s.setInt(code(g) + c.suffix, over); });
      g.advance(0.2);
      const int want = c.ticked ? std::min(over, c.limit) : over;
      EXPECT_EQ(g.store().getInt(code(g) + c.suffix), want) << over;
    }
  }
  g.editStore([&](SettingsStore& s) { s.setInt(code(g) + "ht", 1000); });
  g.advance(0.2);
  // The option is not ticked here, so the panel is hidden; its numbers are kept up to date all the
  // same.
  EXPECT_EQ(g.text(kBar + "Currency/Summary/Hearts/Number"), "999") << "what is shown is the limited balance";
  EXPECT_EQ(g.text(kBar + "Currency/Details/Hearts/Number"), "999");
}

TEST_F(Menu, ThePanelShowsWhenTheOptionIsTickedAndKeepsItAcrossAStart) {
  start();
  EXPECT_FALSE(g.visible(kBar + "Currency")) << "hidden until the option is ticked";
  g.tap(kButtons + "Options");
  EXPECT_EQ(g.picture(kOptions + "ShowHave"), "UI/Menu/check_off");
  g.tap(kOptions + "ShowHave");
  EXPECT_TRUE(g.visible(kBar + "Currency"));
  EXPECT_EQ(g.picture(kOptions + "ShowHave"), "UI/Menu/check_on");
  // Starts the game anew, which puts the title in front again; enterRoom has to follow before the
  // menu can be used.
  g.closeGameFor(1min);
  enterRoom(g);
  EXPECT_TRUE(g.visible(kBar + "Currency"));
  g.tap(kButtons + "Options");
  EXPECT_EQ(g.picture(kOptions + "ShowHave"), "UI/Menu/check_on");
  // Gives the panel time to write its numbers; coldRain is read after the wait, so both sides
  // speak of the same moment.
  g.advance(0.2);
  EXPECT_EQ(g.text(kBar + "Currency/Summary/Cold"), std::to_string(coldRain(g)));
}

// ------------------------------------------------------------------ slides

float worldY(HeadlessGame& g, const std::string& path) { return g.require(path).worldPosition().y; }

TEST_F(Menu, TheBarAndThePanelSlideAtTheirPaceAndRestExactlyAtTheirMarks) {
  startWith([](SettingsStore& s) { s.setInt("showmehave", 1); });
  // Read before anything moves: these are the heights the slides must end on, and the start has
  // stored the same two as mby1 and mby2.
  const float rest1 = worldY(g, kBar + "MenuRest1"), rest2 = worldY(g, kBar + "MenuRest2");
  EXPECT_FLOAT_EQ(g.store().getFloat("mby1", 0), rest1);
  EXPECT_FLOAT_EQ(g.store().getFloat("mby2", 0), rest2);
  g.tap(kBar + "Tab");
  EXPECT_FALSE(g.visible(kButtonGroup)) << "the buttons go with the bar";
  EXPECT_NEAR(worldY(g, kBar + "MenuBar"), rest1 + 2 * 0.6f, 1e-4) << "0.6 a frame: the tap's and the next";
  // 20 frames at 0.6 could carry the bar 12 units, so it has to stop at the mark by itself. The
  // exact comparison holds only if the last step is cut short to land on it.
  g.advance(0.5);
  EXPECT_FLOAT_EQ(worldY(g, kBar + "MenuBar"), rest2);
  g.tap(kBar + "Tab");
  EXPECT_TRUE(g.visible(kButtonGroup));
  g.advance(0.5);
  EXPECT_FLOAT_EQ(worldY(g, kBar + "MenuBar"), rest1);

  const float have1 = worldY(g, kBar + "CurrencyRest1"), have2 = worldY(g, kBar + "CurrencyRest2");
  g.tap(kBar + "Currency/Summary");
  // showhavec turns at the tap, not on arrival: 0 while the panel is down or going down, 1 when it
  // is folded or folding.
  EXPECT_EQ(g.store().getInt("showhavec"), 0);
  EXPECT_TRUE(g.visible(kBar + "Currency/Details")) << "down, it shows every currency";
  // Stops partway on purpose, so that the next tap reverses a slide still running.
  g.frames(3);
  g.tap(kBar + "Currency/Details");  // back before it arrived: the other slide stops
  EXPECT_EQ(g.store().getInt("showhavec"), 1);
  // Ample time for the way back. Were the downward slide still at work too, the panel would not
  // rest at its upper mark.
  g.advance(1);
  EXPECT_FLOAT_EQ(worldY(g, kBar + "Currency"), have1);
  g.tap(kBar + "Currency/Summary");
  g.advance(1);
  EXPECT_FLOAT_EQ(worldY(g, kBar + "Currency"), have2);
  // The panel is fully down here, and folding it uses up the press; that is why the room's quit
  // balloon must not appear.
  g.back();
  g.advance(1);
  EXPECT_FLOAT_EQ(worldY(g, kBar + "Currency"), have1) << "the back key folds it";
  EXPECT_FALSE(g.visible("Canvas/QuitBalloon")) << "and is not the room's";
}

TEST_F(Menu, WhileARoomChangeIsUnderWayTheBarAndTheWindowsHoldStill) {
  start();
  g.store().setInt("achievemove", 1);  // the ladder was taken; the other room is on its way
  // The tab goes first: had it worked, the bar's buttons would be hidden, which the first check
  // below would show. The later checks cover the other three controls in turn.
  for (const std::string& b : {kBar + "Tab", kButtons + "Info", kButtons + "Options", kBar + "ViewToggle"}) g.tap(b);
  EXPECT_TRUE(g.visible(kButtonGroup));
  EXPECT_FALSE(g.visible(kWindows + "Info"));
  EXPECT_FALSE(g.visible(kWindows + "Options"));
  EXPECT_TRUE(g.visible("Room/FrontWall"));
}

// ------------------------------------------------------------------ windows

TEST_F(Menu, AWindowsHelpShowsOnItsFirstCloseOnly) {
  start();
  g.tap(kButtons + "Info");
  EXPECT_TRUE(g.visible(kWindows + "Info"));
  EXPECT_TRUE(g.visible(kWindows + "InfoSide")) << "with its companion";
  EXPECT_TRUE(g.visible(kWindows + "Dim"));
  EXPECT_FALSE(g.visible(kDialogs + "WindowHelp"));
  g.tap(kWindows + "CloseButton");
  EXPECT_FALSE(g.visible(kWindows + "Info"));
  ASSERT_TRUE(g.visible(kDialogs + "WindowHelp"));
  EXPECT_EQ(g.picture(kDialogs + "WindowHelp/Page"), "UI/menu/help04");
  // The information's help has two pages, so this tap turns and the next one closes.
  g.tap(kDialogs + "WindowHelp");
  EXPECT_EQ(g.picture(kDialogs + "WindowHelp/Page"), "UI/menu/help04_1") << "at home, the hearts";
  g.tap(kDialogs + "WindowHelp");
  EXPECT_FALSE(g.visible(kDialogs + "WindowHelp"));
  EXPECT_EQ(g.picture(kDialogs + "WindowHelp/Page"), "") << "let go when closed";
  // The same button opens and closes the window. The first close stored infohelpfirst as 1, which
  // keeps the help away from this one.
  g.tap(kButtons + "Info");
  g.tap(kButtons + "Info");  // closed by its own button
  EXPECT_FALSE(g.visible(kDialogs + "WindowHelp")) << "a second close shows nothing";
  EXPECT_EQ(g.store().getInt("infohelpfirst"), 1);
}

TEST_F(Menu, TheShopsHelpNeverTurnsToTheInformationsSecondPage) {
  start();
  g.tap(kButtons + "Info");
  // This first close brings up the information's help, which is then left on the first of its two
  // pages.
  g.tap(kButtons + "Info");
  ASSERT_EQ(g.picture(kDialogs + "WindowHelp/Page"), "UI/menu/help04");
  // Closed from outside, on its first page: the flag of that page goes too.
  g.back();
  // The press closes the help at once and other windows slightly later; the wait lets all of that
  // finish before the shop opens.
  g.frames(2);
  EXPECT_FALSE(g.visible(kDialogs + "WindowHelp"));
  g.tap(kButtons + "Shop");
  g.tap(kButtons + "Shop");
  ASSERT_EQ(g.picture(kDialogs + "WindowHelp/Page"), "UI/menu/help05");
  // The shop's help has a single page, so one tap must close it. If the information's flag had
  // survived the back key, this tap would turn to help04_1 instead.
  g.tap(kDialogs + "WindowHelp");
  EXPECT_FALSE(g.visible(kDialogs + "WindowHelp"));
}

TEST_F(Menu, OneWindowAtATimeAndTheBackKeyClosesThemAllAFrameLater) {
  start();
  g.tap(kButtons + "Info");
  g.tap(kButtons + "Options");
  EXPECT_FALSE(g.visible(kWindows + "Info"));
  EXPECT_FALSE(g.visible(kWindows + "InfoSide"));
  EXPECT_TRUE(g.visible(kWindows + "Options"));
  g.tap(kOptions + "Coupon");
  ASSERT_TRUE(g.visible(kDialogs + "Coupon"));
  // back() runs a frame of its own, so its immediate effect can be checked without waiting.
  g.back();
  EXPECT_FALSE(g.visible(kDialogs + "Coupon")) << "the topmost closes at once";
  EXPECT_TRUE(g.visible(kWindows + "Options"));
  // A frame lasts 0.025 s, so the delay of 0.01 s is over by the next one.
  g.frames(1);
  EXPECT_FALSE(g.visible(kWindows + "Options")) << "the window 0.01 s later";
  EXPECT_FALSE(g.visible(kWindows + "Dim"));
  EXPECT_FALSE(g.visible("Canvas/QuitBalloon")) << "the room's own back key waits for the next press";
  EXPECT_FALSE(g.visible(kDialogs + "WindowHelp")) << "closing everything shows no help";
  g.back();
  EXPECT_TRUE(g.visible("Canvas/QuitBalloon"));
}

// -------------------------------------------------------- first-start help

TEST_F(Menu, TheFirstStartsHelpTurnsItsSevenPagesInTheLanguage) {
  for (int lang : {0, 1}) {
    SCOPED_TRACE(lang);
    // A new game for each language, with the language written before the start. helpf is left
    // unset, unlike in the fixture's start, so the help opens by itself.
    HeadlessGame fresh(menuOptions("Main"));
    fresh.editStore([&](SettingsStore& s) { s.setInt("langfordata", lang); });
    fresh.start();
    passTitle(fresh);
    const std::string sfx = lang ? "_ru" : "";
    for (int page = 0; page < 7; ++page) {
      ASSERT_TRUE(fresh.visible(kDialogs + "FirstHelp"));
      // For page 3 the name is help_home3 in English and help_home3_ru in Russian.
      EXPECT_EQ(fresh.picture(kDialogs + "FirstHelp/Page"), "UI/menu/help_home" + std::to_string(page) + sfx);
      // Six of these taps turn the page; the seventh closes the help, so the loop's check on it
      // never runs after the close.
      fresh.tap(kDialogs + "FirstHelp");
    }
    EXPECT_FALSE(fresh.visible(kDialogs + "FirstHelp"));
    fresh.tap("Canvas/TalkButton");  // the room is in reach again
  }
}

TEST_F(Menu, AHelpClosedHalfwayStartsAgainAtItsFirstPage) {
  start();
  g.tap(kButtons + "Options");
  g.tap(kOptions + "HowToPlay");
  // From page 0, four taps lead to page 4.
  for (int i = 0; i < 4; ++i) g.tap(kDialogs + "FirstHelp");
  ASSERT_EQ(g.picture(kDialogs + "FirstHelp/Page"), "UI/menu/help_home4");
  g.back();
  EXPECT_FALSE(g.visible(kDialogs + "FirstHelp"));
  EXPECT_EQ(g.picture(kDialogs + "FirstHelp/Page"), "") << "let go when closed";
  // Opened again at once, before the window below has closed: it stays.
  g.tap(kOptions + "HowToPlay");
  // The back key's delayed close of the options falls within these frames, and it must not take
  // the reopened help with it.
  g.frames(2);
  ASSERT_TRUE(g.visible(kDialogs + "FirstHelp"));
  EXPECT_EQ(g.picture(kDialogs + "FirstHelp/Page"), "UI/menu/help_home0");
  // Had the help resumed at page 4, it would have closed after three taps and the remaining ones
  // would have had nothing to turn.
  for (int i = 0; i < 7; ++i) g.tap(kDialogs + "FirstHelp");
  EXPECT_FALSE(g.visible(kDialogs + "FirstHelp")) << "seven pages, never an eighth";
}

// ------------------------------------------------------------------ options

// Frames between two pieces of the line a talk types.
int typingPace(HeadlessGame& g) {
  g.tap("Canvas/TalkButton");
  // The tap has already run a frame, so a piece may be there; this text is the baseline for the
  // first comparison.
  std::string last = g.text("Canvas/TalkBalloon/Text");
  std::vector<int> changes;
  for (int frame = 1; frame <= 8; ++frame) {
    g.frames(1);
    const std::string now = g.text("Canvas/TalkBalloon/Text");
    // Notes the frame of each change: changes at frames 2, 4 and 6 give 4 - 2 = 2.
    if (now != last) changes.push_back(frame);
    last = now;
  }
  // The gap between two changes is used because the first one also depends on when the talk began.
  // With fewer than two changes the result is 0, which matches no expected pace.
  return changes.size() >= 2 ? changes[1] - changes[0] : 0;
}

TEST_F(Menu, NeverChosenNoSpeedIsMarkedAndHeTypesAtTheUsualPace) {
  start();
  g.tap(kButtons + "Options");
  g.tap(kOptions + "Speed");
  ASSERT_TRUE(g.visible(kOptions + "SpeedChooser"));
  // With no choice stored, all three buttons wear their off picture, the usual speed included.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(g.picture(kOptions + "SpeedChooser/" + std::vector<std::string>{"Slow", "Normal", "Fast"}[size_t(i)]),
              "UI/Menu/speed" + std::to_string(i) + "_off");
  EXPECT_EQ(g.store().getInt("speedTalkCheck"), 0);
  g.back();
  // The chooser closes on the press, the options a moment later; typingPace needs them gone to
  // reach the talk button.
  g.frames(2);
  // 0.03 s is longer than one frame of 0.025 s but shorter than two.
  EXPECT_EQ(typingPace(g), 2) << "0.03 s a piece: every second frame";
}

TEST_F(Menu, AChosenSpeedIsMarkedToastedAndTyped) {
  start();
  // Fast is the third entry of the rules' speeds, index 2; its seconds and its mark are compared
  // with the store, so changing the table doesn't break these two checks.
  const GameRules rules(g.resources());
  g.tap(kButtons + "Options");
  g.tap(kOptions + "Speed");
  g.tap(kOptions + "SpeedChooser/Fast");
  EXPECT_FALSE(g.visible(kOptions + "SpeedChooser"));
  EXPECT_FLOAT_EQ(g.store().getFloat("talkspeed", 0), rules.talkSpeeds[2].seconds);
  EXPECT_EQ(g.store().getInt("speedTalkCheck"), rules.talkSpeeds[2].mark);
  EXPECT_TRUE(g.visible(kMenu + "Notices/Toast"));
  EXPECT_EQ(g.text(kMenu + "Notices/Toast/Text"), "Conversation Speed 1.5");
  EXPECT_EQ(g.picture(kOptions + "SpeedChooser/Fast"), "UI/Menu/speed2_on");
  // Choosing one speed must leave the others unmarked.
  EXPECT_EQ(g.picture(kOptions + "SpeedChooser/Slow"), "UI/Menu/speed0_off");
  g.closeGameFor(1min);
  enterRoom(g);
  g.tap(kButtons + "Options");
  g.tap(kOptions + "Speed");
  EXPECT_EQ(g.picture(kOptions + "SpeedChooser/Fast"), "UI/Menu/speed2_on") << "marked again at the next start";
  g.back();
  g.frames(2);
  // 0.001 s is over well within a frame, so the frame rate sets the pace.
  EXPECT_EQ(typingPace(g), 1) << "0.001 s a piece: every frame";
}

TEST_F(Menu, TheToastHoldsThenFadesAndShowingItAgainStartsItOver) {
  start();
  g.tap(kButtons + "Options");
  g.tap(kOptions + "Speed");
  g.tap(kOptions + "SpeedChooser/Slow");
  // This reference is used to the end of the test, which is sound because the game is not
  // restarted and the scene stays loaded.
  const GameObject& toast = g.require(kMenu + "Notices/Toast");
  // Stops inside the first toast's hold of 2.5 s. The check further down comes about 4.4 s after
  // that first show, when it would have been gone at 3.0 s; full opacity there proves that the
  // second show began the hold again.
  g.advance(2.0);
  g.tap(kOptions + "Speed");
  g.tap(kOptions + "SpeedChooser/Normal");
  EXPECT_EQ(g.text(kMenu + "Notices/Toast/Text"), "Conversation Speed 1.0");
  g.advance(2.4);
  EXPECT_FLOAT_EQ(toast.image()->color.a, 1.0f) << "the second show held its full 2.5 s";
  EXPECT_FLOAT_EQ(g.require(kMenu + "Notices/Toast/Text").text()->color.a, 1.0f);
  // Now about 2.6 s into the second show, just inside the fade.
  g.advance(0.2);
  EXPECT_LT(toast.image()->color.a, 1.0f);
  EXPECT_LT(g.require(kMenu + "Notices/Toast/Text").text()->color.a, 1.0f) << "its words fade with it";
  // About 3.1 s in all: the hold of 2.5 s and 20 fading frames, 0.5 s, are over.
  g.advance(0.5);
  EXPECT_FALSE(g.visible(kMenu + "Notices/Toast")) << "20 frames of 0.05 after the hold";
}

float onDisk(HeadlessGame& g, const char* key) {
  // Looks at what was saved, not at the live store. -1 lies outside the range of a volume, so a
  // key that was never saved cannot pass for silence, and std::get throws if the value was saved
  // as another type.
  auto it = g.disk()->find(key);
  return it == g.disk()->end() ? -1.0f : std::get<float>(it->second);
}

TEST_F(Menu, TheVolumesAreHeardAtOnceSavedWhenTheOptionsCloseAndKeptAcrossAStart) {
  start();
  g.tap(kButtons + "Options");
  for (const char* s : {"Music", "Rain", "Sounds"})
    EXPECT_FLOAT_EQ(g.require(kOptions + s + "/Slider").slider()->value, 1.0f) << "a fresh install is at full volume";
  // The three sliders get different values, so that a volume sent to the wrong channel or saved
  // under the wrong key shows up.
  slide(kOptions + "Rain/Slider", 0.0f);
  EXPECT_FLOAT_EQ(g.audio().liveVolume("BackSound"), 0.0f) << "the rain stops at once";
  slide(kOptions + "Music/Slider", 0.25f);
  EXPECT_FLOAT_EQ(g.audio().liveVolume("BackMusic"), 0.25f);
  slide(kOptions + "Sounds/Slider", 0.5f);
  EXPECT_FLOAT_EQ(g.require("AudioSound").audio()->volume, 0.5f);
  // Closes the options, which is what writes the volumes to disk.
  g.tap(kButtons + "Options");
  EXPECT_FLOAT_EQ(onDisk(g, "bgs"), 0.0f);
  EXPECT_FLOAT_EQ(onDisk(g, "bgm"), 0.25f);
  EXPECT_FLOAT_EQ(onDisk(g, "se"), 0.5f);
  g.closeGameFor(1h);
  // The first frame after the start is enough for the saved volumes to be in force, before the
  // room is even entered.
  g.frames(1);
  EXPECT_FLOAT_EQ(g.audio().liveVolume("BackSound"), 0.0f);
  EXPECT_FLOAT_EQ(g.audio().liveVolume("BackMusic"), 0.25f);
  EXPECT_FLOAT_EQ(g.require(kOptions + "Music/Slider").slider()->value, 0.25f) << "the slider shows what is heard";
  // A volume set elsewhere moves its slider instead of being put back.
  g.editStore([](SettingsStore& s) { s.setFloat("bgm", 0.75f); });
  g.frames(1);
  EXPECT_FLOAT_EQ(g.require(kOptions + "Music/Slider").slider()->value, 0.75f);
  EXPECT_FLOAT_EQ(g.audio().liveVolume("BackMusic"), 0.75f);
}

// ------------------------------------------------------------------ coupon

TEST_F(Menu, TheCouponPaysOnceAndOnlyForItsExactCode) {
  start();
  // The payments are checked against this, so the test doesn't depend on how many hearts a new
  // save holds.
  const int before = hearts(g);
  g.tap(kButtons + "Options");
  // Plays one whole round and returns the message shown. The options must be open when it is
  // called and are still open afterwards, so calls can follow one another.
  auto redeem = [&](const std::string& typed) {
    g.tap(kOptions + "Coupon");
    EXPECT_EQ(g.require(kDialogs + "Coupon/Field").input()->text, "") << "the field starts empty";
    g.type(typed);
    g.tap(kDialogs + "Coupon/OK");
    EXPECT_TRUE(g.visible(kDialogs + "CouponResult"));
    const std::string said = g.text(kDialogs + "CouponResult/Text");
    // One tap on the result puts away both it and the coupon window beneath.
    g.tap(kDialogs + "CouponResult");
    EXPECT_FALSE(g.visible(kDialogs + "Coupon"));
    EXPECT_FALSE(g.visible(kDialogs + "CouponResult"));
    return said;
  };
  std::string upper = LL_COUPON_CODE;
  // The cast matters because toupper is undefined for negative values, which a plain char can
  // hold.
  for (auto& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
  // The wrong spelling comes first, while nothing is paid yet, so the checks below show that a
  // refusal leaves both the hearts and the paid mark alone.
  EXPECT_EQ(redeem(upper), "There is no such coupon.");
  EXPECT_EQ(hearts(g), before);
  EXPECT_EQ(g.store().getInt("brightcoast7"), 0);
  EXPECT_EQ(redeem(LL_COUPON_CODE), "Got the reward.");
  EXPECT_EQ(hearts(g), before + 5);
  // 99 is the mark of a paid coupon; the third try meets it and pays nothing.
  EXPECT_EQ(g.store().getInt("brightcoast7"), 99);
  EXPECT_EQ(g.store().getInt("putribbon"), 1);
  EXPECT_EQ(redeem(LL_COUPON_CODE), "The reward was paid already.");
  EXPECT_EQ(hearts(g), before + 5);
  g.tap(kButtons + "Info");
  EXPECT_TRUE(g.visible(kWindows + "Info/Ribbon")) << "the information window wears the coupon's ribbon";
}

// ---------------------------------------------------------------- language

TEST_F(Menu, AChosenLanguageIsSavedAtOnceCountedDownInItselfAndHeldAfterTheRestart) {
  start();
  g.tap(kButtons + "Options");
  g.tap(kOptions + "Language");
  EXPECT_TRUE(g.visible(kDialogs + "Language/TitleEn"));
  EXPECT_TRUE(g.visible(kDialogs + "Language/NameEn"));
  // Moves the choice to Russian, but nothing is saved before OK; the cancelling test below relies
  // on that.
  g.tap(kDialogs + "Language/Right");
  EXPECT_TRUE(g.visible(kDialogs + "Language/NameRu"));
  EXPECT_EQ(g.text(kDialogs + "Language/NameRu"), "Русский\n(Russian)");
  EXPECT_EQ(g.text(kDialogs + "Language/TitleRu"), "Выбор языка");
  g.tap(kDialogs + "Language/OK");
  // Reads the disk because the game is about to close itself: a value held only in memory would be
  // lost. at() throws if the key was not saved.
  EXPECT_EQ(std::get<std::int32_t>(g.disk()->at("langfordata")), 1) << "on disk before the countdown";
  const std::string warn = kDialogs + "ClosingWarning/";
  ASSERT_TRUE(g.visible(warn + "Russian"));
  EXPECT_FALSE(g.visible(warn + "English"));
  EXPECT_EQ(g.text(warn + "Russian/Big"), "Язык изменён.");
  // Each pass reads the number and then lets one second go by: one frame from back() and 39 more,
  // at 40 frames a second. The loop ends as the 1 gives way to the request to restart.
  for (int n = 5; n >= 1; --n) {
    EXPECT_EQ(g.text(warn + "Russian/Small"), "Закрытие через [" + std::to_string(n) + "] сек.");
    g.back();  // the countdown cannot be stopped
    EXPECT_TRUE(g.visible(warn + "Russian"));
    g.frames(39);  // with the back key's, a second
  }
  EXPECT_EQ(g.text(warn + "Russian/Small"), "Перезапустите игру.");
  // That last message stays for one more second, which makes six from OK to the close.
  g.advance(1);
  EXPECT_FALSE(g.running()) << "the game closed itself";
  // The texts are checked straight after the start, without entering the room: the language is
  // applied while the game starts.
  g.start();
  EXPECT_EQ(g.store().getInt("langfordata"), 1);
  EXPECT_EQ(g.text(kOptions + "Title"), "Настройки");
  EXPECT_EQ(g.picture(kOptions + "Speed"), "UI/Menu/opt_speed_ru");
}

TEST_F(Menu, ConfirmingTheSameLanguageStillCountsDownAndCloses) {
  start();
  g.tap(kButtons + "Options");
  g.tap(kOptions + "Language");
  g.tap(kDialogs + "Language/Left");
  g.tap(kDialogs + "Language/Right");  // there and back: English again
  g.tap(kDialogs + "Language/OK");
  EXPECT_EQ(g.text(kDialogs + "ClosingWarning/English/Big"), "Language changed.");
  EXPECT_EQ(g.text(kDialogs + "ClosingWarning/English/Small"), "Closing in [5] seconds.");
  // Five counted seconds and one for the last message, with a little to spare.
  g.advance(6.1);
  EXPECT_FALSE(g.running());
  g.start();
  EXPECT_EQ(g.store().getInt("langfordata"), 0);
  EXPECT_EQ(g.text(kOptions + "Title"), "Options");
}

TEST_F(Menu, CancellingTheLanguageWindowChangesNothing) {
  start();
  g.tap(kButtons + "Options");
  g.tap(kOptions + "Language");
  g.tap(kDialogs + "Language/Right");
  g.tap(kDialogs + "Language/Close");
  EXPECT_FALSE(g.visible(kDialogs + "Language"));
  EXPECT_EQ(g.store().getInt("langfordata"), 0);
  // Longer than the six seconds of a countdown, so a game still running shows that none was
  // started.
  g.advance(7);
  EXPECT_TRUE(g.running());
}

// ---------------------------------------------------------------- the rest

TEST_F(Menu, TheOptionsLinkOpensTheGamesPage) {
  start();
  EXPECT_TRUE(g.device().screenKeptOn) << "the screen never dims while the game runs";
  g.tap(kButtons + "Options");
  g.tap(kOptions + "About");
  // ElementsAre wants exactly this one entry, so a tap that opened the page twice would fail.
  EXPECT_THAT(g.device().openedUrls, ::testing::ElementsAre(LL_INFO_URL));
}

// Operations the rooms and the shop call as they come: the outing look the
// lower room takes when he leaves, the shop's two help panels.
TEST_F(Menu, TheLooksAndHelpsOthersCallForAreTheMenus) {
  start();
  // Gives the menu its outing look while the game is still in the room: the house button takes the
  // shop button's place.
  g.game().runOperation(g.require("GMtag"), "MainBtnEvt.outingLook(true)");
  EXPECT_TRUE(g.visible(kButtons + "Home"));
  EXPECT_FALSE(g.visible(kButtons + "Shop"));
  // Nothing resets the look by hand; the new start at home has to choose the shop button again.
  g.closeGameFor(1min);
  enterRoom(g);
  EXPECT_TRUE(g.visible(kButtons + "Shop")) << "at home the shop's look comes back by itself";
  // The two help panels are inside the shop's window, so it must be open for them to be seen.
  g.tap(kButtons + "Shop");
  for (const char* which : {"reform", "storage"}) {
    // The first letter picks the panel: "reform" goes to ReformHelp, "storage" to StorageHelp.
    const std::string panel = kWindows + (which[0] == 'r' ? "Shop/ReformHelp" : "Shop/StorageHelp");
    g.game().runOperation(g.require("GMtag"), std::string("MainBtnEvt.ActHelp('") + which + "')");
    ASSERT_TRUE(g.visible(panel));
    g.tap(panel);
    EXPECT_FALSE(g.visible(panel)) << "a tap puts it away";
  }
  // Opened once more and left open, so that a single press of the back key has both the panel and
  // the shop to close.
  g.game().runOperation(g.require("GMtag"), "MainBtnEvt.ActHelp('storage')");
  g.back();
  g.frames(1);
  EXPECT_FALSE(g.visible(kWindows + "Shop/StorageHelp"));
  EXPECT_FALSE(g.visible(kWindows + "Shop"));
}

TEST_F(Menu, TheViewToggleTurnsTheRoomAndHim) {
  start();
  // Kept for both turns, since the toggle works within the scene and loads no other.
  const GameObject& him = g.require("Room/Character");
  g.tap(kBar + "ViewToggle");
  EXPECT_TRUE(g.visible("Room/BackWall"));
  EXPECT_EQ(g.store().getInt("front"), 2);
  EXPECT_FLOAT_EQ(him.rotationY(), 180.0f);
  // The second tap must undo the first completely: front wall shown, his rotation back from 180 to
  // 0.
  g.tap(kBar + "ViewToggle");
  EXPECT_TRUE(g.visible("Room/FrontWall"));
  EXPECT_FLOAT_EQ(him.rotationY(), 0.0f);
}

}  // namespace
}  // namespace ll::test
