#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "_Script/CSVReader.h"
#include "platform/scene/Controller.h"

namespace ll {

// The ending player: plays a reached ending's picture story with its music,
// page by page. (In the one home scene marked room 5 the same controller also
// runs the ending box that replays them.)
// The endings themselves (keys, pages, music) are the table Rules/endings.
class EndingBox : public Controller {
 public:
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

  int shopNum = 0;
  int end_i = 0;
  int page = 0;
  int room = 0;

 private:
  void playPage(int pageNumber);
  int pageOf(const std::string& name, std::string& prefix) const;
  void playMusic(const std::shared_ptr<const AudioClip>& clip);
  void boxCheck();

  GameObject *player_ = nullptr, *right_ = nullptr, *left_ = nullptr, *close_ = nullptr;
  GameObject *anim_ = nullptr, *caption_ = nullptr, *music_ = nullptr;
  std::vector<std::shared_ptr<const AudioClip>> endMusic_;
  std::shared_ptr<const AudioClip> sceneMusic_;
  CsvTable story_;
};

}  // namespace ll
