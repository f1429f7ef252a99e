#pragma once
#include <memory>
#include <vector>

#include "_Script/CSVReader.h"
#include "platform/scene/Controller.h"

namespace ll {

struct Picture;

// The sticker frame and the stickers' picture stories. In the upper room the
// frame hangs on the wall (closed until a sticker is placed, complete with
// all thirty) and opens a window with a slot for every sticker placed, each
// replaying its story. In any scene it holds the story window where a
// sticker placed on the card plays its story.
//
// A story runs through the pictures of the folder UI/Sticker in name order,
// from its first picture (Rules/sticker_stories) to the next stop. The
// pictures are loaded only while the frame or a story is shown.
class FirstRoomSticker : public Controller {
 public:
  static constexpr int kLastEndingStory = 25;  // the all-endings sticker plays the last ending

  void bind(Fields& f) override;
  void start() override;

  void OpenFrame();
  void CloseFrame();
  void LoadFrame();
  void SetImage();
  void ReleseImage();
  void frameNum(int story);  // a slot's touch
  void ShowFrame(int story);
  void frameNumCheck();      // a touch on the story's picture: the next one
  void closeStory();
  // The wall frame's look from the store: closed, or open and touchable,
  // or complete once all thirty are placed.
  void showWall();

  bool imagesLoaded() const { return !pictures_.empty(); }
  bool frameOpen() const;
  bool storyShown() const;
  int picture() const { return current_; }

 private:
  void showPicture();

  GameObject *wall_ = nullptr, *hangOn_ = nullptr, *window_ = nullptr, *count_ = nullptr;
  GameObject *holder_ = nullptr, *picture_ = nullptr, *caption_ = nullptr;
  Sprite blank_;  // the holder's picture while no story picture is loaded
  std::vector<GameObject*> slots_;  // 24 tiered (3 per achievement), then 6 single
  std::vector<std::shared_ptr<const Picture>> pictures_;
  std::vector<int> stops_;
  CsvTable names_;  // the achievements' names, for the story's caption
  int current_ = -1;  // the picture shown, an index in the folder
};

}  // namespace ll
