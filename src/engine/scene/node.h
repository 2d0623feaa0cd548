#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace dw {

// What stays the same when a node changes parent.
enum class Keep { WorldPose, LocalPose };

// A place in the scene's tree. The scene owns its nodes and a node its components; everyone else
// holds a Ref.
class Node final : public Referable {
 public:
  // An empty, active node at its parent's origin.
  static Node& Create(std::string name, Node* parent = nullptr);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string Path() const;

  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  void SetLayerWithChildren(int layer);

  // --- The tree

  Node* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  // Makes it the last child. Null moves it to the top of the scene.
  void SetParent(Node* parent, Keep keep = Keep::WorldPose);
  // True for the node itself too.
  bool IsWithin(const Node& ancestor) const;

  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // These two are copies, safe to walk while the tree changes. The subtree is depth first, and
  // begins with the node itself.
  std::vector<Node*> Children() const;
  std::vector<Node*> Subtree();

  // Follows "Child/Grandchild" through direct children, active or not.
  Node* Find(std::string_view path) const;
  // The first node of that name in the subtree.
  Node* FindInSubtree(std::string_view name);

  // --- Activity

  // Its own flag. It is live only while all its ancestors are active too.
  bool IsActive() const { return active_; }
  bool IsLive() const { return live_; }
  void SetActive(bool active);
  // Writes the flag of every descendant as well.
  void SetActiveWithChildren(bool active);

  // --- Pose

  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalEuler() const { return ToEuler(rotation_); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position) { SetLocalPose(position, rotation_, scale_); }
  void SetLocalRotation(Quat rotation) { SetLocalPose(position_, rotation, scale_); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale) { SetLocalPose(position_, rotation_, scale); }
  void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    position_ = position;
    rotation_ = rotation;
    scale_ = scale;
    if (!moved_) MarkMoved();
  }

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const { return World().rotation; }
  Vec3 Euler() const { return ToEuler(Rotation()); }
  // Exact unless a turned node lies under an unevenly scaled one.
  Vec3 WorldScale() const { return World().scale; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void LookAt(Vec3 target, Vec3 up = kUp);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  const Mat4& WorldMatrix() const { return World().matrix; }
  Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
  // An axis that is scaled to nothing gives 0.
  Vec3 ToLocal(Vec3 worldPoint) const;
  // Changes whenever the world pose may have, for those who cache something derived from it.
  uint32_t PoseVersion() const { return World().version; }

  // --- Components

  // On a live node the component is created and enabled inside the call.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(&MakeComponent<T>));
  }
  Component& Add(Component::Factory factory);
  std::vector<Component*> Components() const;

  // The first of that type, or null. All the searches include inactive nodes, and this one.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // Throws an Error when there is none.
  template <class T>
  T& Require() const {
    if (T* found = Get<T>()) return *found;
    ThrowUnresolved(Path(), typeid(T));
  }

  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }

  template <class T>
  T* GetInSubtree() const {
    T* found = Get<T>();
    for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInSubtree<T>();
    return found;
  }

  template <class T>
  std::vector<T*> GetAllInSubtree() {
    std::vector<T*> all;
    for (const Node* node : Subtree()) {
      for (const auto& component : node->components_) {
        if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
    }
    return all;
  }

  // A deep copy, in which references into this subtree lead to their copies. Under a parent it has
  // this node's local pose, and without one its world pose.
  Node& Clone(Node* parent = nullptr);

 private:
  friend class Scene;
  friend void Destroy(Node* node);
  friend void Destroy(Component* component);

  struct WorldPose {
    Mat4 matrix{1};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    uint32_t version = 0;
  };

  explicit Node(std::string name) : name_(std::move(name)) {}
  // The hidden parent of the top-level nodes.
  static Node& Root();

  const WorldPose& World() const {
    if (moved_) UpdateWorld();
    return world_;
  }
  void UpdateWorld() const;
  void MarkMoved();
  void SetWorldScale(Vec3 scale);

  void Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void CollectSubtree(std::vector<Node*>& nodes);
  void CollectLivenessChanges(bool wholeSubtree, std::vector<Component*>& affected);
  void UpdateLiveness(bool wholeSubtree);
  void DestroySubtree();
  void DestroyComponent(Component& component);

  Vec3 position_{0};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1};
  mutable WorldPose world_;
  mutable bool moved_ = true;  // when set, it is set on every descendant too

  bool active_ = true;
  bool live_ = true;
  bool dying_ = false;
  bool kept_ = false;
  int layer_ = 0;
  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Runs OnDisable and OnDestroy and unlinks at once; the memory is freed when the frame ends, so a
// handler may go on using its own fields. Null, or something already destroyed, is ignored.
void Destroy(Node* node);
void Destroy(Component* component);
inline void Destroy(Node& node) { Destroy(&node); }
inline void Destroy(Component& component) { Destroy(&component); }

}  // namespace dw
