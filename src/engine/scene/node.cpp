/*
 * Keeps the tree of nodes and, with it, which components are live and where each node lies.
 * Parents own their children, and a change passes down from the changed node: MarkMoved only flags
 * poses, which UpdateWorld works out later, while UpdateLiveness settles the flags first and then
 * calls the components. Destroyed nodes and components leave the tree but are freed only at the
 * end of the frame, so pointers gathered before a callback still hold after it.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/main_thread.h"

namespace dw {
namespace {

template <class T>
auto PositionOf(const std::vector<std::unique_ptr<T>>& owners, const T* owned) {
  return std::ranges::find(owners, owned, &std::unique_ptr<T>::get) - owners.begin();
}

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T* owned) {
  // `owned` must be among the owners: PositionOf gives the size for a stranger, and nothing can be
  // moved from the end.
  const auto place = owners.begin() + PositionOf(owners, owned);
  std::unique_ptr<T> taken = std::move(*place);
  owners.erase(place);
  return taken;
}

template <class T>
std::vector<T*> Pointers(const std::vector<std::unique_ptr<T>>& owners) {
  std::vector<T*> pointers(owners.size());
  std::ranges::transform(owners, pointers.begin(), &std::unique_ptr<T>::get);
  return pointers;
}

Vec3 DivideOr(Vec3 dividend, Vec3 divisor, Vec3 fallback) {
  for (int axis = 0; axis < 3; ++axis) {
    if (divisor[axis] != 0) fallback[axis] = dividend[axis] / divisor[axis];
  }
  return fallback;
}

class CopyMap final : public FieldContext {
 public:
  void Note(const Referable& original, Referable& copy) { copies_[&original] = &copy; }

  Referable* CopyOf(Referable* original) const override {
    const auto entry = copies_.find(original);
    // What was not copied lies outside the tree, so a reference to it stays as it was.
    return entry == copies_.end() ? original : entry->second;
  }

 private:
  std::unordered_map<const Referable*, Referable*> copies_;
};

}  // namespace

Node& Node::Root() {
  static Node* root = new Node("");
  return *root;
}

Node& Node::Create(std::string name, Node* parent) {
  Node& holder = parent ? *parent : Root();
  if (holder.dying_) throw Error("'{}' is being destroyed and takes no children", holder.Path());
  Node* node = new Node(std::move(name));
  // Set directly, as a new node has no components to tell.
  node->live_ = holder.live_;
  holder.Adopt(std::unique_ptr<Node>(node));
  return *node;
}

std::string Node::Path() const { return Parent() ? parent_->Path() + '/' + name_ : name_; }

void Node::SetLayerWithChildren(int layer) {
  for (Node* node : Subtree()) node->layer_ = layer;
}

void Node::SetParent(Node* parent, Keep keep) {
  Node& holder = parent ? *parent : Root();
  if (dying_) return;
  // A node under its own descendant would form a ring cut off from the root.
  if (holder.dying_ || holder.IsWithin(*this)) {
    throw Error("'{}' cannot be placed under '{}'", Path(), holder.Path());
  }
  if (&holder == parent_) return;

  // Taken before Detach, as the world pose follows from the old parent.
  const WorldPose before = World();
  holder.Adopt(Detach());
  if (keep == Keep::WorldPose) {
    SetPosition(before.matrix[3]);
    SetRotation(before.rotation);
    SetWorldScale(before.scale);
  }
  UpdateLiveness(false);
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
  return parent_ ? static_cast<int>(PositionOf(parent_->children_, this)) : 0;
}

void Node::SetSiblingIndex(int index) {
  if (dying_) return;
  auto& siblings = parent_->children_;
  std::unique_ptr<Node> self = TakeOut(siblings, this);
  // The node is already out, so the index counts its siblings only: in A, B, C, moving A to 2
  // gives B, C, A.
  siblings.insert(siblings.begin() + Clamp(index, 0, parent_->ChildCount()), std::move(self));
}

std::vector<Node*> Node::Children() const { return Pointers(children_); }

std::vector<Node*> Node::Subtree() {
  std::vector<Node*> nodes;
  CollectSubtree(nodes);
  return nodes;
}

void Node::CollectSubtree(std::vector<Node*>& nodes) {
  nodes.push_back(this);
  for (const auto& child : children_) child->CollectSubtree(nodes);
}

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    // The first child of that name decides; a later one of the same name is not tried if the rest
    // of the path fails.
    return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

Node* Node::FindInSubtree(std::string_view name) {
  if (name_ == name) return this;
  for (const auto& child : children_) {
    if (Node* found = child->FindInSubtree(name)) return found;
  }
  return nullptr;
}

void Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  child->MarkMoved();
  children_.push_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
  return TakeOut(std::exchange(parent_, {})->children_, this);
}

void Node::SetActive(bool active) {
  if (std::exchange(active_, active) != active) UpdateLiveness(false);
}

void Node::SetActiveWithChildren(bool active) {
  for (Node* node : Subtree()) node->active_ = active;
  // The whole subtree is walked, since flags may have changed below a node that stays as it was.
  UpdateLiveness(true);
}

void Node::CollectLivenessChanges(bool wholeSubtree, std::vector<Component*>& affected) {
  // The parent is settled before its children are visited, so its flag is already the new one.
  const bool live = active_ && !dying_ && (!parent_ || parent_->live_);
  if (std::exchange(live_, live) != live) {
    for (const auto& component : components_) affected.push_back(component.get());
  } else if (!wholeSubtree) {
    return;
  }
  for (const auto& child : children_) child->CollectLivenessChanges(wholeSubtree, affected);
}

// Every flag is settled before the first callback, and each step looks at the flags afresh, since a
// callback may change them again.
void Node::UpdateLiveness(bool wholeSubtree) {
  std::vector<Component*> affected;
  CollectLivenessChanges(wholeSubtree, affected);
  for (Component* component : affected) {
    if (!component->node_->live_) component->StopAllRoutines();
  }
  for (Component* component : affected) component->Wake();
  for (Component* component : affected) component->UpdateRunning();
}

void Node::MarkMoved() {
  moved_ = true;
  for (const auto& child : children_) {
    // Below a moved child all are flagged already, as UpdateWorld brings parents up to date first.
    if (!child->moved_) child->MarkMoved();
  }
}

void Node::UpdateWorld() const {
  static const WorldPose kOrigin;
  const WorldPose& above = parent_ ? parent_->World() : kOrigin;
  world_.matrix = above.matrix * Compose(position_, rotation_, scale_);
  world_.rotation = above.rotation * rotation_;
  // A product by axis, so under a turned parent with uneven scale it differs from what the matrix
  // does.
  world_.scale = above.scale * scale_;
  ++world_.version;
  moved_ = false;
}

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(Parent() ? parent_->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
  // The conjugate undoes a unit rotation; normalising keeps rounding errors from growing.
  if (Parent()) rotation = glm::conjugate(parent_->Rotation()) * rotation;
  SetLocalRotation(glm::normalize(rotation));
}

void Node::SetWorldScale(Vec3 scale) {
  // 6 in the world under a parent of 3 gives 2; on an axis where the parent's scale is 0, the
  // node's own scale stays.
  SetLocalScale(DivideOr(scale, parent_->WorldScale(), scale_));
}

void Node::LookAt(Vec3 target, Vec3 up) {
  const Vec3 direction = Normalised(target - Position());
  if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = Parent() ? parent_->ToLocal(worldPoint) : worldPoint;
  // Undoes the pose in reverse order: position, rotation, scale. An axis scaled to 0 gives 0.
  return DivideOr(glm::conjugate(rotation_) * (inParent - position_), scale_, Vec3(0));
}

Component& Node::Add(Component::Factory factory) {
  if (dying_) throw Error("'{}' is being destroyed and takes no components", Path());
  Component& component = *components_.emplace_back(factory());
  component.node_ = this;
  component.factory_ = factory;
  // Needs `node_` set; on a node that is not live, this and the next call do nothing.
  component.Wake();
  component.UpdateRunning();
  return component;
}

std::vector<Component*> Node::Components() const { return Pointers(components_); }

Node& Node::Clone(Node* parent) {
  CopyMap copies;
  std::vector<std::pair<Component*, Component*>> pairs;
  Node* top = nullptr;
  // The list is complete before the first copy, so a clone placed within its own original is not
  // copied in turn. Parents come before children, so the copy of a parent is known when its child
  // needs it.
  for (Node* original : Subtree()) {
    Node* above = top ? static_cast<Node*>(copies.CopyOf(original->parent_)) : parent;
    Node& copy = Create(original->name_, above);
    // The top stays asleep until the whole copy is wired.
    copy.SetActive(top && original->active_);
    if (!top) top = &copy;
    copy.layer_ = original->layer_;
    copy.SetLocalPose(original->position_, original->rotation_, original->scale_);
    copies.Note(*original, copy);
    for (const auto& component : original->components_) {
      Component& twin = copy.Add(component->factory_);
      twin.enabled_ = component->enabled_;
      copies.Note(*component, twin);
      pairs.emplace_back(component.get(), &twin);
    }
  }
  // Without a parent the copy lies under the root, so the world pose becomes its local one.
  if (!parent) top->SetLocalPose(Position(), Rotation(), WorldScale());
  // A second pass, because a field may refer to a node or component copied later than its own.
  for (const auto& [original, twin] : pairs) {
    Fields::Of(*twin).CopyFrom(Fields::Of(*original), copies);
    twin->OnCopied(*original, copies);
  }
  top->SetActive(active_);
  return *top;
}

void Node::DestroySubtree() {
  const std::vector<Node*> nodes = Subtree();
  std::vector<Component*> components;
  for (Node* node : nodes) {
    // All are marked before the first callback, so that none can add a child or a component to the
    // dying tree.
    node->dying_ = true;
    node->live_ = false;
    for (const auto& component : node->components_) components.push_back(component.get());
  }
  // Everything is disabled before anything is destroyed, and Unlink waits until every OnDestroy
  // has run, so references hold until then.
  for (Component* component : components) component->UpdateRunning();
  for (Component* component : components) component->Retire();
  for (Component* component : components) component->Unlink();
  for (Node* node : nodes) node->Unlink();

  // A destroyed node still answers for its place in the world.
  SetLocalPose(Position(), Rotation(), WorldScale());
  // Detach clears `parent_`, so the world pose had to be read before it.
  FreeAtFrameEnd(Detach());
}

void Node::DestroyComponent(Component& component) {
  if (component.retired_) return;
  component.Retire();
  component.Unlink();
  FreeAtFrameEnd(TakeOut(components_, &component));
}

void Destroy(Node* node) {
  if (node && !node->dying_) node->DestroySubtree();
}

void Destroy(Component* component) {
  if (component) component->GetNode().DestroyComponent(*component);
}

}  // namespace dw
