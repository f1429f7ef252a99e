#include "_Script/EndingBox.h"

#include "_Script/SoundEvt.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

const std::array<EndingBox::Ending, 10> EndingBox::kEndings = {{
    {"leafending", "2", "endleaf", 1},
    {"talkending", "1", "endTalk", 1},
    {"cookending", "6", "endcook", 1},
    {"seaending", "5", "endSea", 2},
    {"pictureending", "8", "endDraw", 2},
    {"parkending", "7", "endPark", 0},
    {"cityending", "3", "endCity", 2},
    {"milkending", "9", "endMlik", 1},
    {"likeending", "4", "endheart", 2},
    {"", "", "endLast", 13},
}};

void EndingBox::bind(Fields& f) {
  player_ = f.object("player");
  right_ = f.object("right");
  left_ = f.object("left");
  close_ = f.object("close");
  anim_ = f.object("anim");
  caption_ = f.object("caption");
  music_ = f.object("music");
  endMusic_ = f.clips("endMusic");
  // The scene's own music is whatever its music source plays at the start.
  if (music_ && music_->audio()) sceneMusic_ = music_->audio()->clip;
  room = f.getInt("room", 0);
  prefixesEn_ = f.strings("prefixes");
  prefixesRu_ = f.strings("prefixes_ru");
  if (endMusic_.size() != kEndings.size()) f.error("endMusic", "needs one clip per ending");
  if (prefixesEn_.size() != kEndings.size() || prefixesRu_.size() != kEndings.size())
    f.error("prefixes", "needs one animation prefix per ending in each language");
  if (anim_ && !anim_->animator()) f.error("anim", "needs an animator");
  if (caption_ && !caption_->text()) f.error("caption", "needs a text");
  if (music_ && !music_->audio()) f.error("music", "needs an audio source");
  // Every page of every story must be playable.
  if (anim_ && anim_->animator())
    for (const auto* list : {&prefixesEn_, &prefixesRu_})
      for (size_t i = 0; i < list->size() && i < kEndings.size(); ++i)
        for (int p = 1; p <= kEndings[i].turns + 2; ++p)
          if (!anim_->animator()->states.count((*list)[i] + std::to_string(p)))
            f.error("anim", "has no story page '" + (*list)[i] + std::to_string(p) + "'");
}

void EndingBox::start() {
  const bool russian = store().getInt("langfordata") == 1;
  for (size_t i = 0; i < kEndings.size(); ++i) prefixes_[i] = (russian ? prefixesRu_ : prefixesEn_)[i];
  story_ = CSVReader::Read(resources(), russian ? "Talk/ending_story_ru" : "Talk/ending_story");
  if (russian) {
    caption_->text()->setFont(Font::Second);
    caption_->text()->setSize(24);
  }
}

int EndingBox::SumPage() const {
  return shopNum >= 0 && size_t(shopNum) < kEndings.size() ? kEndings[size_t(shopNum)].turns : 0;
}

void EndingBox::playMusic(const std::shared_ptr<const AudioClip>& clip) {
  AudioSource& a = *music_->audio();
  a.clip = clip;
  a.loop = true;
  a.setTime(0);
  a.play(*music_);
}

int EndingBox::pageOf(const std::string& name, std::string& prefix) const {
  for (size_t i = 0; i < kEndings.size(); ++i) {
    const std::string& p = prefixes_[i].empty() ? prefixesEn_[i] : prefixes_[i];
    if (name.size() > p.size() && name.compare(0, p.size(), p) == 0) {
      try {
        prefix = kEndings[i].prefix;
        return std::stoi(name.substr(p.size()));
      } catch (...) {
      }
    }
  }
  return 0;
}

void EndingBox::playAnimation(const std::string& name) {
  anim_->animator()->play(name);
  std::string prefix;
  if (int p = pageOf(name, prefix); p > 0) caption_->text()->setText(story_.text(p - 1, prefix));
}

void EndingBox::playPage(int pageNumber) {
  playAnimation(prefixes_[size_t(shopNum)] + std::to_string(pageNumber));
}

void EndingBox::PlayEnd() {
  page = 0;
  player_->setActive(true);
  if (shopNum < 0 || size_t(shopNum) >= kEndings.size()) return;
  playMusic(endMusic_[size_t(shopNum)]);
  page = SumPage();
  left_->setActive(false);
  close_->setActive(false);
  right_->setActive(true);
  playPage(1);
}

void EndingBox::PlayEndLast() {
  player_->setActive(true);
  playMusic(endMusic_[9]);
  left_->setActive(false);
  close_->setActive(false);
  right_->setActive(true);
  shopNum = 9;
  page = kEndings[9].turns;
  playPage(1);
}

void EndingBox::endR() {
  if (auto* s = findController<SoundEvt>()) s->turnSound();
  if (end_i == page) {
    right_->setActive(false);
    close_->setActive(true);
  }
  left_->setActive(true);
  ++end_i;
  playPage(end_i + 1);
}

void EndingBox::endL() {
  if (auto* s = findController<SoundEvt>()) s->turnSound();
  close_->setActive(false);
  if (end_i == 1) left_->setActive(false);
  right_->setActive(true);
  playPage(end_i);
  --end_i;
}

void EndingBox::CloseEnd() {
  if (auto* s = findController<SoundEvt>()) s->cancleSound();
  player_->setActive(false);
  playMusic(sceneMusic_);
  end_i = 0;
  if (room == 5) boxCheck();
}

// The ending box's refresh after a replay; the box itself (its list of
// reached endings) is built with the sticker and ending-box screens.
void EndingBox::boxCheck() {}

LL_CONTROLLER(EndingBox, LL_OP(EndingBox, endR), LL_OP(EndingBox, endL), LL_OP(EndingBox, CloseEnd))

}  // namespace ll
