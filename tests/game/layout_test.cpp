// The rooms' interface keeps to its grid (docs/art.md, "Where things go"): in
// every state a player meets, in both views and both languages, no two
// pieces that are shown together and can be read or touched overlap, none
// covers the character's face, and every one lies on the canvas.
#include <sstream>

#include "_Script/SaveData.h"
#include "game_fixture.h"
#include "park_fixture.h"
#include "platform/scene/Game.h"

namespace ll::test {
namespace {

struct Piece {
  std::string path;
  const GameObject* object;
  Vec2 lo, hi;  // canvas pixels
};

bool isPiece(const GameObject& o) {
  if (o.tag() == "keepclear") return true;
  if (o.tag() == "drifting") return false;  // a pickup that wanders beneath the interface
  if (o.button() && o.button()->interactable) return true;
  if (o.slider() || o.input() || o.draggable()) return true;
  return o.text() && !o.text()->text().empty();
}

// What is shown and can be read or touched, without what an open panel covers
// and cut to the scroll box it lies in (what lies outside is neither drawn nor
// touchable).
std::vector<Piece> shownPieces(const Game& game) {
  std::vector<Piece> out;
  struct Box {
    Vec2 lo, hi;
  };
  std::function<void(const GameObject&, Box)> visit = [&](const GameObject& o, Box clip) {
    if (!o.activeSelf() || o.destroyed()) return;
    if (o.panel() && o.panel()->modal) out.clear();  // all beneath it is out of reach
    const Vec2 c = o.pixelPosition(), h = o.halfExtent();
    Piece p{o.path(), &o, {std::max(c.x - h.x, clip.lo.x), std::max(c.y - h.y, clip.lo.y)},
            {std::min(c.x + h.x, clip.hi.x), std::min(c.y + h.y, clip.hi.y)}};
    if (isPiece(o) && h.x > 0 && h.y > 0 && p.lo.x < p.hi.x && p.lo.y < p.hi.y) out.push_back(p);
    if (o.scroll()) clip = {{std::max(c.x - h.x, clip.lo.x), std::max(c.y - h.y, clip.lo.y)},
                            {std::min(c.x + h.x, clip.hi.x), std::min(c.y + h.y, clip.hi.y)}};
    for (const auto& ch : o.children()) visit(*ch, clip);
  };
  const float far = 1e6f;
  for (GameObject* r : game.roots()) visit(*r, {{-far, -far}, {far, far}});
  return out;
}

bool related(const GameObject* a, const GameObject* b) {
  for (const GameObject* p = a; p; p = p->parent())
    if (p == b) return true;
  for (const GameObject* p = b; p; p = p->parent())
    if (p == a) return true;
  return false;
}

// Every fault of one state, in words.
std::vector<std::string> layoutFaults(const Game& game) {
  std::vector<std::string> faults;
  const auto pieces = shownPieces(game);
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& a = pieces[i];
    if (a.lo.x < -360.5f || a.hi.x > 360.5f || a.lo.y < -640.5f || a.hi.y > 640.5f)
      faults.push_back(a.path + " leaves the canvas");
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      const Piece& b = pieces[j];
      if (related(a.object, b.object)) continue;
      const float w = std::min(a.hi.x, b.hi.x) - std::max(a.lo.x, b.lo.x);
      const float h = std::min(a.hi.y, b.hi.y) - std::max(a.lo.y, b.lo.y);
      if (w > 0.5f && h > 0.5f) {
        std::ostringstream s;
        s << a.path << " overlaps " << b.path << " by " << w << " x " << h << " px";
        faults.push_back(s.str());
      }
    }
  }
  return faults;
}

struct Setting {
  const char* scene;
  bool back;  // the back view
  int language;
};

class Layout : public ::testing::TestWithParam<Setting> {
 protected:
  Layout() {
    HeadlessOptions o = sceneOptions(GetParam().scene);
    // Question lines only, so that every talk shows the answers too.
    o.resourceRoots = {std::string(LL_TEST_RESOURCES) + "/talkfixture"};
    for (const auto& r : Resources::defaultRoots()) o.resourceRoots.push_back(r);
    g = std::make_unique<HeadlessGame>(o);
    g->start();
    restart([](SettingsStore&) {});
  }
  void restart(const std::function<void(SettingsStore&)>& edit) {
    g->stop();
    g->editStore([&](SettingsStore& s) {
      s.setInt("langfordata", GetParam().language);
      s.setInt("showmehave", 1);  // the currency panel in the top bar
      edit(s);
    });
    g->start();
    enterRoom(*g);
    if (GetParam().back) g->tap("GMtag/Menu/TopBar/ViewToggle");
    g->advance(0.5);
  }
  void check(const char* state) {
    for (const auto& f : layoutFaults(g->game())) ADD_FAILURE() << state << ": " << f;
  }
  std::unique_ptr<HeadlessGame> g;
};

TEST_P(Layout, NoTwoPiecesShownTogetherOverlap) {
  check("the room");
  // A plain line and the popup of the first talk, with the keepsake box and
  // the sticker frame open to touch.
  restart([](SettingsStore& s) {
    s.setInt("talkending", 1);
    s.setInt("leafending", 1);
    s.setInt("frameopen", 1);
  });
  g->tap("Canvas/TalkButton");
  g->advance(1.2);
  check("a talk with the achievement popup");
  // The question's answers, the level-up ribbon and a popup, all at once.
  restart([](SettingsStore& s) {
    s.setInt("counttalkst", 699);
    s.setInt("talkst", 1);
    s.setInt("lovepoint", 40);
    s.setInt("booklv", 2);
    s.setInt("desklv", 1);
    s.setInt("talk", 5);
  });
  g->tap("Canvas/TalkButton");
  g->advance(1.2);
  ASSERT_TRUE(g->visible("Canvas/Answers"));
  ASSERT_TRUE(g->visible("Canvas/LevelUp"));
  ASSERT_TRUE(g->visible("Popup/Panel"));
  check("a question with the level-up and the popup");
  g->tap("Canvas/Answers/Answer1");
  g->advance(0.3);
  g->back();
  ASSERT_TRUE(g->visible("Canvas/QuitBalloon"));
  check("the quit dialogue over the level-up");
  restart([&](SettingsStore& s) { sleeping(s, g->clock().nowUtc()); });
  g->back();
  check("the quit dialogue while he sleeps");
  restart([](SettingsStore& s) { s.setInt("nowsleep", 0); });
  g->closeGameFor(8 * 24h);
  enterRoom(*g);
  if (GetParam().back) g->tap("GMtag/Menu/TopBar/ViewToggle");
  ASSERT_TRUE(g->visible("Canvas/LongAbsence"));
  check("the long-absence notice");
}

// The interface layer's pieces over the room: the top bar in each of its
// looks, every window and what opens over it.
TEST_P(Layout, TheMenuKeepsToTheGrid) {
  const std::string menu = "GMtag/Menu/", bar = menu + "TopBar/", buttons = bar + "MenuBar/Buttons/";
  const std::string windows = menu + "Windows/", options = windows + "Options/", dialogs = menu + "Dialogs/";
  ASSERT_TRUE(g->visible(bar + "Currency"));
  check("the menu open and the currencies folded");
  g->tap(bar + "Tab");
  g->advance(0.5);
  ASSERT_FALSE(g->visible(buttons + "Info"));
  check("the menu put away");
  g->tap(bar + "Currency/Summary");
  g->advance(0.5);
  ASSERT_TRUE(g->visible(bar + "Currency/Details"));
  check("every currency shown");
  g->tap(bar + "Currency/Details");
  g->tap(bar + "Tab");
  g->advance(0.5);
  g->tap(buttons + "Info");
  check("the information window");
  g->tap(buttons + "Shop");
  check("the shop window");
  g->tap(buttons + "Options");
  check("the options window");
  g->tap(options + "Speed");
  check("the talk speeds");
  g->tap(options + "SpeedChooser/Normal");
  check("the options with a toast");
  g->tap(options + "Coupon");
  g->type("nothing");
  g->tap(dialogs + "Coupon/OK");
  check("a coupon refused");
  g->tap(dialogs + "CouponResult");
  g->tap(options + "Language");
  check("the language window");
  g->tap(dialogs + "Language/Right");
  check("the language window, the other language");
  g->tap(dialogs + "Language/Close");
  g->tap(options + "HowToPlay");
  check("a help page");
  g->back();
  g->frames(2);
  restart([](SettingsStore& s) {
    for (int i = 0; i < 6; ++i) s.setInt(std::string("gettre") + char('0' + i), 1);
  });
  g->tap(buttons + "Info");
  g->tap(windows + "InfoSide/Treasures");
  ASSERT_TRUE(g->visible(dialogs + "Treasures/Done"));
  check("the treasures, all six");
  g->tap(dialogs + "Treasures/Close");
  check("the notice of the map");
}

TEST_P(Layout, TheInformationCardKeepsToTheGrid) {
  const std::string card = "GMtag/Menu/Windows/Info/Card/InfoCard/";
  restart([](SettingsStore& s) {
    s.setInt("infohelpfirst", 1);
    s.setInt("lovepoint", 40);  // full, and the goals not met: the notice
    s.setInt("talkst", 3);      // stickers waiting on the back
    s.setInt("boxst", 2);
    s.setInt("allbook", 1);
    s.setInt("insleepstplus", 2);
  });
  g->tap("GMtag/Menu/TopBar/MenuBar/Buttons/Info");
  ASSERT_TRUE(g->visible(card + "Notice"));
  check("the card with the notice of missing goals");
  g->tap(card + "Notice/Close");
  check("the card's front");
  g->tap(card + "Front/Name/Give");
  check("the naming panel");
  g->type("Mila");
  g->tap(card + "Naming/Ok");
  check("the name asked for");
  g->tap(card + "NameYesNo/Yes");
  g->tap(card + "Front/Name/Rename");
  ASSERT_TRUE(g->visible(card + "NameToast"));
  check("the name toast");
  g->advance(4);
  g->tap(card + "Front/Flip");
  g->advance(1);
  check("the sticker sheet with stickers waiting");
}

// The home shop in the menu's window: each tab, an entry under its box's
// cover and one at its top, both confirmations, a notice of too little rain
// over the window with the achievement popup of a full level.
TEST_P(Layout, TheShopKeepsToTheGrid) {
  const std::string shop = "GMtag/Menu/Windows/Shop/Content/Shop/";
  restart([](SettingsStore& s) {
    s.setInt("shophelpfirst", 1);
    s.setInt("unlockshop", 10);
    s.setInt("bookbox", 1);
    s.setInt("bedbox", 1);
    s.setInt("bedlv", 1);  // the desk and the cabinet stay in their boxes
    s.setInt("booklv", 14);  // one purchase from its top and its achievement
    s.setInt("ruglv", 3);    // at its top
    s.setInt("walllv", 2);
    s.setInt("bedmaxlv", 2);  // the special label
    s.setInt("seedbox", 1);   // the watering can on sale
    s.setInt("waterpurifiershop", 2);
    s.setInt("storg", 1);
    s.setInt(s.getString("code") + "c", 99999);
    s.setInt(s.getString("code") + "h", 999);
  });
  g->tap("GMtag/Menu/TopBar/MenuBar/Buttons/Shop");
  g->tap(shop + "Tabs/Up");
  check("the shop's upper list");
  g->tap(shop + "Upper/bed/Buy");
  check("the confirmation of a purchase");
  g->tap(shop + "Confirm/No");
  g->tap(shop + "Upper/book/Buy");
  g->tap(shop + "Confirm/Yes");
  g->advance(1.2);
  ASSERT_TRUE(g->visible("Popup/Panel"));
  check("the top of the bookshelf, with its achievement's popup");
  g->tap(shop + "Tabs/Down");
  check("the shop's lower list");
  g->tap(shop + "Tabs/Functions");
  check("the shop's functions");
  g->tap(shop + "Functions/Slot1/Buy");
  check("the confirmation of a function");
  g->tap(shop + "FunctionConfirm/No");
  g->game().store().setInt(g->game().store().getString("code") + "h", 0);
  g->game().store().setInt("bedlv", 1);
  g->tap(shop + "Tabs/Up");
  g->tap(shop + "Upper/bed/Buy");
  g->tap(shop + "Confirm/Yes");
  ASSERT_TRUE(g->visible(shop + "ToastHot"));
  check("a notice of too little hot rain");
}

// The function tab's panels over the shop: the cans of both pages, a palette
// with all its colours, the pet hotel full with one pet out in its room, and
// the storage's three pages with every slot shown.
TEST_P(Layout, TheShopsPanelsKeepToTheGrid) {
  const std::string shop = "GMtag/Menu/Windows/Shop/Content/Shop/";
  restart([](SettingsStore& s) {
    s.setInt("shophelpfirst", 1);
    s.setInt("unlockshop", 10);
    for (const char* k : {"reformshop", "storg", "shopfpethotel", "marimo", "rabbit", "tutle", "goldfish", "setrabbit",
                          "setmarimocolor1", "setfishcolor2", "paintinroom", "havenotenum", "setputmap", "leafget"})
      s.setInt(k, 1);
    s.setInt("wateringcanshop", 2);
    s.setInt("brightcoast7", 99);
    for (int can = 0; can < 12; ++can) {
      s.setInt(can == 10 ? "shoppalette_rug" : can == 11 ? "shoppalette_cab" : "shoppalette" + std::to_string(can), 1);
      for (int j = 0; j < 5; ++j) s.setInt("shoppalette" + std::to_string(can) + std::to_string(j), 1);
    }
    s.setInt("setdeskpalette", 2);
  });
  g->tap("GMtag/Menu/TopBar/MenuBar/Buttons/Shop");
  g->tap(shop + "Tabs/Functions");
  g->tap(shop + "Functions/Slot3/Open");
  check("the paint cans");
  g->tap(shop + "Reform/Right");
  check("the paint cans' second page");
  g->tap(shop + "Reform/Page2/Can8");
  check("a palette with all its colours");
  g->tap(shop + "Palette/Close");
  g->tap(shop + "Reform/Back");
  g->tap(shop + "Functions/Slot5/Open");
  check("the pet hotel");
  g->tap(shop + "PetHotel/Back");
  g->tap(shop + "Functions/Slot4/Open");
  for (int page = 1; page <= 3; ++page) {
    check(("the storage's page " + std::to_string(page)).c_str());
    g->tap(shop + "Storage/Page/Right");
  }
}

// The talk refill's offer in each room: its button beside the talk dock, its
// window, its notices and the waiting screen with its help. The button shows
// in the front view only.
TEST_P(Layout, TheOffersKeepToTheGrid) {
  auto offered = [](int talk) {
    return [talk](SettingsStore& s) {
      s.setInt("secf", -1);
      s.setInt("secf2", -1);
      s.setInt("talk", talk);
      s.setString("TalkLastTime", moment::format(std::chrono::system_clock::now()));
    };
  };
  restart(offered(5));
  g->advance(3.0);
  check("the refill offered");
  if (GetParam().back) {
    EXPECT_FALSE(g->visible("TalkAd/Button"));
    return;
  }
  g->tap("TalkAd/Button");
  check("the refill's window");
  g->tap("TalkAd/Offer/Yes");
  check("the refill refused: talks full");
  g->ads().fill = ScriptedAds::Fill::NotReady;
  restart(offered(2));
  g->advance(3.0);
  g->tap("TalkAd/Button");
  g->tap("TalkAd/Offer/Yes");
  ASSERT_TRUE(g->visible("AdWaiting/Screen"));
  check("the waiting screen");
  g->tap("AdWaiting/Screen/HelpButton");
  check("the waiting screen's help");
  g->tap("AdWaiting/Screen/Help");
  // A miss's load failed too: the next attempt asks again, and then there is one.
  g->ads().fill = ScriptedAds::Fill::Ready;
  g->tap("AdWaiting/Screen/Again");
  g->tap("TalkAd/Offer/Yes");
  g->tap("AdWaiting/Screen/Close");
  g->advance(0.5);
  g->tap("TalkAd/Button");
  g->tap("TalkAd/Offer/Yes");
  g->advance(0.2);
  ASSERT_TRUE(g->visible("TalkAd/Done"));
  check("talks restored");
}

INSTANTIATE_TEST_SUITE_P(Rooms, Layout,
                         ::testing::Values(Setting{"Main", false, 0}, Setting{"Main", true, 0}, Setting{"Main", false, 1},
                                           Setting{"Main", true, 1}, Setting{"Main2", false, 0},
                                           Setting{"Main2", true, 0}, Setting{"Main2", false, 1},
                                           Setting{"Main2", true, 1}),
                         [](const ::testing::TestParamInfo<Setting>& i) {
                           return std::string(i.param.scene) + (i.param.back ? "Back" : "Front") +
                                  (i.param.language ? "Russian" : "English");
                         });

// The upper room's own pieces: every furniture touch, pet, treasure and the
// room's buttons at once, the same with a talk over them, and each of its
// windows and notices with what they hold.
class UpperLayout : public Layout {};

TEST_P(UpperLayout, TheRoomsTouchesAndWindowsKeepApart) {
  auto furnished = [](SettingsStore& s) {
    for (const char* box : {"bedbox", "cabinetbox", "deskbox", "bookbox", "ladderbox"}) s.setInt(box, 1);
    for (const char* key : {"setmarimo", "setrabbit", "putmap", "putwinterc", "putsummerhat"}) s.setInt(key, 1);
    s.setInt("booklv", 15);
    s.setInt("bedmaxlv", 2);
    s.setInt("lovelv", 3);
    s.setInt(s.getString("code") + "ht", 99);
  };
  restart(furnished);
  g->require("Room/Dish").setActive(true);
  check("the furnished room with the dish");
  g->tap("Canvas/TalkButton");
  g->advance(0.5);
  check("a talk over the furnished room");
  restart([&](SettingsStore& s) {
    furnished(s);
    s.setInt("ladderbox", 0);
  });
  if (!GetParam().back) g->tap("GMtag/Menu/TopBar/ViewToggle");
  g->tap("Room/BackBoxes/LadderBox");
  check("the box dialog with the level it needs");
  g->tap("BoxDialog/Window/No");
  g->tap("Canvas/RoomBar/Delivery");
  check("the delivery window");
  g->tap("Delivery/Window/Menu2");
  check("a menu");
  g->tap("Delivery/Menu2/Food6");
  check("the order's confirmation");
  g->tap("Delivery/Confirm/Yes");
  check("the delivery on its way");
  g->tap("Delivery/Illust/Touch");
  g->tap("Canvas/RoomBar/Delivery");
  ASSERT_TRUE(g->visible("Toasts/DeliveryNotYet"));
  check("the notice of a delivery on its way");
  g->advance(4);
  restart([&](SettingsStore& s) {
    furnished(s);
    s.setInt("beadal", 0);
    s.setInt("coupon1", 10);
    s.setInt("windowlv", 8);
    s.setInt("seedlv", 10);
    s.setInt("walllv", 3);
    s.setInt("lightlv", 4);
  });
  g->tap("Canvas/RoomBar/Delivery");
  check("a full stamp card");
  g->tap("Delivery/Window/Card1/Free");
  check("the free delivery");
  g->tap("Delivery/Free/No");
  g->tap("Delivery/Window/Help");
  check("the delivery's help");
  g->back();
  g->tap("Canvas/RoomBar/BookList");
  check("the book list with every tab");
  g->tap("BookList/Window/Tabs/Book");
  g->tap("BookList/Window/Levels/Book/Level12");
  check("a page of the book list");
  g->back();
  if (!GetParam().back) g->tap("GMtag/Menu/TopBar/ViewToggle");
  g->tap("Room/BackFurniture/Map");
  check("the map");
  g->back();
  // The paintings: one hung among the furniture, and the window with every
  // painting and the longest caption.
  restart([&](SettingsStore& s) {
    furnished(s);
    for (const char* key : {"paintinroom", "paintp0", "paintp1", "paintp2", "paintp3", "paintm0", "paintm1", "paintm2",
                            "paintm3", "pictureending"})
      s.setInt(key, 1);
    s.setInt("paints", 10);
    s.setInt("setPaint", 3);
  });
  if (g->visible("Room/BackFurniture")) g->tap("GMtag/Menu/TopBar/ViewToggle");
  check("a painting hung in the furnished room");
  g->tap("Room/FrontFurniture/Frame");
  g->tap("Paintings/Window/Painting7");
  check("the painting window with the longest caption");
  g->back();
  // Sleep and the diary: him asleep with the switch and its light, the diary
  // waiting when he is up, the sleep window, its help and a diary page.
  restart([&](SettingsStore& s) {
    furnished(s);
    sleeping(s, g->clock().nowUtc());
    s.setInt("switchshop", 2);
    s.setInt("starsover", 1);
  });
  check("him asleep with the night light");
  restart([&](SettingsStore& s) {
    furnished(s);
    s.setInt("nowsleep", 0);
    s.setInt("showdir", 1);
  });
  check("the diary waiting by the bed");
  if (!GetParam().back) {
    g->tap("Room/FrontFurniture/SleepBed/Touch");
    check("the sleep window");
    g->tap("SleepWindows/Window/Help");
    check("the sleep's help");
    g->back();
    g->tap("Room/FrontFurniture/SleepBed/Diary");
    check("a diary page");
    g->back();
  }
  // The notebooks: the stand on the bookcase, the window with a written page
  // and the pencil's notice, a locked cover with its number window, an opened
  // one, the confirms and the help.
  restart([&](SettingsStore& s) {
    furnished(s);
    s.setInt("havenotenum", 3);
    s.setInt("pencilnum", 2);
    s.setInt("erasernum", 1);
    s.setInt("locknum", 3);
    s.setInt("locknote2", 1);
    s.setInt("uselocknum", 1);
    s.setString("notewrite1p1", "A page\nof two lines");
    s.setInt("checkwrite1p1", 1);
  });
  if (GetParam().back) {
    g->tap("Room/BackFurniture/NoteStand");
    check("the note window");
    g->tap("NoteWindows/Window/Shelf/Note1");
    check("a notebook's cover with its lock button");
    g->tap("NoteWindows/Window/Book/Cover/LockButton");
    check("the lock question");
    g->tap("NoteWindows/LockQuestion/Yes");
    check("the number window, setting");
    g->tap("NoteWindows/LockWindow/Close");
    g->tap("NoteWindows/Window/Book/Cover/Open");
    check("a written page");
    g->tap("NoteWindows/Window/Writing/Erase");
    check("the erase confirm");
    g->tap("NoteWindows/EraseConfirm/No");
    g->tap("NoteWindows/Window/Right");
    g->tap("NoteWindows/Window/Writing/Start");
    check("a page being written");
    g->tap("NoteWindows/Window/Shelf/Note2");
    check("a locked cover");
    g->tap("NoteWindows/Window/Book/Cover/LockCover");
    check("the number window, opening");
    g->tap("NoteWindows/LockWindow/Clear");
    check("the clear confirm");
    g->tap("NoteWindows/ClearConfirm/No");
    g->tap("NoteWindows/LockWindow/Close");
    g->tap("NoteWindows/Window/Help");
    check("the notebooks' help");
    g->back();
  }
  // The window view with the cat, the full box and every season button, the
  // not-yet notice and the milk card.
  restart([&](SettingsStore& s) {
    furnished(s);
    s.setInt("windowcatrand", 5);
    s.setInt("windowsum21", 1);
    s.setInt("windowbackset", 2);
  });
  g->tap(GetParam().back ? "Room/BackWall/LookOutBack" : "Room/FrontWall/LookOut");
  check("the window view with the cat and the milk");
  g->tap("WindowView/View/Milk");
  check("the milk's doubling offer");
  g->tap("WindowView/Offer/No");
  check("the milk card");
  g->tap("WindowView/Card/Close");
  g->tap("WindowView/View/MilkBox");
  check("the milk's not-yet notice");
  g->back();
  g->closeGameFor(1min);
  check("the title");
  // The prompt to go back out, under the title when the room opens.
  g->stop();
  g->editStore([](SettingsStore& s) { s.setInt("outorhome", 2); });
  g->start();
  g->tap("Title");
  check("the back-again prompt");
}

INSTANTIATE_TEST_SUITE_P(Upper, UpperLayout,
                         ::testing::Values(Setting{"Main", false, 0}, Setting{"Main", true, 0}, Setting{"Main", false, 1},
                                           Setting{"Main", true, 1}),
                         [](const ::testing::TestParamInfo<Setting>& i) {
                           return std::string(i.param.back ? "Back" : "Front") + (i.param.language ? "Russian" : "English");
                         });

// The lower room's own pieces: every furniture touch, pet and thing bought
// at once, the same with a talk over them, every box closed, and each of its
// windows and notices with what they hold.
class LowerLayout : public Layout {
 protected:
  void view(bool back) {
    if (g->visible("Room/BackWall") != back) g->tap("GMtag/Menu/TopBar/ViewToggle");
  }
};

TEST_P(LowerLayout, TheRoomsTouchesAndWindowsKeepApart) {
  g->ads().fill = ScriptedAds::Fill::NotReady;  // the departure's ad offer says none is ready
  auto furnished = [](SettingsStore& s) {
    for (const char* box : {"seedbox", "drawerbox", "gasrangebox", "iceboxbox", "doorbox"}) s.setInt(box, 1);
    for (const char* key : {"settutle", "setgoldfish", "cffin"}) s.setInt(key, 1);
    for (const char* key : {"wateringcanshop", "waterpurifiershop", "switchshop"}) s.setInt(key, 2);
    for (const auto& [key, lv] : {std::pair{"windowlv", 8}, {"seedlv", 10}, {"walllv", 3}, {"lightlv", 4},
                                  {"gasrangelv", 5}, {"iceboxlv", 4}, {"shelflv", 4}, {"mat1lv", 4},
                                  {"mat2lv", 4}, {"drawerlv", 4}})
      s.setInt(key, lv);
    s.setInt("setoutgoods", 4);
    s.setInt("getflowerpalette", 1);  // the grown flower in its colours, and its colour button
    s.setInt("lovelv", 6);
    s.setInt(s.getString("code") + "ht", 99);
    s.setInt(s.getString("code") + "c", 1000);
    s.setInt(s.getString("code") + "h", 100);
  };
  restart(furnished);
  check("the furnished room");
  g->tap("Canvas/TalkButton");
  g->advance(0.5);
  check("a talk over the furnished room");
  restart([](SettingsStore& s) {
    s.setInt("seedbox", -10);
    for (const char* box : {"drawerbox", "gasrangebox", "iceboxbox"}) s.setInt(box, 10);
    s.setInt("doorbox", 0);
    s.setInt("lovelv", 5);
  });
  check("every box closed");
  view(false);
  g->tap("Room/FrontBoxes/DoorBox");
  check("the box dialog with the level it needs");
  g->tap("RoomWindows/BoxDialog/Yes");
  ASSERT_TRUE(g->visible("RoomWindows/Toasts/DoorNotYet"));
  check("a box that waits says so over its dialog");
  g->tap("RoomWindows/BoxDialog/No");
  g->advance(4);

  restart(furnished);
  view(true);
  g->tap("Room/BackWall/Purifier/Touch");
  check("the purifier");
  g->tap("RoomWindows/Purifier/ColdToHot");
  check("an exchange to confirm");
  g->tap("RoomWindows/ColdToHotYN/Yes");
  check("an exchange made");
  g->tap("RoomWindows/HotResult");
  g->store().setInt(g->store().getString("code") + "c", 0);
  g->store().setInt(g->store().getString("code") + "h", 0);
  g->tap("RoomWindows/Purifier/ColdToHot");
  g->tap("RoomWindows/ColdToHotYN/Yes");
  ASSERT_TRUE(g->visible("RoomWindows/Toasts/ColdNeed"));
  check("too little rain water");
  g->tap("RoomWindows/Purifier/HotToCold");
  g->tap("RoomWindows/HotToColdYN/Yes");
  ASSERT_TRUE(g->visible("RoomWindows/HotNeed"));
  check("too little hot water");
  g->back();
  g->back();
  // The kitchen, with everything in the icebox and the season's two.
  for (const char* k : {"egg", "carot", "milk", "cucumber", "bread", "paprika", "seaweed", "ham", "tofu", "mushroom",
                        "subak2", "icebar2", "putfallleaf", "putwinterc", "putwoodflower", "putsummerhat",
                        "allingredient", "allfood", "firstcookst"})
    g->store().setInt(k, 1);  // their achievements given before: the popup has its own states
  g->tap("Room/BackFurniture/Icebox/Touch");
  check("the icebox");
  g->tap("KitchenWindows/Icebox/Food/Right");
  check("the icebox's second compartment");
  g->tap("KitchenWindows/Icebox/RecipeTab");
  check("the recipes");
  g->tap("KitchenWindows/Icebox/Recipes/Grid/Recipe8");
  check("a recipe's ingredients");
  g->back();
  g->tap("Room/BackFurniture/GasRange/Touch");
  check("the gas range with every dish");
  g->tap("KitchenWindows/GasRange/Right");
  g->tap("KitchenWindows/GasRange/Right");
  check("the gas range's last page");
  g->tap("KitchenWindows/GasRange/Page2/Dish8");
  check("a dish to confirm");
  g->store().setInt(g->store().getString("code") + "ht", 0);
  g->tap("KitchenWindows/Confirm/Yes");
  ASSERT_TRUE(g->visible("KitchenWindows/NotEnough"));
  check("too few hearts to cook");
  g->store().setInt(g->store().getString("code") + "ht", 99);
  g->tap("KitchenWindows/Confirm/Yes");
  check("the pan");
  g->advance(3.1);
  check("the dish served");
  g->tap("KitchenWindows/Illust");
  g->advance(6);
  check("the dirty dish and the decorations");
  g->tap("Room/BackFurniture/GasRange/Touch");
  ASSERT_TRUE(g->visible("KitchenNotices/StillFull"));
  check("the range still warm, with its countdown");
  g->advance(4);

  view(false);
  g->tap("Room/FrontWall/GoodsShelf/Touch");
  g->tap("RoomWindows/Goods/Entries/Entry3");
  check("the souvenirs, one told");
  g->back();
  g->tap("Room/FrontWall/Door/Touch");
  check("the outing window");
  g->tap("RoomWindows/Outing/Ad");
  check("the ad offer");
  g->tap("RoomWindows/OutAd/Watch");
  ASSERT_TRUE(g->visible("RoomWindows/Toasts/AdNotReady"));
  check("no ad ready, over the outing window");
  g->tap("RoomWindows/Outing/Go");
  check("the departure's confirmation");
  g->back();

  // The flower: the watering, too little to pay it, the wait, the colours.
  restart([&](SettingsStore& s) {
    furnished(s);
    s.setInt("seedlv", 3);
    s.setInt("seedWater", 3);
    s.setString("seedLastTime", "");
    s.setInt("flowerpalette1", 1);
  });
  view(false);
  g->tap("Room/FrontFurniture/Flower/Touch");
  check("the watering, with his line");
  g->store().setInt(g->store().getString("code") + "ht", 0);
  g->tap("FlowerWindows/Water/Yes");
  ASSERT_TRUE(g->visible("FlowerWindows/NotEnough"));
  check("too little to water it");
  g->store().setInt(g->store().getString("code") + "ht", 99);
  g->tap("FlowerWindows/Water/Yes");
  g->advance(8);
  g->tap("Room/FrontFurniture/Flower/Touch");
  ASSERT_TRUE(g->visible("FlowerWindows/StillWet"));
  check("the soil still wet, with the time left and his line");
  g->advance(8);
  g->tap("Room/FrontFurniture/Flower/Colours");
  check("the colour window");
  g->tap("FlowerWindows/Colour/FlowerRight");
  g->tap("FlowerWindows/Colour/FlowerRight");
  g->tap("FlowerWindows/Colour/Ok");
  ASSERT_TRUE(g->visible("FlowerWindows/NeedColour"));
  check("a colour not bought");
  g->back();

  restart([&](SettingsStore& s) {
    furnished(s);
    for (const char* k : {"talkending", "parkending", "cityending", "milkending", "seaending", "leafending",
                          "pictureending", "cookending", "likeending", "endbefore", "endafter"})
      s.setInt(k, 1);
  });
  ASSERT_TRUE(g->visible("RoomWindows/Story"));
  check("the closing story");
  g->tap("RoomWindows/Story/Right");
  g->tap("RoomWindows/Story/Right");
  check("its last page");
}

INSTANTIATE_TEST_SUITE_P(Lower, LowerLayout,
                         ::testing::Values(Setting{"Main2", false, 0}, Setting{"Main2", true, 0},
                                           Setting{"Main2", false, 1}, Setting{"Main2", true, 1}),
                         [](const ::testing::TestParamInfo<Setting>& i) {
                           return std::string(i.param.back ? "Back" : "Front") + (i.param.language ? "Russian" : "English");
                         });

// The outing places' base looks under the menu: both views, both languages.
TEST(OutingLayout, EveryPlaceKeepsToTheGrid) {
  for (const auto& place : {std::pair{1, "park"}, {2, "city"}, {3, "parkMountain"}, {4, "citySea"}}) {
    const int trip = place.first;
    const char* scene = place.second;
    for (int language : {0, 1}) {
      SCOPED_TRACE(std::string(scene) + (language ? " in Russian" : ""));
      HeadlessGame g(sceneOptions("SubLoadOut"));
      g.editStore([&](SettingsStore& s) {
        s.setInt("helpf", 1);
        s.setInt("langfordata", language);
        s.setInt("showmehave", 1);
        s.setInt("outtrip", trip);
        s.setInt("place", 1);
      });
      g.start();
      g.advance(1.5);
      ASSERT_EQ(g.sceneName(), scene);
      for (const auto& f : layoutFaults(g.game())) ADD_FAILURE() << "the front view: " << f;
      g.tap("GMtag/Menu/TopBar/ViewToggle");
      ASSERT_TRUE(g.visible("Character"));
      for (const auto& f : layoutFaults(g.game())) ADD_FAILURE() << "the back view: " << f;
    }
  }
}

// The park's own pieces and windows over its base look, in both languages:
// a talk with its question, the quit balloon, the playground's line, the
// forest window with its offer and the notices over it, the parasol, the
// leaf plant, the help; the market by night with a visitor of the night.
TEST(OutingLayout, TheParksWindowsKeepToTheGrid) {
  for (int language : {0, 1}) {
    SCOPED_TRACE(language ? "in Russian" : "in English");
    for (int hourUtc : {10, 20}) {
      // Question lines only, so that a talk shows its answers.
      HeadlessOptions o = parkOptions(hourUtc);
      o.resourceRoots.insert(o.resourceRoots.begin(), std::string(LL_TEST_RESOURCES) + "/outtalkfixture");
      HeadlessGame g(o);
      g.editStore([&](SettingsStore& s) {
        s.setInt("helpf", 1);
        s.setInt("langfordata", language);
        s.setInt("showmehave", 1);
        s.setInt("outtrip", 1);
        s.setInt("outorhome", 1);
        s.setInt("place", 1);
        s.setInt("leafcount", 100);
        s.setInt("ptcount", 498);
      });
      g.start();
      g.advance(1.5);
      ASSERT_EQ(g.sceneName(), "park");
      auto check = [&](const std::string& state) {
        for (const auto& f : layoutFaults(g.game())) ADD_FAILURE() << state << " at " << hourUtc << ":00: " << f;
      };
      ASSERT_TRUE(g.visible("ParkWindows/Help"));
      check("the help");
      g.tap("ParkWindows/Help");
      check("its second page");
      g.tap("ParkWindows/Help");
      ASSERT_TRUE(g.visible("EndingPlayer/Window"));
      check("the park's ending");
      g.tap("EndingPlayer/Window/Right");
      g.tap("EndingPlayer/Window/Close");
      g.advance(0.5);
      check("the playground");
      g.tap("Canvas/TalkButton");
      g.advance(8);
      ASSERT_TRUE(g.visible("Canvas/Answers"));
      check("a question with its answers");
      g.tap("Canvas/Answers/Answer1");
      g.advance(8);
      check("the answer");
      g.tap("Canvas/TalkButton");
      g.advance(1);
      ASSERT_TRUE(g.visible("OutingToasts/Souvenir"));
      check("a talk with the souvenir's notice");
      g.tap("Park/FrontThings/Playground/Swing");
      g.advance(1);
      check("the swing's line");
      g.back();
      g.advance(0.2);
      check("the quit balloon");
      g.advance(7);
      g.tap("Park/FrontThings/Playground/LeafPlant");
      check("the leaf plant found");
      g.back();
      g.tap("Park/FrontThings/Playground/Signpost");
      if (hourUtc == 10) {
        g.advance(0.5);
        check("the forest window");
        g.tap("ParkWindows/Forest/Card/Go");
        check("not enough, over the window's place");
        g.tap("Park/FrontThings/Playground/Signpost");
        g.tap("ParkWindows/Forest/Card/Ad");
        check("the offer of a shorter wait");
        g.tap("ParkWindows/AdOffer/Watch");
        check("no video ready");
        g.back();
        g.back();
      } else {
        check("too dark for the forest");
      }
      g.tap("GMtag/Menu/TopBar/ViewToggle");
      g.advance(0.2);
      check("the market");
      g.tap("Park/BackThings/Market/WaitSpot");
      check("the parasol");
      g.tap("ParkWindows/Wait/Card/Yes");
      check("too few clovers");
    }
  }
}

// The park shop's window over the market, in both languages: the basic
// shop's tabs with their covers and marks, a confirmation, a notice over
// the window, the help page, and by night the market's dishes and the dish
// eaten with the souvenir's notice.
TEST(OutingLayout, TheParkShopKeepsToTheGrid) {
  for (int language : {0, 1}) {
    SCOPED_TRACE(language ? "in Russian" : "in English");
    for (int hourUtc : {10, 20}) {
      HeadlessGame g(parkOptions(hourUtc));
      g.editStore([&](SettingsStore& s) {
        returningToThePark(s);
        s.setInt("langfordata", language);
        s.setInt("mat1lv", 4);
        s.setInt("shoppalette1", 1);
        s.setInt("iceboxlv", 2);
        s.setInt("seedlv", 10);
        s.setInt("pfcount", 19);
        s.setInt(kCode + "c", 3000);
        s.setInt(kCode + "h", 150);
        s.setInt(kCode + "cv", 20);
      });
      g.start();
      g.advance(1.2);
      ASSERT_EQ(g.sceneName(), "park");
      g.tap(kParkViewToggle);
      auto check = [&](const std::string& state) {
        for (const auto& f : layoutFaults(g.game())) ADD_FAILURE() << state << " at " << hourUtc << ":00: " << f;
      };
      if (hourUtc == 10) {
        g.tap("Park/BackThings/Market/DayStall");
        ASSERT_TRUE(g.visible("ParkShop/Window"));
        check("the makeover tab");
        g.tapOperation("ParkShop.choose(0)");
        check("a confirmation");
        g.tap("ParkShop/Confirm/Yes");
        check("a purchase and its mark");
        g.tap("ParkShop/Window/Card/BasicTabs/Ingredients");
        g.tapOperation("ParkShop.choose(2)");
        check("the fridge's notice over the ingredients");
        g.tap("ParkShop/Window/Card/BasicTabs/Flowers");
        g.tapOperation("ParkShop.choose(0)");
        g.tap("ParkShop/Confirm/Yes");
        check("not enough over the flowers");
        g.tap("ParkShop/Window/Card/Help");
        check("the help page");
      } else {
        g.tap("Park/BackThings/Market/NightStall");
        check("the night market");
        g.tapOperation("ParkShop.choose(3)");
        g.tap("ParkShop/Confirm/Yes");
        ASSERT_TRUE(g.visible("ParkShopPages/Dish"));
        check("the dish eaten with the souvenir's notice");
        g.tap("ParkShopPages/Dish/Plate");
        g.tap("Park/BackThings/Market/NightStall");
        check("the market again under the souvenir's notice");
      }
    }
  }
}

// The note supplies over the market, in both languages: the goods with a
// row sold out, a confirmation, not enough spades over the window, and the
// help page.
TEST(OutingLayout, TheNoteShopKeepsToTheGrid) {
  for (int language : {0, 1}) {
    SCOPED_TRACE(language ? "in Russian" : "in English");
    HeadlessGame g(parkOptions(10));
    g.editStore([&](SettingsStore& s) {
      returningToThePark(s);
      s.setInt("langfordata", language);
      s.setInt("outspade", -3);
      s.setInt("locknum", 3);
      s.setInt(kCode + "sd", 3);
    });
    g.start();
    g.advance(1.2);
    ASSERT_EQ(g.sceneName(), "park");
    g.tap(kParkViewToggle);
    auto check = [&](const std::string& state) {
      for (const auto& f : layoutFaults(g.game())) ADD_FAILURE() << state << ": " << f;
    };
    g.tap("Park/BackThings/Market/NoteEntrance");
    ASSERT_TRUE(g.visible("NoteShop/Window"));
    check("the goods, the locks sold out");
    g.tap("NoteShop/Window/Card/List/Rows/Good0/Buy");
    check("a confirmation");
    g.tap("NoteShop/Confirm/Yes");
    ASSERT_TRUE(g.visible("OutingToasts/NotEnough"));
    check("not enough spades");
    g.tap("NoteShop/Window/Card/Help");
    check("the help page");
  }
}

// The check itself finds a piece put onto another.
TEST(LayoutCheck, FindsAPieceMovedOntoAnother) {
  HeadlessGame g(sceneOptions("Main"));
  g.start();
  enterRoom(g);
  g.advance(0.5);
  ASSERT_TRUE(layoutFaults(g.game()).empty());
  GameObject& item = g.require("Canvas/TalkItem");
  item.setPixelPosition(g.require("Canvas/TalkButton").pixelPosition() + Vec2{40, 20});
  EXPECT_THAT(layoutFaults(g.game()),
              ::testing::Contains(::testing::HasSubstr("Canvas/TalkButton overlaps Canvas/TalkItem")));
  item.setPixelPosition({0, 0});
  EXPECT_THAT(layoutFaults(g.game()), ::testing::Contains(::testing::HasSubstr("Room/Character/Face")))
      << "nothing may sit on his face";
}

}  // namespace
}  // namespace ll::test

namespace ll::test {
namespace {

// The city's windows and the walks' windows, each as it opens over its place.
TEST(OutingLayout, TheCitysAndTheWalksWindowsKeepToTheGrid) {
  for (int language : {0, 1}) {
    SCOPED_TRACE(language ? "in Russian" : "in English");
    const auto arrive = [&](HeadlessGame& g, int trip) {
      g.clock().set(*moment::parse("04/10/2026 11:00:00"));
      g.editStore([&](SettingsStore& s) {
        s.setInt("helpf", 1);
        s.setInt("langfordata", language);
        s.setInt("showmehave", 1);
        s.setInt("outtrip", trip);
        s.setInt("place", 1);
        s.setInt("cityfirst", 1);
        s.setInt("cityending", 1);
        s.setInt("seaending", 1);
      });
      g.start();
      g.advance(1.5);
    };
    const auto check = [](HeadlessGame& g, const std::string& state) {
      for (const auto& f : layoutFaults(g.game())) ADD_FAILURE() << state << ": " << f;
    };
    {
      // The first visit: the help's two pages, then the city's ending.
      HeadlessGame g(sceneOptions("SubLoadOut"));
      g.clock().set(*moment::parse("04/10/2026 11:00:00"));
      g.editStore([&](SettingsStore& s) {
        s.setInt("helpf", 1);
        s.setInt("langfordata", language);
        s.setInt("showmehave", 1);
        s.setInt("outtrip", 2);
        s.setInt("place", 1);
      });
      g.start();
      g.advance(1.5);
      ASSERT_TRUE(g.visible("CityWindows/Help"));
      check(g, "the city's help");
      g.tap("CityWindows/Help");
      check(g, "its second page");
      g.tap("CityWindows/Help");
      ASSERT_TRUE(g.visible("EndingPlayer/Window"));
      check(g, "the city's ending");
    }
    {
      // By night no bus runs: its notice instead of the window.
      HeadlessGame g(sceneOptions("SubLoadOut"));
      arrive(g, 2);
      g.stop();
      g.clock().set(*moment::parse("04/10/2026 21:00:00"));
      g.start();
      g.advance(1.5);
      g.tap("City/FrontThings/Street/BusStop");
      ASSERT_TRUE(g.visible("OutingToasts/Place"));
      check(g, "the city by night, with the bus's notice");
    }
    {
      HeadlessGame g(sceneOptions("SubLoadOut"));
      arrive(g, 2);
      ASSERT_EQ(g.sceneName(), "city");
      check(g, "the street");
      g.tap("GMtag/Menu/TopBar/ViewToggle");
      check(g, "the river");
      g.tap("GMtag/Menu/TopBar/ViewToggle");
      g.tap("City/FrontThings/Street/BusStop");
      check(g, "the bus");
      g.back();
      for (const char* help : {"HelpInterior", "HelpReform", "HelpFood", "HelpBus"}) {
        g.tap(std::string("City/FrontThings/Street/") + help);
        ASSERT_TRUE(g.visible(std::string("CityWindows/") + help));
        check(g, help);
        g.tap(std::string("CityWindows/") + help);
      }
    }
    for (auto [trip, scene, things] : {std::tuple{3, "parkMountain", "Forest/FrontThings/Path/"},
                                       {4, "citySea", "Seaside/FrontThings/Shore/"}}) {
      SCOPED_TRACE(scene);
      HeadlessGame g(sceneOptions("SubLoadOut"));
      bool found = false, fed = false, read = false;
      for (int seed = 1; seed < 100 && !(found && fed && read); ++seed) {
        if (g.running()) g.stop();
        g.random().reseed(std::uint64_t(seed));
        arrive(g, trip);
        for (int i = 0; i < 5; ++i) {
          g.tap("WalkControls/Right");
          check(g, "a step");
          const std::string feed = trip == 3 ? "Squirrel" : "Shells";
          if (!found && g.visible(std::string(things) + "Box")) {
            g.tap(std::string(things) + "Box");
            check(g, "a box's find");
            g.tap("WalkWindows/Find/Card");
            found = true;
          } else if (!fed && g.visible(std::string(things) + feed)) {
            g.tap(std::string(things) + feed);
            check(g, "the question");
            g.tap("WalkWindows/Feed/Card/No");
            fed = true;
          } else if (!read && trip == 4 && g.visible(std::string(things) + "Bottle")) {
            g.tap(std::string(things) + "Bottle");
            check(g, "the letter");
            g.tap("Letter");
          }
          if (trip == 3 || g.visible(std::string(things) + "Bottle")) read = true;
        }
        g.tap("WalkControls/Right");
        check(g, "the walk's end");
      }
      EXPECT_TRUE(found && fed && read);
    }
  }
}

}  // namespace
}  // namespace ll::test

namespace ll::test {
namespace {

// The city's food truck over the street, in both languages: the dishes, a
// confirmation, the dish eaten with the souvenir's notice, the vegetable
// crate with a row sold out and one just sold, not enough over it, and the
// fridge's notice on the street.
TEST(OutingLayout, TheFoodTruckKeepsToTheGrid) {
  for (int language : {0, 1}) {
    SCOPED_TRACE(language ? "in Russian" : "in English");
    HeadlessGame g(sceneOptions("SubLoadOut"));
    g.clock().set(*moment::parse("04/10/2026 11:00:00"));
    g.editStore([&](SettingsStore& s) {
      for (const char* k : {"helpf", "place", "cityfirst", "cityending", "cucumber"}) s.setInt(k, 1);
      s.setInt("outtrip", 2);
      s.setInt("langfordata", language);
      s.setInt("iceboxlv", 3);
      s.setInt("cfcount", 19);
    });
    g.start();
    g.advance(1.5);
    ASSERT_EQ(g.sceneName(), "city");
    for (auto [suffix, amount] : {std::pair{"dm", 20}, {"c", 1300}, {"h", 150}}) g.store().setInt(code(g) + suffix, amount);
    const auto check = [&](const std::string& state) {
      for (const auto& f : layoutFaults(g.game())) ADD_FAILURE() << state << ": " << f;
    };
    g.tap("City/FrontThings/Street/FoodTruck");
    ASSERT_TRUE(g.visible("CityFood/Window"));
    check("the dishes");
    g.tapOperation("CityFood.choose(1)");
    check("a confirmation");
    g.tap("CityFood/Confirm/Yes");
    ASSERT_TRUE(g.visible("CityFoodPages/Dish"));
    check("the dish eaten with the souvenir's notice");
    g.tap("CityFoodPages/Dish/Tray");
    g.tap("City/FrontThings/Street/VegetableCrate");
    g.tapOperation("CityFood.choose(0)");
    g.tap("CityFood/Confirm/Yes");
    check("a vegetable just sold beside one sold out");
    g.tapOperation("CityFood.choose(2)");
    g.tap("CityFood/Confirm/Yes");
    ASSERT_TRUE(g.visible("OutingToasts/NotEnough"));
    check("not enough over the crate");
    g.back();
    g.store().setInt("iceboxlv", 2);
    g.tap("City/FrontThings/Street/VegetableCrate");
    ASSERT_TRUE(g.visible("CityFood/IceboxToast"));
    check("the fridge's notice over the street");
  }
}

}  // namespace
}  // namespace ll::test

namespace ll::test {
namespace {

// The city's shops over the street, in both languages: both floors of the
// reform building with a colour owned and rows covered, a confirmation and
// not enough over it; the interior shop with a row sold out, one covered and
// the gas range's fridge, and its confirmation.
TEST(OutingLayout, TheCityShopsKeepToTheGrid) {
  for (int language : {0, 1}) {
    SCOPED_TRACE(language ? "in Russian" : "in English");
    HeadlessGame g(sceneOptions("SubLoadOut"));
    g.clock().set(*moment::parse("04/10/2026 11:00:00"));
    g.editStore([&](SettingsStore& s) {
      ensureSaveInitialised(s, g.random());
      for (const char* k : {"helpf", "showmehave", "place", "cityfirst", "cityending"}) s.setInt(k, 1);
      s.setInt("langfordata", language);
      s.setInt("outtrip", 2);
      s.setInt("drawerlv", 4);
      s.setInt("shoppalette51", 1);
      s.setInt("bedmaxlv", 2);
      s.setInt("desklv", 6);
      s.setInt("gasrangelv", 3);
      s.setInt("iceboxlv", 3);
      currency::set(s, currency::kColdRain, 100);
      currency::set(s, currency::kDiamond, 30);
    });
    g.start();
    g.advance(1.5);
    ASSERT_EQ(g.sceneName(), "city");
    const auto check = [&](const std::string& state) {
      for (const auto& f : layoutFaults(g.game())) ADD_FAILURE() << state << ": " << f;
    };
    g.tap("City/FrontThings/Street/ReformShop");
    check("the paint floor");
    const std::string drawer = g.require("CityShop/Reform/Card/List/Rows").children().front()->path();
    g.tap(drawer + "/Chip0");
    check("a colour's confirmation");
    g.tap("CityShop/PaintConfirm/Yes");
    ASSERT_TRUE(g.visible("OutingToasts/NotEnough"));
    check("not enough over it");
    g.tap("CityShop/PaintConfirm/No");
    g.tap("CityShop/Reform/Card/Floors/Fabric");
    check("the fabric floor");
    g.tap("CityShop/Reform/Card/Close");
    g.tap("City/FrontThings/Street/InteriorShop");
    check("the interior shop");
    g.tap("CityShop/Interior/Card/List/Rows/Item4/Buy");
    ASSERT_TRUE(g.visible("CityShop/InteriorConfirm/Note"));
    check("the gas range's confirmation");
  }
}

}  // namespace
}  // namespace ll::test
