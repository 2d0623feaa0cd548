// The game's toolbox of plane geometry, screen units, calendars and chart scales.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/maths.h"

namespace dw {

enum class RotatePlane { X, Y, Z };  // the axis to turn about
enum class DistanceUnit { Pixels, Inches, Centimeters };

// The host's clock. Whoever talks to the host keeps this up to date.
struct ServerClock {
  // The server's seconds as of the last fetch; negative before there was one.
  static inline std::function<int64_t()> lastFetched = [] { return -1; };
  static inline double RealTimeWhenGetServeTime = -1;
};

namespace MathfVec {

Vec3 TurnVec3WithAngle(Vec3 vector, float degrees, RotatePlane plane);
// The turn in the ground plane from one direction to another, positive to the right.
float GetAngleBetweenVec3(Vec3 from, Vec3 to);
// The angle of a drag, clockwise from straight up, in [0, 360); 0 for a very short one.
float GetFingerAngle(Vec2 direction);
// In [-180, 180]; both ends are left as they are.
float ChangeAngleIn180(float degrees);
// Where the line through p1 and p2 meets that through p3 and p4, in x and y. False, with `joint`
// untouched, for parallel lines.
bool GetLinesJoint(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, Vec3& joint);

float ScreenDPI();
float Convert(float distance, DistanceUnit from, DistanceUnit to);
Vec2 ScreenPosCM(Vec2 pixels);

// The nearest walkable point within `distance` on an area of the mask, and that area's own mask. Of
// two equally near, the lower area wins. The results stay untouched when there is none.
bool SampleNavMesh(Vec3 position, int areaMask, int& hitAreaMask, Vec3& hit, float distance);
bool SampleNavMesh(Vec3 position, int areaMask, Vec3& hit, float distance);
// These two search within 1 m.
bool SampleNavMesh(Vec3& position, int areaMask);
bool SampleNavMesh(Vec3 position, int areaMask, int& hitAreaMask);
// One try at a random spot up to `length` from the centre in x and z.
bool SampleRangeNavMesh(Vec3 centre, float length, Vec3& sampled, int areaMask);

// Whether the local hour lies in [minHour, maxHour), which may wrap past midnight.
bool IsTimeValid(int minHour, int maxHour);
// Local time since the start of year 1.
int64_t GetNativeSeconds();
int GetNativeDayTime();
// The other two are meaningful only when the server time is ready.
bool ServeTimeReady();
int64_t GetServeSecondsTime();
int GetServeDayTime();

// The spokes of the shop's weapon chart, each in [0.1, 1].
float GetPower01(float attack);
float GetAMMD01(float magazine);
float GetReload01(float reloadTime);
float GetShootBetweenTime01(float shootTime);
float GetShootRange01(float range);

}  // namespace MathfVec
}  // namespace dw
