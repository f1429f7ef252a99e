/*
 * Reads the game's rule tables into plain lists and answers lookups on them. The constructor does
 * all the reading; a bad row adds a line to problems but is still kept, so one pass gathers the
 * faults of every table and later rows keep their positions. Lookups return a pointer into these
 * lists, or null when nothing matches, so the pointers hold only as long as the rules do and the
 * lists stay unchanged. Conditions are the one part that looks at the player's store, and they do
 * so afresh at each call.
 */
#include "_Script/GameRules.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <tuple>

#include "_Script/CSVReader.h"
#include "platform/scene/Controller.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

// With the value 3, a stored 4 meets the condition in its "at least" form but not in its exact
// form.
bool Condition::met(const SettingsStore& store) const {
  const int v = store.getInt(key);
  return exact ? v == value : v >= value;
}

// A level without conditions is met at once, since all_of is true for an empty list.
bool LoveLevel::conditionsMet(const SettingsStore& store) const {
  return std::all_of(needs.begin(), needs.end(), [&](const Condition& c) { return c.met(store); });
}

// Reading only collects problems; they are reported here, after all tables are in, because this
// constructor has a game to report to.
GameRules::GameRules(Game& game) {
  read(game.resources());
  for (const auto& p : problems) game.reportError("rule tables: " + p);
}

// Without a game the problems are left in the list, unreported.
GameRules::GameRules(const Resources& resources) { read(resources); }

namespace {

// A table's cell that must be there and be an integer.
struct Reader {
  // Both the table and the problem list are held by reference, so the table must outlive its
  // reader; each block of read() declares the table first for that reason.
  const CsvTable& t;
  std::string name;
  std::vector<std::string>& problems;
  // A missing, fractional or text cell notes a problem and yields 0, so reading goes on. The
  // checks after it may then report the same row a second time, for instance where 0 is out of
  // range. Rows are counted from 1 in the messages.
  int integer(int row, const char* column) {
    const CsvValue* v = t.cell(row, column);
    if (!v || !std::holds_alternative<std::int32_t>(*v)) {
      problems.push_back(name + " row " + std::to_string(row + 1) + ": '" + column + "' must be an integer");
      return 0;
    }
    return std::get<std::int32_t>(*v);
  }
  std::string text(int row, const char* column) { return t.text(row, column); }
};

}  // namespace

// Turns a word such as "bed>=2" into key bed, value 2, at least; "bed=2" gives the same key and
// value but exact. The two-character sign has to be sought first, because a search for '=' alone
// would also hit inside it and leave the '>' in the key.
std::optional<Condition> Condition::parse(const std::string& word) {
  Condition c;
  size_t at = word.find(">=");
  size_t len = 2;
  if (at == std::string::npos) {
    at = word.find('=');
    len = 1;
    c.exact = true;
  }
  // Refuses a word with no sign, with nothing before it or with nothing after it.
  if (at == std::string::npos || at == 0 || at + len >= word.size()) return std::nullopt;
  c.key = word.substr(0, at);
  try {
    size_t used = 0;
    c.value = std::stoi(word.substr(at + len), &used);
    // stoi stops quietly at the first character that is no digit: for "2x" it uses 1 character of
    // 2, and the word is refused.
    if (used != word.size() - at - len) return std::nullopt;
  } catch (...) {
    // stoi throws both for text that is no number and for a number too large for an int; either
    // way the word is no condition.
    return std::nullopt;
  }
  return c;
}

// The order of the tables matters where one is checked against another: goals need the love
// levels, the book list needs the item lines, and the walks need the outing souvenirs and the
// currencies. Move a block only together with what it refers to.
void GameRules::read(const Resources& res) {
  {
    CsvTable t = CSVReader::Read(res, "Rules/love_levels");
    Reader r{t, "Rules/love_levels", problems};
    for (int i = 0; i < t.size(); ++i) {
      LoveLevel l;
      l.level = r.integer(i, "level");
      std::istringstream words(r.text(i, "needs"));
      // Conditions are separated by white space, so "bed>=2 desk=1" gives two. A word that doesn't
      // parse is reported and dropped, which leaves the level with fewer conditions.
      for (std::string w; words >> w;) {
        if (auto c = Condition::parse(w)) l.needs.push_back(*c);
        else problems.push_back("Rules/love_levels level " + std::to_string(l.level) + ": '" + w + "' is no condition");
      }
      l.pointsNext = r.integer(i, "points_next");
      l.hotRain = r.integer(i, "hot_rain");
      l.lines = r.integer(i, "lines");
      l.idle = r.text(i, "idle");
      // The size before the push is the position this row will get, so the third row must be level
      // 2. loveLevel() indexes by position and relies on this.
      if (l.level != int(loveLevels.size()))
        problems.push_back("Rules/love_levels: level " + std::to_string(l.level) + " is out of order");
      if (l.idle.empty()) problems.push_back("Rules/love_levels level " + std::to_string(l.level) + ": no idle animation");
      if (l.lines <= 0 || l.pointsNext <= 0)
        problems.push_back("Rules/love_levels level " + std::to_string(l.level) + ": lines and points must be above 0");
      loveLevels.push_back(std::move(l));
    }
    if (int(loveLevels.size()) != kTopLevel + 1)
      problems.push_back("Rules/love_levels must have the levels 0 to " + std::to_string(kTopLevel));
  }
  {
    CsvTable t = CSVReader::Read(res, "Rules/item_lines");
    Reader r{t, "Rules/item_lines", problems};
    for (int i = 0; i < t.size(); ++i) {
      // The cells fill the struct in the order of its fields, so a field added or moved there must
      // be added or moved here too.
      ItemLineRule l{r.text(i, "item"), r.text(i, "key"), r.integer(i, "offset"), r.integer(i, "from"),
                     r.integer(i, "to"), r.integer(i, "last")};
      // from and to may be equal, for a rule that covers a single level, and last may be 0, since
      // it is a row index.
      if (l.item.empty() || l.key.empty() || l.from > l.to || l.last < 0)
        problems.push_back("Rules/item_lines row " + std::to_string(i + 1) + " is not a rule");
      itemLines.push_back(std::move(l));
    }
    if (itemLines.empty()) problems.push_back("Rules/item_lines has no rows");
  }
  {
    CsvTable t = CSVReader::Read(res, "Rules/endings");
    Reader r{t, "Rules/endings", problems};
    for (int i = 0; i < t.size(); ++i) {
      EndingInfo e{r.integer(i, "index"), r.text(i, "key"),   r.text(i, "number"),  r.text(i, "prefix"),
                   r.integer(i, "turns"), r.text(i, "music"), r.text(i, "fragment")};
      // ending() takes the index as a position, so the rows must be numbered from 0 without gaps.
      if (e.index != i) problems.push_back("Rules/endings: ending " + std::to_string(e.index) + " is out of order");
      if (e.prefix.empty() || e.music.empty() || e.turns < 0)
        problems.push_back("Rules/endings ending " + std::to_string(e.index) + " needs a prefix, music and turns");
      // An ending without a key needs no number or fragment, and endingWithKey() passes over it.
      if (!e.key.empty() && (e.number.empty() || e.fragment.empty() || e.fragment.size() > 2))
        problems.push_back("Rules/endings ending " + std::to_string(e.index) +
                           " needs its number and a fragment of one or two characters");
      // An empty name was already reported above, so only a name that is given is looked up among
      // the sounds.
      if (!e.music.empty() && !res.hasAudio(e.music))
        problems.push_back("Rules/endings ending " + std::to_string(e.index) + ": no sound '" + e.music + "'");
      endings.push_back(std::move(e));
    }
    if (endings.empty()) problems.push_back("Rules/endings has no rows");
  }
  {
    CsvTable t = CSVReader::Read(res, "Rules/achievements");
    Reader r{t, "Rules/achievements", problems};
    std::set<int> ids;
    for (int i = 0; i < t.size(); ++i) {
      AchievementInfo a{r.integer(i, "id"), r.text(i, "stage"), r.text(i, "counter"), r.integer(i, "bronze"),
                        r.integer(i, "silver"), r.integer(i, "gold"), r.integer(i, "gold_lower_room"),
                        r.integer(i, "frame")};
      // insert tells in second whether the id was new; a repeated id would be unreachable, as
      // achievement() returns the first match.
      if (!ids.insert(a.id).second) problems.push_back("Rules/achievements: id " + std::to_string(a.id) + " twice");
      if (a.stage.empty()) problems.push_back("Rules/achievements id " + std::to_string(a.id) + " needs its key");
      // Equal stages pass, such as 5, 5, 10; only a falling one is a problem. Achievements that
      // aren't tiered skip the check.
      if (a.tiered() && !(a.bronze <= a.silver && a.silver <= a.gold))
        problems.push_back("Rules/achievements id " + std::to_string(a.id) + ": stages must rise");
      achievements.push_back(std::move(a));
    }
  }
  {
    CsvTable t = CSVReader::Read(res, "Rules/sticker_stories");
    Reader r{t, "Rules/sticker_stories", problems};
    for (int i = 0; i < t.size(); ++i) {
      StickerStory s{r.integer(i, "story"), r.integer(i, "first"), r.integer(i, "pictures")};
      // The story isn't in the list yet, so finding its number here means that an earlier row has
      // it. Goals, rewards, waits and note costs catch duplicates in the same way, which is why
      // the push comes last.
      if (s.first < 0 || s.pictures <= 0 || stickerStory(s.story))
        problems.push_back("Rules/sticker_stories row " + std::to_string(i + 1) + " is not a story");
      stickerStories.push_back(s);
    }
    if (stickerStories.empty()) problems.push_back("Rules/sticker_stories has no rows");
  }
  {
    CsvTable t = CSVReader::Read(res, "Rules/goals");
    Reader r{t, "Rules/goals", problems};
    for (int i = 0; i < t.size(); ++i) {
      // Only the exact word "box" sets the last field; other words, or an empty cell, count as not
      // a box.
      GoalInfo g{r.text(i, "key"), r.integer(i, "row"), r.text(i, "kind") == "box"};
      if (g.key.empty() || g.row < 0 || goal(g.key))
        problems.push_back("Rules/goals row " + std::to_string(i + 1) + " is not a goal");
      goals.push_back(std::move(g));
    }
    // Every furnishing condition of a level is a goal of the card.
    for (const auto& l : loveLevels)
      for (const auto& c : l.needs)
        if (!goal(c.key)) problems.push_back("Rules/goals has no row for '" + c.key + "'");
  }
  {
    CsvTable t = CSVReader::Read(res, "Rules/first_run");
    Reader r{t, "Rules/first_run", problems};
    for (int i = 0; i < t.size(); ++i) firstRun.push_back({r.text(i, "key"), r.integer(i, "hours")});
    if (firstRun.empty()) problems.push_back("Rules/first_run has no rows");
  }
  {
    CsvTable t = CSVReader::Read(res, "Rules/furniture_sheets");
    // Both cells are text, so the table is read directly, without a reader for integers.
    for (int i = 0; i < t.size(); ++i) {
      FurnitureSheet f{t.text(i, "list"), t.text(i, "picture")};
      if (!res.hasPicture(f.picture)) problems.push_back("Rules/furniture_sheets: no picture '" + f.picture + "'");
      furnitureSheets.push_back(std::move(f));
    }
    if (furnitureSheets.empty()) problems.push_back("Rules/furniture_sheets has no rows");
  }
  {
    CsvTable t = CSVReader::Read(res, "Rules/currencies");
    Reader r{t, "Rules/currencies", problems};
    for (int i = 0; i < t.size(); ++i) {
      CurrencyInfo c{r.text(i, "suffix"), r.text(i, "name"), r.integer(i, "limit"), r.integer(i, "ticked") != 0};
      if (c.suffix.empty() || c.limit <= 0) problems.push_back("Rules/currencies row " + std::to_string(i + 1) + " is not a currency");
      currencies.push_back(std::move(c));
    }
    if (currencies.size() != 6) problems.push_back("Rules/currencies must have the six currencies");
  }
  {
    CsvTable t = CSVReader::Read(res, "Rules/talk_speeds");
    Reader r{t, "Rules/talk_speeds", problems};
    for (int i = 0; i < t.size(); ++i) {
      const CsvValue* v = t.cell(i, "seconds");
      // getFloat falls back to 0, which can't tell a missing cell from a written 0, so the cell
      // itself is looked at too. Whole numbers pass as well as fractions.
      const bool number = v && !std::holds_alternative<std::string>(*v);
      TalkSpeedInfo s{t.getFloat(i, "seconds", 0), r.integer(i, "mark")};
      if (!number || s.seconds <= 0 || s.mark <= 0)
        problems.push_back("Rules/talk_speeds row " + std::to_string(i + 1) + " needs seconds and a mark above 0");
      talkSpeeds.push_back(s);
    }
    if (talkSpeeds.empty()) problems.push_back("Rules/talk_speeds has no rows");
  }
  {
    CsvTable t = CSVReader::Read(res, "Rules/boxes");
    Reader r{t, "Rules/boxes", problems};
    for (int i = 0; i < t.size(); ++i) {
      BoxInfo b{r.text(i, "name"), r.text(i, "key"), r.integer(i, "closed"), r.integer(i, "price"),
                r.integer(i, "lovelv"), r.text(i, "room")};
      if (b.name.empty() || b.key.empty() || b.price <= 0 || b.closed == 1 || (b.room != "up" && b.room != "down"))
        problems.push_back("Rules/boxes row " + std::to_string(i + 1) + " is not a box");
      boxes.push_back(std::move(b));
    }
    if (boxes.empty()) problems.push_back("Rules/boxes has no rows");
  }
  {
    CsvTable t = CSVReader::Read(res, "Rules/foods");
    Reader r{t, "Rules/foods", problems};
    for (int i = 0; i < t.size(); ++i) {
      FoodInfo fd{r.integer(i, "food"), r.integer(i, "menu"), r.integer(i, "price"), r.integer(i, "points")};
      // Foods are numbered from 1, one more than their row index: row 0 holds food 1, and food()
      // subtracts the 1 again.
      if (fd.food != i + 1) problems.push_back("Rules/foods: food " + std::to_string(fd.food) + " is out of order");
      if ((fd.menu != 1 && fd.menu != 2) || fd.price <= 0 || fd.points <= 0)
        problems.push_back("Rules/foods food " + std::to_string(fd.food) + " needs menu 1 or 2, a price and points");
      foods.push_back(fd);
    }
    if (foods.empty()) problems.push_back("Rules/foods has no rows");
  }
  // Two tables share one shape and differ in their name column and range. Furniture tints are
  // written from 0 to 1 and kept as they are; pet colours are written from 0 to 255 and divided,
  // so 51 becomes 0.2.
  for (auto [path, into, column, scale] :
       {std::tuple{"Rules/furniture_tints", &furnitureTints, "item", 1.0f},
        std::tuple{"Rules/pet_colours", &petColours, "pet", 255.0f}}) {
    CsvTable t = CSVReader::Read(res, path);
    Reader r{t, path, problems};
    for (int i = 0; i < t.size(); ++i) {
      // The scale also tells which table this is and so which column holds the number. A missing
      // component reads as -1 and stays negative after the division, so the range check below
      // catches it.
      TintInfo c{r.text(i, column), r.integer(i, scale == 1.0f ? "choice" : "colour"),
                 t.getFloat(i, "r", -1) / scale, t.getFloat(i, "g", -1) / scale, t.getFloat(i, "b", -1) / scale};
      if (c.name.empty() || c.choice <= 0 || std::min({c.r, c.g, c.b}) < 0 || std::max({c.r, c.g, c.b}) > 1)
        problems.push_back(std::string(path) + " row " + std::to_string(i + 1) + " is no tint");
      into->push_back(std::move(c));
    }
    if (into->empty()) problems.push_back(std::string(path) + " has no rows");
  }
  {
    CsvTable t = CSVReader::Read(res, "Rules/book_list");
    Reader r{t, "Rules/book_list", problems};
    for (int i = 0; i < t.size(); ++i) {
      BookListTab tab{r.text(i, "category"), r.integer(i, "above")};
      // The item lines were read further up; a tab whose category has no rule there would have no
      // lines to look up.
      const bool ruled = std::any_of(itemLines.begin(), itemLines.end(),
                                     [&](const ItemLineRule& l) { return l.item == tab.category; });
      if (!ruled) problems.push_back("Rules/book_list: '" + tab.category + "' has no rule in Rules/item_lines");
      bookList.push_back(std::move(tab));
    }
    if (bookList.empty()) problems.push_back("Rules/book_list has no rows");
  }
  {
    CsvTable t = CSVReader::Read(res, "Rules/souvenirs");
    Reader r{t, "Rules/souvenirs", problems};
    for (int i = 0; i < t.size(); ++i) {
      SouvenirInfo s{r.integer(i, "index"), {}};
      // If the text doesn't parse, the souvenir keeps a default condition and its place in the
      // list, so those after it don't shift.
      if (auto c = Condition::parse(r.text(i, "earned"))) s.earned = *c;
      else problems.push_back("Rules/souvenirs row " + std::to_string(i + 1) + ": 'earned' is no condition");
      if (s.index != i) problems.push_back("Rules/souvenirs: souvenir " + std::to_string(s.index) + " is out of order");
      souvenirs.push_back(std::move(s));
    }
    if (souvenirs.empty()) problems.push_back("Rules/souvenirs has no rows");
  }
  {
    CsvTable t = CSVReader::Read(res, "Rules/home_rewards");
    Reader r{t, "Rules/home_rewards", problems};
    for (int i = 0; i < t.size(); ++i) {
      RewardInfo w{r.text(i, "event"), r.integer(i, "cold_rain"), r.integer(i, "hot_rain"), r.integer(i, "hearts"),
                   r.integer(i, "love_points")};
      // Amounts of 0 are allowed, since an event may give only some of the four; the smallest of
      // them shows whether one is negative.
      if (w.event.empty() || reward(w.event) || std::min({w.coldRain, w.hotRain, w.hearts, w.lovePoints}) < 0)
        problems.push_back("Rules/home_rewards row " + std::to_string(i + 1) + " is not a reward");
      rewards.push_back(std::move(w));
    }
    // The table may hold further events, but these six must be there.
    for (const char* event : {"balloon", "cat", "airplane", "milk", "milk_doubled", "diary"})
      if (!reward(event)) problems.push_back(std::string("Rules/home_rewards has no '") + event + "'");
  }
  {
    CsvTable t = CSVReader::Read(res, "Rules/waits");
    Reader r{t, "Rules/waits", problems};
    for (int i = 0; i < t.size(); ++i) {
      WaitInfo w{r.text(i, "wait"), r.integer(i, "hours")};
      if (w.name.empty() || wait(w.name) || w.hours <= 0)
        problems.push_back("Rules/waits row " + std::to_string(i + 1) + " is not a wait");
      waits.push_back(std::move(w));
    }
    // Checked after the loop, when the rows are in, so their order in the table is free.
    for (const char* name : {"sleep", "sleep_shortened", "milk"})
      if (!wait(name)) problems.push_back(std::string("Rules/waits has no '") + name + "'");
  }
  {
    CsvTable t = CSVReader::Read(res, "Rules/note_costs");
    Reader r{t, "Rules/note_costs", problems};
    for (int i = 0; i < t.size(); ++i) {
      NoteCost c{r.text(i, "cost"), r.integer(i, "cold_rain")};
      if (c.name.empty() || noteCost(c.name) || c.coldRain <= 0)
        problems.push_back("Rules/note_costs row " + std::to_string(i + 1) + " is not a cost");
      noteCosts.push_back(std::move(c));
    }
    if (!noteCost("clear_lock")) problems.push_back("Rules/note_costs has no 'clear_lock'");
  }
  {
    CsvTable t = CSVReader::Read(res, "Rules/outing_souvenirs");
    Reader r{t, "Rules/outing_souvenirs", problems};
    for (int i = 0; i < t.size(); ++i) {
      OutingSouvenir v{r.integer(i, "number"), r.text(i, "counter"), r.text(i, "flag"), r.integer(i, "threshold")};
      // Numbered from 1 like the foods, because outingSouvenir() turns the number into a position.
      if (v.number != i + 1) problems.push_back("Rules/outing_souvenirs: souvenir " + std::to_string(v.number) +
                                                " is out of order");
      if (v.counter.empty() || v.flag.empty() || v.threshold < 1)
        problems.push_back("Rules/outing_souvenirs souvenir " + std::to_string(v.number) +
                           " needs a counter, a flag and a threshold");
      outingSouvenirs.push_back(std::move(v));
    }
    if (outingSouvenirs.empty()) problems.push_back("Rules/outing_souvenirs has no rows");
  }
  {
    CsvTable t = CSVReader::Read(res, "Rules/walks");
    Reader r{t, "Rules/walks", problems};
    for (int i = 0; i < t.size(); ++i) {
      WalkPlace w{r.text(i, "scene"), r.integer(i, "place"), r.integer(i, "back_to"), r.text(i, "currency"),
                  r.text(i, "ingredient"), r.integer(i, "colour"), r.text(i, "texts"), r.text(i, "column"),
                  r.integer(i, "text_souvenir"), r.integer(i, "feed_souvenir"), r.text(i, "feed_sound"),
                  r.text(i, "last_time"), r.text(i, "wait_minutes")};
      const std::string row = "Rules/walks row " + std::to_string(i + 1);
      if (w.scene.empty() || w.texts.empty() || w.column.empty() || w.ingredient.empty() || w.lastTime.empty() ||
          w.waitMinutes.empty() || w.feedSound.empty())
        problems.push_back(row + " needs its scene, text table and column, ingredient, sound and wait's keys");
      // Both numbers must name an existing souvenir. 0 doesn't stand for "none" here, as
      // outingSouvenir() returns null for it and the row is reported.
      if (!outingSouvenir(w.textSouvenir) || !outingSouvenir(w.feedSouvenir))
        problems.push_back(row + ": its souvenirs are no rows of Rules/outing_souvenirs");
      if (!currency(w.currency)) problems.push_back(row + ": '" + w.currency + "' is no currency");
      walks.push_back(std::move(w));
    }
  }
  // A table that is missing reads as empty: make sure the game never indexes one.
  if (loveLevels.empty()) loveLevels.push_back(LoveLevel{0, {}, 40, 1, 1, "char_12"});
}

// Levels outside the table take the nearest end: with six levels, 9 gives the entry at 5 and -1
// the entry at 0. The clamp needs at least one level, which the end of read() ensures.
const LoveLevel& GameRules::loveLevel(int level) const {
  return loveLevels[size_t(std::clamp(level, 0, int(loveLevels.size()) - 1))];
}

// Ids need not follow the row order, so this searches by value and doesn't index.
const AchievementInfo* GameRules::achievement(int id) const {
  for (const auto& a : achievements)
    if (a.id == id) return &a;
  return nullptr;
}

const CurrencyInfo* GameRules::currency(std::string_view suffix) const {
  for (const auto& c : currencies)
    if (c.suffix == suffix) return &c;
  return nullptr;
}

// read() calls this while the list is still growing, so it must cope with an empty or half-filled
// list.
const StickerStory* GameRules::stickerStory(int story) const {
  for (const auto& s : stickerStories)
    if (s.story == story) return &s;
  return nullptr;
}

const GoalInfo* GameRules::goal(std::string_view key) const {
  for (const auto& g : goals)
    if (g.key == key) return &g;
  return nullptr;
}

// Sorted by picture index, whatever order the stories have in their table.
std::vector<int> GameRules::stickerStops() const {
  std::vector<int> out;
  for (const auto& s : stickerStories) out.push_back(s.stop());
  std::sort(out.begin(), out.end());
  return out;
}

const OutingSouvenir* GameRules::outingSouvenir(int number) const {
  // The lower bound is tested before the number is cast to size_t; a negative one would otherwise
  // turn into a huge index.
  return number >= 1 && size_t(number) <= outingSouvenirs.size() ? &outingSouvenirs[size_t(number - 1)] : nullptr;
}

const WalkPlace* GameRules::walk(std::string_view scene) const {
  for (const auto& w : walks)
    if (w.scene == scene) return &w;
  return nullptr;
}

// Counts from 0, unlike the foods and outing souvenirs, so index 0 is a valid ending.
const EndingInfo* GameRules::ending(int index) const {
  return index >= 0 && size_t(index) < endings.size() ? &endings[size_t(index)] : nullptr;
}

// Both ends of a rule's range belong to it: with rows for levels 0 to 2 and 3 to 4, level 3 takes
// the second. Where ranges overlap the first row wins, and a level that no row covers gives no
// value, which differs from a last row of 0.
std::optional<int> GameRules::itemLastRow(const std::string& item, int level) const {
  for (const auto& r : itemLines)
    if (r.item == item && level >= r.from && level <= r.to) return r.last;
  return std::nullopt;
}

// Ignores the level: an item with several ranges gives its first row, so its from, to and last
// describe that range only. Use itemLastRow() for a given level.
const ItemLineRule* GameRules::itemRule(std::string_view item) const {
  for (const auto& r : itemLines)
    if (r.item == item) return &r;
  return nullptr;
}

const BoxInfo* GameRules::box(std::string_view name) const {
  for (const auto& b : boxes)
    if (b.name == name) return &b;
  return nullptr;
}

const FoodInfo* GameRules::food(int number) const {
  return number >= 1 && size_t(number) <= foods.size() ? &foods[size_t(number - 1)] : nullptr;
}

const RewardInfo* GameRules::reward(std::string_view event) const {
  for (const auto& w : rewards)
    if (w.event == event) return &w;
  return nullptr;
}

const NoteCost* GameRules::noteCost(std::string_view name) const {
  for (const auto& c : noteCosts)
    if (c.name == name) return &c;
  return nullptr;
}

const WaitInfo* GameRules::wait(std::string_view name) const {
  for (const auto& w : waits)
    if (w.name == name) return &w;
  return nullptr;
}

// Endings without a key are skipped, or a search for an empty key would return the first of them.
const EndingInfo* GameRules::endingWithKey(std::string_view key) const {
  for (const auto& e : endings)
    if (!e.key.empty() && e.key == key) return &e;
  return nullptr;
}

namespace {
// Both name and choice must match. Valid tints have choices from 1 up, so choice 0 finds none and
// the caller gets null.
const TintInfo* findTint(const std::vector<TintInfo>& list, std::string_view name, int choice) {
  for (const auto& t : list)
    if (t.name == name && t.choice == choice) return &t;
  return nullptr;
}
}  // namespace

const TintInfo* GameRules::furnitureTint(std::string_view item, int choice) const {
  return findTint(furnitureTints, item, choice);
}

// The components come back already divided by 255, in the same 0 to 1 range as the furniture
// tints.
const TintInfo* GameRules::petColour(std::string_view pet, int colour) const {
  return findTint(petColours, pet, colour);
}

// Controllers reach the tables through their game and get a reference to its shared object, not a
// copy of their own.
const GameRules& rules(const Controller& c) { return c.game().shared<GameRules>(); }

}  // namespace ll
