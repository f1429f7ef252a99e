#pragma once
// The paintings: one catalogue for the park shop that sells them and the
// upper room that hangs them. They are numbered through the shop's slots in
// the slots' order (Rules/park_paintings: the four special, the four film,
// then the ten story paintings); Talk/paintings gives each number its title,
// which the shop shows as the painting's name, and the line of its caption.

#include <string>
#include <vector>

#include "_Script/CSVReader.h"

namespace ll {

class Resources;
class SettingsStore;
struct PaintingSlot;

class PaintingCatalogue {
 public:
  PaintingCatalogue() = default;
  PaintingCatalogue(const CsvTable& words, const std::vector<PaintingSlot>& slots);
  // Reads Talk/paintings (or its "_ru" table) for the shop's slots.
  static PaintingCatalogue read(const Resources& resources, bool russian, const std::vector<PaintingSlot>& slots);

  int count() const { return int(entries_.size()); }
  // The number of a slot's painting, or -1.
  int number(int slot, int painting) const;
  int slotOf(int number) const;
  int indexInSlot(int number) const;
  // Bought in the park: a special or film painting by its own key, a story
  // painting once that many story paintings are owned.
  bool owned(const SettingsStore& s, int number) const;
  int ownedCount(const SettingsStore& s) const;
  std::string title(int number) const;
  // "<title>", then the painting's line under it where it has one.
  std::string caption(int number) const;

  std::vector<std::string> problems;

 private:
  struct Entry {
    int slot = 0, index = 0;
    bool inOrder = false;  // a story painting
    std::string key;       // its owned key, for the others
    std::string title, line;
  };
  std::vector<Entry> entries_;
};

}  // namespace ll
