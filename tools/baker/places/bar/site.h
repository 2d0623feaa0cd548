// The saloon is one tall hall. From the door in the west wall one looks at the stage, with the
// counter on the right (south, -z) and the stairs and gallery on the left. The game fixes three
// things: the plane of the dartboard, the menu's camera, and that the origin is open floor.
#pragma once

#include "baker/pipeline/job.h"
#include "baker/places/markers.h"

namespace dw::baker::bar {

constexpr float kWest = -8, kEast = 13.5f, kSouth = -4.05f, kNorth = 9, kCeiling = 6.4f;
constexpr float kDoorZ = 2.4f;
constexpr float kGalleryHeight = 3.6f, kGalleryWest = 4.6f, kGalleryEdge = 6.5f;
constexpr float kStageHeight = .6f, kStageFront = 9.7f, kStageZ = 1.4f;

// The yaw that puts a piece's back against each wall.
constexpr float kOnNorth = 0, kOnEast = 90, kOnSouth = 180, kOnWest = -90;

constexpr Rgb kMahogany = Hex(0x6e3a24), kWalnut = Hex(0x4c2f20), kOak = Hex(0xa47646);
constexpr Rgb kVelvet = Hex(0xa3242a), kBaize = Hex(0x2f7348), kGilt = Hex(0xd9a842);
constexpr Rgb kIvory = Hex(0xeee2c4);

// Floor, walls, roof, windows, stairs and gallery.
void BuildHall(Layout& layout);
void BuildStage(Layout& layout);
void BuildCounter(Layout& layout);
// "Dart/": "MissionReceivePos", "CameraParent", "DartCenterPos", and on the outer edge of each ring
// "Dart50Pos", "Dart25Pos", "DartOneInPos", "DartTriplePos", "DartOneOutPos" and "DartDoublePos".
void BuildDarts(Layout& layout);
// "TwentyOne/": "MissionReceivePos", "CameraParent", "PokerBack", "pokerDealStartPos",
// "PokerTurnPos", "playerStartPos", "dealerStartPos", "dealerFrontUpRotation" and
// "dealerBackUpRotation", for cards of 0.14 x 0.2 m; and the object "TablePokerShow".
void BuildCardTable(Layout& layout);
// The darts, their shadow and the aiming marks, as models of their own.
void AddDartModelJob(Jobs& jobs);

}  // namespace dw::baker::bar
