// Turns a model file into nodes, renderers and an Animator. Templates do so through
// RegisterModelBuilder; use Model directly to reach a mesh or a clip without building anything.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/clip_state.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"

namespace dw {

// Everything that is built from one model shares its meshes, materials and clips.
class Model : public std::enable_shared_from_this<Model> {
 public:
  // Materials are looked for in `source` before the resources.
  explicit Model(ModelData data, const AssetSourcePtr& source = nullptr);
  // A file is read once for as long as anything built from it lives.
  static std::shared_ptr<const Model> Load(const Asset& asset);
  // Reads and parses the file on a worker thread, for a Load of it that is to come. That Load then
  // only waits for the worker, should it not have finished, and makes the meshes and materials.
  static void ReadAhead(const Asset& asset);

  // Null when there is none of that name.
  MeshPtr FindMesh(std::string_view name) const;
  const std::vector<ClipPtr>& Clips() const { return clips_; }

  // Adds the model's nodes below `top`, and an Animator to it if there are clips. When the model is
  // one unmoved mesh, with nothing but empty nodes below that, `top` itself gets the renderer. The
  // model must be held by a shared pointer.
  std::vector<NodeExtras> Build(Node& top) const;

 private:
  struct Part {
    std::string name;
    MeshPtr mesh;
    MaterialPtr material;
  };

  bool IsOneMesh() const;
  void AddRenderer(const ModelNode& source, Node& node, std::span<Node* const> nodes) const;
  MeshPtr Share(const MeshPtr& mesh) const { return {shared_from_this(), mesh.get()}; }

  std::vector<ModelNode> nodes_;
  std::vector<ModelSkin> skins_;
  std::vector<Part> parts_;
  std::vector<ClipPtr> clips_;
};

void RegisterModelBuilder();

}  // namespace dw
