/*
 * Shows the wall frame, the window of placed stickers and one story picture at a time; wall,
 * window, count and caption are optional, so the same controller also serves a scene with only the
 * story window. Opening the frame loads the pictures and fills the slots from the store, and
 * filling writes the placed total back for the wall's look. A story starts in ShowFrame, moves one
 * picture per frameNumCheck and ends at a stop. Since current_ indexes pictures_, both of these
 * call SetImage before they show anything.
 */
#include "_Script/FirstRoomSticker.h"

#include <algorithm>

#include "_Script/EndingBox.h"
#include "_Script/GameRules.h"
#include "_Script/Hang.h"
#include "_Script/Keys.h"
#include "_Script/SoundEvt.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

namespace {
constexpr const char* kStoryFolder = "UI/Sticker";
constexpr int kAllStickers = 30;
}  // namespace

void FirstRoomSticker::bind(Fields& f) {
  wall_ = f.optionalObject("wall");
  hangOn_ = f.optionalObject("wallHangsOn");
  window_ = f.optionalObject("window");
  count_ = f.optionalObject("count");
  slots_ = f.objects("slots");
  holder_ = f.object("holder");
  picture_ = f.object("picture");
  caption_ = f.optionalObject("caption");
  if (picture_ && picture_->image()) blank_ = picture_->image()->sprite;
  // showWall picks frame 0, 1 or 2 of this sheet, so fewer than three frames would leave a look
  // without a picture.
  if (wall_ && !(wall_->image() && wall_->image()->sprite && wall_->image()->sprite.picture->frameCount >= 3))
    f.error("wall", "needs a picture sheet with its closed, open and complete looks");
  if (wall_ && !wall_->button()) f.error("wall", "needs a button (it opens the frame)");
  if (window_ && slots_.size() != size_t(kAllStickers)) f.error("slots", "needs the 30 slots of the stickers");
  if (picture_ && !(picture_->image() && picture_->button())) f.error("picture", "needs an image and a button");
  if (count_ && !count_->text()) f.error("count", "needs a text");
  if (caption_ && !caption_->text()) f.error("caption", "needs a text");
}

void FirstRoomSticker::start() {
  names_ = CSVReader::Read(resources(), localized("rewardname"));
  for (int stop : rules(*this).stickerStops()) stops_.push_back(stop);
  if (wall_ && hangOn_) hangIn(*wall_, *hangOn_);
  showWall();
}

bool FirstRoomSticker::frameOpen() const { return window_ && window_->activeSelf(); }
bool FirstRoomSticker::storyShown() const { return holder_->activeSelf(); }

void FirstRoomSticker::showWall() {
  if (!wall_) return;
  const bool open = store().get(keys::frameopen) == 1;
  // The count matters only once the frame is open: 29 placed stickers give frame 1, 30 give frame
  // 2.
  wall_->image()->sprite.frame = !open ? 0 : store().get(keys::allacvdone) >= kAllStickers ? 2 : 1;
  wall_->button()->interactable = open;
}

// A filled list means loaded, so repeated calls read the folder once until ReleseImage empties it.
void FirstRoomSticker::SetImage() {
  if (pictures_.empty()) pictures_ = resources().folder(kStoryFolder);
}

void FirstRoomSticker::ReleseImage() {
  if (pictures_.empty()) return;
  // The image goes back to its own sprite before the list is cleared, so it no longer refers to a
  // released picture.
  picture_->image()->sprite = blank_;
  holder_->setActive(false);
  pictures_.clear();  // the folder's pictures go with their last holder
}

void FirstRoomSticker::OpenFrame() {
  if (!window_) return;
  SetImage();
  window_->setActive(true);
  LoadFrame();
}

void FirstRoomSticker::CloseFrame() {
  if (window_) window_->setActive(false);
  holder_->setActive(false);
  ReleseImage();
}

void FirstRoomSticker::LoadFrame() {
  if (slots_.size() != size_t(kAllStickers)) return;
  int shown = 0, tiered = 0, single = 0;
  for (const auto& a : rules(*this).achievements) {
    // The stored stage is bounded to the achievement's own stickers, so a stray value can't light
    // a neighbour's slots.
    const int placed = std::clamp(store().getInt(a.stage + "plus"), 0, a.stickers());
    for (int k = 0; k < a.stickers(); ++k) {
      // Tiered achievements take three slots each in table order: the third one (tiered 2) puts
      // its second sticker (k 1) in slot 7. Single ones follow from slot 24.
      const size_t slot = a.tiered() ? size_t(3 * tiered + k) : size_t(24 + single);
      if (slot >= slots_.size()) continue;
      slots_[slot]->setActive(k < placed);
      shown += k < placed;
    }
    (a.tiered() ? tiered : single)++;
  }
  // The total must be stored before showWall, which reads it back to choose between the open and
  // the complete look.
  store().set(keys::allacvdone, shown);
  if (count_) count_->text()->setText(std::to_string(shown) + " / " + std::to_string(kAllStickers));
  showWall();
}

void FirstRoomSticker::frameNum(int story) {
  if (auto* s = findController<SoundEvt>()) s->play("buttonSound");
  ShowFrame(story);
}

void FirstRoomSticker::ShowFrame(int story) {
  if (story == kLastEndingStory) {
    // Where there is no ending player (the forest) nothing plays.
    if (auto* ending = findController<EndingBox>()) ending->PlayEndLast();
    return;
  }
  const StickerStory* s = rules(*this).stickerStory(story);
  if (!s) return;
  SetImage();
  current_ = s->first;
  if (caption_) {
    // The story's title is its sticker's name.
    std::string title;
    // An achievement covers the stories from its frame number on, one per sticker: with frame 6,
    // story 7 takes the name in column lv2.
    for (const auto& a : rules(*this).achievements)
      if (story >= a.frame && story < a.frame + a.stickers())
        title = names_.text(a.id, "lv" + std::to_string(story - a.frame + 1));
    caption_->text()->setText(title);
  }
  holder_->setActive(true);
  showPicture();
}

void FirstRoomSticker::showPicture() {
  if (current_ < 0 || size_t(current_) >= pictures_.size()) {
    // A folder shorter than its stories: the story ends where its pictures do.
    holder_->setActive(false);
    return;
  }
  picture_->image()->sprite = Sprite{pictures_[size_t(current_)], -1};
}

void FirstRoomSticker::frameNumCheck() {
  if (current_ < 0) return;
  SetImage();
  ++current_;
  // A stop is the index just past a story's last picture: with a stop at 5, the touch on picture 4
  // closes the story instead of showing picture 5.
  if (std::find(stops_.begin(), stops_.end(), current_) != stops_.end()) {
    holder_->setActive(false);
    if (!frameOpen()) ReleseImage();  // a story played on the card keeps nothing loaded
    current_ = -1;
    return;
  }
  showPicture();
}

void FirstRoomSticker::closeStory() {
  holder_->setActive(false);
  if (!frameOpen()) ReleseImage();
}

LL_CONTROLLER(FirstRoomSticker, LL_OP(FirstRoomSticker, OpenFrame), LL_OP(FirstRoomSticker, CloseFrame),
              LL_OP(FirstRoomSticker, SetImage), LL_OP(FirstRoomSticker, ReleseImage),
              LL_OP(FirstRoomSticker, frameNumCheck), LL_OP(FirstRoomSticker, closeStory),
              LL_OP_CHECKED(FirstRoomSticker, frameNum, [](const std::vector<OpArg>& a) {
                const int n = std::get<std::int32_t>(a[0]);
                return n >= 0 && n < kAllStickers ? "" : "stickers are numbered 0 to 29";
              }))

}  // namespace ll
