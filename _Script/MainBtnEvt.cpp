/*
 * Runs the menu layer that lies over the scenes: the sliding menu bar and currency panel, the
 * windows, help pages, coupon, language, treasures and the way home. bind collects and checks the
 * objects, awake sets up the save, start places the panels and starts the currency loop, and
 * update calls onScene whenever the scene has changed. The settings store carries most lasting
 * state, such as the panels' rest positions, the current outing and which help was already seen.
 * openWindow_ tracks the one main window that is open, and closing_ holds a delayed close that the
 * opening methods cancel.
 */
#include "_Script/MainBtnEvt.h"

#include <cmath>
#include <cstdio>

#include "_Script/GameRules.h"
#include "_Script/Keys.h"
#include "_Script/SaveData.h"
#include "_Script/SceneCalls.h"
#include "_Script/SoundEvt.h"
#include "platform/device/Device.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

#ifndef LL_COUPON_CODE
#error "LL_COUPON_CODE is a build setting (see _Script/CMakeLists.txt)"
#endif
#ifndef LL_INFO_URL
#error "LL_INFO_URL is a build setting (see _Script/CMakeLists.txt)"
#endif

namespace ll {

namespace {

constexpr std::string_view kCouponCode = LL_COUPON_CODE;
constexpr const char* kInfoUrl = LL_INFO_URL;
// A scene that includes the layer carries this mark (parts/Interface): the
// loading scenes do not, and the layer stays out of their way.
constexpr std::string_view kSceneMark = "GMscene";
// The snap distance must stay above half a step. From 0.58 away, one step overshoots by 0.02 and
// the slide ends; with a snap distance of 0.2, a panel 0.3 away would hop from side to side for
// ever.
constexpr float kSlideStep = 0.6f, kSlideNear = 0.55f;  // world units a frame; close enough to snap

// The order matches the window numbers of openWindow: information, shop, options. Any other number
// gives null, and closeOpenWindow then opens no help.
const IntKey* windowHelpKey(int w) {
  static constexpr const IntKey* keys[] = {&keys::infohelpfirst, &keys::shophelpfirst, &keys::optionhelpfirst};
  return w >= 0 && w < 3 ? keys[w] : nullptr;
}

void show(GameObject* o, bool on) {
  if (o) o->setActive(on);
}

// Replaces the first occurrence only; a text without the mark comes back unchanged.
std::string replaced(std::string s, std::string_view what, const std::string& with) {
  const size_t at = s.find(what);
  if (at != std::string::npos) s.replace(at, what.size(), with);
  return s;
}

}  // namespace

// ------------------------------------------------------------------ set-up

void MainBtnEvt::bind(Fields& f) {
  layer_ = f.object("layer");
  menuBar_ = f.object("menuBar");
  menuRest1_ = f.object("menuRest1");
  menuRest2_ = f.object("menuRest2");
  buttons_ = f.object("buttons");
  shopButton_ = f.object("shopButton");
  homeButton_ = f.object("homeButton");
  viewToggle_ = f.object("viewToggle");
  currencyPanel_ = f.object("currencyPanel");
  haveRest1_ = f.object("haveRest1");
  haveRest2_ = f.object("haveRest2");
  currencyDetails_ = f.object("currencyDetails");
  numberTexts_ = f.objects("numberTexts");
  numberCurrencies_ = f.strings("numberCurrencies");
  const auto groups = f.objects("currencyGroups");
  dim_ = f.object("dim");
  closeButton_ = f.object("closeButton");
  windows_ = f.objects("windows");
  ribbon_ = f.object("ribbon");
  helpHolder_ = f.object("helpHolder");
  helpPage_ = f.object("helpPage");
  firstHelp_ = f.object("firstHelp");
  firstHelpPage_ = f.object("firstHelpPage");
  homeHelp_ = f.strings("homeHelp");
  parkHelp_ = f.strings("parkHelp");
  cityHelp_ = f.strings("cityHelp");
  infoHelp_ = f.getString("infoHelp", "");
  infoHelpByArea_ = f.strings("infoHelpByArea");
  shopHelp_ = f.getString("shopHelp", "");
  optionHelp_ = f.getString("optionHelp", "");
  reformHelp_ = f.object("reformHelp");
  storageHelp_ = f.object("storageHelp");
  speedChooser_ = f.object("speedChooser");
  speedButtons_ = f.objects("speedButtons");
  speedOn_ = f.sprites("speedOn");
  speedOff_ = f.sprites("speedOff");
  showHaveCheck_ = f.object("showHaveCheck");
  const auto check = f.sprites("checkImages");
  couponPanel_ = f.object("couponPanel");
  couponInput_ = f.object("couponInput");
  couponResult_ = f.object("couponResult");
  couponText_ = f.object("couponText");
  languageWindow_ = f.object("languageWindow");
  closingWarning_ = f.object("closingWarning");
  const auto titles = f.objects("languageTitles"), names = f.objects("languageNames");
  const auto warnings = f.objects("warningGroups"), big = f.objects("warningBig"), small = f.objects("warningSmall");
  treasureWindow_ = f.object("treasureWindow");
  treasures_ = f.objects("treasures");
  treasureDone_ = f.object("treasureDone");
  goHomeConfirm_ = f.object("goHomeConfirm");
  GameObject* toast = f.object("toast");
  toastText_ = f.object("toastText");

  // Reports a wrong count and also returns whether it fits, so that fixed-size arrays are copied
  // into only from a list of the right length.
  auto needs = [&](const char* name, size_t n, size_t have) {
    if (have != n) f.error(name, "needs " + std::to_string(n) + " entries");
    return have == n;
  };
  if (needs("currencyGroups", 3, groups.size())) std::copy(groups.begin(), groups.end(), currencyGroups_.begin());
  // Places 0 to 2 are the windows openWindow takes by number; the fourth is shown together with
  // window 0.
  needs("windows", 4, windows_.size());
  needs("infoHelpByArea", 3, infoHelpByArea_.size());
  needs("speedButtons", rules(*this).talkSpeeds.size(), speedButtons_.size());
  needs("speedOn", speedButtons_.size(), speedOn_.size());
  needs("speedOff", speedButtons_.size(), speedOff_.size());
  needs("treasures", kTreasures, treasures_.size());
  needs("numberCurrencies", numberTexts_.size(), numberCurrencies_.size());
  // The order is English off, English on, Russian off, Russian on, so Russian starts at index 2.
  if (needs("checkImages", 4, check.size())) {
    const size_t ru = f.language() == Language::Russian ? 2 : 0;
    checkOff_ = check[ru];
    checkOn_ = check[ru + 1];
  }
  // Each pair ends up indexed by language, 0 English and 1 Russian, the same numbers langNum and
  // countdown use.
  for (auto [list, out] : {std::pair{&titles, &languageTitles_}, {&names, &languageNames_},
                           {&warnings, &warningGroups_}, {&big, &warningBig_}, {&small, &warningSmall_}})
    if (list->size() == 2) std::copy(list->begin(), list->end(), out->begin());
    else f.error("language", "every language list names the English and the Russian object");
  // refreshCurrencies hands these names to currency::get with no check of its own.
  for (const auto& c : numberCurrencies_)
    if (!rules(*this).currency(c)) f.error("numberCurrencies", "'" + c + "' is no currency");
  // Later code uses text(), image() and input() on these objects without testing for null, so the
  // parts are checked here once.
  for (GameObject* t : numberTexts_)
    if (t && !t->text()) f.error("numberTexts", t->name() + " needs a text");
  for (GameObject* t : {couponText_, toastText_, warningBig_[0], warningBig_[1], warningSmall_[0], warningSmall_[1]})
    if (t && !t->text()) f.error(t->name(), "needs a text");
  for (GameObject* o : {helpPage_, firstHelpPage_, showHaveCheck_})
    if (o && !o->image()) f.error(o->name(), "needs an image");
  for (GameObject* o : speedButtons_)
    if (o && !o->image()) f.error(o->name(), "needs an image");
  if (couponInput_ && !couponInput_->input()) f.error("couponInput", "needs a text field");
  // Help pictures are loaded only while shown, so they are checked here, in both languages.
  std::vector<std::string> pictures = {infoHelp_, shopHelp_, optionHelp_};
  for (const auto* list : {&homeHelp_, &parkHelp_, &cityHelp_, &infoHelpByArea_})
    pictures.insert(pictures.end(), list->begin(), list->end());
  for (const auto& p : pictures)
    for (Language l : {Language::English, Language::Russian})
      if (!resources().hasPicture(localizedPath(p, l))) f.error("help", "no picture '" + localizedPath(p, l) + "'");
  // showFirstHelpPage falls back to page 0, which an empty list does not have.
  if (homeHelp_.empty() || parkHelp_.empty() || cityHelp_.empty()) f.error("help", "every place needs its pages");
  toast_ = Toast(toast);
}

void MainBtnEvt::awake() {
  // First of all: nothing may be paid to a currency or read from a box
  // before the save is set up, whichever controller starts next.
  ensureSaveInitialised(store(), random());
  // The home help opens by itself once. The mark is set as the pages open, so leaving them half
  // read does not bring them back; when the layer wakes during an outing, the mark stays unset and
  // the help waits for a later awake at home.
  if (store().get(keys::helpf) == 0 && area() == 0) {
    store().set(keys::helpf, 1);
    helpSequence_ = "home";
    help = 0;
    firstHelp_->setActive(true);
    showFirstHelpPage();
  }
  store().set(keys::front, 1);
}

void MainBtnEvt::start() {
  SettingsStore& s = store();
  lines_[0] = CSVReader::Read(resources(), "Talk/menu");
  lines_[1] = CSVReader::Read(resources(), "Talk/menu_ru");
  // The marker objects give the two rest places of each panel: the first is the menu open and the
  // currency panel folded, the second the menu put away and the panel unfolded. They go to the
  // store because slideMenu and slideHave read their targets from there. One x is kept per panel,
  // so the slides are vertical.
  const Vec2 m1 = menuRest1_->worldPosition(), m2 = menuRest2_->worldPosition();
  const Vec2 h1 = haveRest1_->worldPosition(), h2 = haveRest2_->worldPosition();
  s.set(keys::mbx, m1.x);
  s.set(keys::mby1, m1.y);
  s.set(keys::mby2, m2.y);
  s.set(keys::shx, h1.x);
  s.set(keys::shy1, h1.y);
  s.set(keys::shy2, h2.y);
  // Must agree with the panel being placed at its first rest below, since showHave decides the
  // next direction from this key.
  s.set(keys::showhavec, 1);
  menuBar_->setWorldPosition(m1);
  currencyPanel_->setWorldPosition(h1);
  const bool shown = s.get(keys::showmehave) == 1;
  if (shown) currencyPanel_->setActive(true);
  showHaveCheck_->image()->sprite = shown ? checkOn_ : checkOff_;
  speedF = s.get(keys::talkspeed);
  markSpeed(s.get(keys::speedTalkCheck));
  // Run here as well as from update, so the scene's objects are known before the currency loop
  // makes its first pass.
  onScene();
  setScreen();
  startSequence(currencyLoop());  // its first pass runs at once
}

// The layer outlives a scene change, so a new generation number is the sign that the objects found
// by tag must be looked up again.
void MainBtnEvt::update() {
  if (game().sceneGeneration() != scene_) onScene();
}

void MainBtnEvt::onScene() {
  scene_ = game().sceneGeneration();
  layer_->setActive(findWithTag(kSceneMark) != nullptr);
  room_ = findWithTag("firstroomGM");
  room2_ = findWithTag("GM2");
  park_ = findWithTag("parkGM");
  city_ = findWithTag("cityGM");
  findViews();
  // findViews leaves either six views or none, so the toggle shows only where there is a front and
  // a back to switch between.
  viewToggle_->setActive(canvasPack_cvs.size() == 6);
  outingLook(store().get(keys::outtrip) != 0);
  refreshCurrencies();
}

// While this holds, showButtons, showHave, openWindow and HomeSight leave the menu as it is.
bool MainBtnEvt::blocked() const { return store().get(keys::achievemove) != 0; }

// The result is also an index: into currencyGroups_, infoHelpByArea_ and the help sequences of
// OpenHelpf. A new area needs an entry in each of them.
int MainBtnEvt::area() const {
  switch (store().get(keys::outtrip)) {
    case 1:
    case 3: return 1;  // the park and its forest pay clovers
    case 2:
    case 4: return 2;  // the city and its seaside pay diamonds
    default: return 0;
  }
}

void MainBtnEvt::playSound(const char* effect) {
  if (auto* s = findController<SoundEvt>()) s->play(effect);
}

// The target is named by text, for example "MainShop.ShopCoinLoad", so renaming a controller or
// its operation means changing the strings here too.
bool MainBtnEvt::callIfPresent(std::string_view type, std::string_view op) {
  return scenecall::callIfPresent(*this, std::string(type) + "." + std::string(op));
}

// A negative language means the current one; countdown passes the newly chosen one instead. The
// first row with the name wins, and an unknown name gives an empty text.
std::string MainBtnEvt::line(const std::string& name, int language) const {
  const CsvTable& t = lines_[language < 0 ? int(russian()) : language];
  for (int r = 0; r < t.size(); ++r)
    if (t.text(r, "name") == name) return t.text(r, "text");
  return {};
}

// -------------------------------------------------------------- currencies

Task MainBtnEvt::currencyLoop() {
  // Never ends by itself; an amount changed elsewhere appears after about 0.2 seconds at the
  // latest, without the code that changed it having to tell the menu.
  for (;;) {
    refreshCurrencies();
    co_await wait(0.2);
  }
}

void MainBtnEvt::refreshCurrencies() {
  const GameRules& r = rules(*this);
  // Done before the figures are written, so the panel shows the amounts as currency::limit leaves
  // them.
  for (const auto& c : r.currencies)
    if (c.ticked) currency::limit(r, store(), c.suffix.c_str());
  // Bounded by both lists, because a text and its currency are matched by position alone.
  for (size_t i = 0; i < numberTexts_.size() && i < numberCurrencies_.size(); ++i)
    numberTexts_[i]->text()->setText(std::to_string(currency::get(store(), numberCurrencies_[i].c_str())));
  const int place = area();
  for (int i = 0; i < 3; ++i) show(currencyGroups_[size_t(i)], i == place);
}

// ------------------------------------------------------------------ slides

Task MainBtnEvt::slide(GameObject* o, float x, float y) {
  // The object takes the target x with its first step and moves only in y from where it stands, so
  // a slide interrupted halfway turns back without a jump in height.
  Vec2 p{x, o->worldPosition().y};
  // From 0 to 2 the steps are 0.6, 1.2 and 1.8; there 0.2 is left, below the snap distance, and
  // the line after the loop puts it exactly on 2. The step is per frame, so the time taken follows
  // the frame rate.
  while (std::abs(y - p.y) >= kSlideNear) {
    p.y += y > p.y ? kSlideStep : -kSlideStep;
    o->setWorldPosition(p);
    co_await nextFrame();
  }
  o->setWorldPosition({x, y});
}

void MainBtnEvt::slideTo(Slide& s, float x, float y) {
  s.running.stop();  // a slide the other way stops first
  s.running = startSequence(slide(s.object, x, y));
}

// The buttons' active state doubles as the menu's open flag. It changes at once, before the slide
// ends, so a second tap during the slide already turns it round.
void MainBtnEvt::slideMenu(bool open) {
  menuSlide_.object = menuBar_;
  buttons_->setActive(open);
  slideTo(menuSlide_, store().get(keys::mbx), store().get(open ? keys::mby1 : keys::mby2));
}

// True means the folded rest place with the details hidden. The state is stored before the slide
// runs, so showHave can reverse a slide still under way.
void MainBtnEvt::slideHave(bool first) {
  haveSlide_.object = currencyPanel_;
  store().set(keys::showhavec, first ? 1 : 0);
  currencyDetails_->setActive(!first);
  slideTo(haveSlide_, store().get(keys::shx), store().get(first ? keys::shy1 : keys::shy2));
}

void MainBtnEvt::showButtons() {
  if (blocked()) return;
  allClose();
  // allClose does not touch buttons_, so the state read here is still the one the player saw when
  // tapping.
  slideMenu(!buttons_->activeSelf());
}

void MainBtnEvt::showHave() {
  if (blocked()) return;
  slideHave(store().get(keys::showhavec) != 1);
}

void MainBtnEvt::closeShow() { slideHave(true); }

void MainBtnEvt::ActShowHave() {
  const bool shown = store().get(keys::showmehave) != 1;
  store().set(keys::showmehave, shown ? 1 : 0);
  showHaveCheck_->image()->sprite = shown ? checkOn_ : checkOff_;
  if (!shown) {
    // Put away folded, so that it comes back as it first was.
    haveSlide_.running.stop();
    // The position is set directly, so a slide still running would move the panel away again; that
    // is why it is stopped first.
    currencyDetails_->setActive(false);
    store().set(keys::showhavec, 1);
    currencyPanel_->setWorldPosition({store().get(keys::shx), store().get(keys::shy1)});
  }
  currencyPanel_->setActive(shown);
}

// The two buttons exclude each other: home during an outing, shop at home.
void MainBtnEvt::outingLook(bool outing) {
  show(homeButton_, outing);
  show(shopButton_, !outing);
}

// ----------------------------------------------------------------- windows

void MainBtnEvt::windowsOpen() {
  dim_->setActive(true);
  closeButton_->setActive(true);
}

void MainBtnEvt::openWindow(int w) {
  if (w < 0 || w > 2) return;
  if (!blocked()) {
    // Choosing the open window again closes it, the same way the close button does. The active
    // check covers a window that was hidden without openWindow_ being reset.
    if (openWindow_ == w && windows_[size_t(w)]->activeSelf()) {
      closeOpenWindow(true);
    } else {
      // This has to come first: it also turns off the dimming and the close button that
      // windowsOpen turns on, and resets openWindow_, which is set again below.
      allClose();
      windowsOpen();
      windows_[size_t(w)]->setActive(true);
      if (w == 0) windows_[3]->setActive(true);
      openWindow_ = w;
      if (w == 0) callIfPresent("MainInfo", "infoShow");  // the information card fills itself
      if (w == 1) callIfPresent("MainShop", "ShopCoinLoad");  // the shop reads its prices and the purse again
    }
  }
  // 99 is the value SetCoupon stores when the coupon is accepted. The test stands outside the
  // blocked check, so the ribbon is brought up to date on each call for window 0.
  if (w == 0 && store().get(keys::coupon) == 99) ribbon_->setActive(store().get(keys::putribbon) > 0);
}

// Only a main window tracked by openWindow_ takes the path that may show its first help; with none
// tracked, everything is closed instead.
void MainBtnEvt::closeWindow() {
  if (openWindow_ >= 0) closeOpenWindow(true);
  else allClose();
}

void MainBtnEvt::closeOpenWindow(bool withHelp) {
  // Kept before openWindow_ is reset, because the help below still needs to know which window it
  // was.
  const int w = openWindow_;
  for (GameObject* o : windows_) o->setActive(false);
  dim_->setActive(false);
  closeButton_->setActive(false);
  openWindow_ = -1;
  const IntKey* first = windowHelpKey(w);
  // Each window's help shows once, when the window is first closed.
  if (withHelp && first && store().get(*first) == 0) {
    OpenHelp(w);
    store().set(*first, 1);
  }
}

// Closes without showing a window's first help or marking it as seen, so that help still waits for
// a close through closeOpenWindow. closingWarning_ is not in the list, so the quit countdown stays
// visible.
void MainBtnEvt::allClose() {
  for (GameObject* o : windows_) o->setActive(false);
  for (GameObject* o : {dim_, closeButton_, speedChooser_, goHomeConfirm_, couponPanel_, couponResult_,
                        languageWindow_, treasureWindow_, reformHelp_, storageHelp_})
    o->setActive(false);
  openWindow_ = -1;
  hideHelp();
  hideFirstHelp();
  closing_.stop();
  callIfPresent("FirstRoomSticker", "ReleseImage");  // the sticker frame's pictures go too
  // The upper room's window view and sleep window close with the menu's windows.
  callIfPresent("WindowMiniGame", "CloseMiniGame");
  callIfPresent("SleepTime", "CloseSleep");
  callIfPresent("NoteStoreFunction", "CloseNote");  // and the notebooks, locking them again
  // The lower room's kitchen and flower windows too.
  callIfPresent("GasrangeEvt", "CloseIceBox");
  callIfPresent("SeedTime", "CloseSeed");
}

// The short wait leaves room for an opening method called just after the key to stop closing_ and
// stay on screen. A second press starts the wait again.
void MainBtnEvt::backKey() {
  closing_.stop();
  closing_ = startSequence(closeAllLater());
}

Task MainBtnEvt::closeAllLater() {
  co_await wait(0.01);
  allClose();
}

// -------------------------------------------------------------------- help

void MainBtnEvt::showPicture(GameObject* holder, const std::string& path) {
  // Loaded while shown; closing lets it go.
  holder->image()->sprite = path.empty() ? Sprite{} : resources().sprite(localized(path));
}

void MainBtnEvt::showFirstHelpPage() {
  // Any sequence other than park or city, the cleared one included, means the home pages.
  const auto& pages = helpSequence_ == "park" ? parkHelp_ : helpSequence_ == "city" ? cityHelp_ : homeHelp_;
  if (help < 0 || size_t(help) >= pages.size()) help = 0;
  showPicture(firstHelpPage_, pages[size_t(help)]);
}

void MainBtnEvt::OpenHelpf() {
  closing_.stop();  // opened after a back key, before its closing: it stays
  static constexpr const char* kSequence[] = {"home", "park", "city"};
  helpSequence_ = kSequence[area()];
  help = 0;
  firstHelp_->setActive(true);
  showFirstHelpPage();
}

// Turns the page, and closes only after the last. With three pages, help goes 0, 1, 2, and the
// third call makes it 3 and hides the holder. With no sequence running it only hides.
void MainBtnEvt::CloseHelpf() {
  if (helpSequence_.empty()) return hideFirstHelp();
  const auto& pages = helpSequence_ == "park" ? parkHelp_ : helpSequence_ == "city" ? cityHelp_ : homeHelp_;
  playSound("turnSound");
  if (++help >= int(pages.size())) return hideFirstHelp();
  showFirstHelpPage();
}

// Clearing the sequence and the picture together returns CloseHelpf to its idle case and lets go
// of the page's image.
void MainBtnEvt::hideFirstHelp() {
  help = 0;
  helpSequence_.clear();
  firstHelp_->setActive(false);
  showPicture(firstHelpPage_, "");
}

void MainBtnEvt::OpenHelp(int w) {
  closing_.stop();
  const std::string* page = w == 0 ? &infoHelp_ : w == 1 ? &shopHelp_ : w == 2 ? &optionHelp_ : nullptr;
  if (!page) return;
  // Information help has two pages, and 1 means the area's page is still to come.
  a = w == 0 ? 1 : 0;
  helpHolder_->setActive(true);
  showPicture(helpPage_, *page);
}

// For the information window in the city, the first call replaces the general page with
// infoHelpByArea_[2] and the second hides the help. Shop and options help have a single page and
// close at once.
void MainBtnEvt::CloseHelp() {
  if (a == 1) {
    a = 0;
    playSound("turnSound");
    showPicture(helpPage_, infoHelpByArea_[size_t(area())]);
    return;
  }
  hideHelp();
}

void MainBtnEvt::hideHelp() {
  a = 0;
  helpHolder_->setActive(false);
  showPicture(helpPage_, "");
}

void MainBtnEvt::ActHelp(const std::string& which) {
  // Any word but "reform" means the storage help here; the check given at registration keeps other
  // words out.
  GameObject* o = which == "reform" ? reformHelp_ : storageHelp_;
  o->setActive(!o->activeSelf());
}

// ------------------------------------------------------------- talk speed

void MainBtnEvt::talkSpeedSet() {
  closing_.stop();
  speedChooser_->setActive(true);
}

void MainBtnEvt::closeTalkSpeed() { speedChooser_->setActive(false); }

// The seconds and the mark are stored under separate keys: the first is the speed itself, the
// second lets start find the right button again. The notice text is looked up by row, so row 1
// reads the line "speed1".
void MainBtnEvt::TalkSpeed(int row) {
  const auto& speeds = rules(*this).talkSpeeds;
  if (row < 0 || size_t(row) >= speeds.size()) return;
  speedF = speeds[size_t(row)].seconds;
  store().set(keys::talkspeed, speedF);
  store().set(keys::speedTalkCheck, speeds[size_t(row)].mark);
  markSpeed(speeds[size_t(row)].mark);
  speedChooser_->setActive(false);
  toastText_->text()->setText(line("speed" + std::to_string(row)));
  toast_.show(*this);
  playSound("buttonSound");
}

// A mark is a value from the speed table, not a row number, so it is searched for. Button, on
// picture and off picture are then matched by the row found.
void MainBtnEvt::markSpeed(int mark) {
  const auto& speeds = rules(*this).talkSpeeds;
  int chosen = -1;
  for (size_t i = 0; i < speeds.size(); ++i)
    if (speeds[i].mark == mark) chosen = int(i);
  if (chosen < 0) return;  // never chosen: the buttons keep their looks
  for (size_t i = 0; i < speedButtons_.size() && i < speedOn_.size() && i < speedOff_.size(); ++i)
    speedButtons_[i]->image()->sprite = int(i) == chosen ? speedOn_[i] : speedOff_[i];
}

// ------------------------------------------------------------------ coupon

void MainBtnEvt::openCoupon() {
  closing_.stop();
  // Clears what an earlier try left behind, both the typed text and its answer.
  couponInput_->input()->setText("");
  couponResult_->setActive(false);
  couponPanel_->setActive(true);
}

void MainBtnEvt::SetCoupon() {
  SettingsStore& s = store();
  std::string result;
  // The code is compared before the earlier use is looked at, so "coupon_paid" is told only to
  // someone who typed the right code. Either refusal leaves the panel open for another try.
  if (couponInput_->input()->text != kCouponCode) {
    result = "coupon_none";
  } else if (s.get(keys::coupon) != 0) {
    result = "coupon_paid";
  } else {
    // Stored as the reward is paid, so a second entry ends in the branch above; openWindow also
    // needs this value to show the ribbon.
    s.set(keys::coupon, 99);
    s.set(keys::putribbon, 1);
    currency::add(s, currency::kHeart, 5);
    couponPanel_->setActive(false);
    result = "coupon_got";
  }
  playSound(result == "coupon_got" ? "foodSound" : "cancleSound");
  couponText_->text()->setText(line(result));
  couponResult_->setActive(true);
}

void MainBtnEvt::closeCoupon() {
  couponPanel_->setActive(false);
  couponResult_->setActive(false);
}

// ---------------------------------------------------------------- language

void MainBtnEvt::openLanguage() {
  closing_.stop();
  // Any stored value but 1 counts as English. langNum is only the pending choice: the store
  // changes in closeLanguage, so cancelling has nothing to undo.
  langNum = store().get(keys::language) == 1 ? 1 : 0;
  showLanguage();
  languageWindow_->setActive(true);
}

void MainBtnEvt::showLanguage() {
  for (int i = 0; i < 2; ++i) {
    languageTitles_[size_t(i)]->setActive(i == langNum);
    languageNames_[size_t(i)]->setActive(i == langNum);
  }
}

void MainBtnEvt::chooseLanguage() {
  // Flips between 0 and 1, relying on openLanguage having set one of the two.
  langNum = 1 - langNum;
  showLanguage();
  playSound("turnSound");
  std::fprintf(stderr, "little-loft: language chosen: %s\n", langNum == 1 ? "Russian" : "English");
}

void MainBtnEvt::closeLanguageCancel() { languageWindow_->setActive(false); }

void MainBtnEvt::closeLanguage() {
  store().set(keys::language, langNum == 1 ? 1 : 0);
  // The countdown ends in quitting: the choice is on disk before it starts.
  game().saveNow();
  languageWindow_->setActive(false);
  closingWarning_->setActive(true);
  // Confirming twice must not leave two countdowns writing to the same texts and quitting
  // separately.
  countdown_.stop();
  countdown_ = startSequence(countdown(langNum));
}

// The body is empty, so calling it neither hides the warning nor holds up the countdown.
void MainBtnEvt::holdClosingWarning() {}

// Writes in the language just chosen, whatever the rest of the game still shows. Five waits of one
// second count from 5 down to 1 and one more shows the restart line, so the game quits about six
// seconds after the start.
Task MainBtnEvt::countdown(int language) {
  for (int i = 0; i < 2; ++i) warningGroups_[size_t(i)]->setActive(i == language);
  Text& big = *warningBig_[size_t(language)]->text();
  Text& small = *warningSmall_[size_t(language)]->text();
  for (int n = 5; n >= 1; --n) {
    big.setText(line("language_changed", language));
    small.setText(replaced(line("closing_in", language), "{0}", std::to_string(n)));
    co_await wait(1.0);
  }
  small.setText(line("restart", language));
  co_await wait(1.0);
  device().quit();
}

// --------------------------------------------------------------- treasures

void MainBtnEvt::CheckTre() {
  closing_.stop();
  int found = 0;
  // Pieces are only ever switched on here; one not yet found keeps the state it has in the scene.
  for (int i = 0; i < kTreasures; ++i) {
    const bool has = store().get(keys::gettre[i]) == 1;
    if (has) {
      treasures_[size_t(i)]->setActive(true);
      ++found;
    }
  }
  // Runs on each opening once the set is complete, and writes the same values again. ShowMap is
  // called only where onScene found the upper room's object; elsewhere the stored keys alone
  // record the map.
  if (found == kTreasures) {
    treasureDone_->setActive(true);
    store().set(keys::putmap, 1);
    store().set(keys::setputmap, 1);
    if (room_) callIfPresent("FirstRoomFunction", "ShowMap");  // the wall map, when the attic is open
  }
  treasureWindow_->setActive(true);
}

void MainBtnEvt::CloseTre() {
  treasureWindow_->setActive(false);
  // Depends on the stored map and not on this visit, so the notice returns at each closing once
  // the map has been won.
  if (store().get(keys::putmap) == 1) {
    toastText_->text()->setText(line("treasure_map"));
    toast_.show(*this);
  }
}

// ----------------------------------------------------------------- outings

void MainBtnEvt::OpenGoHome() {
  closing_.stop();
  goHomeConfirm_->setActive(true);
  // Brings the menu out with its buttons and folds the currency panel while the question is shown.
  slideMenu(true);
  slideHave(true);
}

void MainBtnEvt::CloseGoHome() { goHomeConfirm_->setActive(false); }

void MainBtnEvt::goHome() {
  // The outing's large pictures go before the way home; the forest and the
  // seaside have none of the park's or the city's to let go.
  if (park_) callIfPresent("Parkfunction", "MemoryDestroy");
  if (city_) callIfPresent("CityFunction", "MemoryDestroy");
  allClose();
  store().set(keys::outorhome, 0);
  // Cleared before the load begins: LoadRoom::target looks at this key first and turns to "place",
  // a home room, only when it is 0.
  store().set(keys::outtrip, 0);
  store().set(keys::front, 2);
  game().loadSceneAsync("SubLoadOut");
  // Swaps the buttons at once; onScene does the same again from the store when the new scene
  // arrives.
  outingLook(false);
}

// -------------------------------------------------------------------- view

void MainBtnEvt::findViews() {
  auto front = game().findAllWithTag("viewFront"), back = game().findAllWithTag("viewBack");
  canvasPack_cvs.clear();
  // The list is all or nothing: three fronts at places 0 to 2 and three backs at 3 to 5, or empty.
  if (front.size() != 3 || back.size() != 3) return;
  canvasPack_cvs = front;
  canvasPack_cvs.insert(canvasPack_cvs.end(), back.begin(), back.end());
}

void MainBtnEvt::Sight() {
  const int trip = store().get(keys::outtrip);
  // In the park and the city the view turns even while the menu is blocked, and no character is
  // turned. The forest and the seaside, trips 3 and 4, follow the home rules.
  if (trip != 1 && trip != 2) return HomeSight();
  findViews();
  changeSight();
  playSound("turnSound");
}

void MainBtnEvt::HomeSight() {
  if (blocked()) return;
  findViews();
  changeSight();
  // The character turns with the view. Any angle other than exactly 0 goes back to 0, so two calls
  // return it to the front.
  if (GameObject* c = findWithTag("character")) c->setRotationY(c->rotationY() == 0 ? 180.0f : 0.0f);
  playSound("turnSound");
}

// ------------------------------------------------------------------ device

void MainBtnEvt::showInfoLink() { device().openUrl(kInfoUrl); }

void MainBtnEvt::setScreen() { device().keepScreenOn(true); }

namespace {
// Limits the argument to 0 to 2, the windows that openWindow and OpenHelp know. It reads the first
// argument as an integer, so it suits only operations that take one there.
std::string oneOfTheWindows(const std::vector<OpArg>& a) {
  const int w = std::get<std::int32_t>(a[0]);
  return w >= 0 && w <= 2 ? "" : "0 information, 1 shop or 2 options";
}
}  // namespace

// Lists the operations that can be called on this controller from outside. The three checked ones
// carry a function that looks at the argument and names the accepted values.
LL_CONTROLLER(MainBtnEvt, LL_OP(MainBtnEvt, showButtons), LL_OP_CHECKED(MainBtnEvt, openWindow, oneOfTheWindows),
              LL_OP(MainBtnEvt, closeWindow), LL_OP(MainBtnEvt, allClose), LL_OP(MainBtnEvt, windowsOpen),
              LL_OP(MainBtnEvt, backKey), LL_OP(MainBtnEvt, outingLook), LL_OP(MainBtnEvt, showHave),
              LL_OP(MainBtnEvt, closeShow), LL_OP(MainBtnEvt, ActShowHave), LL_OP(MainBtnEvt, talkSpeedSet), LL_OP(MainBtnEvt, closeTalkSpeed),
              LL_OP(MainBtnEvt, TalkSpeed), LL_OP(MainBtnEvt, OpenHelpf), LL_OP(MainBtnEvt, CloseHelpf),
              LL_OP(MainBtnEvt, hideFirstHelp), LL_OP_CHECKED(MainBtnEvt, OpenHelp, oneOfTheWindows), LL_OP(MainBtnEvt, CloseHelp),
              LL_OP(MainBtnEvt, hideHelp),
              LL_OP_CHECKED(MainBtnEvt, ActHelp,
                            [](const std::vector<OpArg>& a) {
                              const auto& w = std::get<std::string>(a[0]);
                              return w == "reform" || w == "storage" ? "" : "one of 'reform', 'storage'";
                            }),
              LL_OP(MainBtnEvt, openCoupon), LL_OP(MainBtnEvt, SetCoupon), LL_OP(MainBtnEvt, closeCoupon),
              LL_OP(MainBtnEvt, openLanguage), LL_OP(MainBtnEvt, chooseLanguage),
              LL_OP(MainBtnEvt, closeLanguage), LL_OP(MainBtnEvt, closeLanguageCancel),
              LL_OP(MainBtnEvt, holdClosingWarning), LL_OP(MainBtnEvt, CheckTre), LL_OP(MainBtnEvt, CloseTre),
              LL_OP(MainBtnEvt, OpenGoHome), LL_OP(MainBtnEvt, CloseGoHome), LL_OP(MainBtnEvt, goHome),
              LL_OP(MainBtnEvt, Sight), LL_OP(MainBtnEvt, HomeSight), LL_OP(MainBtnEvt, showInfoLink),
              LL_OP(MainBtnEvt, setScreen))

}  // namespace ll
