#pragma once
#include <array>
#include <string>
#include <vector>

#include "_Script/Toast.h"
#include "platform/scene/Controller.h"

namespace ll {

// The notebooks on the stand in the upper room: up to three, each with a
// titled cover and 30 pages of ten lines. Writing a page takes a pencil,
// erasing one an eraser; a notebook can be shut with a four-digit lock that
// has a hint, which stays shut until its number is entered again after the
// window was opened, or until the player pays to take off a forgotten lock.
//
// Only one page is written at a time: a page turn, another notebook or the
// window closing (from anywhere: its own button, the back key, the menu)
// cancels the writing, and a save goes to the page where it began. Closing
// also locks every opened notebook again and stops the window's loops.
class NoteStoreFunction : public Controller {
 public:
  static constexpr int kBooks = 3;
  static constexpr int kPages = 30;

  void bind(Fields& f) override;
  void start() override;
  void update() override;

  void ActNote();
  void CloseNote();
  void note(int n);
  void OpenCover();
  void NextPage();
  void BackPage();
  void Title();
  void showTitleOKBtn();
  void SaveTitle();
  void CloseTitleOKBtn();
  void titleEdited(const std::string& text);  // the title field's end of an edit
  void WritePage();
  void showOKBtn();
  void CloseOKBtn();
  void WriteYN();
  void saveWriteY();
  void saveWriteN();
  void DeletWriteYN();
  void DeletWriteY();
  void DeletWriteN();
  void UesLockYN();
  void UesLockY();
  void UesLockN();
  void UpLockNum(int digit);
  void DownLockNum(int digit);
  void SaveHint();
  void SetNumLockOK();
  void OpenLock();
  void LockNumOK();
  void LockNumClose();
  void DelLockYN();
  void DelLockY();
  void DelLockN();
  void clearLockYN();
  void clearLockY();
  void clearLockN();
  void ShowHelp();
  void CloseHelp();

  bool open() const;
  bool writing() const { return writing_; }
  bool locked(int book) const;  // shut by its lock and not opened since the window opened

  int noteBookNum_i = 1;
  int notePageNum_i = 0;
  std::array<int, 4> imgNum_i{};
  std::array<int, kBooks + 1> lockOpen_i{};  // by notebook number

 private:
  enum Message { kNeedPencil, kNeedEraser, kWrongNumber, kNotEnough, kSetAgain, kMessageCount };
  enum class LockMode { None, Setting, Opening };

  Task blink();
  Task watchPage();
  void goToCover();
  void showPage();
  void showTitle();
  void showIcons();
  void showLock();
  void showDigits();
  void showStand();
  void cancelWriting();
  void closeLockWindows();
  void toast(Message m);
  int lockNumber() const;
  int owned() const;
  int pencils() const;
  int erasers() const;
  std::string bookKey(const char* prefix, const char* suffix = "") const;
  std::string pageKey(const char* prefix, int book, int page) const;

  GameObject *empty_ = nullptr, *openCover_ = nullptr, *clearText_ = nullptr;
  GameObject *window_ = nullptr, *stand_ = nullptr, *book_ = nullptr, *coverView_ = nullptr, *pageView_ = nullptr;
  GameObject *coverPicture_ = nullptr, *pagePicture_ = nullptr;
  std::vector<GameObject*> shelf_;
  std::vector<Sprite> standSprites_, coverSprites_, pageSprites_, rightArrowSprites_, digitSprites_, blinkSprites_;
  GameObject *titleText_ = nullptr, *titleInput_ = nullptr, *titleStart_ = nullptr, *titleOK_ = nullptr;
  GameObject *pageText_ = nullptr, *pageInput_ = nullptr, *writeStart_ = nullptr, *writeBar_ = nullptr;
  GameObject *eraseButton_ = nullptr, *saveConfirm_ = nullptr, *eraseConfirm_ = nullptr, *noPencil_ = nullptr;
  GameObject *pageCounter_ = nullptr, *charCounter_ = nullptr;
  GameObject *pencilIcon_ = nullptr, *pencilCount_ = nullptr, *eraserIcon_ = nullptr, *eraserCount_ = nullptr;
  GameObject *leftArrow_ = nullptr, *rightArrow_ = nullptr;
  GameObject *lockButton_ = nullptr, *lockCover_ = nullptr, *openLock_ = nullptr, *freeLocks_ = nullptr;
  GameObject *lockQuestion_ = nullptr, *lockWindow_ = nullptr, *setOK_ = nullptr, *openOK_ = nullptr;
  GameObject *setTitle_ = nullptr, *openTitle_ = nullptr, *hintInput_ = nullptr, *hintText_ = nullptr;
  GameObject *clearButton_ = nullptr, *clearConfirm_ = nullptr, *delLockConfirm_ = nullptr;
  std::vector<GameObject*> digits_;
  GameObject *blink_ = nullptr, *help_ = nullptr, *helpPicture_ = nullptr, *toastText_ = nullptr;
  std::vector<Sprite> helpSprites_;
  std::vector<std::string> messages_;
  Toast toast_;
  SequenceHandle blinking_, watcher_;

  LockMode lockMode_ = LockMode::None;
  bool writing_ = false, titling_ = false;
  int writeBook_ = 0, writePage_ = 0;  // where the writing began
};

}  // namespace ll
