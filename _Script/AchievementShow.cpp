/*
 * Turns an achievement id and stage into a picture and two texts, then slides the popup one step a
 * frame. achievementCheck ignores values out of range and relies on bind and awake having supplied
 * the objects and text tables. running_ holds the one slide in progress.
 */
#include "_Script/AchievementShow.h"

#include "platform/scene/Fields.h"
#include "platform/store/SettingsStore.h"

namespace ll {

void AchievementShow::bind(Fields& f) {
  popup_ = f.object("popup");
  sticker_ = f.object("sticker");
  title_ = f.object("title");
  info_ = f.object("info");
  pictures_ = f.sprites("pictures");
  if (pictures_.size() != 30) f.error("pictures", "needs 24 tiered and 6 single achievement pictures");
  if (sticker_ && !sticker_->image()) f.error("sticker", "needs an image");
  if (title_ && !title_->text()) f.error("title", "needs a text");
  if (info_ && !info_->text()) f.error("info", "needs a text");
  if (popup_) startHeight_ = f.getFloat("startHeight", popup_->worldPosition().y);
}

void AchievementShow::awake() {
  names_ = CSVReader::Read(resources(), localized("rewardname"));
  infos_ = CSVReader::Read(resources(), localized("rewardinfo"));
}

void AchievementShow::achievementCheck(int id, int stageIndex) {
  const bool tiered = id >= 0 && id <= 7;
  if (!tiered && !(id >= 20 && id <= 25)) return;
  if (stageIndex < 0 || stageIndex > 2 || (!tiered && stageIndex != 0)) return;
  // Id 2 at stage 1 gives 1 + 3 * 2 = 7; id 22 gives 24 + 22 - 20 = 26.
  const size_t picture = tiered ? size_t(stageIndex + 3 * id) : size_t(24 + id - 20);
  popup_->setActive(true);
  sticker_->image()->sprite = pictures_[picture];
  const std::string column = "lv" + std::to_string(stageIndex + 1);
  // id is the zero-based table row; a missing row or column gives an empty text.
  title_->text()->setText(names_.text(id, column));
  info_->text()->setText(infos_.text(id, column));
  running_.stop();  // a new announcement starts its slide over
  running_ = startSequence(slide());
}

Task AchievementShow::slide() {
  Vec2 p = popup_->worldPosition();
  // A stopped slide leaves the popup partway, and the way up has fewer steps than the 28 down, so
  // each slide starts from the stored height.
  p.y = startHeight_;
  popup_->setWorldPosition(p);
  for (float t = 0; t < 1.084f; t += 0.04f) {
    p.y -= 0.08f;
    popup_->setWorldPosition(p);
    co_await nextFrame();
  }
  co_await wait(5.0);
  for (float t = 1; t > 0; t -= 0.04f) {
    p.y += 0.08f;
    popup_->setWorldPosition(p);
    co_await nextFrame();
  }
  popup_->setActive(false);
}

LL_CONTROLLER(AchievementShow)

}  // namespace ll
