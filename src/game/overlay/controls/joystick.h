#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/sprite.h"
#include "engine/ui/touch_area.h"
#include "engine/ui/tween.h"

namespace dw {

// The on-screen stick. It reports an axis within the unit circle, y up. Its node has a Widget, a
// TouchArea and a TweenValue, and its ancestors lie at the origin, unscaled.
class MyJoystick final : public Component {
 public:
  using JoystickEventHandler = std::function<void(Vec2 pre, Vec2 pos)>;

  void Describe(Fields& fields) override;

  // Measures the circle, and puts all at rest.
  void Init();
  void OnPress(bool isPressed);
  void OnDrag(Vec2 delta);

  // Lets go of the stick, as its owner sees it.
  void DisableJoystick();
  void EnableJoystick();
  // Independent holds: it is forbidden until every key has been given back.
  std::string ForbidJosystick();
  void ActivizeJosystick(const std::string& key);
  // Feeds an axis straight to the handlers.
  void KeyboardSimulateJoystick(Vec2 xais);

  // 0 is up, and clockwise is positive.
  float Axis2Angle(bool inDegree = true) const { return Axis2Angle(joystickAxis, inDegree); }
  static float Axis2Angle(Vec2 axis, bool inDegree = true);

  const std::string& JoystickName() const { return joystickName; }
  bool IsLimitInCircle() const { return isLimitInCircle; }
  int Radius() const { return radius; }  // in units
  float MinAlpha() const { return minAlpha; }
  Vec2 JoystickAxis() const { return joystickAxis; }
  Vec2 LastJoystickAxis() const { return lastJoystickAxis; }
  bool IsForBid() const { return isForBid; }

  JoystickEventHandler On_JoystickMoveStart, On_JoystickHolding, On_JoystickMoveEnd;

 private:
  void OnCreate() override;
  void OnStart() override { Init(); }
  // Where the finger is from the joystick's node; nothing outside a touch.
  std::optional<Vec2> TouchOffset() const;
  void CalculateJoystickAxis();
  void Report(JoystickEventHandler handler);
  void ResetButtonPos();
  void RecoverButtonPos();
  void Lighting(float alpha);
  void FadeOut(float fromAlpha, float toAlpha);
  void OnFadeOutTween(float value);

  std::string joystickName = "WidgetJoystick";
  bool isLimitInCircle = true;
  bool EnableJoystickUnfixed = false;  // the circle jumps to where the finger lands
  int radius = 100;
  float minAlpha = 0.3f;
  Ref<Sprite> bg, thumb;

  Vec2 joystickAxis{0};
  Vec2 lastJoystickAxis{0};
  Vec2 lastXais{0};
  bool isForBid = false;
  std::vector<std::string> keys;
  int keysMade_ = 0;
};

// The overlay's holder of the joystick. Whoever shows it installs all three handlers.
class UI_Common_Joystick final : public Component {
 public:
  using Handler = MyJoystick::JoystickEventHandler;

  void Describe(Fields& fields) override { fields("myJoystick", myJoystick); }

  void Show() { GetNode().SetActiveWithChildren(true); }
  void Hide() { GetNode().SetActiveWithChildren(false); }
  void EnableJoystick() { myJoystick->EnableJoystick(); }
  void DisableJoystick() { myJoystick->DisableJoystick(); }
  void SetJoystickStart(Handler start) { myJoystick->On_JoystickMoveStart = std::move(start); }
  void SetJoystickHolding(Handler hold) { myJoystick->On_JoystickHolding = std::move(hold); }
  void SetJoystickEnd(Handler end) { myJoystick->On_JoystickMoveEnd = std::move(end); }
  // Installs the handlers by which the stick walks and rides the player.
  void SteerThePlayer();
  // Holds the player's stick straight ahead, or lets it go, as the sprint button does while the
  // stick itself is not touched.
  static void HoldStraightAhead(bool held);

  Ref<MyJoystick> myJoystick;
};

}  // namespace dw
