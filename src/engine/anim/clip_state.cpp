#include "engine/anim/clip_state.h"

#include "engine/anim/written_clip.h"

namespace dw {
namespace {

// Rounding must not make a fade last a frame longer than asked: callers time replays by it.
constexpr float kFadeTolerance = 1e-4f;

}  // namespace

float ClipState::NormalisedTime() const {
  return static_cast<float>(Length() > 0 ? seconds_ / Length() : seconds_);
}

void ClipState::SetMask(Node* bone) {
  mask_ = bone;
  bound_ = false;
}

void ClipState::AddEvent(float seconds, std::string name) {
  const auto later = std::ranges::upper_bound(events_, seconds, {}, &Event::seconds);
  events_.insert(later, {seconds, std::move(name)});
}

Wrap ClipState::EffectiveWrap() const {
  if (wrap != Wrap::Default) return wrap;
  return clip_->loops ? Wrap::Loop : Wrap::Once;
}

float ClipState::KeyTime() const {
  const double length = Length();
  if (!Loops() || length <= 0) return Clamp(Seconds(), 0.f, Length());
  return static_cast<float>(seconds_ - std::floor(seconds_ / length) * length);
}

void ClipState::FadeTo(float target, float seconds) {
  // Asking again never puts off the end of a fade, or one asked for every frame would have none.
  const bool underWay = fadeLeft_ > 0 && fadeTarget_ == target;
  fadeLeft_ = underWay ? std::min(fadeLeft_, seconds) : seconds;
  fadeTarget_ = target;
  if (seconds <= 0) weight = target;
}

void ClipState::Advance(float seconds, std::vector<std::string>& firedEvents) {
  if (fadeLeft_ > seconds + kFadeTolerance) {
    weight = Lerp(weight, fadeTarget_, seconds / fadeLeft_);
    fadeLeft_ -= seconds;
  } else if (fadeLeft_ > 0) {
    weight = fadeTarget_;
    fadeLeft_ = 0;
  }
  CollectEvents(std::exchange(seconds_, seconds_ + seconds * speed), firedEvents);
}

// A step owns the instant at which it begins and not the one at which it ends.
void ClipState::CollectEvents(double from, std::vector<std::string>& firedEvents) const {
  const bool forwards = seconds_ > from;
  const size_t first = firedEvents.size();
  for (const Event& event : events_) {
    double at = event.seconds;
    if (Loops() && Length() > 0) {
      const double laps = (from - at) / Length();
      at += (forwards ? std::ceil(laps) : std::floor(laps)) * Length();
    }
    const bool crossed = forwards ? from <= at && at < seconds_ : seconds_ < at && at <= from;
    if (crossed) firedEvents.push_back(event.name);
  }
  if (!forwards) std::reverse(firedEvents.begin() + first, firedEvents.end());
}

bool ClipState::HasEnded() const {
  if (fadeTarget_ == 0 && fadeLeft_ == 0) return true;
  if (EffectiveWrap() != Wrap::Once) return false;
  return speed < 0 ? seconds_ < 0 : seconds_ > Length();
}

void ClipState::Stop() {
  playing_ = false;
  seconds_ = 0;
  weight = 0;
  fadeTarget_ = 1;
  fadeLeft_ = 0;
}

void FieldTraits<ClipStates>::Read(ClipStates& states, const Json& json, FieldContext&) {
  for (const Json& written : json.AsArray()) {
    const auto clip = std::make_shared<const ClipData>(ReadWrittenClip(written));
    states.insert_or_assign(clip->name, ClipState(clip));
  }
}

}  // namespace dw
