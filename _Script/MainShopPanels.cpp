// The home shop's three panels of the function tab: the furniture colours,
// the pet hotel and the storage. They write only the keys the rooms draw
// from, and redraw the open room through its own helper, so what the player
// chose shows at once and again whenever the room opens.
#include <algorithm>

#include "_Script/FirstRoomFunction.h"
#include "_Script/GameRules.h"
#include "_Script/MainShop.h"
#include "_Script/SceneCalls.h"
#include "_Script/ShopRules.h"
#include "_Script/StoredIndex.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

namespace {
// Choice j above 0 stands for colour key j - 1, so choice 3 asks for colourKey(2). The number is
// also the length of one can's row in the chips sheet.
constexpr int kChoices = 6;     // the furniture's own look and colour keys 0 to 4
constexpr int kPetColours = 4;  // 0 the pet's own look, 1 to 3 bought
constexpr int kStoragePages = 3;
constexpr float kFaded = 0.45f;

// Null is accepted and does nothing, so callers can pass a child that a part lacks or a part that
// was not built.
void show(GameObject* o, bool on) {
  if (o) o->setActive(on);
}

// Without an object, an image or a sheet the old picture stays. A number outside the sheet is
// clamped, so frame 12 of a sheet of 10 shows frame 9.
void frame(GameObject* o, const Sprite& sheet, int frame) {
  if (o && o->image() && sheet.picture) o->image()->sprite = Sprite{sheet.picture, std::clamp(frame, 0, sheet.picture->frameCount - 1)};
}

// Passes null through, so a lookup under a part that failed to build ends as null and the text
// checks after it skip the work.
GameObject* child(GameObject* root, const char* name) { return root ? root->find(name) : nullptr; }

// Rounds up: 13 slots at 6 a page give (13 + 5) / 6 = 3 pages. A page size of zero divides by 1
// instead.
int pagesOf(size_t count, size_t perPage) { return int((count + perPage - 1) / std::max<size_t>(1, perPage)); }
}  // namespace

// Reads what the panels need and checks it against the shop's rules, because setUpPanels and the
// drawing methods index these lists by can, pet and slot number.
void MainShop::bindPanels(Fields& f) {
  face_ = {f.object("tabsGroup"), f.object("purse")};
  reform_ = f.object("reform");
  palette_ = f.object("palette");
  paletteTitle_ = f.object("paletteTitle");
  paletteFurniture_ = f.object("paletteFurniture");
  colourButtons_ = f.objects("colourButtons");
  // The pages are copied only when exactly two were given, since the code below uses canPages_[0]
  // and canPages_[1] and nothing more.
  const auto pages = f.objects("canPages");
  if (pages.size() == 2) std::copy(pages.begin(), pages.end(), canPages_.begin());
  else f.error("canPages", "needs the cans' two pages");
  if (colourButtons_.size() != kChoices) f.error("colourButtons", "needs the own look's and five colours' buttons");
  // One mark for each button, null included, so colourMarks_[j] belongs to colourButtons_[j] and
  // markChoice can use the choice as its index.
  for (GameObject* b : colourButtons_) colourMarks_.push_back(b ? b->find("Mark") : nullptr);
  canPart_ = f.getString("canPart", "parts/ShopCan");
  canX_ = f.floats("canX");
  canY_ = f.floats("canY");
  cans_ = f.sprite("cans");
  greyCans_ = f.sprite("greyCans");
  chips_ = f.sprite("chips");
  petHotel_ = f.object("petHotel");
  petPart_ = f.getString("petPart", "parts/ShopPet");
  petX_ = f.floats("petX");
  petY_ = f.floats("petY");
  petPictures_ = f.strings("petPictures");
  storage_ = f.object("storage");
  pageLabel_ = f.object("storagePage");
  storagePages_ = f.objects("storagePages");
  slotPartStorage_ = f.getString("storagePart", "parts/ShopStorageSlot");
  storageX_ = f.floats("storageX");
  storageY_ = f.floats("storageY");
  storagePictures_ = f.sprite("storagePictures");

  const ShopRules& r = shopRules(*this);
  for (auto [o, name] : {std::pair{paletteTitle_, "paletteTitle"}, {paletteFurniture_, "paletteFurniture"}})
    if (o && !o->image()) f.error(name, "needs an image");
  if (pageLabel_ && !pageLabel_->text()) f.error("storagePage", "needs a text");
  // The frames needed grow with the rules: one picture a can in both can sheets, six chips a can,
  // and two pictures a storage slot. Ten cans therefore need 60 chips.
  for (auto [sheet, name, need] : {std::tuple{&cans_, "cans", r.cans.size()}, {&greyCans_, "greyCans", r.cans.size()},
                                   {&chips_, "chips", r.cans.size() * kChoices},
                                   {&storagePictures_, "storagePictures", r.storage.size() * 2}})
    if (!sheet->picture || size_t(sheet->picture->frameCount) < need)
      f.error(name, "needs " + std::to_string(need) + " frames");
  if (canX_.empty() || canY_.empty()) f.error("canX", "needs the cans' columns and rows");
  // Columns times rows is the number of places; 4 columns and 2 rows hold 8 pets.
  if (petX_.size() * petY_.size() < std::size(kPetOrder)) f.error("petX", "needs a place for every pet");
  if (petPictures_.size() != std::size(kPetOrder)) f.error("petPictures", "needs a hotel picture for every pet");
  if (storagePages_.size() != kStoragePages) f.error("storagePages", "needs the storage's three pages");
  // The page count is only worked out for a grid that has places, which is why it hangs on the
  // else.
  if (storageX_.empty() || storageY_.empty()) f.error("storageX", "needs the slots' columns and rows");
  else if (pagesOf(r.storage.size(), storageX_.size() * storageY_.size()) > kStoragePages)
    f.error("storageX", "the storage's slots need more than its three pages");
}

// Builds every can, pet and slot from its part and keeps it in a list. The open and draw methods
// later change these objects and build none, so the order of the lists matters.
void MainShop::setUpPanels() {
  const ShopRules& r = shopRules(*this);
  // The cans in their number's order, a page after the other.
  const size_t perPage = std::max<size_t>(1, canX_.size() * canY_.size());
  for (const auto& can : r.cans) {
    // With 4 columns and 2 rows, can 13 has i / perPage = 1 and at = 5, so it stands on the second
    // page in column 1 and row 1, both counted from 0.
    const size_t i = size_t(can.can), at = i % perPage;
    // The page is capped at the second one, so a high can number cannot index past canPages_.
    GameObject* page = canPages_[std::min<size_t>(1, i / perPage)];
    GameObject* b = page ? instantiate(canPart_, *page, "Can" + std::to_string(can.can), {{"can", can.can}}) : nullptr;
    if (b) b->setLocalPosition({canX_[at % canX_.size()], canY_[std::min(at / canX_.size(), canY_.size() - 1)]});
    if (GameObject* t = child(b, "Name"); t && t->text()) t->text()->setText(line("can_" + can.item));
    // OpenReform finds a button by its can number, so the rules must list the cans as 0, 1, 2 and
    // so on. A null is pushed too, or the later buttons would shift.
    canButtons_.push_back(b);
  }
  for (size_t i = 0; i < r.pets.size(); ++i) {
    const PetInfo& p = r.pets[i];
    PetEntry e;
    // The picture is taken by the pet's position in the rules, so petPictures must be listed in
    // that same order.
    e.root = instantiate(petPart_, *petHotel_, p.pet, {{"pet", p.pet}, {"picture", petPictures_[i]}});
    if (e.root) {
      e.root->setLocalPosition({petX_[i % petX_.size()], petY_[std::min(i / petX_.size(), petY_.size() - 1)]});
      e.picture = child(e.root, "Pet");
      e.inRoom = child(e.root, "InRoom");
      e.move = child(e.root, "Move");
      e.colour = child(e.root, "Colour");
      e.away = child(e.root, "Away");
      if (GameObject* t = child(e.root, "Name"); t && t->text()) t->text()->setText(line("pet_" + p.pet));
    }
    // An entry is kept even when its part was not built, because drawPet and petColorChange use
    // the pet's position as the index. drawPet leaves an entry without a root alone.
    petEntries_.push_back(e);
  }
  const size_t perStoragePage = std::max<size_t>(1, storageX_.size() * storageY_.size());
  for (const auto& slot : r.storage) {
    // Laid out like the cans, but over the storage's pages: with 3 columns and 2 rows, slot 13
    // falls on page index 2 at place 1, which is the second column of the first row.
    const size_t i = size_t(slot.slot), at = i % perStoragePage;
    GameObject* page = storagePages_[std::min(i / perStoragePage, storagePages_.size() - 1)];
    GameObject* o = instantiate(slotPartStorage_, *page, "Slot" + std::to_string(slot.slot), {{"slot", slot.slot}});
    if (o) o->setLocalPosition({storageX_[at % storageX_.size()], storageY_[std::min(at / storageX_.size(), storageY_.size() - 1)]});
    // The empty place has nothing to put out.
    if (o && o->button() && slot.key.empty()) o->button()->interactable = false;
    if (GameObject* t = child(o, "Name"); t && t->text()) t->text()->setText(line("slot_" + slot.name));
    // Looked up by slot number later, so the rules' slots must be numbered by their position, and
    // a null has to keep its place.
    storageSlots_.push_back(o);
  }
  closePanels();
}

// ------------------------------------------------------------ the panels

void MainShop::hideShop() {
  CloseShopBuy();
  // BackMenuC shows these again and leaves the pages to showTab, so a panel that hid the shop has
  // to be left through it.
  for (GameObject* o : face_) show(o, false);
  for (GameObject* p : pages_) show(p, false);
}

// Forgets the chosen can as well as hiding the panels; -1 stands for no can, and SetPalette looks
// its can up by this number.
void MainShop::closePanels() {
  for (GameObject* o : {reform_, palette_, petHotel_, storage_}) show(o, false);
  paletteCan_ = -1;
}

// The common way out of the colours, the hotel and the storage: their close methods all lead here.
// The panels go first, then the shop's face and the tab kept in tab_ come back.
void MainShop::BackMenuC() {
  closePanels();
  for (GameObject* o : face_) show(o, true);
  showTab(tab_);
}

// Takes "up", "down" or "both"; any other text redraws nothing. A room whose controller is not
// present is passed over without an error.
void MainShop::redrawRooms(std::string_view room) {
  if (room == "up" || room == "both")
    if (auto* up = findController<FirstRoomFunction>("firstroomGM")) up->drawRoom();
  if (room == "down" || room == "both")
    scenecall::callIfPresent(*this, "secondRoomFunction.redraw");
}

// ---------------------------------------------------------------- colours

void MainShop::OpenReform() {
  setUp();
  hideShop();
  // A palette left from an earlier can is hidden and forgotten, so the panel opens with the cans
  // alone, on their first page.
  show(palette_, false);
  paletteCan_ = -1;
  show(reform_, true);
  reformLeft();
  for (const auto& can : shopRules(*this).cans) {
    GameObject* b = size_t(can.can) < canButtons_.size() ? canButtons_[size_t(can.can)] : nullptr;
    if (!b) continue;
    // Asked at each opening, because the store may have changed since the buttons were built. The
    // one answer sets the picture, the button and the strength of the name together.
    const bool usable = canUsable(can, store());
    GameObject* picture = child(b, "Picture");
    frame(picture, usable ? cans_ : greyCans_, can.can);
    if (b->button()) b->button()->interactable = usable;
    if (GameObject* name = child(b, "Name"); name && name->text()) name->text()->color.a = usable ? 1.0f : kFaded;
  }
}

void MainShop::reformRight() {
  show(canPages_[0], false);
  show(canPages_[1], true);
}

void MainShop::reformLeft() {
  show(canPages_[0], true);
  show(canPages_[1], false);
}

// An unknown or unusable can changes nothing. Otherwise the can is remembered in paletteCan_,
// which SetPalette needs, as its button passes only the choice.
void MainShop::OpenSetPalette(int can) {
  const ShopRules& r = shopRules(*this);
  const PaintCan* c = r.can(can);
  if (!c || !canUsable(*c, store())) return;
  setIndex(can);
  paletteCan_ = can;
  show(palette_, true);
  // The title's present sprite serves as its own sheet: only the frame changes, and its number is
  // the can's.
  frame(paletteTitle_, paletteTitle_->image()->sprite, can);
  // The furniture as the shop shows it at its top: the colours are for its full look.
  if (const ShopItem* it = r.item(c->item)) {
    // A picture of the full look is preferred when the item has one; otherwise its normal sheet is
    // used. Either way the last frame is shown.
    const bool look = lookPictures_[size_t(it->index)].picture != nullptr;
    const Sprite& sheet = look ? lookPictures_[size_t(it->index)] : itemSheets_[size_t(it->index)];
    if (sheet.picture) frame(paletteFurniture_, sheet, sheet.picture->frameCount - 1);
  }
  // The own look is always there; a colour only once its key is owned.
  for (int j = 0; j < kChoices; ++j) {
    GameObject* b = colourButtons_[size_t(j)];
    // The chips lie in rows of six, one row a can, so can 3 with choice 2 shows frame 3 * 6 + 2 =
    // 20.
    frame(b, chips_, can * kChoices + j);
    show(b, j == 0 || store().getInt(c->colourKey(j - 1)) == 1);
  }
  // A stored choice outside the range marks the nearest button, 9 marking number 5. The stored
  // value itself is not changed here.
  markChoice(std::clamp(store().getInt(c->choiceKey), 0, kChoices - 1));
}

// Checks the can and the colour again before saving. The choice is stored before the room is
// redrawn, since the rooms draw from the stored key.
void MainShop::SetPalette(int choice) {
  const PaintCan* c = shopRules(*this).can(paletteCan_);
  if (!c || !canUsable(*c, store())) return;
  // Clamped before the ownership test, so a choice of 8 becomes 5 and still needs colourKey(4) to
  // be owned.
  choice = std::clamp(choice, 0, kChoices - 1);
  if (choice > 0 && store().getInt(c->colourKey(choice - 1)) != 1) return;
  setIndex(choice);
  store().setInt(c->choiceKey, choice);
  // The room the furniture stands in shows it now, if it is the open one;
  // the other draws the choice when it opens.
  redrawRooms(c->room);
  markChoice(choice);
  sound("buttonSound");
}

// All marks are cleared first, so at most one is lit; a choice without a mark leaves them all
// dark.
void MainShop::markChoice(int choice) {
  selectAllFalse();
  if (choice >= 0 && size_t(choice) < colourMarks_.size()) show(colourMarks_[size_t(choice)], true);
}

void MainShop::selectAllFalse() {
  for (GameObject* m : colourMarks_) show(m, false);
}

// Only the palette goes; the cans' panel behind it stays open for another choice.
void MainShop::ClosePalette() {
  show(palette_, false);
  paletteCan_ = -1;
}

void MainShop::CloseReform() { BackMenuC(); }

// ------------------------------------------------------------------ pets

void MainShop::OpenPetHotel() {
  setUp();
  hideShop();
  show(petHotel_, true);
  // The pets are drawn afresh from the store at each opening. drawPet does not touch the
  // visibility of the colour buttons, so petColorChange has to follow.
  for (const auto& p : shopRules(*this).pets) drawPet(p);
  petColorChange();
}

void MainShop::ClosePetHotel() { BackMenuC(); }

void MainShop::drawPet(const PetInfo& p) {
  const ShopRules& r = shopRules(*this);
  // The index is the distance from the start of the rules' list, so p must refer to an element of
  // that list; a copy of a PetInfo would give a meaningless number.
  const size_t i = size_t(&p - r.pets.data());
  if (i >= petEntries_.size() || !petEntries_[i].root) return;
  PetEntry& e = petEntries_[i];
  // A pet not owned shows only its away sign. An owned one has the move button, with its picture
  // while in the hotel or the in-room sign while placed.
  const bool owned = store().getInt(p.owned) == 1, placed = store().getInt(p.placed) == 1;
  show(e.away, !owned);
  show(e.move, owned);
  show(e.picture, owned && !placed);
  show(e.inRoom, owned && placed);
  if (GameObject* t = child(e.move, "Text"); t && t->text()) t->text()->setText(line(placed ? "pet_back" : "pet_out"));
  // The stored colour, owned or not any more: it stays until the player moves on.
  const int colour = storedIndex(store().getInt(p.colour), kPetColours, p.colour);
  // Both pictures are coloured, including the hidden one, so each is right whichever state the pet
  // is in.
  for (GameObject* o : {e.picture, child(e.inRoom, "Pet")}) {
    if (!o || !o->image()) continue;
    // The marimo changes its colour by frame, the other pets by tint. Without a tint the image is
    // set to white, which also removes the tint of an earlier colour.
    if (p.pet == "marimo") {
      frame(o, o->image()->sprite, colour);
    } else {
      const TintInfo* t = rules(*this).petColour(p.pet, colour);
      o->image()->color = t ? Color{t->r, t->g, t->b, 1} : Color{1, 1, 1, 1};
    }
  }
}

// Only an owned pet can be moved. Any stored value but 1 counts as being in the hotel, so the
// first move writes 1.
void MainShop::movePet(const std::string& pet) {
  const PetInfo* p = shopRules(*this).pet(pet);
  if (!p || store().getInt(p->owned) != 1) return;
  store().setInt(p->placed, store().getInt(p->placed) == 1 ? 0 : 1);
  drawPet(*p);
  redrawRooms(p->room);
  sound("buttonSound");
}

void MainShop::PetColor(const std::string& pet) {
  const PetInfo* p = shopRules(*this).pet(pet);
  if (!p) return;
  // Each colour tried is written as it is tried: the key ends at the one
  // shown, and past the last owned one the pet wears its own look again.
  int n = store().getInt(p->colour);
  bool found = false;
  // From colour 1 with only colour 3 bought, 2 is written and refused, then 3 is written and kept.
  // From 3 the loop does not run and 0 is stored. A negative value starts the search at 1.
  for (int next = std::max(0, n) + 1; next < kPetColours && !found; ++next) {
    store().setInt(p->colour, next);
    found = store().getInt(p->ownedColour(next)) == 1;
  }
  if (!found) store().setInt(p->colour, 0);
  PetColo(pet);
  sound("buttonSound");
}

// Shows the stored colour in the hotel and in the pet's room without changing it.
void MainShop::PetColo(const std::string& pet) {
  const PetInfo* p = shopRules(*this).pet(pet);
  if (!p) return;
  drawPet(*p);
  redrawRooms(p->room);
}

// A colour button appears only for an owned pet with at least one of the colours 1 to 3 bought, as
// otherwise PetColor could only lead back to 0.
void MainShop::petColorChange() {
  const ShopRules& r = shopRules(*this);
  for (size_t i = 0; i < r.pets.size() && i < petEntries_.size(); ++i) {
    bool any = false;
    for (int n = 1; n < kPetColours; ++n) any = any || store().getInt(r.pets[i].ownedColour(n)) == 1;
    show(petEntries_[i].colour, any && store().getInt(r.pets[i].owned) == 1);
  }
}

// --------------------------------------------------------------- storage

void MainShop::OpenFuncCabinet() {
  setUp();
  // The page is kept while the scene lasts; a new scene opens on the first.
  if (storageScene_ != game().sceneGeneration()) {
    storageScene_ = game().sceneGeneration();
    // Pages are counted from 1 here, while storagePages_ is indexed from 0.
    pageBox_i = 1;
  }
  hideShop();
  show(storage_, true);
  const ShopRules& r = shopRules(*this);
  for (const auto& slot : r.storage) {
    GameObject* o = size_t(slot.slot) < storageSlots_.size() ? storageSlots_[size_t(slot.slot)] : nullptr;
    // Visibility is decided again at each opening, since the conditions read the store. Hidden
    // slots keep their place in the grid, and the others do not move up.
    show(o, slotShown(slot));
    drawSlot(slot.slot);
  }
  showStoragePage();
}

void MainShop::CloseFuncCabinet() { BackMenuC(); }

// All conditions must be met; a slot without conditions is shown, as all_of is true for an empty
// list.
bool MainShop::slotShown(const StorageSlot& slot) const {
  return std::all_of(slot.shown.begin(), slot.shown.end(), [&](const Condition& c) { return c.met(store()); });
}

// The slot must be a valid index into the rules' storage: Put checks the range first, and
// OpenFuncCabinet passes the rules' own numbers.
void MainShop::drawSlot(int slot) {
  const StorageSlot& s = shopRules(*this).storage[size_t(slot)];
  GameObject* o = size_t(slot) < storageSlots_.size() ? storageSlots_[size_t(slot)] : nullptr;
  // Two frames a slot, out before away: slot 4 shows frame 8 when put out and frame 9 when put
  // away.
  frame(child(o, "Picture"), storagePictures_, slot * 2 + (s.out(store()) ? 0 : 1));
  if (GameObject* t = child(o, "State"); t && t->text())
    t->text()->setText(s.key.empty() ? std::string() : line(s.out(store()) ? "put_out" : "put_away"));
}

// Switches one decoration between out and away. The key is written first, because drawSlot and the
// room's redraw both work from the store.
void MainShop::Put(int slot) {
  const ShopRules& r = shopRules(*this);
  if (slot < 0 || size_t(slot) >= r.storage.size()) return;
  const StorageSlot& s = r.storage[size_t(slot)];
  // What the panel does not show cannot be put out either.
  if (s.key.empty() || !slotShown(s)) return;
  // Each key read with its own default: a decoration that was never put
  // away is out, and the first touch stores it.
  store().setInt(s.key, s.out(store()) ? 0 : 1);
  drawSlot(slot);
  redrawRooms(s.room);
  // The plant is the lower clock's.
  if (s.key == "putleaf") scenecall::callIfPresent(*this, "SecondRoomTime.showPlant");
  sound("buttonSound");
}

// Stops at the first page and does not wrap round to the last.
void MainShop::putPageSet1() {
  if (pageBox_i > 1) --pageBox_i;
  showStoragePage();
}

void MainShop::putPageSet2() {
  if (pageBox_i < kStoragePages) ++pageBox_i;
  showStoragePage();
}

// Shows exactly the page pageBox_i names: for 2 that is storagePages_[1], with the label "2/3".
// The clamp keeps the number within the three pages.
void MainShop::showStoragePage() {
  pageBox_i = std::clamp(pageBox_i, 1, kStoragePages);
  for (size_t i = 0; i < storagePages_.size(); ++i) show(storagePages_[i], int(i) + 1 == pageBox_i);
  if (pageLabel_) pageLabel_->text()->setText(std::to_string(pageBox_i) + "/" + std::to_string(kStoragePages));
}

}  // namespace ll
