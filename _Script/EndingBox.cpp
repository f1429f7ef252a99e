#include "_Script/EndingBox.h"

#include "_Script/GameRules.h"
#include "_Script/SoundEvt.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

void EndingBox::bind(Fields& f) {
  player_ = f.object("player");
  right_ = f.object("right");
  left_ = f.object("left");
  close_ = f.object("close");
  anim_ = f.object("anim");
  caption_ = f.object("caption");
  music_ = f.object("music");
  // The scene's own music is whatever its music source plays at the start.
  if (music_ && music_->audio()) sceneMusic_ = music_->audio()->clip;
  room = f.getInt("room", 0);
  if (anim_ && !anim_->animator()) f.error("anim", "needs an animator");
  if (caption_ && !caption_->text()) f.error("caption", "needs a text");
  if (music_ && !music_->audio()) f.error("music", "needs an audio source");
}

void EndingBox::awake() {
  // Every page of every story must be playable, and every ending have its music.
  for (const auto& e : rules(*this).endings) {
    endMusic_.push_back(resources().audio(e.music));
    for (int p = 1; p <= e.turns + 2; ++p)
      if (!anim_->animator()->states.count(e.prefix + std::to_string(p)))
        game().reportError("EndingBox on '" + object().path() + "': no story page '" + e.prefix + std::to_string(p) +
                           "'");
  }
}

void EndingBox::start() {
  story_ = CSVReader::Read(resources(), localized("Talk/ending_story"));
}

int EndingBox::SumPage() const {
  const EndingInfo* e = rules(*this).ending(shopNum);
  return e ? e->turns : 0;
}

void EndingBox::playMusic(const std::shared_ptr<const AudioClip>& clip) {
  AudioSource& a = *music_->audio();
  a.clip = clip;
  a.loop = true;
  a.setTime(0);
  a.play(*music_);
}

int EndingBox::pageOf(const std::string& name, std::string& prefix) const {
  for (const auto& e : rules(*this).endings) {
    const std::string& p = e.prefix;
    if (name.size() > p.size() && name.compare(0, p.size(), p) == 0) {
      try {
        prefix = p;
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
  if (const EndingInfo* e = rules(*this).ending(shopNum)) playAnimation(e->prefix + std::to_string(pageNumber));
}

void EndingBox::PlayEnd() {
  page = 0;
  player_->setActive(true);
  if (!rules(*this).ending(shopNum)) return;
  playMusic(endMusic_[size_t(shopNum)]);
  page = SumPage();
  left_->setActive(false);
  close_->setActive(false);
  right_->setActive(true);
  playPage(1);
}

void EndingBox::PlayEndLast() {
  const int last = int(rules(*this).endings.size()) - 1;
  if (last < 0) return;
  player_->setActive(true);
  playMusic(endMusic_[size_t(last)]);
  left_->setActive(false);
  close_->setActive(false);
  right_->setActive(true);
  shopNum = last;
  page = rules(*this).endings[size_t(last)].turns;
  playPage(1);
}

void EndingBox::endR() {
  if (auto* s = findController<SoundEvt>()) s->play("turnSound");
  if (end_i == page) {
    right_->setActive(false);
    close_->setActive(true);
  }
  left_->setActive(true);
  ++end_i;
  playPage(end_i + 1);
}

void EndingBox::endL() {
  if (auto* s = findController<SoundEvt>()) s->play("turnSound");
  close_->setActive(false);
  if (end_i == 1) left_->setActive(false);
  right_->setActive(true);
  playPage(end_i);
  --end_i;
}

void EndingBox::CloseEnd() {
  if (auto* s = findController<SoundEvt>()) s->play("cancleSound");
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
