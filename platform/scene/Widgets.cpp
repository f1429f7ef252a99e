/*
 * Does the widgets' work: measuring text, limiting input, stepping animations and starting sounds.
 * Calls that need a size, an image or the game take the owning object as an argument, since
 * widgets hold no link to it. Text measuring and sound go on to the game's layout and audio
 * systems.
 */
#include "platform/scene/Widgets.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/scene/Game.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TextLayout.h"
#include "platform/text/Utf8.h"

namespace ll {

TextMetrics Text::metrics(const GameObject& owner) const {
  // The key includes the owner's size and the public style fields, so direct writes to those are
  // noticed without invalidate().
  const Measured now{font, size, lineSpacing, wrap, bold, owner.size()};
  if (!measured_ || !(measuredFor_ == now)) {
    metrics_ = owner.game().textLayout().measure(*this, owner.size());
    measuredFor_ = now;
    measured_ = true;
  }
  return metrics_;
}

void Slider::set(float v) {
  v = std::clamp(v, minValue, maxValue);
  // Compared after clamping: with a maximum of 1, setting 3 on a slider already at 1 calls no
  // handler.
  if (v == value) return;
  value = v;
  for (auto& f : onChange) f(v);
}

void TextInput::setText(std::string s) {
  if (!utf8::isValid(s)) s = utf8::repaired(s);
  if (characterLimit > 0 && utf8::length(s) > size_t(characterLimit)) s = utf8::prefix(s, size_t(characterLimit));
  text = std::move(s);
}

int inputLines(const GameObject& field, std::string_view text) {
  static const Text kDefaultStyle = [] {
    Text t;
    t.halign = HAlign::Left;
    return t;
  }();
  // Measures a copy, so the field's own text, its placeholder, stays as it is.
  Text laid = field.text() ? *field.text() : kDefaultStyle;
  laid.setText(std::string(text));
  return field.game().textLayout().measure(laid, field.size()).lineCount;
}

bool inputFitsLines(const GameObject& field, std::string_view text) {
  const TextInput* in = field.input();
  return !in || in->lineLimit <= 0 || inputLines(field, text) <= in->lineLimit;
}

std::string fittedInput(const GameObject& field, std::string_view text) {
  const TextInput* in = field.input();
  std::string s = utf8::plainText(text, in && in->multiline);
  if (!in) return s;
  size_t hi = utf8::length(s);
  if (in->characterLimit > 0) hi = std::min(hi, size_t(in->characterLimit));
  if (!inputFitsLines(field, utf8::prefix(s, hi))) {
    // Binary search for the longest fitting prefix, relying on longer prefixes not taking fewer
    // lines. Rounding mid up makes lo = mid advance. If 3 of 5 characters fit: mid 3 fits, mid 4
    // fails, hi becomes 3.
    size_t lo = 0;
    while (lo < hi) {
      const size_t mid = (lo + hi + 1) / 2;
      if (inputFitsLines(field, utf8::prefix(s, mid))) lo = mid;
      else hi = mid - 1;
    }
  }
  return std::string(utf8::prefix(s, hi));
}

bool Animator::play(const std::string& state) {
  auto it = states.find(state);
  // An unknown state leaves the current clip and its time untouched.
  if (it == states.end() || !it->second) return false;
  current_ = state;
  clip_ = it->second;
  time_ = 0;
  return true;
}

float Animator::normalizedTime() const {
  if (!clip_) return 0;
  float len = clip_->length();
  return len > 0 ? time_ / len : 1.0f;
}

void Animator::advance(float dt, GameObject& owner) {
  if (!clip_) return;
  time_ += dt * speed;
  applyFrame(owner);
}

void Animator::applyFrame(GameObject& owner) const {
  if (!clip_ || clip_->frames.empty()) return;
  float len = clip_->length();
  float t = time_;
  if (clip_->loop && len > 0) t = std::fmod(t, len);
  // The last frame stands when t is at or past the end, so a finished clip holds it. A frame's end
  // belongs to the next one: with two 0.5 s frames, t = 0.5 shows the second.
  const AnimFrame* frame = &clip_->frames.back();
  float acc = 0;
  for (const auto& f : clip_->frames) {
    acc += f.duration;
    if (t < acc) {
      frame = &f;
      break;
    }
  }
  Image& img = owner.image() ? *owner.image() : owner.addImage();
  img.sprite = frame->sprite;
  if (clip_->animatesAlpha) img.color.a = frame->alpha;
  if (!clip_->captionObject.empty())
    if (GameObject* cap = owner.find(clip_->captionObject); cap && cap->text()) cap->text()->setText(frame->caption);
}

void AudioSource::play(GameObject& owner) {
  auto& audio = owner.game().audio();
  // Stopping the old voice first keeps a replayed source from sounding twice.
  if (voice) audio.stop(voice);
  voice = clip ? audio.play(*this, owner.path()) : nullptr;
}

void AudioSource::stop(GameObject& owner) {
  if (voice) owner.game().audio().stop(voice);
  voice.reset();
}

bool AudioSource::isPlaying(const GameObject& owner) const {
  return voice && owner.game().audio().isPlaying(voice);
}

}  // namespace ll
