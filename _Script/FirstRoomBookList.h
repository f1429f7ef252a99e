#pragma once
#include <string>
#include <vector>

#include "_Script/CSVReader.h"
#include "platform/scene/Controller.h"

namespace ll {

// The book list: a window in the upper room where the player rereads what
// the character said about the furniture at each level. One tab per item
// (Rules/book_list: the bookshelf always, the others once their item is far
// up); a level shows its first line, and a level with more lines pages
// through every line the character says there, counted by the same rule as
// the room's item lines (Rules/item_lines).
class FirstRoomBookList : public Controller {
 public:
  void bind(Fields& f) override;
  void start() override;

  void openItemList();
  void closeItemList();
  void showList(const std::string& category);
  void showLevel(const std::string& category, int column);  // the table column's number
  void GungBok();

  int itemck = -1;      // the category shown
  int pageNum = -1;     // the column whose lines are shown
  int itemNowArr = 0;   // the row shown
  int itemAllArr = 0;   // the last row of that column

 private:
  struct Category {
    std::string name;
    CsvTable table;
    int columns = 0;  // "name0" to "name<columns-1>"
    GameObject *tab = nullptr, *area = nullptr;
    Sprite header, headerRu;
  };
  int indexOf(const std::string& category) const;
  bool tabShown(const Category& c) const;
  void showTabs();
  void showRow();
  static std::string shown(std::string line);

  std::vector<Category> categories_;
  GameObject *window_ = nullptr, *windowBack_ = nullptr, *header_ = nullptr, *panel_ = nullptr, *text_ = nullptr, *next_ = nullptr;
  std::vector<Sprite> windowBacks_, panelBacks_;
  std::string levelPart_, levelLabel_;
};

}  // namespace ll
