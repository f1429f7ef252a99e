#pragma once
// The rules of the game that are tables, read once for the run from
// resources/Rules/ (and the quit texts from Talk/): the love levels, the
// item line counts, the endings, the achievements and their stickers' stories,
// the card's goals, the first-run moments, the furniture sheets, the
// currencies and the talk speeds. Controllers reach them through
// rules(*this); tests read the same tables, so they check the rule, not a
// copy of it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ll {

class Controller;
class Game;
class Resources;
class SettingsStore;

// "booklv>=2" or "doorbox=1".
struct Condition {
  std::string key;
  bool exact = false;  // '=' rather than '>='
  int value = 0;
  bool met(const SettingsStore& store) const;
  // "key>=n" or "key=n"; none for anything else.
  static std::optional<Condition> parse(const std::string& word);
};

struct LoveLevel {
  int level = 0;
  std::vector<Condition> needs;  // tested when the points are full
  int pointsNext = 0;            // "lovemax" once the next level is reached
  int hotRain = 0;               // paid per talk at this level
  int lines = 0;                 // rows of the level's talk column
  std::string idle;              // the character's idle animation
  bool conditionsMet(const SettingsStore& store) const;
};

// The last row of a furnishing's item lines for a range of its level.
struct ItemLineRule {
  std::string item;  // column prefix: "book", "wall", ...
  std::string key;   // its level key
  int offset = 0;    // added to the stored level ("booklv" - 1)
  int from = 0, to = 0;
  int last = 0;
};

struct EndingInfo {
  int index = 0;
  std::string key;     // set when reached; empty for the last ending
  std::string number;  // as the ending box shows it
  std::string prefix;  // page p plays prefix + p
  int turns = 0;       // page turns before the last page: pages = turns + 2
  std::string music;
  std::string fragment;  // the ending box's piece of the code, read in the order of the numbers
};

struct AchievementInfo {
  int id = 0;
  std::string stage;    // tiered: the stage key 0 to 3; single: the flag
  std::string counter;  // empty for a single achievement
  int bronze = 0, silver = 0, gold = 0;
  int goldLowerRoom = 0;  // another gold count in the lower room, or 0
  int frame = 0;          // the sticker frame's number (and story) of its first sticker
  bool tiered() const { return !counter.empty(); }
  int stickers() const { return tiered() ? 3 : 1; }
};

// A sticker's picture story: pictures first .. first + pictures - 1 of the
// folder UI/Sticker (in name order).
struct StickerStory {
  int story = 0;
  int first = 0;
  int pictures = 0;
  int stop() const { return first + pictures; }
};

// A furnishing goal of the information card's checklist: the condition's
// key, its row (and icon), and whether it is a box to clear or a level.
struct GoalInfo {
  std::string key;
  int row = 0;
  bool box = false;
};

struct FirstRunMoment {
  std::string key;
  int hours = 0;  // written as this long before the first start
};

struct CurrencyInfo {
  std::string suffix;  // after the save code: "c", "h", "ht", ...
  std::string name;    // "coldRain"
  int limit = 0;       // the most a balance keeps
  bool ticked = true;  // limited by the periodic ticks; else where it is added
};

// One of the conversation speeds the options offer, slowest first.
struct TalkSpeedInfo {
  float seconds = 0.03f;  // between two typed characters ("talkspeed")
  int mark = 0;           // "speedTalkCheck" while it is chosen
};

// A furniture box that waits to be cleared with hearts.
struct BoxInfo {
  std::string name;   // "bed": its level key is name + "lv"
  std::string key;    // "bedbox"
  int closed = 10;    // the key's value while the box stands
  int price = 0;      // hearts
  int loveLevel = 0;  // the love level it needs
  std::string room;   // "up" or "down"
  std::string levelKey() const { return name + "lv"; }
};

// A food of the delivery; its stamps go on the card "coupon" + menu.
struct FoodInfo {
  int food = 0;  // 1 to 8
  int menu = 0;  // 1 or 2
  int price = 0;   // hearts
  int points = 0;  // love points
};

// The tint of a furniture colour choice drawn on one base picture, or of a
// pet's colour; channels 0 to 1.
struct TintInfo {
  std::string name;  // "rug", "cabinet"; "rabbit", "tutle", "goldfish"
  int choice = 0;
  float r = 1, g = 1, b = 1;
};

// A tab of the book list: the item's lines, shown once its level is above `above`.
struct BookListTab {
  std::string category;  // the item: "book", "window", ...
  int above = 0;
};

// An outing souvenir the lower room can put on its shelf: entry `index`
// (setoutgoods index + 1), earned when its condition holds.
struct SouvenirInfo {
  int index = 0;
  Condition earned;
};

// A souvenir of the outings: an activity counted on `counter` puts it in the
// lower room on its `threshold`-th time, once (`flag` marks it earned).
struct OutingSouvenir {
  int number = 0;  // "setoutgoods" once it appears
  std::string counter, flag;
  int threshold = 0;
};

// A walk on from an outing place (the forest, the seaside): where it is and
// leads back to, what its boxes pay, its rare ingredient and paint colour
// ("shoppalette" + can + colour), its text table, the souvenirs of its text
// and its feeding, the feeding's sound, and the keys of its wait.
struct WalkPlace {
  std::string scene;
  int place = 0, backTo = 0;
  std::string currency, ingredient;
  int colour = 0;
  std::string texts, column;
  int textSouvenir = 0, feedSouvenir = 0;
  std::string feedSound, lastTime, waitMinutes;
};

struct FurnitureSheet {
  std::string list;     // the holder's picture list ("bed_spr")
  std::string picture;  // the sheet
};

// What an activity of the home pays: the window's visitors, the milk, the diary.
struct RewardInfo {
  std::string event;  // "balloon", "cat", "airplane", "milk", "milk_doubled", "diary"
  int coldRain = 0, hotRain = 0, hearts = 0, lovePoints = 0;
};

// A wait on the real clock of so many hours, over one minute before the last
// hour is full (a 6 hour sleep wakes at 5:59).
struct WaitInfo {
  std::string name;  // "sleep", "sleep_shortened", "milk"
  int hours = 0;
};

// What a notebook's service costs: taking off a forgotten lock.
struct NoteCost {
  std::string name;  // "clear_lock"
  int coldRain = 0;
};

class GameRules {
 public:
  explicit GameRules(Game& game);  // for Game::shared, which reports the problems
  explicit GameRules(const Resources& resources);

  std::vector<LoveLevel> loveLevels;  // 0 to 13, in order
  std::vector<ItemLineRule> itemLines;
  std::vector<EndingInfo> endings;  // by the ending player's number
  std::vector<AchievementInfo> achievements;
  std::vector<FirstRunMoment> firstRun;
  std::vector<FurnitureSheet> furnitureSheets;
  std::vector<CurrencyInfo> currencies;
  std::vector<TalkSpeedInfo> talkSpeeds;
  std::vector<StickerStory> stickerStories;  // by story number; the last ending's number has none
  std::vector<GoalInfo> goals;
  std::vector<BoxInfo> boxes;
  std::vector<FoodInfo> foods;  // by food number - 1
  std::vector<TintInfo> furnitureTints, petColours;
  std::vector<BookListTab> bookList;  // in the order of the tabs
  std::vector<SouvenirInfo> souvenirs;  // by entry
  std::vector<RewardInfo> rewards;
  std::vector<WaitInfo> waits;
  std::vector<OutingSouvenir> outingSouvenirs;  // by number - 1
  std::vector<WalkPlace> walks;
  std::vector<NoteCost> noteCosts;
  // What the tables lack or hold wrongly, in words; empty when sound.
  std::vector<std::string> problems;

  static constexpr int kTopLevel = 13;
  // The level's row; a level outside 0..13 reads the nearest one.
  const LoveLevel& loveLevel(int level) const;
  const AchievementInfo* achievement(int id) const;
  const EndingInfo* ending(int index) const;
  const CurrencyInfo* currency(std::string_view suffix) const;
  const StickerStory* stickerStory(int story) const;
  const GoalInfo* goal(std::string_view key) const;
  // Where every story stops: the picture after its last.
  std::vector<int> stickerStops() const;
  const BoxInfo* box(std::string_view name) const;
  const FoodInfo* food(int number) const;
  // What an event pays, the length of a wait (the game's own names, checked
  // when the tables are read), the ending reached under a key.
  const RewardInfo* reward(std::string_view event) const;
  const WaitInfo* wait(std::string_view name) const;
  const EndingInfo* endingWithKey(std::string_view key) const;
  const OutingSouvenir* outingSouvenir(int number) const;
  const WalkPlace* walk(std::string_view scene) const;
  const NoteCost* noteCost(std::string_view name) const;
  // The tint of a choice, or null when the choice is drawn in its own colours.
  const TintInfo* furnitureTint(std::string_view item, int choice) const;
  const TintInfo* petColour(std::string_view pet, int colour) const;
  // The last row of the item's lines at this (offset) level, or nullopt when
  // no range holds it (the cursor keeps its last count).
  std::optional<int> itemLastRow(const std::string& item, int level) const;
  // The item's level key and offset (its first rule), or null.
  const ItemLineRule* itemRule(std::string_view item) const;

 private:
  void read(const Resources& resources);
};

const GameRules& rules(const Controller& c);

}  // namespace ll
