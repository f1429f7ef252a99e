/*
 * Reads talk tables into memory and lets the player walk through them in three steps: tab, level
 * button, row. bind pairs each category name with its tab, area and headers, and start reads the
 * tables and makes a button for each column. After that openItemList clears the choice, showList
 * sets itemck, showLevel sets pageNum and the row range, and GungBok moves itemNowArr. The text is
 * drawn in showRow alone, from those three numbers, so they must be set before it runs.
 */
#include "_Script/FirstRoomBookList.h"

#include <algorithm>

#include "_Script/GameRules.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

namespace {
constexpr int kPerRow = 5;                  // level buttons in a row of the level area
constexpr float kStepX = 112, kStepY = 96;  // from one button to the next
}  // namespace

void FirstRoomBookList::bind(Fields& f) {
  window_ = f.object("list_obj");
  windowBack_ = f.object("listBack_img");
  header_ = f.object("header_img");
  panel_ = f.object("text_obj");
  text_ = f.object("text_txt");
  next_ = f.object("next_obj");
  windowBacks_ = f.sprites("listBack_spr");
  panelBacks_ = f.sprites("textBack_spr");
  levelPart_ = f.getString("levelPart", "");
  levelLabel_ = f.getString(f.language() == Language::Russian ? "levelLabelRu" : "levelLabel", "Lv.{0}");
  const auto names = f.strings("categories");
  const auto tabs = f.objects("tab_obj");
  const auto areas = f.objects("area_obj");
  const auto headers = f.sprites("header_spr");
  const auto headersRu = f.sprites("headerRu_spr");
  // The lists are matched by position, so their lengths must agree. On a mismatch the error is
  // reported and categories_ stays empty, which keeps the loop from reading past a shorter list.
  if (tabs.size() != names.size() || areas.size() != names.size() || headers.size() != names.size() ||
      headersRu.size() != names.size())
    f.error("categories", "needs a tab, a level area and a header in both languages for each category");
  else
    for (size_t i = 0; i < names.size(); ++i)
      categories_.push_back({names[i], {}, 0, tabs[i], areas[i], headers[i], headersRu[i]});
  if (windowBacks_.size() != 2 || panelBacks_.size() != 2) f.error("listBack_spr", "needs two backgrounds");
  for (auto [o, name] : {std::pair{windowBack_, "listBack_img"}, {header_, "header_img"}, {panel_, "text_obj"}})
    if (o && !o->image()) f.error(name, "needs an image");
  if (text_ && !text_->text()) f.error("text_txt", "needs a text");
}

void FirstRoomBookList::start() {
  const GameRules& r = rules(*this);
  for (auto& c : categories_) {
    c.table = CSVReader::Read(resources(), localized("Talk/talk_" + c.name));
    // Columns are probed in row 0 as name0, name1 and so on until one is missing, so a gap ends
    // the count: with 0, 1 and 3 present it is 2.
    const ItemLineRule* rule = r.itemRule(c.name);
    while (!c.table.empty() && c.table.has(0, c.name + std::to_string(c.columns))) ++c.columns;
    // One button a column, named after the furniture level that says its lines.
    const int offset = rule ? rule->offset : 0;
    // The label shows the level, not the column: with an offset of 2, column 7 reads 5. The button
    // itself still carries column 7, the number showLevel expects.
    for (int col = 0; col < c.columns; ++col) {
      std::string label = levelLabel_;
      const auto at = label.find("{0}");
      if (at != std::string::npos) label.replace(at, 3, std::to_string(col - offset));
      GameObject* b = instantiate(levelPart_, *c.area, "Level" + std::to_string(col),
                                  {{"category", c.name}, {"column", col}, {"label", label}});
      // Rows are centred on the area and grow downwards. Column 7 is third in the second row: x =
      // (2 - 2) * 112 = 0, y = -96.
      if (b) b->setLocalPosition({(col % kPerRow - (kPerRow - 1) / 2.0f) * kStepX, -(col / kPerRow) * kStepY});
    }
  }
}

int FirstRoomBookList::indexOf(const std::string& category) const {
  for (size_t i = 0; i < categories_.size(); ++i)
    if (categories_[i].name == category) return int(i);
  return -1;
}

bool FirstRoomBookList::tabShown(const Category& c) const {
  const GameRules& r = rules(*this);
  const ItemLineRule* rule = r.itemRule(c.name);
  // The stored level must be strictly above the limit: with 4 as the limit, 4 hides the tab and 5
  // shows it. A category without an item rule stays hidden.
  for (const auto& tab : r.bookList)
    if (tab.category == c.name) return rule && store().getInt(rule->key) > tab.above;
  return false;
}

void FirstRoomBookList::showTabs() {
  for (auto& c : categories_) c.tab->setActive(tabShown(c));
}

void FirstRoomBookList::openItemList() {
  showTabs();
  for (auto& c : categories_) c.area->setActive(false);
  panel_->setActive(false);
  header_->setActive(false);
  windowBack_->image()->sprite = windowBacks_[0];
  window_->setActive(true);
  itemck = pageNum = -1;
}

void FirstRoomBookList::closeItemList() {
  panel_->setActive(false);
  header_->setActive(false);
  window_->setActive(false);
}

void FirstRoomBookList::showList(const std::string& category) {
  const int i = indexOf(category);
  // The test for -1 comes first, because size_t(-1) would index far outside the list.
  if (i < 0 || !tabShown(categories_[size_t(i)])) return;
  // Brings back the tab hidden for the previous category. It has to run before the chosen tab is
  // hidden below, or it would show that one again.
  showTabs();
  panel_->setActive(false);
  for (auto& c : categories_) c.area->setActive(false);
  windowBack_->image()->sprite = windowBacks_[1];
  itemck = i;
  itemNowArr = 0;
  Category& c = categories_[size_t(i)];
  c.area->setActive(true);
  c.tab->setActive(false);
  header_->image()->sprite = russian() ? c.headerRu : c.header;
  header_->setActive(true);
}

void FirstRoomBookList::showLevel(const std::string& category, int column) {
  const int i = indexOf(category);
  if (i < 0 || i != itemck || column < 0 || column >= categories_[size_t(i)].columns) return;
  panel_->image()->sprite = panelBacks_[0];
  panel_->setActive(true);
  itemNowArr = 0;
  next_->setActive(false);
  pageNum = column;
  // Every line the character says at that level, as the room counts them.
  itemAllArr = rules(*this).itemLastRow(category, column).value_or(0);
  // Keeps the last row inside the table: 6 becomes 3 in a table of four rows. The inner max keeps
  // the upper bound at 0 for an empty table, since clamp needs its bounds in order.
  itemAllArr = std::clamp(itemAllArr, 0, std::max(categories_[size_t(i)].table.size() - 1, 0));
  if (itemAllArr > 0) {
    next_->setActive(true);
    panel_->image()->sprite = panelBacks_[1];
  }
  showRow();
}

void FirstRoomBookList::GungBok() {
  if (itemck < 0 || pageNum < 0) return;
  // Wraps after the last row: with itemAllArr at 2 the rows run 0, 1, 2, 0.
  itemNowArr = itemNowArr < itemAllArr ? itemNowArr + 1 : 0;
  showRow();
}

void FirstRoomBookList::showRow() {
  const Category& c = categories_[size_t(itemck)];
  text_->text()->setText(shown(c.table.text(itemNowArr, c.name + std::to_string(pageNum))));
}

std::string FirstRoomBookList::shown(std::string line) {
  // remove only moves the kept characters forward; erase then cuts off the rest, so "a/b" becomes
  // "ab". The line is a copy, so the table keeps its slashes.
  line.erase(std::remove(line.begin(), line.end(), '/'), line.end());
  return line;
}

LL_CONTROLLER(FirstRoomBookList, LL_OP(FirstRoomBookList, openItemList), LL_OP(FirstRoomBookList, closeItemList),
              LL_OP(FirstRoomBookList, showList), LL_OP(FirstRoomBookList, showLevel),
              LL_OP(FirstRoomBookList, GungBok))

}  // namespace ll
