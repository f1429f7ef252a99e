#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "_Script/CSVReader.h"
#include "_Script/CavasData.h"
#include "_Script/Toast.h"

namespace ll {

// The interface layer over every scene the player is in (the persistent
// object tagged "GMtag"): the first-run set-up of the save, the currencies
// and their limits, the sliding menu bar and currency panel, the three menu
// windows with their one-time help, the first-start help of each place, the
// options (talk speed, the currency panel, language, coupon, the page about
// the game), the treasures, going home from an outing and the view toggle.
//
// It starts once per run. What belongs to a scene (the room or outing
// controller, the two views, the character) is found again by tag whenever a
// new scene comes; in a scene that does not include the layer (the loading
// scenes) the layer is hidden.
//
// The place's currency (hearts at home, clovers in the park and the forest,
// diamonds in the city and at the seaside) and the menu's look (the shop
// button at home, the go-home button out) follow "outtrip" by themselves,
// at every scene change and every refresh: the places need not set them.
class MainBtnEvt : public CavasData {
 public:
  void bind(Fields& f) override;
  void awake() override;
  void start() override;
  void update() override;

  // The menu bar and the windows. Blocked while a room change is under way.
  void showButtons();
  void openWindow(int window);  // 0 information, 1 shop, 2 options: opens it, or closes it if open
  void closeWindow();           // the close button: closes the open window as its menu button does
  void allClose();              // every window, dialog and help of the menu
  void windowsOpen();           // the dim background and the close button
  void backKey();               // a window's back key: everything closes 0.01 s later
  void outingLook(bool outing); // the go-home button instead of the shop's, or back
  bool buttonsShown() const { return buttons_ && buttons_->activeSelf(); }  // the main button group is out
  int openedWindow() const { return openWindow_; }  // 0 information, 1 shop, 2 options; -1 none

  // The currency panel.
  void showHave();   // slides it to its other rest position (blocked)
  void closeShow();  // slides it back to its first
  void ActShowHave();

  // Talk speed: row of Rules/talk_speeds.
  void talkSpeedSet();
  void closeTalkSpeed();
  void TalkSpeed(int row);

  // Help: the first-start help of the place, the windows' help pictures and
  // the shop's two help panels ("reform", "storage").
  void OpenHelpf();
  void CloseHelpf();   // the next page; the last one closes it
  void hideFirstHelp();
  void OpenHelp(int window);
  void CloseHelp();    // the information help's second page, or closes
  void hideHelp();
  void ActHelp(const std::string& which);

  // Coupon and language.
  void openCoupon();
  void SetCoupon();
  void closeCoupon();
  void openLanguage();
  void chooseLanguage();
  void closeLanguage();
  void closeLanguageCancel();
  void holdClosingWarning();

  // Treasures, going home, the view, the device.
  void CheckTre();
  void CloseTre();
  void OpenGoHome();
  void CloseGoHome();
  void goHome();
  void Sight();
  void HomeSight();
  void showInfoLink();
  void setScreen();

  // The place's area: 0 home, 1 the park's (park, forest), 2 the city's (city, seaside).
  int area() const;

  static constexpr int kTreasures = 6;

 private:
  struct Slide {
    GameObject* object = nullptr;
    SequenceHandle running;
  };
  void onScene();
  bool blocked() const;
  void closeOpenWindow(bool withHelp);
  void refreshCurrencies();
  Task currencyLoop();
  Task closeAllLater();
  void slideTo(Slide& s, float x, float y);
  Task slide(GameObject* o, float x, float y);
  void slideMenu(bool open);
  void slideHave(bool first);
  void markSpeed(int mark);
  void showPicture(GameObject* holder, const std::string& path);
  void showFirstHelpPage();
  void showLanguage();
  Task countdown(int language);
  std::string line(const std::string& name, int language = -1) const;
  void findViews();
  void playSound(const char* effect);
  // Runs Type.op on the controller of that type in the scene or the layer,
  // if the game has one: the controllers that come later plug in so.
  bool callIfPresent(std::string_view type, std::string_view op);

  // State under the names other controllers and the saved keys use.
  float speedF = 0.03f;
  int langNum = 0;
  int help = 0;  // page of the first-start help shown
  int a = 0;     // 1 while the first page of the information help is shown

  std::uint64_t scene_ = 0;
  int openWindow_ = -1;
  std::string helpSequence_;  // "home", "park" or "city" while one is open
  std::vector<std::string> homeHelp_, parkHelp_, cityHelp_;
  std::string infoHelp_, shopHelp_, optionHelp_;
  std::vector<std::string> infoHelpByArea_;
  CsvTable lines_[2];  // the menu's messages in English and Russian

  GameObject* layer_ = nullptr;
  GameObject *menuBar_ = nullptr, *menuRest1_ = nullptr, *menuRest2_ = nullptr, *buttons_ = nullptr;
  GameObject *shopButton_ = nullptr, *homeButton_ = nullptr, *viewToggle_ = nullptr;
  GameObject *currencyPanel_ = nullptr, *haveRest1_ = nullptr, *haveRest2_ = nullptr, *currencyDetails_ = nullptr;
  std::vector<GameObject*> numberTexts_;
  std::vector<std::string> numberCurrencies_;
  std::array<GameObject*, 3> currencyGroups_{};  // hearts, clovers, diamonds
  GameObject *dim_ = nullptr, *closeButton_ = nullptr, *ribbon_ = nullptr;
  std::vector<GameObject*> windows_;  // information, shop, options, the information's companion
  GameObject *helpHolder_ = nullptr, *helpPage_ = nullptr, *firstHelp_ = nullptr, *firstHelpPage_ = nullptr;
  GameObject *reformHelp_ = nullptr, *storageHelp_ = nullptr;
  GameObject* speedChooser_ = nullptr;
  std::vector<GameObject*> speedButtons_;
  std::vector<Sprite> speedOn_, speedOff_;
  GameObject* showHaveCheck_ = nullptr;
  Sprite checkOn_, checkOff_;
  GameObject *couponPanel_ = nullptr, *couponInput_ = nullptr, *couponResult_ = nullptr, *couponText_ = nullptr;
  GameObject *languageWindow_ = nullptr, *closingWarning_ = nullptr;
  std::array<GameObject*, 2> languageTitles_{}, languageNames_{}, warningGroups_{}, warningBig_{}, warningSmall_{};
  GameObject *treasureWindow_ = nullptr, *treasureDone_ = nullptr, *goHomeConfirm_ = nullptr;
  std::vector<GameObject*> treasures_;
  GameObject* toastText_ = nullptr;
  Toast toast_;
  Slide menuSlide_, haveSlide_;
  SequenceHandle closing_, countdown_;
  ObjectRef room_, room2_, park_, city_;
};

}  // namespace ll
