#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "_Script/CSVReader.h"
#include "platform/scene/Controller.h"

namespace ll {

// The ending player: plays a reached ending's picture story with its music,
// page by page. In the one home scene marked room 5 the same controller also
// runs the ending box: the reached endings as a list (one row per ending of
// the table, each with its number and its piece of the code), the closing
// line of the one chosen, its replay, and the box's looks in the room.
// The endings themselves (keys, pages, music, numbers) are the table Rules/endings.
class EndingBox : public Controller {
 public:
  static constexpr int kBoxRoom = 5;

  void bind(Fields& f) override;
  void awake() override;
  void start() override;

  void PlayEnd();
  void PlayEndLast();
  void endR();
  void endL();
  void CloseEnd();
  int SumPage() const;
  // Plays a story animation by name ("endTalk1"), with its caption.
  void playAnimation(const std::string& name);

  // The ending box.
  void ActEnding();
  void CloseEnding();
  void num(int index);  // chooses an ending of the list
  void SetText();
  void showPlayBtn();
  void checkEnd();
  void endString();
  bool boxOpen() const;

  int shopNum = 0;
  int end_i = 0;
  int page = 0;
  int room = 0;
  int a = 0;  // endings reached, as the last box check counted them

 private:
  void playPage(int pageNumber);
  int pageOf(const std::string& name, std::string& prefix) const;
  void playMusic(const std::shared_ptr<const AudioClip>& clip);
  void bindBox(Fields& f);
  void buildList();
  bool reached(int index) const;

  GameObject *player_ = nullptr, *right_ = nullptr, *left_ = nullptr, *close_ = nullptr;
  GameObject *anim_ = nullptr, *caption_ = nullptr, *music_ = nullptr;
  std::vector<std::shared_ptr<const AudioClip>> endMusic_;
  std::shared_ptr<const AudioClip> sceneMusic_;
  CsvTable story_;

  // The box (room 5 only).
  GameObject *box_ = nullptr, *list_ = nullptr, *playBtn_ = nullptr, *lineText_ = nullptr;
  GameObject *numberText_ = nullptr, *fragmentText_ = nullptr, *chooseHint_ = nullptr;
  GameObject *hintPicture_ = nullptr, *hintCook_ = nullptr, *completion_ = nullptr;
  GameObject *chest_ = nullptr, *chestButton_ = nullptr, *hangOn_ = nullptr;
  std::string rowPart_;
  float rowStep_ = 96;
  std::vector<GameObject*> rows_;  // by ending index; null for the last ending
  std::vector<int> rowOrder_;      // ending indexes in the list's order
  std::vector<std::string> end_str;  // closing lines by ending index
  int chosen_ = -1;
};

}  // namespace ll
