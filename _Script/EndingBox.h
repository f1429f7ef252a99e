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
class EndingBox : public Controller {
 public:
  struct Ending {
    const char* key;     // store key set when reached ("" for the last ending)
    const char* number;  // the number shown for it
    const char* prefix;  // animation prefix: page p plays prefix + p
    int turns;           // page turns before the last page: pages = turns + 2
  };
  static const std::array<Ending, 10> kEndings;

  void bind(Fields& f) override;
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
  std::array<std::string, 10> prefixes_;
  std::vector<std::string> prefixesEn_, prefixesRu_;
  CsvTable story_;
};

}  // namespace ll
