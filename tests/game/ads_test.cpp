// The rewarded offers and the consent step, played through the rooms with the
// scripted ad network (what it answers is set per test), and the desktop's
// own sponsor cards and consent dialog.
#include <fstream>
#include <functional>

#include "_Script/AdRules.h"
#include "_Script/GameRules.h"
#include "game_fixture.h"

namespace ll::test {
namespace {

// Each test puts a save into the store, sets what the ad network and consent service will answer,
// then taps through an offer and reads the outcome from the store, the screen and the provider's
// counters. Answers arrive on later frames, so a short advance usually stands between a tap and
// its result. The scripted provider records loads and shows for the tests to count, while the
// local one draws its own dialog and card that have to be tapped. The last group runs the same
// offers on a scene of its own, without the rooms.
const std::string kButton = "TalkAd/Button";
const std::string kOffer = "TalkAd/Offer";
const std::string kWaiting = "AdWaiting/Screen";
const std::string kPrivacy = "GMtag/Menu/Windows/Options/Privacy";

class Ads : public RoomTest {
 protected:
  explicit Ads(std::string scene = "Main") : RoomTest(sceneOptions(scene)) {}
  explicit Ads(HeadlessOptions o) : RoomTest(std::move(o)) {}
  // A returning player in the room, the talk refill offered, after the
  // consent step and the first loads have had their time.
  void open(const std::function<void(SettingsStore&)>& edit = {}) {
    firstStart();
    restartWith([&](SettingsStore& s) {
      s.setInt("secf", -1);
      s.setInt("secf2", -1);
      s.setInt("talk", 2);
      s.setString("TalkLastTime", momentAgo(g, 0s));
      // Runs last, so a test can override the values above, as the full-talks test does with
      // "talk" = 5.
      if (edit) edit(s);
    });
    g.advance(3.0);
  }
  // Goes as far as saying yes; the outcome is left to the caller. A failed ASSERT in here leaves
  // only this helper, not the test that called it.
  void askForRefill() {
    g.tap(kButton);
    ASSERT_TRUE(g.visible(kOffer));
    g.tap(kOffer + "/Yes");
    EXPECT_FALSE(g.visible(kOffer)) << "yes closes the offer window";
  }
  // Counts the requests for one kind of ad, whether or not the network filled them.
  int loadsOf(std::string_view kind) {
    int n = 0;
    for (const auto& u : g.ads().loads) n += u == adUnit(kind);
    return n;
  }
};

TEST_F(Ads, WithFullTalksTheRefillOnlySaysSo) {
  open([](SettingsStore& s) { s.setInt("talk", 5); });
  ASSERT_TRUE(g.visible(kButton));
  askForRefill();
  EXPECT_TRUE(g.visible("TalkAd/Max"));
  EXPECT_EQ(g.text("TalkAd/Max/Text"), "Talks are already full, so you can't.");
  g.advance(1.0);
  EXPECT_EQ(g.ads().shows, 0);
  EXPECT_EQ(g.store().getInt("wait"), 0);
  EXPECT_EQ(g.store().getInt("secf"), -1) << "the cool-down is not touched";
  EXPECT_TRUE(g.visible(kButton));
  // With the second already waited this makes 3.4 s, just inside the 3.5 s hold. The next step
  // goes to 3.6 s and adds 21 fade steps of 0.025 s.
  g.advance(2.4);
  EXPECT_TRUE(g.visible("TalkAd/Max")) << "ad notices hold 3.5 s";
  g.advance(0.2 + 21 * 0.025);
  EXPECT_FALSE(g.visible("TalkAd/Max")) << "then fade out";
}

TEST_F(Ads, ARefillFillsTheTalksAndTheOfferComesBackAfter181Seconds) {
  open();
  ASSERT_EQ(loadsOf("talk"), 1) << "the talk ad was loaded once the ads were ready";
  askForRefill();
  // Here "wait" is 1 because an ad was there to show; the tests with no ad ready find 2.
  EXPECT_EQ(g.store().getInt("wait"), 1);
  while (g.store().getInt("talk") != 5) g.frames(1);  // the network's answer comes on a later frame
  EXPECT_EQ(g.ads().shows, 1);
  EXPECT_EQ(g.store().getInt("blad"), 1);
  EXPECT_EQ(g.store().getInt("secf"), 180);
  EXPECT_FALSE(g.visible("UpperClockAdCover"));
  EXPECT_FALSE(g.visible(kButton));
  EXPECT_EQ(g.text("TalkAd/Done/Text"), "Talks restored to 5.");
  int steps = 0;
  // The count goes from 180 to -1, not to 0, which takes 181 steps of a second. The cap of 300
  // ends the loop if the button never returns.
  while (!g.visible(kButton) && steps < 300) {
    g.advance(1.0);
    ++steps;
  }
  EXPECT_EQ(steps, 181);
  EXPECT_EQ(g.store().getInt("secf"), -1);
  EXPECT_EQ(loadsOf("talk"), 2) << "the next ad was asked for";
  EXPECT_EQ(g.store().getInt("talk"), 5);
}

TEST_F(Ads, TheRefillIsPaidWhenTheAdClosesEvenWithoutItsReward) {
  open();
  // The ad still opens and closes but reports no reward. The refill follows the closing, while
  // "blad" follows the reward, so the two part here.
  g.ads().watchToEnd = false;
  askForRefill();
  g.advance(0.2);
  EXPECT_EQ(g.store().getInt("talk"), 5);
  EXPECT_EQ(g.store().getInt("blad"), 0) << "no reward was earned";
}

TEST_F(Ads, WithNoAdReadyTheWaitingScreenShowsAndTheOfferCanComeBack) {
  // Set before open(), since the first load already happens in there.
  g.ads().fill = ScriptedAds::Fill::NotReady;
  open();
  ASSERT_EQ(loadsOf("talk"), 1);
  askForRefill();
  EXPECT_TRUE(g.visible(kWaiting));
  EXPECT_EQ(g.store().getInt("wait"), 2);
  EXPECT_EQ(g.store().getInt("talk"), 2);
  EXPECT_EQ(g.ads().shows, 0);
  EXPECT_THAT(g.picture(kWaiting + "/Picture"), ::testing::StartsWith("UI/Ads/waiting(300x200)#"));
  // The set's noise changes each second.
  const bool first = g.visible(kWaiting + "/Noise0");
  g.advance(1.0);
  EXPECT_NE(g.visible(kWaiting + "/Noise0"), first);
  EXPECT_NE(g.visible(kWaiting + "/Noise1"), g.visible(kWaiting + "/Noise0"));
  g.tap(kWaiting + "/HelpButton");
  EXPECT_TRUE(g.visible(kWaiting + "/Help"));
  g.tap(kWaiting + "/Help");
  EXPECT_FALSE(g.visible(kWaiting + "/Help"));
  EXPECT_EQ(loadsOf("talk"), 2) << "a miss asks for another ad";
  // Now the network has one: back to the offer, and it plays.
  g.ads().fill = ScriptedAds::Fill::Ready;
  g.tap(kWaiting + "/Again");
  EXPECT_FALSE(g.visible(kWaiting));
  ASSERT_TRUE(g.visible(kOffer));
  // The load requested after the first miss had already failed when the network became ready, so
  // this try misses as well. It prompts another load, which succeeds during the second waited
  // below, and the third try plays.
  g.tap(kOffer + "/Yes");
  EXPECT_TRUE(g.visible(kWaiting)) << "the failed load left no ad until this attempt";
  g.tap(kWaiting + "/Close");
  g.advance(1.0);
  g.tap(kButton);
  g.tap(kOffer + "/Yes");
  g.advance(0.2);
  EXPECT_EQ(g.store().getInt("talk"), 5);
}

// What the consent service answers, and what the ads then do.
struct ConsentCase {
  const char* name;
  // Changes the scripted service's answers; an empty function keeps the defaults, which allow ads.
  std::function<void(ScriptedConsent&)> says;
  bool adsStart;
  bool privacyTouchable;
  // Compared only when adsStart is true, so the other cases leave it empty.
  MediationConsent mediation;
};

class ConsentCases : public Ads, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentCases, AdsStartOnlyWhenTheyMayBeRequested) {
  const ConsentCase& c = GetParam();
  // Has to come before open(), because the room asks for consent as it starts.
  c.says(g.consent());
  open();
  EXPECT_EQ(g.consent().lastRequest.tagUnderAgeOfConsent, LL_CONSENT_UNDER_AGE != 0) << "a setting of the build";
  EXPECT_EQ(g.ads().initializations, c.adsStart ? 1 : 0);
  EXPECT_EQ(g.ads().loads.empty(), !c.adsStart) << "no ad is requested without consent";
  EXPECT_EQ(g.require(kPrivacy).button()->interactable, c.privacyTouchable);
  if (c.adsStart) {
    EXPECT_EQ(g.ads().mediation.doNotSell, c.mediation.doNotSell);
    EXPECT_EQ(g.ads().mediation.gdprConsent, c.mediation.gdprConsent);
    EXPECT_EQ(g.ads().mediation.privacyConsent, c.mediation.privacyConsent);
  } else {
    // Without consent nothing may reach the network, not even the mediation flags. The refill is
    // then tried anyway, to show that a tap cannot cause a load either.
    EXPECT_EQ(g.ads().mediationSets, 0);
    askForRefill();
    EXPECT_TRUE(g.visible(kWaiting));
    EXPECT_EQ(g.ads().shows, 0);
    EXPECT_TRUE(g.ads().loads.empty()) << "not even after a show attempt";
  }
  EXPECT_EQ(g.dump().find("consent"), std::string::npos) << "the answer is the service's, not the save's";
}

// Case names become part of the test names, so they may hold only letters and digits. The two
// errors differ in the privacy button: it stays off when the update fails but works when only the
// form fails. Where no form is required the ads start, yet both consent flags stay false, as
// nobody was asked.
INSTANTIATE_TEST_SUITE_P(
    Answers, ConsentCases,
    ::testing::Values(
        ConsentCase{"Allowed", [](ScriptedConsent&) {}, true, true, {true, true, true}},
        ConsentCase{"AllowedWithSale", [](ScriptedConsent& c) { c.player = {true, true}; }, true, true,
                    {false, true, true}},
        ConsentCase{"Refused", [](ScriptedConsent& c) { c.player = {false, false}; }, false, true, {}},
        ConsentCase{"UpdateError", [](ScriptedConsent& c) { c.updateError = "no connection"; }, false, false, {}},
        ConsentCase{"FormError", [](ScriptedConsent& c) { c.formError = "form failed"; }, false, true, {}},
        ConsentCase{"NoFormHere",
                    [](ScriptedConsent& c) {
                      c.formRequired = false;
                      c.privacyRequired = false;
                    },
                    true, false, {true, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Ads, TheAdsAreInitialisedOnceAcrossTheRooms) {
  // These give the player the ladder, which the trips below use to change rooms.
  open([](SettingsStore& s) {
    s.setInt("ladderbox", 1);
    s.setInt("ladderlv", 1);
  });
  ASSERT_EQ(g.ads().initializations, 1);
  for (int trip = 0; trip < 2; ++trip) {
    g.tap("GMtag/Menu/TopBar/ViewToggle");
    g.tap("Room/BackFurniture/Hatch");
    g.advance(4.0);
    ASSERT_EQ(g.sceneName(), "Main2");
    g.tap("GMtag/Menu/TopBar/ViewToggle");
    g.tap("Room/BackWall/Ladder/Touch");
    g.advance(4.0);
    ASSERT_EQ(g.sceneName(), "Main");
  }
  EXPECT_EQ(g.ads().initializations, 1);
  // One for the room opened first and two for each of the two round trips, 1 + 2 * 2 = 5.
  EXPECT_EQ(g.consent().updates, 5) << "each home room asks the consent service";
  EXPECT_EQ(g.consent().formsShown, 0) << "answered at the first start: no form again";
  EXPECT_EQ(loadsOf("outing"), 2) << "the lower room's outing offer holds an ad of its own";
  EXPECT_GE(loadsOf("talk"), 5);
}

TEST_F(Ads, ThePrivacyButtonReopensTheOptionsAndARefusalStopsTheAds) {
  open();
  ASSERT_TRUE(g.ads().initialized());
  g.tapOperation("MainBtnEvt.openWindow(2)");
  ASSERT_TRUE(g.visible(kPrivacy));
  // Changed before the tap, because the form that the button opens takes its answer from here.
  g.consent().player = {false, false};
  g.tap(kPrivacy);
  g.advance(0.1);
  EXPECT_EQ(g.consent().privacyShown, 1);
  EXPECT_TRUE(g.require(kPrivacy).button()->interactable);
  g.back();
  g.advance(0.5);
  // An ad was loaded while consent still held, so this checks that consent is asked about at the
  // time of showing, not only at loading.
  askForRefill();
  EXPECT_TRUE(g.visible(kWaiting)) << "the ad loaded before is not shown after the refusal";
  EXPECT_EQ(g.ads().shows, 0);
}

class LowerRoomAds : public Ads {
 protected:
  // Same fixture, but the game starts in the lower room, where the outing offer is.
  LowerRoomAds() : Ads("Main2") {}
};

TEST_F(LowerRoomAds, TheHomeOutingAdShortensTheNextDepartureTo9Minutes) {
  open([](SettingsStore& s) { s.setInt("place", 1); });
  ASSERT_EQ(g.sceneName(), "Main2");
  g.advance(2.0);
  ASSERT_EQ(loadsOf("outing"), 1);
  g.tap("Room/FrontWall/Door/Touch");
  g.tap("RoomWindows/Outing/Ad");
  g.tap("RoomWindows/OutAd/Watch");
  g.advance(0.2);
  EXPECT_EQ(g.store().getInt("bouttime"), 9);
  EXPECT_TRUE(g.visible("OutingAd/Done"));
  EXPECT_EQ(g.text("OutingAd/Done/Text"), "The next outing can start sooner.");
  EXPECT_EQ(g.store().getInt("talk"), 2) << "the outing ad refills nothing";
}

// The upper room's milk and sleep offers, through the window view and the
// sleeping view's alarm.
TEST_F(Ads, TheMilkAdTakesTheMilkAtOnceAndPaysItDouble) {
  // Ten hours since the last milk, so there is some to take at the window.
  open([&](SettingsStore& s) { s.setString("milktime", momentAgo(g, 10h)); });
  const GameRules rules(g.resources());
  // The expected pay comes from the rules' own row, so changing the amounts does not break the
  // test.
  const RewardInfo& twice = *rules.reward("milk_doubled");
  const int cold = coldRain(g), hot = hotRain(g), heart = hearts(g);
  g.tap("Room/FrontWall/LookOut");
  g.tap("WindowView/View/Milk");
  ASSERT_TRUE(g.visible("WindowView/Offer"));
  g.tap("WindowView/Offer/Yes");
  // No time passes between the yes and these checks: the milk is paid in the same tap and does not
  // wait for the ad to close.
  EXPECT_EQ(g.ads().shows, 1);
  EXPECT_TRUE(g.visible("WindowView/Card/Doubled"));
  EXPECT_EQ(coldRain(g), cold + twice.coldRain);
  EXPECT_EQ(hotRain(g), hot + twice.hotRain);
  EXPECT_EQ(hearts(g), heart + twice.hearts);
  EXPECT_EQ(g.store().getInt("milkadc"), 0) << "the doubling was used";
  EXPECT_EQ(g.store().getInt("blad"), 1);
  EXPECT_EQ(g.text("MilkAd/Done/Text"), "Double milk today!");
}

TEST_F(Ads, WithNoMilkAdReadyTheBoxKeepsItsMilk) {
  g.ads().fill = ScriptedAds::Fill::NotReady;
  open([&](SettingsStore& s) { s.setString("milktime", momentAgo(g, 10h)); });
  const int cold = coldRain(g);
  g.tap("Room/FrontWall/LookOut");
  g.tap("WindowView/View/Milk");
  g.tap("WindowView/Offer/Yes");
  // A miss here shows a short notice in place of the waiting screen, and nothing is paid or used
  // up.
  EXPECT_TRUE(g.visible("MilkAd/NotReady"));
  EXPECT_EQ(g.text("MilkAd/NotReady/Text"), "Can't see it yet. Try later.");
  EXPECT_EQ(g.store().getInt("wait"), 2);
  EXPECT_EQ(g.store().getInt("setmilkadc"), 0);
  EXPECT_EQ(coldRain(g), cold);
  EXPECT_TRUE(g.visible("WindowView/View/Milk")) << "still there to take";
}

TEST_F(Ads, TheSleepShortcutEndsTheSleepAtThreeHoursFiftyNine) {
  open([](SettingsStore& s) {
    // A bed has to be owned before it can be touched.
    s.setInt("bedbox", 1);
    s.setInt("bedlv", 3);
  });
  g.tap("Room/FrontFurniture/SleepBed/Touch");
  g.tap("SleepWindows/Window/Yes");
  ASSERT_EQ(g.store().getInt("nowsleep"), 1);
  ASSERT_TRUE(g.visible("Sleep/Bar/Alarm"));
  g.tap("Sleep/Bar/Alarm");
  ASSERT_TRUE(g.visible("SleepAd/Offer"));
  g.tap("SleepAd/Offer/Yes");
  EXPECT_FALSE(g.visible("SleepAd/Offer"));
  // Marks this sleep as shortened; the miss test below finds 0 in the same place.
  EXPECT_EQ(g.store().getInt("sleeptimeadsreward"), 99);
  EXPECT_EQ(g.text("SleepAd/Done/Text"), "Sleeping time reduced by 2 hours.");
  g.advance(0.2);
  EXPECT_FALSE(g.visible("Sleep/Bar/Alarm")) << "one shortening a sleep";
  // Moves only the clock, so the short advance after it gives the game frames in which to notice.
  // At 3 h 58 min the player must still sleep, and one minute more wakes them.
  g.clock().advance(3h + 58min);
  g.advance(0.2);
  EXPECT_EQ(g.store().getInt("nowsleep"), 1);
  g.clock().advance(1min);
  g.advance(0.2);
  EXPECT_EQ(g.store().getInt("nowsleep"), 0) << "awake at 3 h 59 min";
}

TEST_F(Ads, TheSleepAdsMissSpeaksThePlayersLanguage) {
  // Already without an ad at the first load, so the yes below is sure to miss.
  g.ads().fill = ScriptedAds::Fill::NotReady;
  open([](SettingsStore& s) {
    s.setInt("bedbox", 1);
    s.setInt("bedlv", 3);
  });
  g.tap("Room/FrontFurniture/SleepBed/Touch");
  g.tap("SleepWindows/Window/Yes");
  g.tap("Sleep/Bar/Alarm");
  g.tap("SleepAd/Offer/Yes");
  EXPECT_EQ(g.store().getInt("wait"), 2);
  EXPECT_EQ(g.text("SleepAd/NotReady/Text"), "Can't see it yet. Try later.");
  EXPECT_FALSE(g.visible(kWaiting)) << "the sleep and milk offers only say so";
  EXPECT_EQ(g.store().getInt("sleeptimeadsreward"), 0);
}

// The desktop's provider: its consent dialog and sponsor cards.
HeadlessOptions localOptions() {
  HeadlessOptions o = sceneOptions("Main");
  // Replaces the scripted network and consent service with the desktop's own, which the tests
  // reach through localAds() and localConsent().
  o.localAds = true;
  return o;
}

class LocalAdsTest : public Ads {
 protected:
  LocalAdsTest() : Ads(localOptions()) {}
  // First line of the saved answer. A file that does not exist or is empty gives an empty string,
  // so "" means that no answer was stored.
  std::string consentFile() {
    std::ifstream in(g.localConsent().file());
    std::string line;
    std::getline(in, line);
    return line;
  }
};

TEST_F(LocalAdsTest, TheDialogAsksOnceAndTheAnswerIsKeptInThePlatformsFile) {
  g.start();
  g.advance(0.5);
  ASSERT_TRUE(g.visible("LocalAds/Consent"));
  g.back();
  g.advance(0.5);
  EXPECT_FALSE(g.visible("LocalAds/Consent")) << "backing out answers nothing";
  EXPECT_EQ(consentFile(), "");
  EXPECT_FALSE(g.localAds().initialized());
  // A whole restart, because the dialog is shown while the game starts.
  g.closeGameFor(1min);
  g.advance(0.5);
  ASSERT_TRUE(g.visible("LocalAds/Consent")) << "asked again";
  g.tap("LocalAds/Consent/Dialog/Allow");
  g.advance(0.5);
  EXPECT_EQ(consentFile(), "ads=allow");
  EXPECT_TRUE(g.localAds().initialized());
  g.closeGameFor(1min);
  g.advance(0.5);
  EXPECT_FALSE(g.visible("LocalAds/Consent")) << "the answer was kept";
  EXPECT_TRUE(g.localAds().initialized());
  // A damaged file is no answer: the player is asked again.
  g.stop();
  // Opening the file this way empties it first, so the old answer is gone. The temporary stream
  // closes at the end of the statement, which puts the bytes on disk before the game starts and
  // reads them.
  std::ofstream(g.localConsent().file()) << "\x01garbage\n";
  g.start();
  g.advance(0.5);
  EXPECT_TRUE(g.visible("LocalAds/Consent"));
}

TEST_F(LocalAdsTest, TheSponsorCardClosesOnlyOnceItsCountdownHasRun) {
  g.start();
  g.advance(0.5);
  // No card can be shown before consent is given; the answer then survives the restart below.
  g.tap("LocalAds/Consent/Dialog/Allow");
  enterRoom(g);
  restartWith([&](SettingsStore& s) {
    s.setInt("secf", -1);
    s.setInt("talk", 1);
    s.setString("TalkLastTime", momentAgo(g, 0s));
  });
  g.advance(3.0);
  askForRefill();
  g.advance(0.1);
  ASSERT_TRUE(g.visible("LocalAds/Card"));
  EXPECT_EQ(g.text("LocalAds/Card/Seconds/Text"), "5");
  EXPECT_FALSE(g.visible("LocalAds/Card/Close"));
  EXPECT_EQ(g.touch("TalkAd/Button"), "LocalAds/Card/Backdrop") << "the card covers the room";
  EXPECT_TRUE(g.visible("UpperClockAdCover")) << "and the room is dark behind it";
  g.advance(2.0);
  EXPECT_EQ(g.text("LocalAds/Card/Seconds/Text"), "3");
  g.back();
  // 4.6 s of the five have passed, so the card must still be up and the talks unpaid. The next 0.6
  // s takes it to 5.2 s.
  g.advance(2.5);
  EXPECT_TRUE(g.visible("LocalAds/Card")) << "the back key cannot cut it short";
  EXPECT_EQ(g.store().getInt("talk"), 1);
  g.advance(0.6);
  ASSERT_TRUE(g.visible("LocalAds/Card/Close"));
  // The reward is earned when the countdown ends, but the refill and the cool-down are checked
  // only after the card is closed.
  EXPECT_EQ(g.store().getInt("blad"), 1) << "watched to the end: the reward is earned";
  g.tap("LocalAds/Card/Close");
  g.advance(0.1);
  EXPECT_FALSE(g.visible("LocalAds/Card"));
  EXPECT_EQ(g.store().getInt("talk"), 5);
  EXPECT_EQ(g.store().getInt("secf"), 180);
}

// The same component on the outings, on a stand-in scene until the places
// carry their own offers: each place's row of the rules.
HeadlessOptions placesOptions() {
  HeadlessOptions o = sceneOptions("AdPlaces");
  // Assigning replaces the whole list of roots, so the default ones are added again below; the
  // scene comes from the fixture folder and the rest from the game.
  o.resourceRoots = {std::string(LL_TEST_RESOURCES) + "/adsfixture"};
  for (const auto& r : Resources::defaultRoots()) o.resourceRoots.push_back(r);
  return o;
}

class OutingAds : public ::testing::Test {
 protected:
  OutingAds() : g(placesOptions()) {}
  // Writes the save before the game starts, so the scene already sees it when it loads. It can be
  // called again after stop().
  void start(const std::function<void(SettingsStore&)>& edit) {
    g.editStore([&](SettingsStore& s) {
      s.setInt("helpf", 1);
      edit(s);
    });
    g.start();
    g.advance(3.0);
  }
  // Opens an offer through the scene's own operation and says yes.
  void watch(const std::string& offer) {
    // Runs the operation directly on the offer object, so the tests do not depend on a button
    // being visible.
    g.game().runOperation(g.require(offer), "AdOffer.adYN");
    g.tap(offer + "/Offer/Yes");
    g.advance(0.2);
  }
  HeadlessGame g;
};

TEST_F(OutingAds, EachPlaceShortensItsOwnWait) {
  struct Case {
    const char* offer;
    const char* key;
    int value;
    const char* other;
  };
  for (const Case& c : {Case{"ParkOuting", "foresttime", 4, "seatime"}, Case{"CityOuting", "seatime", 4, "foresttime"}}) {
    SCOPED_TRACE(c.offer);
    start([](SettingsStore&) {});
    watch(c.offer);
    EXPECT_EQ(g.store().getInt(c.key, 9), c.value);
    // The fallback 9 equals the usual wait, so a key that was never written reads as unshortened.
    EXPECT_EQ(g.store().getInt(c.other, 9), 9) << "the other place's wait is its own";
    EXPECT_EQ(g.store().getInt("bouttime", 14), 14);
    EXPECT_TRUE(g.visible(std::string(c.offer) + "/Done"));
    g.stop();
    // Puts both waits back for the second case; otherwise "foresttime" would still be 4 and fail
    // the check on the other place.
    g.editStore([](SettingsStore& s) {
      s.setInt("foresttime", 9);
      s.setInt("seatime", 9);
    });
  }
}

TEST_F(OutingAds, TheParkRefillUsesItsOwnCountThatIsOfferedWhenAbsent) {
  start([](SettingsStore& s) { s.setInt("talk", 0); });
  EXPECT_TRUE(g.visible("ParkTalk/Button")) << "an absent \"secf0\" counts as 0: offered at once";
  watch("ParkTalk");
  EXPECT_EQ(g.store().getInt("talk"), 5);
  EXPECT_EQ(g.store().getInt("secf0"), 180);
  // Reading the fallback 7 back shows that "secf" was not written at all, which a check against 0
  // could not tell.
  EXPECT_EQ(g.store().getInt("secf", 7), 7) << "the rooms' counts are theirs";
}

}  // namespace
}  // namespace ll::test
