#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/model_data.h"
#include "engine/scene/node.h"

namespace dw {

using ClipPtr = std::shared_ptr<const ClipData>;

// What a clip does at either end. Once stops and rewinds. Hold stays on its last frame and counts
// as playing. Default is Loop or Once, as the clip's data says.
NAMED_ENUM(Wrap, Default, Once, Loop, Hold);

// One name of an Animator: keys that may be shared, and all that belongs to this name alone.
class ClipState {
 public:
  explicit ClipState(ClipPtr clip) : clip_(std::move(clip)) {}

  float speed = 1;   // negative plays backwards
  float weight = 0;  // a fade carries on from whatever is written here
  int layer = 0;     // higher layers take their weight first
  Wrap wrap = Wrap::Default;

  const ClipPtr& Clip() const { return clip_; }
  float Length() const { return clip_->length; }
  bool Loops() const { return EffectiveWrap() == Wrap::Loop; }
  bool IsPlaying() const { return playing_; }

  // Clips that loop or hold count on beyond their ends. Setting the time fires no events.
  float Seconds() const { return static_cast<float>(seconds_); }
  void SetSeconds(float seconds) { seconds_ = seconds; }
  float NormalisedTime() const;
  void SetNormalisedTime(float fraction) { seconds_ = fraction * Length(); }

  // Limits the clip to this bone and all below it. Null lifts the limit.
  void SetMask(Node* bone);
  // Fires whenever playing crosses that time, in either direction (see ClipEventListener).
  void AddEvent(float seconds, std::string name);
  void ClearEvents() { events_.clear(); }

 private:
  friend class Animator;

  struct Event {
    float seconds;
    std::string name;
  };
  struct BoundTrack {
    const ClipTrack* track;
    int target;
  };

  Wrap EffectiveWrap() const;
  // Where the keys are read, in [0, length].
  float KeyTime() const;
  void FadeTo(float target, float seconds);
  void Advance(float seconds, std::vector<std::string>& firedEvents);
  void CollectEvents(double from, std::vector<std::string>& firedEvents) const;
  bool HasEnded() const;
  void Stop();

  ClipPtr clip_;
  Ref<Node> mask_;
  std::vector<Event> events_;
  double seconds_ = 0;
  float fadeTarget_ = 1;
  float fadeLeft_ = 0;  // seconds
  bool playing_ = false;
  bool bound_ = false;
  std::vector<BoundTrack> tracks_;
};

using ClipStates = std::map<std::string, ClipState, std::less<>>;

// A list of hand-written clips (see written_clip.h), which join those that are there.
template <>
struct FieldTraits<ClipStates> {
  static void Read(ClipStates& states, const Json& json, FieldContext& context);
};

}  // namespace dw
