#pragma once

#include <span>
#include <vector>

#include "engine/render/fingerprint.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace dw {

// Where something is seen from.
struct Viewpoint {
  Vec3 eye{0};
  Quat rotation = kNoRotation;
  float distance = 0;  // to the thing's box, shortened when the view is zoomed in
};

// Anything that cameras draw. It shows while it is running.
class Renderer : public Component {
 public:
  static std::span<Renderer* const> All();  // the running ones

  void Describe(Fields& fields) override;

  // Changing this one changes it for all who share it. Never null.
  const MaterialPtr& SharedMaterial() const;
  void SetSharedMaterial(MaterialPtr material);
  // A copy for this renderer alone, made at the first call.
  Material& OwnMaterial();

  // Empty when there is nothing to draw.
  virtual Bounds WorldBounds() const = 0;
  // Whether any running camera has it in view just now. It needs no window.
  bool IsVisible() const;

  // --- For drawing

  // May be null.
  virtual const Mesh* MeshFor(const Viewpoint& viewpoint) = 0;
  // From the mesh's space to the world: one matrix, or one a bone for a skinned mesh.
  virtual std::span<const Mat4> Matrices() const;
  virtual bool IsSkinned() const { return false; }
  // Scenery has its lamp light baked in, and stands still in the sun's shadow map.
  virtual bool IsScenery() const { return false; }
  // Adds all that drawing it reads, so that any change to how it looks changes the print.
  virtual void AddLook(Fingerprint& print) const;

  float drawDistance = 0;  // 0 is any
  bool castsShadow = true;
  bool useLightProbes = true;  // whether the environment's lamps light it

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnCopied(const Component& original, FieldContext& copies) override;
  virtual std::string_view DefaultShader() const { return "Lit"; }

 private:
  mutable MaterialPtr material_;
  bool ownsMaterial_ = false;
  size_t index_ = 0;
};

// A mesh that moves with its node.
class MeshRenderer : public Renderer {
 public:
  static constexpr float kUsualFarDistance = 12;

  MeshRenderer();

  void Describe(Fields& fields) override;
  Bounds WorldBounds() const override;
  const Mesh* MeshFor(const Viewpoint& viewpoint) override;
  std::span<const Mat4> Matrices() const override { return {&GetNode().WorldMatrix(), 1}; }
  bool IsScenery() const override { return isScenery_ && !moves && !IsSkinned(); }
  void AddLook(Fingerprint& print) const override;

  // See Environment, which marks what was loaded with it.
  void MarkAsScenery() { isScenery_ = true; }
  int64_t FrameOfBirth() const { return frameOfBirth_; }

  MeshPtr mesh;
  MeshPtr farMesh;  // optional: stands in beyond `farDistance`, and in a moving shadow
  float farDistance = kUsualFarDistance;
  Ref<Renderer> batch;  // draws in its stead: see batching.h
  bool moves = false;   // never scenery, although it came with the scene

 private:
  struct CachedBounds {
    Bounds local;
    Bounds world;
    uint32_t poseVersion = 0;
  };

  bool isScenery_ = false;
  int64_t frameOfBirth_;
  mutable CachedBounds cached_;
};

// A mesh that its bones move, wherever its own node is.
class SkinnedRenderer final : public MeshRenderer {
 public:
  void Describe(Fields& fields) override;
  Bounds WorldBounds() const override;
  std::span<const Mat4> Matrices() const override;
  bool IsSkinned() const override { return mesh && mesh->Influences() > 0; }

  // Exchanges each bone for the node of the same name in another skeleton, as when clothes are put
  // on. Throws an Error, and changes nothing, when one is missing.
  void Rebind(Node& skeleton);

  // Up to kMostBones. The vertices of a bone that is gone keep their bind pose at this node.
  std::vector<Ref<Node>> bones;
  std::vector<Mat4> inverseBindMatrices;

 protected:
  void OnCopied(const Component& original, FieldContext& copies) override;

 private:
  mutable std::vector<Mat4> matrices_;
};

}  // namespace dw
