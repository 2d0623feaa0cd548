// Everything is drawn upside down, by GL's lights, so that the first row of a target is its top as
// in any other texture. Only the last copy to the window turns it over.
#pragma once

#include <optional>

#include "engine/render/gl/objects.h"
#include "engine/render/texture.h"

namespace dw::gl {

enum TextureUnit { kScratchUnit, kSceneryShadowUnit, kMovingShadowUnit, kFirstMaterialUnit };

// Uploads whatever has changed.
void BindTexture(const Texture& texture, int unit);
// Takes in about that many pixels of the textures that were asked to be prepared. True when one of
// them is now whole, and has let its pixels go.
bool TakeInPrepared(int pixels);

class Target final : public ContextCopy {
 public:
  static Target& Of(const RenderTexture& texture) { return CopyIn<Target>(texture.Gpu(), texture); }
  explicit Target(const RenderTexture& texture);

  IVec2 Size() const { return size_; }
  GLuint Colours() const { return colours_; }
  bool IsMultisampled() const { return multisampled_.has_value(); }

  // What follows is drawn into it.
  void Bind();
  // Brings the texture up to date with what was drawn, and makes it the framebuffer to read.
  void Resolve();
  // Takes the pixels of another of the same size as they stand. This one has one sample a pixel.
  void CopyFrom(Target& other);

 private:
  IVec2 size_;
  TextureObject colours_;
  FramebufferObject resolved_;
  RenderbufferObject depths_;
  RenderbufferObject samples_;
  std::optional<FramebufferObject> multisampled_;
  bool unresolved_ = false;
};

// Of the bound target. Without a colour only the depths are cleared.
void Clear(std::optional<Colour> colour);

}  // namespace dw::gl
