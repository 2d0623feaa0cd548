#pragma once

#include "engine/anim/animator.h"

namespace dw::sandbox {

// The base of trials that need a dressed character: builds one under its node, then begins.
class CharacterTrial : public Component {
 public:
  void Describe(Fields& fields) override { fields("config", config_); }

 protected:
  virtual void Begin(Animator& clips) = 0;

 private:
  void OnStart() final { StartRoutine(Build()); }
  Routine Build();

  std::string config_ = "cowboy|head|cowboy_head_01|body|cowboy_body_01|pants|cowboy_pants_01";
};

}  // namespace dw::sandbox
