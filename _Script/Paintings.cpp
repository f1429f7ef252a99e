/*
 * Numbers the paintings of all slots in one run and answers for each number its slot, title,
 * caption and whether it is owned. The constructor lays out the entries from the slots first and
 * then fills in the words by number, so a painting's number is its index in entries_. Ownership is
 * not kept here but read from the store at each call.
 */
#include "_Script/Paintings.h"

#include "_Script/Keys.h"
#include "_Script/ParkShopRules.h"
#include "platform/store/SettingsStore.h"

namespace ll {

PaintingCatalogue::PaintingCatalogue(const CsvTable& words, const std::vector<PaintingSlot>& slots) {
  for (const PaintingSlot& s : slots)
    for (int i = 0; i < s.paintings; ++i) {
      Entry e;
      e.slot = s.slot;
      e.index = i;
      e.inOrder = s.inOrder();
      // A painting sold in order has no key of its own; owned judges it by a count instead.
      if (!e.inOrder) e.key = "paint" + s.letter + std::to_string(i);
      entries_.push_back(std::move(e));
    }
  std::vector<bool> named(entries_.size(), false);
  for (int r = 0; r < words.size(); ++r) {
    const int n = words.getInt(r, "number", -1);
    // A missing number reads as -1 and is reported here like one beyond the end. If two rows carry
    // the same number, the later one replaces the earlier.
    if (n < 0 || n >= count()) {
      problems.push_back("row " + std::to_string(r + 1) + ": no painting numbered " + words.text(r, "number"));
      continue;
    }
    entries_[size_t(n)].title = words.text(r, "title");
    entries_[size_t(n)].line = words.text(r, "line");
    named[size_t(n)] = !entries_[size_t(n)].title.empty();
  }
  for (size_t n = 0; n < named.size(); ++n)
    if (!named[n]) problems.push_back("painting " + std::to_string(n) + " has no title");
}

PaintingCatalogue PaintingCatalogue::read(const Resources& resources, bool russian,
                                          const std::vector<PaintingSlot>& slots) {
  return PaintingCatalogue(CSVReader::Read(resources, russian ? "Talk/paintings_ru" : "Talk/paintings"), slots);
}

int PaintingCatalogue::number(int slot, int painting) const {
  // The reverse of slotOf and indexInSlot. If slots 0, 1 and 2 hold 4, 4 and 10 paintings, slot
  // 1's painting 2 has number 6, and number 8 is slot 2's painting 0.
  for (int n = 0; n < count(); ++n)
    if (entries_[size_t(n)].slot == slot && entries_[size_t(n)].index == painting) return n;
  return -1;
}

int PaintingCatalogue::slotOf(int number) const {
  return number >= 0 && number < count() ? entries_[size_t(number)].slot : -1;
}

int PaintingCatalogue::indexInSlot(int number) const {
  return number >= 0 && number < count() ? entries_[size_t(number)].index : -1;
}

bool PaintingCatalogue::owned(const SettingsStore& s, int number) const {
  if (number < 0 || number >= count()) return false;
  const Entry& e = entries_[size_t(number)];
  // In order, a count of 3 owns the indexes 0, 1 and 2.
  return e.inOrder ? s.get(keys::paints) > e.index : s.getInt(e.key, 0) == 1;
}

int PaintingCatalogue::ownedCount(const SettingsStore& s) const {
  int owned = 0;
  for (int n = 0; n < count(); ++n) owned += this->owned(s, n) ? 1 : 0;
  return owned;
}

std::string PaintingCatalogue::title(int number) const {
  return number >= 0 && number < count() ? entries_[size_t(number)].title : std::string();
}

std::string PaintingCatalogue::caption(int number) const {
  if (number < 0 || number >= count()) return {};
  const Entry& e = entries_[size_t(number)];
  return "<" + e.title + ">" + (e.line.empty() ? "" : "\n" + e.line);
}

}  // namespace ll
