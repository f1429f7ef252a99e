#include "_Script/MainSticker.h"

#include <algorithm>
#include <cmath>

#include "_Script/FirstRoomSticker.h"
#include "_Script/GameRules.h"
#include "_Script/Keys.h"
#include "_Script/SoundEvt.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Game.h"
#include "platform/store/SettingsStore.h"

namespace ll {

namespace {
constexpr const char kLetters[] = {'b', 's', 'g'};
constexpr int kAllStickers = 30;
}  // namespace

std::string MainSticker::Sticker::key() const { return achievement->stage + letter; }

void MainSticker::bind(Fields& f) {
  stickerObjects_ = f.objects("stickers");
  placed_ = f.objects("placed");
  placedPictures_ = f.sprites("placedPictures");
  tray_ = f.object("tray");
  noneWaiting_ = f.optionalObject("noneWaiting");
  area_ = f.floats("dropArea");
  if (const auto s = f.floats("trayStep"); s.size() == 2) trayStep_ = {s[0], s[1]};
  trayColumns_ = std::max(1, f.getInt("trayColumns", 6));
  trayRows_ = std::max(1, f.getInt("trayRows", 2));
  maxStep_ = f.getFloat("maxStep", 0.9f);
  if (stickerObjects_.size() != size_t(kStickers)) f.error("stickers", "needs the 30 draggable stickers");
  if (placedPictures_.size() != size_t(kStickers)) f.error("placedPictures", "needs 24 tiered and 6 single pictures");
  if (area_.size() != 4 || area_[0] >= area_[1] || area_[2] >= area_[3])
    f.error("dropArea", "needs x from, x to, y from, y to");
  for (auto* o : stickerObjects_)
    if (o && !(o->draggable() && o->image())) f.error("stickers", "'" + o->name() + "' needs an image and to be draggable");
  for (auto* o : placed_)
    if (o && !o->image()) f.error("placed", "'" + o->name() + "' needs an image");
}

void MainSticker::awake() {
  // The stickers follow the catalogue: three for each tiered achievement, one
  // for each single one, named by stage letter and id.
  const auto& achievements = rules(*this).achievements;
  if (placed_.size() != achievements.size()) {
    game().reportError("MainSticker on '" + object().path() + "': needs one placed sticker per achievement");
    return;
  }
  for (const auto& a : achievements)
    for (int k = 0; k < a.stickers(); ++k) {
      Sticker s{nullptr, &a, k, kLetters[k]};
      const size_t i = stickers_.size();
      if (i < stickerObjects_.size()) s.object = stickerObjects_[i];
      const std::string name = std::string(1, s.letter) + std::to_string(a.id);
      if (!s.object || s.object->name() != name)
        game().reportError("MainSticker on '" + object().path() + "': sticker " + std::to_string(i) + " must be '" +
                           name + "'");
      stickers_.push_back(s);
    }
  if (stickers_.size() != stickerObjects_.size()) stickers_.clear();
  for (size_t i = 0; i < stickers_.size(); ++i)
    if (stickers_[i].object)
      stickers_[i].object->draggable()->handler = [this, i](const DragEvent& e) { onDrag(int(i), e); };
}

void MainSticker::start() { showSticker(); }

void MainSticker::showSticker() {
  const auto& achievements = rules(*this).achievements;
  if (stickers_.empty()) return;
  // A stage reached offers its sticker: 0 not yet, 1 waiting, 2 placed.
  for (auto& s : stickers_) {
    const int stage = store().getInt(s.achievement->stage);
    if (stage > s.stage && store().getInt(s.key()) == 0) store().setInt(s.key(), 1);
    if (s.object) s.object->setActive(store().getInt(s.key()) == 1);
  }
  size_t first = 0;  // the achievement's first picture
  for (size_t row = 0; row < achievements.size() && row < placed_.size(); ++row) {
    const auto& a = achievements[row];
    const int plus = std::clamp(store().getInt(a.stage + "plus"), 0, a.stickers());
    placed_[row]->setActive(plus > 0);
    if (plus > 0 && first + size_t(plus) - 1 < placedPictures_.size())
      placed_[row]->image()->sprite = placedPictures_[first + size_t(plus) - 1];
    first += size_t(a.stickers());
  }
  layTray();
}

// The waiting stickers stand in the tray side by side, in the catalogue's
// order; a full tray stacks the rest a little offset over the first ones.
void MainSticker::layTray() {
  int k = 0;
  const int perTray = trayColumns_ * trayRows_;
  for (auto& s : stickers_) {
    if (!s.object || !s.object->activeSelf()) continue;
    const int slot = k % perTray, stack = k / perTray;
    const float x = (float(slot % trayColumns_) - float(trayColumns_ - 1) / 2) * trayStep_.x + float(stack) * 10;
    const float y = float(slot / trayColumns_) * trayStep_.y - float(stack) * 10;
    s.object->setLocalPosition({x, y});
    ++k;
  }
  if (noneWaiting_) noneWaiting_->setActive(k == 0);
}

bool MainSticker::inside(Vec2 w) const {
  return area_.size() == 4 && w.x > area_[0] && w.x < area_[1] && w.y > area_[2] && w.y < area_[3];
}

void MainSticker::onDrag(int i, const DragEvent& e) {
  Sticker& s = stickers_[size_t(i)];
  if (!s.object || !s.object->activeInHierarchy()) return;
  auto* sound = findController<SoundEvt>();
  switch (e.phase) {
    case DragEvent::Begin: {
      if (held_ == i) break;  // once a press
      held_ = i;
      // The story's pictures are ready by the time it is let go.
      if (auto* frame = findController<FirstRoomSticker>()) frame->SetImage();
      if (sound) sound->play("stickerSound");
      // The one held is drawn over the others.
      if (GameObject* parent = s.object->parent())
        if (auto owned = parent->detachChild(s.object)) parent->addChild(std::move(owned));
      break;
    }
    case DragEvent::Move:
      break;  // followed once a frame (update)
    case DragEvent::End:
      if (sound) sound->play("stickerSound");
      held_ = -1;
      if (inside(e.world)) place(i);
      break;
  }
}

// A held sticker follows the finger, at most maxStep a frame.
void MainSticker::update() {
  if (held_ < 0) return;
  GameObject* o = stickers_[size_t(held_)].object;
  if (!o || !o->activeInHierarchy()) {
    held_ = -1;
    return;
  }
  const Vec2 to = input().touchWorld, at = o->worldPosition();
  const Vec2 d{to.x - at.x, to.y - at.y};
  const float sq = d.x * d.x + d.y * d.y;
  if (sq > maxStep_ * maxStep_) {
    const float len = std::sqrt(sq);
    o->setWorldPosition({at.x + d.x / len * maxStep_, at.y + d.y / len * maxStep_});
  } else {
    o->setWorldPosition(to);
  }
}

void MainSticker::place(int i) {
  Sticker& s = stickers_[size_t(i)];
  const AchievementInfo& a = *s.achievement;
  const auto& achievements = rules(*this).achievements;
  size_t row = 0, first = 0;
  for (; row < achievements.size() && &achievements[row] != &a; ++row) first += size_t(achievements[row].stickers());
  // Stickers of one achievement go up in order, bronze first, whichever was
  // dragged: the story and the metal follow the count placed.
  const int before = std::clamp(store().getInt(a.stage + "plus"), 0, a.stickers() - 1);
  s.object->setActive(false);
  if (noneWaiting_)
    noneWaiting_->setActive(std::none_of(stickers_.begin(), stickers_.end(),
                                         [](const Sticker& x) { return x.object && x.object->activeSelf(); }));
  if (row < placed_.size()) {
    placed_[row]->setActive(true);
    placed_[row]->image()->sprite = placedPictures_[first + size_t(before)];
  }
  store().setInt(a.stage + "plus", before + 1);
  store().setInt(s.key(), 2);
  store().set(keys::frameopen, 1);  // any sticker opens the frame, a single one too
  store().set(keys::allacvdone, std::min(store().get(keys::allacvdone) + 1, kAllStickers));
  if (auto* frame = findController<FirstRoomSticker>()) {
    frame->showWall();
    frame->ShowFrame(a.frame + before);
  }
}

LL_CONTROLLER(MainSticker)

}  // namespace ll
