// Turns the camera rig around its look point. Yaw is called the X angle and pitch the Y angle,
// except in the SetDestAngle calls, which name the axis that is turned about. A positive pitch
// looks down.
#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace dw {

class CameraCtrl;

class CameraTBOrbit final : public Component {
 public:
  // The camera keeps this far from scenery on every side.
  static constexpr float kClearance = 0.1f;

  // How far the camera may stand along a line from the look point.
  struct Room {
    float distance;
    float standoff;  // beyond it, that the orbit's distance is then cut to
  };

  // In [-180, 180].
  static float Range180(float angle);
  // Limits an angle on the scale of the limits, so 230..320 serves as well as -75..75.
  static float ClampAngle(float angle, float min, float max);

  void Describe(Fields& fields) override;

  // Takes its angles from the node as it stands.
  void Init();
  // One frame's turning and placing; CameraCtrl calls it.
  void Apply();

  // While a finger is down, the camera never turns by itself.
  void OnPress(bool press) { isPressing = press; }
  // In pixels, with y up the screen.
  void OnDrag(Vec2 delta);

  void SetDis(float min, float max);
  // Whether the player's own horse blocks the view like scenery. On foot it does; from the saddle,
  // or on the way up or down, the camera looks over it and must never be pulled into its back.
  void SetHorseInTheWay(bool inTheWay) { horseInTheWay = inTheWay; }
  // Whether it swings round by itself to where it has room, as over a man lying dead, who no
  // longer turns it.
  void SetSeeksRoom(bool seeks) { seeksRoom = seeks; }
  void SetXAngleRange(bool clampX, float minX, float maxX);
  void SetYAngleRange(float minY, float maxY);

  // These take effect at once.
  void SetXAngle(float angle);
  void SetYAngle(float angle);
  void EnforceDistance();

  // These give it something to glide to.
  void SetDestAngleX(float xAngle) { SetIdealPitch(xAngle); }
  void SetDestAngleY(float yAngle) { SetIdealYaw(yAngle); }
  void SetDestAngleXY(float xAngle, float yAngle);
  void SetIdealYaw(float angle);
  void SetIdealPitch(float angle);
  void SetIdealDistance(float metres) { idealDistance = Clamp(metres, minDistance, maxDistance); }
  void ResetPanning() { idealPanOffset = Vec3(0); }

  float Distance() const { return distance; }
  float IdealDistance() const { return idealDistance; }
  float Yaw() const { return yaw; }
  float IdealYaw() const { return idealYaw; }
  float Pitch() const { return pitch; }
  float IdealPitch() const { return idealPitch; }
  Vec3 PanOffset() const { return panOffset; }
  // The point that it turns around; the look point itself while it is switched off.
  Vec3 Centre() const;
  bool IsPressing() const { return isPressing; }

  // Lets the camera drift round behind a rider.
  bool enableFollowPlayerLook = false;
  Vec3 idealPanOffset{0};  // of the orbit's centre from the look point

 private:
  void Turn(const Node& lookPoint, Vec3 centre);
  // The angles, level, of a turn from one way toward another at a rate.
  static Vec3 TurnByItself(Quat from, Quat goal, float rate);
  void UpdateIdealDistance(float forPitch);
  // How far from the centre the camera may stand. It also shortens `distance`.
  float PullIn(Ray backward);
  // The room left by the own horse, on foot, of the `room` left by scenery.
  Room BeforeHorse(Ray backward, Room room);
  // How far it may stand when bars in its line of sight, within `reach`, hold it in.
  std::optional<float> BeforeBars(Ray backward, float reach);
  // Sets the ideal yaw to the nearest from which the camera has room back from `centre`.
  void SwingToRoom(Vec3 centre);
  // How many degrees more steeply it must look down to have room back from `centre`.
  float RiseOutOfCramp(Vec3 centre);
  // How far below `centre` the orbit must turn to keep clear of what is over it.
  float Overhead(Vec3 centre) const;
  // How much farther down it must turn to have room under what hangs over the camera's way out.
  float Overhang(Ray backward) const;
  // How much farther down it must turn to keep the player in the picture from close before rock.
  float CloseBefore(Ray backward) const;

  Ref<CameraCtrl> cameraCtrl;
  Ref<Node> AimTargetPlayer;
  LayerMask collisionLayerMask;
  LayerMask sightLayerMask;  // bars, rails and posts
  LayerMask horseLayerMask;
  bool horseInTheWay = false;
  bool seeksRoom = false;

  float initialDistance = 3;
  float minDistance = 1, maxDistance = 5;
  float XRotSpeed = 45, YRotSpeed = 45;  // degrees to the centimetre of finger travel
  bool clampXAngleRange = false;
  float minXAngle = -75, maxXAngle = 75;
  bool clampYAngleRange = true;
  float minYAngle = -20, maxYAngle = 80;

  // Shares of the gap that are closed in a second.
  float smoothZoomSpeed = 5;
  float smoothOrbitSpeed = 10;
  float FollowEnemySmooth = 25;
  float FollowPlayerLookSpeed = 0.1f;

  float distance = 10, yaw = 0, pitch = 0;
  float sunk = 0;          // of the orbit's centre below where it would be
  float lift = 0;          // degrees, of the pitch above the one that it turns to
  float standing = 0;      // from the centre, where the camera stood last frame
  float barredFor = 0;     // seconds that bars have stood in its line of sight
  float horseFor = 0;      // and that the own horse has
  float barsCloseFor = 0;  // and that bars have stood close behind him in the line he chose
  float idealDistance = 0, idealYaw = 0, idealPitch = 0;
  Vec3 panOffset{0};
  bool isPressing = false;
  bool aiming = false;  // turned to an aim target
};

}  // namespace dw
