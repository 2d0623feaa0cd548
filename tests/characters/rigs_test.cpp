/*
 * Exercises the rig components on small node trees built by hand, stepping frames and then reading
 * back where the bones point. The look, arm and aim tests share one skeleton, LookRigs, whose
 * bones are held still by everything except the rig under test. Settings go onto a rig before Init
 * or before frames are stepped, and expectations are read afterwards. The later tests build their
 * own trees for shadow casting, camera visibility and the naming of bone families.
 */
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "game/characters/rigs/aim_controller.h"
#include "game/characters/rigs/arm_solver.h"
#include "game/characters/rigs/bones_reference.h"
#include "game/characters/rigs/character_shadow.h"
#include "game/characters/rigs/in_camera_visible.h"
#include "game/characters/rigs/look_controllers.h"
#include "support/support.h"

namespace dw {
namespace {

using test::Near;
using test::StepFrames;
using test::StepSeconds;

Node& Bone(std::string name, Node* parent, Vec3 position) {
  Node& bone = Node::Create(std::move(name), parent);
  bone.SetLocalPosition(position);
  return bone;
}

// Takes degrees, yaw first, while FromEuler wants pitch first. Heading(0) is kForward and
// Heading(90) is kRight.
Vec3 Heading(float yaw, float pitch = 0) { return FromEuler({pitch, yaw, 0}) * kForward; }

// A torso that no clip moves, so that any bend that is left over would add up.
class LookRigs : public testing::Test {
 protected:
  LookRigs() { root.Add<Animator>(); }

  // Init comes last, once the segment and the look direction are in place. A test that changes the
  // rig's joints afterwards has to call Init again.
  HeadLookController& HeadRig(BendingSegment segment, Vec3 look) {
    auto& rig = root.Add<HeadLookController>();
    rig.segments = {std::move(segment)};
    rig.lookDirWorld = look;
    rig.Init();
    return rig;
  }

  // Each bone is created under one declared above it, so the order of these members matters. At
  // rest the neck stands 1.5 above the root, and the arm points along kRight.
  Node& root = Node::Create("Root");
  Node& spine = Bone("Spine", &root, kUp);
  Node& neck = Bone("Neck", &spine, kUp * 0.5f);
  Node& arm = Bone("Arm", &neck, kRight * 0.2f);
  Node& forearm = Bone("Forearm", &arm, kRight * 0.3f);
};

// The settled angles fit this sum: take the threshold off the asked angle and scale by the
// multiplier, but bend at least far enough to leave no more than maxDifference, then cap at
// maxBend. For 60 that is (60 - 15) * 0.6 = 27. For -100 the scaled 42 loses to 100 - 30 = 70, and
// in the third case the same 70 is capped at 50. An angle inside the threshold gives 0, and a
// negative multiplier turns the neck the other way.
TEST_F(LookRigs, ASegmentSettlesAtItsShapedAngle) {
  struct Case {
    float threshold, multiplier, maxDifference, maxBend, asked, settled;
  };
  for (const Case& c : {Case{15, 0.6f, 90, 80, 60, 27}, Case{30, 0.6f, 30, 80, -100, -70},
                        Case{30, 0.6f, 30, 50, 100, 50}, Case{30, 0.6f, 90, 80, 20, 0},
                        Case{0, -0.5f, 90, 80, 40, -20}}) {
    auto& rig = HeadRig({neck, neck, c.threshold, c.multiplier, c.maxDifference, c.maxBend},
                        Heading(c.asked));
    StepSeconds(3);
    EXPECT_TRUE(Near(neck.Forward(), Heading(c.settled))) << c.asked;
    // The neck is shared by all the cases, so the old rig goes and a frame passes before the next
    // one is added.
    Destroy(rig);
    StepFrames();
  }
}

TEST_F(LookRigs, AGunRigSharesTheTurnAlongItsChainWhereverTheBodyFaces) {
  root.SetEuler({0, 90, 0});
  auto& rig = root.Add<GunLookControllerM>();
  // The segment runs over two bones, spine and neck, so a pitch of -40 is split into -20 at the
  // spine and a further -20 at the neck, which inherits the first half.
  rig.segments = {{spine, neck, 0, 1}};
  rig.LookStartBone = spine;
  rig.Init();
  StepFrames();
  EXPECT_TRUE(Near(neck.Forward(), Heading(90))) << "no target yet";

  // The target is placed from kUp, which is where the spine stands, so the direction from
  // LookStartBone is exactly Heading(90, -40).
  rig.Target = Bone("Target", nullptr, kUp + Heading(90, -40) * 30.f);
  StepSeconds(3);
  EXPECT_TRUE(Near(spine.Forward(), Heading(90, -20)));
  EXPECT_TRUE(Near(neck.Forward(), Heading(90, -40)));

  Time::SetScale(0);
  StepFrames(5);
  EXPECT_TRUE(Near(neck.Forward(), Heading(90, -40))) << "a pause keeps the aim";
}

TEST_F(LookRigs, AnUnaffectedArmFollowsOnlyItsShare) {
  auto& rig = HeadRig({neck, neck, 0, 1}, Heading(60));
  rig.nonAffectedJoints = {{arm, 0.3f}};
  // HeadRig has already called Init with no such joints, so it is called again to take in the arm.
  rig.Init();
  StepSeconds(3);
  // The forearm lies to the arm's right, which is heading 90 at rest. The neck turns by 60, and
  // the arm keeps 0.3 of that, or 18.
  EXPECT_TRUE(Near(Normalised(forearm.Position() - arm.Position()), Heading(90 + 18)));
}

TEST_F(LookRigs, FadingOutEndsUnbentAndSwitchedOff) {
  auto& rig = HeadRig({neck, neck, 0, 1}, Heading(60));
  StepSeconds(3);
  rig.SetCurrentGunLookState(LookStates::ToDisable, 0.5f);
  // A repeated request must not restart the fade. With 9 seconds in force, the neck would have
  // barely moved after 15 frames instead of being halfway back.
  rig.SetCurrentGunLookState(LookStates::ToDisable, 9);
  StepFrames(15);
  EXPECT_TRUE(Near(neck.Forward(), Heading(30)));
  // 15 + 16 = 31 frames, one more than the 30 that the half second takes, so the fade has ended
  // whichever way the last step rounds.
  StepFrames(16);
  EXPECT_FALSE(rig.IsEnabled());
  EXPECT_TRUE(Near(neck.Forward(), kForward));

  rig.SetEnabled(true);
  // A fade of no length still needs a frame to pass before the state reads Enable.
  rig.SetCurrentGunLookState(LookStates::ToEnable, 0);
  StepFrames();
  EXPECT_EQ(rig.GetCurrentLookState(), LookStates::Enable);
  EXPECT_TRUE(Near(neck.Forward(), Heading(60)));
}

TEST_F(LookRigs, TheArmSolverReachesItsTargetWithTheElbowWhereItIsWanted) {
  Node& hand = Bone("Hand", &forearm, kRight * 0.25f);
  auto& solver = Node::Create("Solver").Add<TPSA_IKArmSolver>();
  solver.UpperArm = arm;
  solver.Forearm = forearm;
  solver.Hand = hand;
  // The arm is 0.3 + 0.25 = 0.55 long, so a target at 0.4 is within reach and leaves the elbow
  // bent. The elbow target below the arm decides which way it bends.
  solver.Target = Bone("Target", nullptr, arm.Position() + kForward * 0.4f);
  solver.ElbowTarget = Bone("Elbow", nullptr, arm.Position() - kUp);
  solver.IsActive = true;
  solver.transition = 1;
  StepFrames();
  EXPECT_TRUE(Near(hand.Position(), solver.Target->Position()));
  EXPECT_LT(forearm.Position().y, arm.Position().y - 0.1f);

  // Out of reach, the arm must straighten toward the target and stop at its full 0.55 rather than
  // stretch.
  solver.Target->SetPosition(arm.Position() + kForward * 5.f);
  StepFrames();
  EXPECT_TRUE(Near(hand.Position(), arm.Position() + kForward * 0.55f, 0.01f));
}

TEST_F(LookRigs, TheAimControllerLeansWithTheCameraAndPointsTheArm) {
  spine.SetLocalEuler({0, 0, 10});
  auto& aim = root.Add<TPSA_AimController>();
  aim.Active = true;
  aim.PCamera = Node::Create("Camera");
  aim.PCamera->SetEuler({3 * aim.SpineRotationAdjust, 0, 0});
  aim.MiddleSpine = spine;
  aim.RightUpperArm = arm;
  aim.AimTarget = Bone("Target", nullptr, {4, 3, 9});
  StepFrames();
  EXPECT_NEAR(spine.LocalEuler().z, 20, 0.3);
  // The arm hangs below the spine in the tree, so the lean moves it. The direction is therefore
  // worked out from where the arm is after the frame.
  EXPECT_TRUE(Near(arm.Forward(), Normalised(aim.AimTarget->Position() - arm.Position())));
}

TEST(CharacterShadow, CastsOnlyItsLayersAndTakesNewOnesWhenSwitchedOnAgain) {
  Node& horse = Node::Create("Horse");
  auto& rider = Node::Create("Rider", &horse).Add<MeshRenderer>();
  rider.mesh = Mesh::Cube();
  rider.GetNode().SetLayer(9);

  // Capturing starts before the component is added, because the message is logged during Add, when
  // no layer has been set yet.
  const test::LogCapture log;
  auto& shadow = horse.Add<CharacterShadowTest>();
  EXPECT_FALSE(shadow.IsEnabled());
  EXPECT_TRUE(log.Has("No shadow caster layer assigned!"));

  shadow.lightTrans = Node::Create("Light");
  // The rider is on layer 9, so a mask of layer 8 alone must leave it without this shadow.
  shadow.shadowCasterLayer = LayerMask::Only(8);
  shadow.SetEnabled(true);
  EXPECT_EQ(ProjectedShadow::Of(rider), nullptr);

  shadow.SetEnabled(false);
  shadow.shadowCasterLayer = shadow.shadowCasterLayer | LayerMask::Only(9);
  // Out of range on purpose: the darkness is expected to stop at 1.
  shadow.lightNess = 1.7f;
  shadow.SetEnabled(true);
  StepFrames();
  EXPECT_EQ(ProjectedShadow::Of(rider), &shadow);
  EXPECT_EQ(shadow.darkness, 1);
  Vec3 centre, size;
  ASSERT_TRUE(shadow.GetAllRendereBounds(centre, size));
  // The rider's unit cube is the one mesh under the horse, so the bounds are exactly its size.
  EXPECT_TRUE(Near(size, Vec3(1)));

  EXPECT_NE(Template::Load("Prefabs/Shadow").Instantiate().Get<BlobShadow>(), nullptr);
}

TEST(InCameraVisable, FollowsTheViewAndOutlivesItsMeshes) {
  Node::Create("Camera").Add<Camera>();
  Node& body = Bone("Body", nullptr, kForward * 5.f);
  Node& mesh = Node::Create("Mesh", &body);
  mesh.Add<SkinnedRenderer>().mesh = Mesh::Cube();
  auto& visible = body.Add<InCameraVisable>();
  visible.FindSkinMeshRenders();
  EXPECT_TRUE(visible.IsVisable());
  // Negating the position moves the body from 5 in front of the camera to 5 behind it.
  body.SetPosition(-body.Position());
  EXPECT_FALSE(visible.IsVisable());
  // The body goes back into view first, so that the last answer can come only from the missing
  // mesh. No frame is stepped after Destroy, so the answer has to change at once.
  body.SetPosition(-body.Position());
  Destroy(mesh);
  EXPECT_FALSE(visible.IsVisable());
}

TEST(BonesReference, TellsTheFamilyByTheFirstWordThatMatches) {
  EXPECT_EQ(BonesReference::GetModelBonesType("big_ogreboss"), ModelBonesType::OgreBoss);
  // The horse is named first in the string, yet cowboy wins: precedence belongs to the family
  // words, not to their place in the name.
  EXPECT_EQ(BonesReference::GetModelBonesType("horse of a cowboy"), ModelBonesType::Cowboy);
  EXPECT_EQ(BonesReference::GetModelBonesType("wolf"), ModelBonesType::Null);

  Node& root = Node::Create("Root");
  Node& seat = Node::Create("cowboy", &Node::Create("horse:Bip001", &root));
  auto& bones = root.Add<BonesReference>();
  bones.InitBones(root, "lady");
  // The tree has no bones for a lady, so the reference stays empty instead of settling for the
  // horse's.
  EXPECT_FALSE(bones.Root);
  bones.InitBones(root, "horse");
  EXPECT_EQ(bones.HumanHangParent.Get(), &seat);
}

}  // namespace
}  // namespace dw
