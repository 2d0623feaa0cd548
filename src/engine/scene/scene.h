#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace dw {

// The one scene of the process. A scene file is the template "Scenes/<name>", whose top node's
// children become the top-level nodes.
class Scene {
 public:
  static const std::string& Name();
  static bool CanLoad(std::string_view name);
  // Takes effect at the start of the next frame: the old scene is destroyed, then the new one
  // wakes. A later request replaces an earlier one. A scene that cannot be built is a FatalError.
  static void Load(std::string_view name);
  static bool IsLoadPending();

  // Lets the top-level node that holds this one survive every later load.
  static void KeepAcrossLoads(Node& node);

  static std::vector<Node*> TopNodes() { return Node::Root().Children(); }
  // The first live node of that name.
  static Node* Find(std::string_view name);
  // The first component of that type, live or not. It searches the whole tree.
  template <class T>
  static T* FindComponent() {
    return Node::Root().GetInSubtree<T>();
  }

  // --- For the frame loop

  static void FinishPendingLoad();
  static void RunStarts();
  static void Run(Pass pass);
  static void SendBackground(bool inBackground);
  static void SendFocus(bool hasFocus);
  static void SendQuit();
  // Destroys everything, kept nodes too.
  static void Clear();

 private:
  friend class Component;

  // Puts a component that has begun to run on the lists of those to start or to call.
  static void Schedule(Component& component);
  template <class... Args>
  static void Broadcast(void (Component::*callback)(Args...), Args... args);
};

}  // namespace dw
