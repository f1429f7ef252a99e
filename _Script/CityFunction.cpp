/*
 * Sets up the city on arrival and answers its buttons: the help pages, the shops' helps, the bus
 * onward and two treasures. start() reads the saved flags to decide what is shown; later calls
 * change the panels and write the store directly. The help and the ending are chained: endCheck()
 * runs on arrival if the help was seen before, otherwise once it is closed. Leaving by bus buys
 * the ticket, stores the destination, lets the large pictures go and then starts the load.
 */
#include "_Script/CityFunction.h"

#include "_Script/AdOffer.h"
#include "_Script/MainBtnEvt.h"
#include "_Script/Outing.h"
#include "_Script/SaveData.h"
#include "_Script/SceneCalls.h"
#include "_Script/SoundEvt.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

namespace {
// The shops' helps in the order of their signs; Russian pictures come from
// one list in the order interior 1, reform 0, the bus 2, food 3.
constexpr size_t kInterior = 0, kReform = 1, kBus = 2, kFood = 3;
// The index is the place in shopHelps_ and the value the place in shopHelpPicturesRu_, so the
// interior (0) takes picture 1, reform (1) takes picture 0, and the other two keep their own
// number.
constexpr size_t kRussianPicture[] = {1, 0, 2, 3};
}  // namespace

void CityFunction::bind(Fields& f) {
  help_ = f.object("help");
  helpPage_ = f.object("helpPage");
  helpPages_ = f.strings("helpPages");
  noteSign_ = f.object("noteSign");
  cover_ = f.object("cover");
  shopHelps_ = f.objects("shopHelps");
  shopHelpPages_ = f.objects("shopHelpPages");
  shopHelpPicturesRu_ = f.strings("shopHelpPicturesRu");
  treasures_ = f.objects("treasures");
  largePictures_ = f.objects("largePictures");
  shopPictures_ = f.getString("shopPictures", "");
  bus_.bind(f);

  if (helpPages_.size() != 4) f.error("helpPages", "needs the help's two pages in English, then in Russian");
  if (shopHelps_.size() != 4 || shopHelpPages_.size() != 4)
    f.error("shopHelps", "needs the four shop helps (interior, reform, the bus, food) and their pages");
  if (shopHelpPicturesRu_.size() != 4) f.error("shopHelpPicturesRu", "needs the four helps' Russian pictures");
  if (treasures_.size() != 2) f.error("treasures", "needs the city's two treasures");
  for (GameObject* p : shopHelpPages_)
    if (p && !p->image()) f.error("shopHelpPages", "each needs an image");
  if (helpPage_ && !helpPage_->image()) f.error("helpPage", "needs an image");
  if (noteSign_ && !noteSign_->image()) f.error("noteSign", "needs an image");
  for (auto [o, name] : {std::pair{help_, "help"}})
    if (o && !o->panel()) f.error(name, "must be a panel");
  for (GameObject* o : shopHelps_)
    if (o && !o->panel()) f.error("shopHelps", "each must be a panel");
}

void CityFunction::awake() {
  // The help's pages are loaded only while shown: each must be there.
  std::vector<std::string> all = helpPages_;
  all.insert(all.end(), shopHelpPicturesRu_.begin(), shopHelpPicturesRu_.end());
  for (const auto& p : all)
    if (!resources().hasPicture(p)) game().reportError("CityFunction on '" + object().path() + "': no picture '" + p + "'");
}

OutingToast* CityFunction::toasts() { return findController<OutingToast>(); }

void CityFunction::start() {
  SettingsStore& s = store();
  // Comes before the first read, so that the flags below are taken from an initialised save.
  ensureSaveInitialised(s, random());
  str = s.get(keys::code);
  // The arrival (OutingScene) parks the curtain, shows the night, writes
  // "dayday", moves the spade grant and counts the outing; by the same clock
  // the note store's sign lights up by night (its second picture).
  const bool night = outing::night(clock());
  if (night) noteSign_->image()->sprite.frame = 1;
  outing::dimAtNight(*this, night);
  if (s.get(keys::cityfirst) != 0) {
    endCheck();
  } else {
    // Pages 0 and 1 are English, 2 and 3 Russian: a Russian player gets 2 here and 3 from
    // OpenActHelpF().
    showHelpPage(russian() ? 2 : 0);
    help_->setActive(true);
    // Set when the help opens, not when it is read to the end, so leaving midway does not bring it
    // back on the next visit.
    s.set(keys::cityfirst, 1);
  }
  s.set(keys::outorhome, int(outing::kCity));
  // The city's treasures are numbers 3 and 4 in gettre but items 0 and 1 in treasures_; one taken
  // earlier is hidden.
  for (int i = 0; i < 2; ++i)
    if (s.get(keys::gettre[3 + i]) == 1) treasures_[size_t(i)]->setActive(false);
}

// ------------------------------------------------------------ help, ending

void CityFunction::showHelpPage(int picture) {
  helpPage_->image()->sprite = resources().sprite(helpPages_[size_t(picture)]);
}

void CityFunction::OpenActHelpF() {
  // The state only moves forward: 0 turns to the second page, 1 closes, and at 2 a press does
  // nothing.
  if (help == 0) {
    showHelpPage(russian() ? 3 : 1);
    help_->setActive(true);
    help = 1;
  } else if (help == 1) {
    closeHelp();
  }
}

void CityFunction::closeHelp() {
  // A second close stops here, so endCheck() is not run again by it.
  if (help == 2) return;
  // Let go until it is shown next.
  helpPage_->image()->sprite = {};
  help_->setActive(false);
  help = 2;
  endCheck();
}

void CityFunction::endCheck() { outing::reachEnding(*this, "cityending"); }

void CityFunction::toggleShopHelp(size_t which) {
  GameObject* panel = shopHelps_[which];
  if (panel->activeSelf()) {
    panel->setActive(false);
    return;
  }
  // Only Russian swaps the picture; in other languages the page keeps the sprite it already has.
  if (russian()) shopHelpPages_[which]->image()->sprite = resources().sprite(shopHelpPicturesRu_[kRussianPicture[which]]);
  panel->setActive(true);
}

void CityFunction::OpenActHelpI() { toggleShopHelp(kInterior); }
void CityFunction::OpenActHelpR() { toggleShopHelp(kReform); }
void CityFunction::OpenActHelpT() { toggleShopHelp(kBus); }
void CityFunction::OpenActHelpFood() { toggleShopHelp(kFood); }

// ------------------------------------------------------------------- bus

void CityFunction::GoSeaWindow() {
  // An open window is closed before the night check, so it can be shut at any hour.
  if (bus_.open()) {
    bus_.close();
    return;
  }
  if (store().get(keys::dayday) == 1) {
    if (auto* t = toasts()) t->showPlace();  // no bus at night
    return;
  }
  bus_.show(*this);
}

void CityFunction::ActbusGo() {
  // Only a bought ticket goes on to the trip; waiting changes nothing here, and too little money
  // just shows the toast.
  switch (bus_.buy(*this)) {
    case WalkTicket::Buy::Waiting:
      return;
    case WalkTicket::Buy::Short:
      if (auto* t = toasts()) t->needMoney();
      return;
    case WalkTicket::Buy::Bought:
      break;
  }
  // Stored ahead of the load, because loadOut() is handed the game and not the place to go to.
  store().set(keys::outtrip, int(outing::kSeaside));
  MemoryDestroy();
  startSequence(outing::loadOut(game()));
  if (auto* sound = findController<SoundEvt>()) sound->play("buttonSound");
}

void CityFunction::OpenSeaAD() { bus_.showAdOffer(true); }
void CityFunction::CloseSeaAD() { bus_.showAdOffer(false); }
void CityFunction::watchSeaAd() {
  bus_.showAdOffer(false);
  // The city's outing offer holds the ad and lowers "seatime" when it
  // closes; the window's next step shows the sooner bus and its price.
  AdOffer* offer = adOffer(*this, "outing");
  if (!offer || !offer->hasAd()) {
    // WaitShow() does nothing unless this is 2, so it is written first; the notice then stands in
    // for the ad that could not be shown.
    store().set(keys::adwait, 2);
    WaitShow();
    if (offer) offer->askAgain();
    return;
  }
  offer->adYes();
}

void CityFunction::ADWindowYN() { bus_.toggleAdWait(); }
void CityFunction::WaitShow() {
  if (store().get(keys::adwait) == 2) bus_.showAdWait();
}

// ------------------------------------------------------------- treasures

void CityFunction::takeTreasure(int n, GameObject* treasure) {
  // n is the number in gettre, not the place in treasures_. The flag is stored before the menu is
  // told to check, so a check that reads the store finds this treasure too.
  treasure->setActive(false);
  store().set(keys::gettre[n], 1);
  if (auto* menu = findController<MainBtnEvt>("GMtag")) menu->CheckTre();
}

void CityFunction::OpenTr3() { takeTreasure(3, treasures_[0]); }
void CityFunction::OpenTra4() { takeTreasure(4, treasures_[1]); }

void CityFunction::MemoryDestroy() {
  // A copy, so that adding the note sign leaves largePictures_ as bound and a second call does not
  // add it twice.
  std::vector<GameObject*> pictures = largePictures_;
  pictures.push_back(noteSign_);
  outing::releasePictures(cover_, pictures);
  // The name is optional: bind() leaves it empty when the scene gives none, and then nothing is
  // called.
  if (!shopPictures_.empty()) scenecall::callIfPresent(*this, shopPictures_);
}

LL_CONTROLLER(CityFunction, LL_OP(CityFunction, OpenActHelpF), LL_OP(CityFunction, closeHelp), LL_OP(CityFunction, OpenActHelpI),
              LL_OP(CityFunction, OpenActHelpR), LL_OP(CityFunction, OpenActHelpT),
              LL_OP(CityFunction, OpenActHelpFood), LL_OP(CityFunction, GoSeaWindow), LL_OP(CityFunction, ActbusGo),
              LL_OP(CityFunction, OpenSeaAD), LL_OP(CityFunction, CloseSeaAD), LL_OP(CityFunction, watchSeaAd), LL_OP(CityFunction, ADWindowYN),
              LL_OP(CityFunction, WaitShow), LL_OP(CityFunction, OpenTr3), LL_OP(CityFunction, OpenTra4),
              LL_OP(CityFunction, MemoryDestroy))

}  // namespace ll
