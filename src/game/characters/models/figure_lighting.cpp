/*
 * Swaps the shader of one renderer, or of every mesh in a model, between two lit shaders.
 */
#include "game/characters/models/figure_lighting.h"

namespace dw {

void SetFigureLighting(Renderer& renderer, bool useLightProbe) {
  const std::string_view shader = useLightProbe ? "Lit" : "VertexLit";
  // A renderer that already has the shader goes on sharing its material.
  if (&renderer.SharedMaterial()->GetShader() == &Shader::Named(shader)) return;
  renderer.OwnMaterial().SetShader(shader);
}

void SetFigureLighting(Node& model, bool useLightProbe) {
  for (MeshRenderer* renderer : model.GetAllInSubtree<MeshRenderer>()) {
    SetFigureLighting(*renderer, useLightProbe);
  }
}

}  // namespace dw
