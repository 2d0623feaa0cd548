// Plays clips on the nodes of a model, which it finds by name. Clips run on scaled time in
// Pass::Animate, whether or not anything is drawn.
//
//   animator.State("walk").layer = -1;
//   animator.State("wave").SetMask(spine);
//   animator.CrossFade("walk", 0.2f);
//
// Each bone is blended by itself: the highest layer takes its weight first, the next takes from
// what is left, and the result is normalised. What no playing clip has keys for stays as it is.
//
// In a template:   "Animator": {"autoPlay": "Spin", "clips": [see written_clip.h]}
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip_state.h"

namespace dw {

// For components on an Animator's node that want its events. They come after the frame's posing.
class ClipEventListener {
 public:
  virtual void OnClipEvent(std::string_view name) = 0;

 protected:
  ~ClipEventListener() = default;
};

// A deep copy has the same names, settings and events, with nothing playing.
class Animator final : public Component {
 public:
  std::string autoPlay;  // a clip that starts whenever the animator is enabled

  void Describe(Fields& fields) override;

  // --- Clips by name

  // Under the clip's own name, or another. A name that is taken starts afresh.
  ClipState& AddClip(ClipPtr clip);
  ClipState& AddClip(ClipPtr clip, std::string_view name);
  // A second name for the same keys. It shares nothing else, events included.
  ClipState& AddCopy(std::string_view source, std::string_view name);

  // A state stays at its address. For a missing name Find gives null and State throws an Error.
  ClipState* Find(std::string_view name);
  ClipState& State(std::string_view name);
  const ClipStates& States() const { return states_; }

  // --- Playing. Neither call restarts a clip: it goes on from the time that it has.

  // At full weight at once, stopping the others of its layer.
  void Play(std::string_view name) { CrossFade(name, 0); }
  // From its present weight to 1, while the others of its layer fade out and then stop.
  void CrossFade(std::string_view name, float seconds);
  // Stopping rewinds, and leaves the pose as it is. Deactivation stops everything.
  void Stop(std::string_view name);
  void StopAll();
  // False for a missing name.
  bool IsPlaying(std::string_view name) const;
  bool IsPlaying() const { return !playing_.empty(); }

  // --- Posing by hand, which also works at time scale 0 and while inactive

  // Poses the model from the playing clips as they stand.
  void Sample();
  // Poses it from one clip alone, playing or not, and changes no state.
  void Sample(std::string_view name, float seconds);
  // One frame's work: advances clips and fades, poses the model and fires events.
  void Advance(float seconds);

  // --- The model

  // Takes note of the nodes below `model`, or below its own node when null, and from then on
  // reaches them wherever they hang. Creation does this; call it again when bones were replaced.
  void Bind(Node* model = nullptr);
  // For rigs, before they turn a bone: its present rotation comes back before the next posing, so
  // that bends do not add up on a bone that no clip is writing.
  void KeepUnbent(Node& bone);

 private:
  struct Unbent {
    Ref<Node> bone;
    Quat rotation;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { StopAll(); }
  void OnCopied(const Component& original, FieldContext& copies) override;
  void OnAnimate() override;

  Node& Model() const { return model_ ? *model_ : GetNode(); }
  int TargetIndex(const std::string& name);
  void BindTracks(ClipState& state);
  void Blend(ClipState& state, float keyTime, float weight);
  void Unbend();
  template <class Condition>
  void StopWhere(Condition condition);

  ClipStates states_;
  std::vector<ClipState*> playing_;
  Ref<Node> model_;
  std::vector<Ref<Node>> targets_;
  std::vector<Unbent> unbent_;
  bool awaitsFirstPose_ = false;
};

void RegisterAnimComponents();

}  // namespace dw
