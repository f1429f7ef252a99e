// The rule tables (resources/Rules/) hold together with the rest of the
// game's content: every level has its lines, every item rule its column,
// every ending its pages and music, every achievement its texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <map>
#include <set>

#include "_Script/AdRules.h"
#include "_Script/CityFood.h"
#include "_Script/CSVReader.h"
#include "_Script/CityShopRules.h"
#include "_Script/GameRules.h"
#include "_Script/Keys.h"
#include "_Script/KitchenRules.h"
#include "_Script/Paintings.h"
#include "_Script/ParkShopRules.h"
#include "_Script/ShopRules.h"
#include "_Script/TalkEvt.h"
#include "platform/resources/Resources.h"

namespace ll {
namespace {

const Resources& res() {
  static const Resources r(Resources::defaultRoots());
  return r;
}
const GameRules& rules() {
  static const GameRules r(res());
  return r;
}

TEST(Rules, TheTablesReadWithoutProblems) {
  for (const auto& p : rules().problems) ADD_FAILURE() << p;
  EXPECT_EQ(rules().loveLevels.size(), size_t(GameRules::kTopLevel + 1));
  EXPECT_EQ(rules().loveLevel(-3).level, 0) << "out of range reads the nearest level";
  EXPECT_EQ(rules().loveLevel(99).level, GameRules::kTopLevel);
}

TEST(Rules, EveryLevelHasItsLinesItsPoseAndFurnishingThatExists) {
  for (const char* table : {"Talk/talk_room", "Talk/talk_room_ru"}) {
    const CsvTable t = CSVReader::Read(res(), table);
    for (const auto& l : rules().loveLevels) {
      const int column = std::min(l.level, 9);  // the levels above read the last column
      const std::string name = "대화" + std::to_string(column);
      EXPECT_GE(t.size(), l.lines) << table << ": level " << l.level;
      for (int r = 0; r < l.lines; ++r)
        EXPECT_FALSE(t.text(r, name).empty()) << table << " [" << name << "] row " << r;
    }
  }
  const std::regex levelKey("[a-z]+(lv|box)");
  for (const auto& l : rules().loveLevels) {
    EXPECT_TRUE(res().hasAnim("Anim/" + l.idle)) << "level " << l.level << ": no clip Anim/" << l.idle;
    EXPECT_GT(l.hotRain, 0);
    for (const auto& c : l.needs) EXPECT_TRUE(std::regex_match(c.key, levelKey)) << c.key;
  }
}

TEST(Rules, EveryItemRuleReadsAColumnWithItsRows) {
  for (const auto& item : TalkEvt::kItems) {
    bool ruled = false;
    for (const char* suffix : {"", "_ru"}) {
      const CsvTable t = CSVReader::Read(res(), "Talk/talk_" + item + suffix);
      for (const auto& r : rules().itemLines) {
        if (r.item != item) continue;
        ruled = true;
        for (int level = std::max(r.from, 0); level <= r.to && level < 20; ++level) {
          const std::string column = item + std::to_string(level);
          if (!t.has(0, column)) continue;  // a level the furnishing never has
          for (int row = 0; row <= r.last; ++row)
            EXPECT_FALSE(t.text(row, column).empty()) << "Talk/talk_" << item << suffix << " [" << column << "] row " << row;
        }
      }
    }
    EXPECT_TRUE(ruled) << item << " has no rule in Rules/item_lines";
  }
}

TEST(Rules, EveryEndingHasItsPagesCaptionsAndMusic) {
  const CsvTable story = CSVReader::Read(res(), "Talk/ending_story");
  for (const auto& e : rules().endings) {
    EXPECT_TRUE(res().hasAudio(e.music)) << e.music;
    for (int p = 1; p <= e.turns + 2; ++p) {
      EXPECT_TRUE(res().hasAnim("Anim/" + e.prefix + std::to_string(p))) << e.prefix << p;
      EXPECT_FALSE(story.text(p - 1, e.prefix).empty()) << "Talk/ending_story [" << e.prefix << "] row " << p - 1;
    }
  }
}

TEST(Rules, EveryEndingOfTheBoxHasItsClosingLineAndItsPieceOfTheCode) {
  std::string code;
  std::vector<const EndingInfo*> byNumber;
  for (const auto& e : rules().endings)
    if (!e.key.empty()) byNumber.push_back(&e);
  std::sort(byNumber.begin(), byNumber.end(), [](auto* a, auto* b) { return std::stoi(a->number) < std::stoi(b->number); });
  for (size_t i = 0; i < byNumber.size(); ++i) {
    EXPECT_EQ(byNumber[i]->number, std::to_string(i + 1)) << "the numbers run 1, 2, 3...";
    code += byNumber[i]->fragment;
  }
  EXPECT_EQ(code, "THANKYOUFORTHERAIN") << "read in the order of the numbers, the pieces make the code";
  for (const char* table : {"Talk/ending_lines", "Talk/ending_lines_ru"}) {
    const CsvTable t = CSVReader::Read(res(), table);
    for (const auto* e : byNumber) EXPECT_FALSE(t.text(e->index, "line").empty()) << table << " row " << e->index;
  }
}

TEST(Rules, EveryStickerHasItsStoryAndEveryStoryItsPictures) {
  // The stories follow each other through the folder, in name order, to its last picture.
  std::vector<StickerStory> stories = rules().stickerStories;
  std::sort(stories.begin(), stories.end(), [](auto& a, auto& b) { return a.first < b.first; });
  int next = 0;
  for (const auto& s : stories) {
    EXPECT_EQ(s.first, next) << "story " << s.story;
    next = s.stop();
  }
  Resources r(Resources::defaultRoots());
  EXPECT_EQ(int(r.folder("UI/Sticker").size()), next) << "no picture past the last stop, none missing";
  EXPECT_EQ(rules().stickerStops().back(), next);
  // Every sticker's frame number is a story, but the all-endings sticker's,
  // which plays the last ending instead.
  std::set<int> frames;
  for (const auto& a : rules().achievements)
    for (int k = 0; k < a.stickers(); ++k) {
      EXPECT_TRUE(frames.insert(a.frame + k).second) << "frame " << a.frame + k << " twice";
      EXPECT_EQ(rules().stickerStory(a.frame + k) == nullptr, a.id == 24) << "achievement " << a.id;
    }
  EXPECT_EQ(frames.size(), 30u);
  EXPECT_EQ(*frames.rbegin(), 29);
}

TEST(Rules, EveryGoalOfTheCardHasItsLabelInBothLanguages) {
  std::set<int> rows;
  for (const auto& g : rules().goals) EXPECT_TRUE(rows.insert(g.row).second) << g.key << ": row " << g.row << " twice";
  for (const char* table : {"Talk/goals", "Talk/goals_ru"}) {
    const CsvTable t = CSVReader::Read(res(), table);
    for (const auto& g : rules().goals) {
      bool found = false;
      for (int r = 0; r < t.size(); ++r) found |= t.text(r, "key") == g.key && t.getInt(r, "level", 0) == -1;
      EXPECT_TRUE(found) << table << ": no label for " << g.key;
    }
    for (int r = 0; r < t.size(); ++r) EXPECT_TRUE(rules().goal(t.text(r, "key"))) << table << " row " << r;
  }
}

TEST(Rules, EveryAchievementHasItsNameAndText) {
  for (const char* table : {"rewardname", "rewardname_ru", "rewardinfo", "rewardinfo_ru"}) {
    const CsvTable t = CSVReader::Read(res(), table);
    for (const auto& a : rules().achievements)
      for (int stage = 1; stage <= (a.tiered() ? 3 : 1); ++stage)
        EXPECT_FALSE(t.text(a.id, "lv" + std::to_string(stage)).empty()) << table << " id " << a.id << " lv" << stage;
  }
}

TEST(Rules, FirstRunMomentsAreStoredMoments) {
  const std::regex moment("time", std::regex::icase);
  for (const auto& m : rules().firstRun) {
    EXPECT_TRUE(std::regex_search(m.key, moment)) << m.key;
    EXPECT_GT(m.hours, 0) << m.key;
  }
}

TEST(Rules, TheQuitDialogueAndTheFarewellsSpeakBothLanguages) {
  for (const char* suffix : {"", "_ru"}) {
    const CsvTable quit = CSVReader::Read(res(), std::string("Talk/quit") + suffix);
    std::set<std::string> names;
    const std::regex latin("[A-Za-z]");
    for (int r = 0; r < quit.size(); ++r) {
      const std::string name = quit.text(r, "name");
      names.insert(name);
      EXPECT_FALSE(quit.text(r, "line1").empty()) << suffix << " row " << r;
      // The hint under the question names the back key for a phone and for a keyboard.
      if (name.rfind("ask", 0) == 0) {
        for (const char* hint : {"button", "key"}) EXPECT_FALSE(quit.text(r, hint).empty()) << name << " " << hint;
      }
      if (*suffix) {
        for (const char* column : {"line1", "button"})
          EXPECT_FALSE(std::regex_search(quit.text(r, column), latin)) << "Latin in Russian: " << quit.text(r, column);
      }
    }
    EXPECT_EQ(names, (std::set<std::string>{"ask", "ask_sleeping", "um", "um_sleeping", "goodnight"})) << suffix;
    const CsvTable bye = CSVReader::Read(res(), std::string("Talk/farewell") + suffix);
    ASSERT_GT(bye.size(), 0);
    EXPECT_EQ(bye.getInt(0, "level", -1), 0) << "every level has a farewell";
    for (int r = 1; r < bye.size(); ++r) EXPECT_GT(bye.getInt(r, "level"), bye.getInt(r - 1, "level"));
  }
}

TEST(Rules, TheOutingsQuitBalloonSpeaksBothLanguages) {
  for (const char* suffix : {"", "_ru"}) {
    const CsvTable quit = CSVReader::Read(res(), std::string("Talk/quit_out") + suffix);
    std::set<std::string> names;
    for (int r = 0; r < quit.size(); ++r) {
      names.insert(quit.text(r, "name"));
      EXPECT_FALSE(quit.text(r, "line1").empty()) << suffix << " row " << r;
      if (*suffix) {
        for (const char* column : {"line1", "line2"})
          EXPECT_FALSE(std::regex_search(quit.text(r, column), std::regex("[A-Za-z]"))) << quit.text(r, column);
      }
    }
    EXPECT_EQ(names, (std::set<std::string>{"front", "back", "front_later", "back_later"})) << suffix;
  }
}

// Every souvenir of the outings: its counter, its one-time flag, the number
// the lower room shows it by, a threshold that is reached, and the lower
// room's shelf entry that its flag earns.
TEST(Rules, EveryOutingSouvenirHasItsCounterFlagAndNumber) {
  const auto& all = rules().outingSouvenirs;
  ASSERT_EQ(all.size(), 9u);
  std::set<std::string> keys;
  for (size_t i = 0; i < all.size(); ++i) {
    const OutingSouvenir& v = all[i];
    EXPECT_EQ(v.number, int(i) + 1);
    EXPECT_TRUE(v.counter.size() > 5 && v.counter.compare(v.counter.size() - 5, 5, "count") == 0) << v.counter;
    EXPECT_TRUE(v.flag.size() > 3 && v.flag.compare(v.flag.size() - 3, 3, "fin") == 0) << v.flag;
    EXPECT_GT(v.threshold, 1);
    EXPECT_TRUE(keys.insert(v.counter).second && keys.insert(v.flag).second) << "each key once";
    ASSERT_LT(i, rules().souvenirs.size());
    const Condition& shelf = rules().souvenirs[i].earned;
    EXPECT_EQ(shelf.key, v.flag) << "the shelf's entry " << i << " is earned by the outing's flag";
    EXPECT_EQ(shelf.value, 1) << v.flag;
  }
  EXPECT_EQ(rules().outingSouvenir(1)->threshold, 500) << "the park's talks";
  EXPECT_EQ(rules().outingSouvenir(10), nullptr);
}

// The menu's speeds, slowest first, each with its mark and its notice; the
// menu's messages are the same in both languages.
TEST(Rules, TheTalkSpeedsAndTheMenusMessages) {
  const auto& speeds = rules().talkSpeeds;
  ASSERT_EQ(speeds.size(), 3u) << "the chooser has three buttons";
  std::set<int> marks;
  for (size_t i = 0; i < speeds.size(); ++i) {
    marks.insert(speeds[i].mark);
    if (i) {
      EXPECT_LT(speeds[i].seconds, speeds[i - 1].seconds) << "slowest first";
    }
  }
  EXPECT_EQ(marks.size(), speeds.size()) << "a mark names one speed";
  EXPECT_FALSE(marks.count(0)) << "0 is the mark of no speed chosen";
  std::set<std::string> names[2];
  for (int l = 0; l < 2; ++l) {
    const CsvTable t = CSVReader::Read(res(), l ? "Talk/menu_ru" : "Talk/menu");
    for (int r = 0; r < t.size(); ++r) {
      names[l].insert(t.text(r, "name"));
      EXPECT_FALSE(t.text(r, "text").empty()) << t.text(r, "name");
    }
    for (size_t i = 0; i < speeds.size(); ++i) EXPECT_TRUE(names[l].count("speed" + std::to_string(i))) << i;
    for (const char* n : {"treasure_map", "coupon_got", "coupon_paid", "coupon_none", "language_changed",
                          "closing_in", "restart"})
      EXPECT_TRUE(names[l].count(n)) << n;
  }
  EXPECT_EQ(names[0], names[1]);
}

TEST(Rules, TheRoomsBoxesAndTheUpperRoomsFoodsAreWhatTheyShow) {
  // The rooms' boxes stand on the first start (the menu's first run writes
  // 10, -10 for the seed; the ladder's and the door's stand while 0), each
  // opens a level that exists.
  std::map<std::string, std::set<std::string>> names;
  for (const auto& b : rules().boxes) {
    names[b.room].insert(b.name);
    EXPECT_EQ(b.key, b.name + "box");
    EXPECT_TRUE(b.closed == 10 || b.closed == 0 || (b.name == "seed" && b.closed == -10)) << b.name;
    EXPECT_GE(b.loveLevel, 0);
    EXPECT_LE(b.loveLevel, GameRules::kTopLevel);
  }
  EXPECT_EQ(names["up"], (std::set<std::string>{"bed", "cabinet", "book", "desk", "ladder"}));
  EXPECT_EQ(names["down"], (std::set<std::string>{"seed", "drawer", "gasrange", "icebox", "door"}));
  EXPECT_EQ(rules().box("ladder")->loveLevel, 3);
  EXPECT_EQ(rules().box("door")->loveLevel, 6);
  // Two menus of four foods, each worth its price in love or more.
  ASSERT_EQ(rules().foods.size(), 8u);
  for (const auto& f : rules().foods) {
    EXPECT_EQ(f.menu, f.food <= 4 ? 1 : 2) << f.food;
    EXPECT_GE(f.points, f.price - 1) << f.food;
  }
  EXPECT_EQ(rules().food(0), nullptr);
  EXPECT_EQ(rules().food(9), nullptr);
}

TEST(Rules, TintsAreTheFirstThreeColoursOfTheirItem) {
  for (const auto* list : {&rules().furnitureTints, &rules().petColours}) {
    std::map<std::string, std::set<int>> choices;
    for (const auto& t : *list) choices[t.name].insert(t.choice);
    for (const auto& [name, c] : choices) EXPECT_EQ(c, (std::set<int>{1, 2, 3})) << name;
  }
  EXPECT_NE(rules().furnitureTint("rug", 1), nullptr);
  EXPECT_EQ(rules().furnitureTint("rug", 4), nullptr) << "the forest rug has a picture of its own";
  EXPECT_NE(rules().petColour("rabbit", 3), nullptr);
}

TEST(Rules, EveryBookListTabReadsItsItemsTableInBothLanguages) {
  for (const auto& tab : rules().bookList) {
    for (const char* suffix : {"", "_ru"}) {
      const CsvTable t = CSVReader::Read(res(), "Talk/talk_" + tab.category + suffix);
      EXPECT_TRUE(t.has(0, tab.category + "0")) << tab.category << suffix;
    }
    EXPECT_NE(rules().itemRule(tab.category), nullptr) << tab.category;
  }
}


// ---------------------------------------------------------------- the shop

const ShopRules& shop() {
  static const ShopRules r(res());
  return r;
}

TEST(ShopRules, TheTablesReadWithoutProblems) {
  for (const auto& p : shop().problems) ADD_FAILURE() << p;
  // One item for each column of the price tables, in their order.
  const CsvTable cold = CSVReader::Read(res(), "Price/f_coldrain");
  ASSERT_FALSE(cold.empty());
  ASSERT_EQ(shop().items.size(), cold.rows[0].size());
  for (const auto& it : shop().items) {
    EXPECT_TRUE(cold.has(0, it.key)) << it.key;
    EXPECT_EQ(it.prices.size(), size_t(cold.size())) << it.key << ": a price for every row";
    if (!it.box.empty()) {
      EXPECT_EQ(it.box, it.key + "box");
    }
    if (it.achievement >= 0) {
      const AchievementInfo* a = rules().achievement(it.achievement);
      ASSERT_NE(a, nullptr) << it.key;
      EXPECT_FALSE(a->tiered()) << it.key << ": a full level is given once";
    }
  }
  // Each list fills its six rows.
  for (int tab : {0, 1})
    EXPECT_EQ(std::count_if(shop().items.begin(), shop().items.end(), [&](const ShopItem& i) { return i.tab == tab; }),
              6)
        << "tab " << tab;
}

// The full levels the other parts build on: the book's achievement and the
// full bookcase from 15, the window's achievement from 8.
TEST(ShopRules, TheAchievementsComeAtTheTopsTheRoomsShow) {
  EXPECT_EQ(shop().item("book")->fullLevel, 15);
  EXPECT_EQ(shop().item("book")->achievement, 21);
  EXPECT_EQ(shop().item("window")->fullLevel, 8);
  EXPECT_EQ(shop().item("window")->achievement, 20);
  EXPECT_FALSE(shop().item("rug")->price(99)) << "past the table: the top";
  EXPECT_FALSE(shop().item("rug")->price(-1));
}

// The cans are numbered as the colour panels number them (colour j of can k
// is "shoppalette" k j); the rug's and the cabinet's cans have keys of their
// own, so that theirs never meet the second mat's colours. A can opens at
// its furniture's top level: the last of the shop's pictures of it (the
// room's last picture), whoever sells that level.
TEST(ShopRules, EveryPaintCanOpensAtItsFurnituresTop) {
  ASSERT_EQ(shop().cans.size(), 12u);
  Resources pictures(Resources::defaultRoots());
  for (const auto& c : shop().cans) {
    EXPECT_EQ(c.colourPrefix, "shoppalette" + std::to_string(c.can)) << c.item;
    const std::string key = c.can == 10 ? "shoppalette_rug" : c.can == 11 ? "shoppalette_cab"
                                                                          : "shoppalette" + std::to_string(c.can);
    EXPECT_EQ(c.canKey, key);
    for (int j : c.unlock) EXPECT_TRUE(j >= 0 && j <= 4) << c.item << ": colours 0 to 4 are handed out";
    const ShopItem* it = shop().item(c.item);
    if (!it || c.levelKey != it->levelKey) continue;
    const Sprite sheet = pictures.sprite("UI/Shop/item_" + it->key + "(140x112)");
    ASSERT_TRUE(sheet) << it->key;
    EXPECT_EQ(c.above + 1, sheet.picture->frameCount - 1) << c.item;
  }
}

TEST(ShopRules, TheFunctionsAndTheLabelsHaveTheirWordsInBothLanguages) {
  std::set<std::string> keys;
  for (const auto& f : shop().functions) {
    EXPECT_TRUE(keys.insert(f.key).second) << f.key << " twice";
    for (const auto& c : f.sale) EXPECT_NE(c.key, f.key) << f.name << " puts itself on sale";
  }
  for (const char* table : {"Talk/shop", "Talk/shop_ru"}) {
    const CsvTable t = CSVReader::Read(res(), table);
    std::map<std::string, std::string> words;
    for (int r = 0; r < t.size(); ++r) words[t.text(r, "name")] = t.text(r, "text");
    EXPECT_NE(words["level"].find("{0}"), std::string::npos) << table;
    for (const char* n : {"top", "no_price"}) EXPECT_FALSE(words[n].empty()) << table << " " << n;
    for (const auto& f : shop().functions) EXPECT_FALSE(words[f.name].empty()) << table << " " << f.name;
    for (const auto& l : shop().labels) EXPECT_FALSE(words[l.label].empty()) << table << " " << l.label;
  }
  // An upgrade's look is a frame of the item's look sheet.
  Resources pictures(Resources::defaultRoots());
  for (const auto& l : shop().labels) {
    if (l.look < 0) continue;
    const Sprite sheet = pictures.sprite("UI/Shop/look_" + l.item + "(140x112)");
    ASSERT_TRUE(sheet) << l.item;
    EXPECT_LT(l.look, sheet.picture->frameCount) << l.item << " " << l.label;
  }
}

}  // namespace
}  // namespace ll

namespace ll {
namespace {

// The lower room's shelf: ten souvenirs, each earned by its own key, with a
// hint and a line in both languages; the room's words in both languages.
TEST(Rules, TheSouvenirsAndTheLowerRoomsWords) {
  const auto& all = rules().souvenirs;
  ASSERT_EQ(all.size(), 10u) << "the shelf's window has ten entries";
  std::set<std::string> keys;
  for (const auto& s : all) EXPECT_TRUE(keys.insert(s.earned.key).second) << s.earned.key << " earns one souvenir";
  for (const char* k : {"ptfin", "ctfin", "cpfin", "cffin", "pffin", "crfin", "bottlefin", "sqfin", "signfin"})
    EXPECT_TRUE(keys.count(k)) << k;
  for (const char* path : {"Talk/souvenir", "Talk/souvenir_ru"}) {
    const CsvTable t = CSVReader::Read(res(), path);
    ASSERT_EQ(t.size(), 10) << path;
    for (int r = 0; r < t.size(); ++r) {
      EXPECT_FALSE(t.text(r, "hint").empty()) << path << " " << r;
      EXPECT_FALSE(t.text(r, "text").empty()) << path << " " << r;
    }
  }
  std::set<std::string> names[2];
  for (int l = 0; l < 2; ++l) {
    const CsvTable t = CSVReader::Read(res(), l ? "Talk/lower_room_ru" : "Talk/lower_room");
    for (int r = 0; r < t.size(); ++r) names[l].insert(t.text(r, "name"));
  }
  for (const char* n : {"place_park", "place_city", "walk_park", "walk_city", "price"}) EXPECT_TRUE(names[0].count(n)) << n;
  EXPECT_EQ(names[0], names[1]);
}

TEST(Rules, TheHomesWaitsAndWhatItsActivitiesPay) {
  // The reward shortens a sleep, and the doubled milk is the milk twice over,
  // as the card's ribbon says.
  EXPECT_LT(rules().wait("sleep_shortened")->hours, rules().wait("sleep")->hours);
  const RewardInfo& milk = *rules().reward("milk");
  const RewardInfo& twice = *rules().reward("milk_doubled");
  EXPECT_EQ(twice.coldRain, 2 * milk.coldRain);
  EXPECT_EQ(twice.hotRain, 2 * milk.hotRain);
  EXPECT_EQ(twice.hearts, 2 * milk.hearts);
  for (const char* event : {"balloon", "cat", "airplane", "milk", "diary"}) {
    const RewardInfo& r = *rules().reward(event);
    EXPECT_GT(r.coldRain + r.hotRain, 0) << event << " pays nothing";
  }
}

// The colour, pet and storage panels' tables say what the rooms read: each
// decoration's key with the default every room reads it with, the pets'
// keys in the hotel's order, and a wall picture for every paint choice.
TEST(ShopRules, ThePanelsTablesAgreeWithTheRooms) {
  const std::map<std::string, IntKey> roomKeys = {
      {"putwatercan", keys::putwatercan}, {"putleaf", keys::putleaf},       {"putframe", keys::putframe},
      {"putfallleaf", keys::putfallleaf}, {"putnote", keys::putnote},       {"putwinterc", keys::putwinterc},
      {"putwoodflower", keys::putwoodflower}, {"putsummerhat", keys::putsummerhat}, {"putmap", keys::putmap},
      {"putrug", keys::putrug},           {"putribbon", keys::putribbon}};
  ASSERT_EQ(shop().storage.size(), 12u);
  for (const auto& slot : shop().storage) {
    if (slot.key.empty()) continue;
    ASSERT_TRUE(roomKeys.count(slot.key)) << slot.key;
    EXPECT_EQ(slot.absent, roomKeys.at(slot.key).def) << slot.key;
  }
  ASSERT_EQ(shop().pets.size(), std::size(kPetOrder));
  const std::pair<IntKey, IntKey> petKeys[] = {{keys::setmarimo, keys::setmarimocolor}, {keys::setrabbit, keys::setrabbitcolor},
                                               {keys::settutle, keys::settutlecolor}, {keys::setgoldfish, keys::setfishcolor}};
  for (size_t i = 0; i < shop().pets.size(); ++i) {
    EXPECT_EQ(shop().pets[i].pet, kPetOrder[i]);
    EXPECT_EQ(shop().pets[i].placed, petKeys[i].first.name);
    EXPECT_EQ(shop().pets[i].colour, petKeys[i].second.name);
  }
  // The colour rows name the same pets, and a tinted pet has its three colours.
  EXPECT_TRUE(std::is_permutation(std::begin(kPetColourRows), std::end(kPetColourRows), std::begin(kPetOrder)));
  for (const char* pet : {"rabbit", "tutle", "goldfish"})
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(rules().petColour(pet, n)) << pet << " " << n;
  Resources pictures(Resources::defaultRoots());
  for (const auto& w : shop().wallColours)
    for (const auto& p : {w.first, w.second}) EXPECT_TRUE(pictures.hasPicture(p)) << p;
  // Nothing writes "shoppalette" + 10 or 11: the rug's and cabinet's colours begin so.
  for (const auto& c : shop().cans)
    if (c.can >= 10) {
      EXPECT_NE(c.canKey, "shoppalette" + std::to_string(c.can));
    }
}

// The kitchen: every ingredient a dish needs has its place in the icebox, the
// ten dishes of the ending are the ten regular ones, and the seasonal two
// need the seasonal ingredients; the names and ingredients tables hold a row
// for each dish and each season in both languages.
TEST(KitchenRules, TheDishesAndTheIceboxHoldTogether) {
  const KitchenRules k(res());
  for (const auto& p : k.problems) ADD_FAILURE() << p;
  ASSERT_EQ(k.dishes.size(), 12u);
  ASSERT_EQ(k.slots.size(), 12u);
  EXPECT_EQ(k.regularDishes(), 10) << "the ending counts ten dishes";
  EXPECT_EQ(k.regularSlots(), 10) << "all the ingredients are ten";
  std::set<std::string> regular, seasonal;
  for (const IceboxSlot& s : k.slots) (s.regular ? regular : seasonal).insert(s.key);
  for (const DishInfo& d : k.dishes)
    for (const auto& i : d.ingredients)
      EXPECT_TRUE((d.ending ? regular : seasonal).count(i)) << "dish " << d.dish << " needs '" << i << "'";
  EXPECT_TRUE(regular.count("egg") && regular.count("milk")) << "the icebox's box and its level give these";
  for (const char* lang : {"", "_ru"}) {
    EXPECT_EQ(CSVReader::Read(res(), std::string("material") + lang).size(), 10 + 2 * 4) << lang;
    EXPECT_EQ(CSVReader::Read(res(), std::string("Talk/dishes") + lang).size(), 10 + 2 * 4 + 2) << lang;
  }
  // The seasons' rows, and outside them.
  EXPECT_EQ(k.tableRow(11, 30), 15);
  EXPECT_EQ(k.nameRow(10, 40), 16);
  EXPECT_EQ(k.tableRow(10, 0), 10);
  EXPECT_EQ(k.nameRow(11, 0), 19);
  EXPECT_EQ(k.tableRow(4, 20), 4) << "a regular dish keeps its row";
}

TEST(Rules, EveryPlaceWithOffersHasItsOwnCountAndItsOwnWait) {
  const AdRules ads(res());
  for (const auto& p : ads.problems) ADD_FAILURE() << p;
  std::set<std::string> places, counts;
  for (const auto& p : ads.places) {
    places.insert(p.place);
    EXPECT_TRUE(counts.insert(p.cooldownKey).second) << p.cooldownKey << " counts for two places";
    EXPECT_GT(p.refill, 0) << p.place;
    EXPECT_GT(p.outingValue, 0) << p.place;
  }
  EXPECT_EQ(places, (std::set<std::string>{"upper", "lower", "park", "city"}));
  for (std::string_view kind : kAdKinds) EXPECT_FALSE(adUnit(kind).empty()) << kind << " has no ad unit";
  // Checked against the table itself: a bad row is refused, not guessed at.
  const AdRules broken(Resources({std::string(LL_TEST_RESOURCES) + "/adsfixture/broken"}));
  EXPECT_EQ(broken.problems.size(), 3u);
}

}  // namespace
}  // namespace ll

namespace ll {
namespace {

// ---------------------------------------------------------------- the park shop

const ParkShopRules& parkShop() {
  static const ParkShopRules r(res());
  return r;
}

// Every good of the park shop has its words in both languages (no Russian
// word with a Latin look-alike letter in it), a picture in its panel's
// sheet, and a price.
TEST(ParkShopRules, EveryGoodHasItsWordsItsPictureAndItsPrice) {
  for (const auto& p : parkShop().problems) ADD_FAILURE() << p;
  Resources pictures(Resources::defaultRoots());
  std::map<std::string, std::map<std::string, std::string>> words;
  for (const char* table : {"Talk/parkshop", "Talk/parkshop_ru"}) {
    const CsvTable t = CSVReader::Read(res(), table);
    for (int r = 0; r < t.size(); ++r) words[table][t.text(r, "name")] = t.text(r, "text");
  }
  std::vector<std::string> names;
  for (const auto& p : parkShop().panels) {
    names.push_back(p.title);
    if (p.sheet.empty()) continue;
    const Sprite sheet = pictures.sprite("UI/ParkShop/" + p.sheet + "(140x112)");
    ASSERT_TRUE(sheet) << p.sheet;
    for (const ParkGood* g : parkShop().goodsOf(p.name)) {
      EXPECT_LT(g->frame, sheet.picture->frameCount) << g->name;
      EXPECT_GT(g->gem + g->cold + g->hot, 0) << g->name << " is free";
      EXPECT_FALSE(g->owned.empty() && g->love == 0) << g->name << " can be bought again and again";
      names.push_back(g->name);
      if (!g->cover.empty()) names.push_back(g->cover);
    }
  }
  // A word of Latin and Cyrillic letters together (Cyrillic is all bytes above 0x7F here).
  auto mixed = [](const std::string& text) {
    bool latin = false, cyrillic = false;
    for (size_t i = 0; i <= text.size(); ++i) {
      const unsigned char ch = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
      if (std::isalpha(ch)) latin = true;
      else if (ch >= 0x80) cyrillic = true;
      else {
        if (latin && cyrillic) return true;
        latin = cyrillic = false;
      }
    }
    return false;
  };
  for (const auto& n : names) {
    EXPECT_FALSE(words["Talk/parkshop"][n].empty()) << n;
    const std::string& ru = words["Talk/parkshop_ru"][n];
    EXPECT_FALSE(ru.empty()) << n << " in Russian";
    EXPECT_FALSE(mixed(ru)) << n << ": '" << ru << "' has a word of Latin and Cyrillic letters";
  }
  // The paintings' names are the catalogue's titles, every slot's painting titled in both languages.
  for (bool russian : {false, true}) {
    const PaintingCatalogue paintings = PaintingCatalogue::read(res(), russian, parkShop().slots);
    for (const auto& p : paintings.problems) ADD_FAILURE() << (russian ? "Russian: " : "") << p;
    int expected = 0;
    for (const auto& s : parkShop().slots) expected += s.paintings;
    EXPECT_EQ(paintings.count(), expected);
    for (int n = 0; n < paintings.count() && russian; ++n) {
      EXPECT_FALSE(mixed(paintings.caption(n))) << paintings.caption(n);
    }
  }
}

// The pets run marimo, rabbit, turtle, goldfish; their colour rows run
// marimo, turtle, goldfish, rabbit, three a pet, each row owned and written
// under its own pet's colour key (the hotel's, Rules/pets) and shown on the
// pet's own frames.
TEST(ParkShopRules, ThePetColourRowsRunInTheirOwnOrder) {
  const auto pets = parkShop().goodsOf("pets");
  ASSERT_EQ(pets.size(), std::size(kPetOrder));
  for (size_t i = 0; i < pets.size(); ++i) {
    EXPECT_EQ(pets[i]->item, int(i));
    ASSERT_EQ(shop().pets.size(), pets.size());
    // What the hotel reads of the pet is what the adoption writes.
    ASSERT_GE(pets[i]->writes.size(), 2u);
    EXPECT_EQ(pets[i]->writes[0].key, shop().pets[i].owned);
    EXPECT_EQ(pets[i]->writes[1].key, shop().pets[i].placed);
    EXPECT_EQ(pets[i]->frame, int(i));
  }
  const auto colours = parkShop().goodsOf("petcolours");
  ASSERT_EQ(colours.size(), 3 * std::size(kPetColourRows));
  for (size_t r = 0; r < colours.size(); ++r) {
    const std::string pet(kPetColourRows[r / 3]);
    const int colour = int(r % 3) + 1;
    const ParkGood& g = *colours[r];
    SCOPED_TRACE(g.name);
    EXPECT_EQ(g.item, colour);
    ASSERT_EQ(g.need.size(), 1u);
    EXPECT_EQ(g.need[0].key, pet) << "a pet's colours need the pet";
    const auto info = std::find_if(shop().pets.begin(), shop().pets.end(), [&](const PetInfo& p) { return p.pet == pet; });
    ASSERT_NE(info, shop().pets.end());
    const std::string key = info->colour;
    ASSERT_EQ(g.writes.size(), 2u);
    EXPECT_EQ(g.writes[0].key, key + std::to_string(colour));
    EXPECT_EQ(g.writes[1].key, key);
    EXPECT_EQ(g.writes[1].value, colour);
    const auto at = std::find(std::begin(kPetOrder), std::end(kPetOrder), pet) - std::begin(kPetOrder);
    EXPECT_EQ(g.frame, int(at) * 4 + colour) << "four frames a pet, in the pets' order";
  }
}

// Each walk's row leads from its place back to where it began, reads a text
// table long enough for the shared row in both languages, and pays in a
// currency with souvenirs the outings know.
TEST(Rules, EveryWalkHasItsPlaceItsTextsAndItsWayBack) {
  ASSERT_EQ(rules().walks.size(), 2u);
  for (auto [scene, place, back] : {std::tuple{"parkMountain", 3, 1}, {"citySea", 4, 2}}) {
    SCOPED_TRACE(scene);
    const WalkPlace* w = rules().walk(scene);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->place, place);
    EXPECT_EQ(w->backTo, back);
    for (const char* suffix : {"", "_ru"}) {
      const CsvTable t = CSVReader::Read(res(), w->texts + suffix);
      int rows = 0;
      for (int i = 0; i < t.size(); ++i) rows += !t.text(i, w->column).empty();
      EXPECT_GE(rows, 99) << w->texts << suffix << ": the shared row runs 1 to 99";
    }
    EXPECT_NE(w->textSouvenir, w->feedSouvenir);
  }
}

}  // namespace
}  // namespace ll

namespace ll {
namespace {

// The note supplies sell what the notebooks use, in the rows' order, each
// good raising the key the notebooks read; a capped good has a picture for
// every count up to its cap, the last one sold out.
TEST(NoteShopRules, TheGoodsAreWhatTheNotebooksUse) {
  const CsvTable t = CSVReader::Read(res(), "Rules/note_shop");
  struct Want {
    const char* item;
    std::string_view key;
    int cap;
  } want[] = {{"notebook", keys::havenotenum.name, 3}, {"eraser", keys::erasernum.name, 0},
              {"pencil", keys::pencilnum.name, 0}, {"lock", keys::locknum.name, 3}};
  ASSERT_EQ(t.size(), int(std::size(want)));
  Resources pictures(Resources::defaultRoots());
  for (int r = 0; r < t.size(); ++r) {
    SCOPED_TRACE(want[r].item);
    EXPECT_EQ(t.text(r, "item"), want[r].item);
    EXPECT_EQ(t.text(r, "key"), want[r].key);
    EXPECT_EQ(t.getInt(r, "cap", -1), want[r].cap);
    EXPECT_GT(t.getInt(r, "price"), 0);
    EXPECT_FALSE(t.text(r, "name").empty());
    EXPECT_FALSE(t.text(r, "name_ru").empty());
    const Sprite sheet = pictures.sprite(t.text(r, "picture"));
    ASSERT_TRUE(sheet) << t.text(r, "picture");
    EXPECT_GE(sheet.picture->frameCount, want[r].cap + 1);
  }
}

}  // namespace
}  // namespace ll

namespace ll {
namespace {

// ---------------------------------------------------------------- the food truck

// The food truck's tables read without problems (a price, a panel, a way
// to be sold out or eaten at once for every good); each good and panel has
// its words in both languages, the Russian ones in Cyrillic letters only,
// and a picture in its panel's sheet.
TEST(CityFoodRules, EveryGoodHasItsWordsAndItsPicture) {
  const CityFoodRules food(res());
  for (const auto& p : food.problems) ADD_FAILURE() << p;
  std::map<std::string, std::map<std::string, std::string>> words;
  for (const char* table : {"Talk/cityfood", "Talk/cityfood_ru"}) {
    const CsvTable t = CSVReader::Read(res(), table);
    for (int r = 0; r < t.size(); ++r) words[table][t.text(r, "name")] = t.text(r, "text");
  }
  const std::regex latin("[A-Za-z]");
  Resources pictures(Resources::defaultRoots());
  for (const auto& p : food.panels) {
    const Sprite sheet = pictures.sprite("UI/CityFood/" + p.sheet + "(140x112)");
    ASSERT_TRUE(sheet) << p.sheet;
    std::vector<std::string> names = {p.title};
    for (const ShopGood* g : food.goodsOf(p.name)) {
      EXPECT_LT(g->frame, sheet.picture->frameCount) << g->name;
      names.push_back(g->name);
    }
    for (const auto& n : names) {
      EXPECT_FALSE(words["Talk/cityfood"][n].empty()) << n;
      const std::string& ru = words["Talk/cityfood_ru"][n];
      EXPECT_FALSE(ru.empty()) << n << " in Russian";
      EXPECT_FALSE(std::regex_search(ru, latin)) << n << ": Latin in '" << ru << "'";
    }
  }
  for (const char* n : {"sold_out", "just_sold", "confirm_buy"})
    for (const char* table : {"Talk/cityfood", "Talk/cityfood_ru"}) EXPECT_FALSE(words[table][n].empty()) << n;
}

}  // namespace
}  // namespace ll

namespace ll {
namespace {

// ---------------------------------------------------------------- the city shops

const CityShopRules& cityShop() {
  static const CityShopRules r(res());
  return r;
}

// The words of Talk/cityshop in both languages, every Russian one in Cyrillic letters only.
void expectCityShopWords(const std::vector<std::string>& names) {
  std::map<std::string, std::map<std::string, std::string>> words;
  for (const char* table : {"Talk/cityshop", "Talk/cityshop_ru"}) {
    const CsvTable t = CSVReader::Read(res(), table);
    for (int r = 0; r < t.size(); ++r) words[table][t.text(r, "name")] = t.text(r, "text");
  }
  for (const auto& n : names) {
    EXPECT_FALSE(words["Talk/cityshop"][n].empty()) << n;
    const std::string& ru = words["Talk/cityshop_ru"][n];
    EXPECT_FALSE(ru.empty()) << n << " in Russian";
    EXPECT_TRUE(std::none_of(ru.begin(), ru.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
        << n << ": '" << ru << "' has a Latin letter";
  }
}

// The two floors sell every can of the home once, each from the level at
// which the home unlocks the can (the mats' and the shelf's once the park
// has sold their first colours), with its words and its picture; only a can
// whose own key is its plain number has that key written.
TEST(CityShopRules, TheFloorsSellEveryCanOnceFromItsUnlockingLevel) {
  for (const auto& p : cityShop().problems) ADD_FAILURE() << p;
  Resources pictures(Resources::defaultRoots());
  std::set<int> sold;
  std::vector<std::string> names;
  for (const char* floor : CityShopRules::kFloors) {
    const auto rows = cityShop().floor(floor);
    EXPECT_EQ(rows.size(), 6u) << floor;
    for (const ReformRow* r : rows) {
      SCOPED_TRACE(r->name);
      sold.insert(r->can);
      const PaintCan* can = shop().can(r->can);
      ASSERT_NE(can, nullptr);
      EXPECT_EQ(r->canKey, can->canKey == "shoppalette" + std::to_string(r->can));
      ASSERT_EQ(r->need.size(), 1u);
      const Condition& need = r->need[0];
      if (can->levelKey.empty()) {
        EXPECT_EQ(need.key, can->canKey) << "a can the park unlocks";
        EXPECT_EQ(need.value, 1);
      } else {
        EXPECT_EQ(need.key, can->levelKey);
        EXPECT_FALSE(need.exact);
        EXPECT_EQ(need.value, can->above + 1);
      }
      const Sprite picture = pictures.sprite(r->picture);
      ASSERT_TRUE(picture) << r->picture;
      EXPECT_LT(r->frame, picture.picture->frameCount);
      names.push_back(r->name);
      names.push_back(r->cover);
    }
  }
  EXPECT_EQ(sold.size(), shop().cans.size());
  expectCityShopWords(names);
}

// Each piece of furniture is sold a level at a time from its first row to
// its last, each level with its name and its own picture; and what the
// park's goods need of that furniture is within what the city sells (the
// marimo's desk 5, which the home shop alone never reaches).
TEST(CityShopRules, EveryFurnitureLevelHasItsPictureAndTheParksNeedsAreWithinReach) {
  Resources pictures(Resources::defaultRoots());
  const Sprite sheet = pictures.sprite("UI/CityShop/interior(140x112)");
  ASSERT_TRUE(sheet);
  std::set<int> frames;
  std::vector<std::string> names;
  for (const auto& lv : cityShop().levels) {
    EXPECT_LT(lv.frame, sheet.picture->frameCount) << lv.name;
    EXPECT_TRUE(frames.insert(lv.frame).second) << lv.name << " shares its picture";
    names.push_back(lv.name);
    if (!lv.note.empty()) names.push_back(lv.note);
  }
  for (const auto& f : cityShop().furniture) {
    SCOPED_TRACE(f.item);
    if (!f.cover.empty()) names.push_back(f.cover);
    int last = -1;
    for (const auto& lv : cityShop().levels)
      if (lv.item == f.item) last = std::max(last, lv.level);
    EXPECT_TRUE(cityShop().soldOut(f.item, last + 1));
    EXPECT_FALSE(cityShop().soldOut(f.item, last));
    for (const auto& g : parkShop().goods)
      for (const auto& need : g.need)
        if (need.key == f.key) {
          EXPECT_LE(need.value, last + 1) << g.name << " needs more than the city sells";
        }
  }
  ASSERT_NE(cityShop().item("desk"), nullptr);
  EXPECT_TRUE(cityShop().level("desk", 5)) << "the desk goes to 6 in the city";
  names.push_back("sold_out");
  expectCityShopWords(names);
}

}  // namespace
}  // namespace ll
