// Texture coordinates run from (0, 0) at the top left of the picture to (1, 1) at its bottom right,
// in render textures too. Shaders see colours premultiplied by alpha, so edges never fringe.
#pragma once

#include <atomic>
#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/fields.h"
#include "engine/render/block_compress.h"
#include "engine/render/gpu_copy.h"
#include "engine/render/image.h"

namespace dw {

struct Sampling {
  bool smooth = true;
  bool repeats = false;
  bool mipmaps = false;
  int mostHalvings = 16;  // an atlas stops before its pictures run into each other
  // The driver keeps only the alpha of the pixels, and they read as white: a quarter of the memory,
  // for a page of glyphs, which are drawn in white and tinted.
  bool whiteInk = false;
  // May be kept by the driver in blocks, at a quarter or an eighth of the memory and with a little
  // blur: for pictures seen in the world, not for lettering and edges that must stay sharp.
  bool compressible = false;

  auto operator<=>(const Sampling&) const = default;
};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Texture {
 public:
  explicit Texture(Image image, Sampling sampling = {});
  virtual ~Texture() = default;

  // By resource path without ".png"; `first` is searched before the resources. Those who load one
  // file with the same sampling share it. The file is decoded on another thread, so that many
  // decode at once while the caller goes on; its size is known at once. Throws an Error for a file
  // that is missing or no PNG picture, and the first to want the pixels of a damaged one gets it.
  // `finestLevel`, when given, is said as by NeedLevel before the decoding starts, so that a
  // picture only drawn small is never decoded whole.
  static TexturePtr Load(std::string_view path, const AssetSourcePtr& first = nullptr,
                         Sampling sampling = {}, std::optional<int> finestLevel = std::nullopt);
  static const TexturePtr& White();
  // Transparent at first, and made of the parts pasted into it, which it keeps in place of a whole
  // picture: for a page that fills a little at a time, such as the glyphs'. It has no mipmaps.
  static TexturePtr OfParts(IVec2 size, Sampling sampling = {});

  IVec2 Size() const { return size_; }
  const Sampling& GetSampling() const { return sampling_; }
  // Empty for a render texture. Waits for the decoding, and reads the file again if the pixels
  // were let go or are held coarser.
  const Image& GetImage() const { return PixelsAt(0); }

  // Has the graphics driver take it in before it is first drawn, a band of rows each frame once it
  // is decoded, so that no frame waits for the whole of it; the same when a finer mipmap level than
  // the driver holds has come to be needed. Main thread only.
  static void Prepare(TexturePtr texture);

  // A mipmapped picture that is only drawn smaller than it is needs none of its finest levels, and
  // the driver keeps none finer than the finest that its drawers have said they need (0 is the
  // picture itself); until one says, it is needed whole. A level that none has said for a while is
  // let go again, as when the window that drew a page large has closed. True when the driver's copy
  // is to change: when the level asked for is finer than the finest, or that one has been let go.
  bool NeedLevel(int level) const;
  int FinestLevel() const { return finestLevel_.value_or(0); }
  // How many of its finest levels the driver may leave out: those finer than drawing needs, as far
  // as the picture keeps a level. A file is decoded straight to that level when it is known by the
  // time the decoder is done.
  int LevelsLeftOut() const;
  // The level that the driver samples where `texelsPerPixel` of the picture fall on a pixel.
  static int LevelFor(float texelsPerPixel);
  // How many levels the driver keeps of a picture of that size without its `halvings` finest.
  static int LevelCount(IVec2 size, const Sampling& sampling, int halvings);

  void SetImage(Image image);
  // Changes a part, as when a glyph joins an atlas; what would fall outside is left out.
  void Paste(const Image& part, IVec2 topLeft);
  // Changes with each of those two.
  uint32_t Version() const { return version_; }

  struct Part {
    Image image;
    IVec2 topLeft;
  };
  bool IsMadeOfParts() const { return madeOfParts_; }
  // Of one made of parts, in the order that they were pasted.
  std::span<const Part> Parts() const { return parts_; }

  // --- For the graphics driver

  struct Rows {
    int first = 0;
    int end = 0;
  };
  Rows TakeChangedRows() const;
  // The pixels held at `level` or finer, and the level they are at: the picture itself has straight
  // alpha, and a smaller level is premultiplied, as the driver keeps it. Waits for the decoding,
  // and reads the file again, at that level, if nothing fine enough is held.
  const Image& PixelsAt(int level) const;
  // Whether it goes to the driver in blocks: a compressible picture from a file, once the driver
  // has said that it keeps them.
  bool GoesAsBlocks() const;
  // Of one that goes as blocks, its levels from the held one down, encoded on the decoding thread.
  // Waits for the decoding, and encodes the pixels held, or the file read again at that level, if
  // no blocks fine enough are held.
  const BlockChain& BlocksAt(int level) const;
  static void SetDriverKeepsBlocks(bool keeps);
  int HeldLevel() const { return heldLevel_; }
  GpuSlot& Gpu() const { return gpu_; }
  // Once the driver holds all of them, a texture from a file frees its pixels: it can read them
  // again. One made in memory keeps them.
  void LetPixelsGo() const;
  // False while its file is still being decoded on another thread.
  bool IsDecoded() const;
  // Has a texture from a file whose pixels were let go, or are held coarser than the driver may
  // now leave out, decode them again on another thread.
  void DecodeAgain() const;
  // Those still to take in, oldest first.
  static std::deque<TexturePtr>& ToPrepare();

 protected:
  explicit Texture(IVec2 size) : size_(size) {}

 private:
  struct Decoded {
    Image image;
    int level = 0;
    std::optional<BlockChain> blocks;  // in place of the image
  };

  Texture(Asset file, IVec2 size, Sampling sampling);
  void StartDecoding(std::string bytes) const;
  void TakeDecoded() const;
  bool HoldsAny() const { return !image_.Pixels().empty() || blocks_; }
  // A copy in blocks cannot take rows of pixels.
  void ForgetBlocks();

  IVec2 size_;
  mutable Image image_;
  mutable std::optional<BlockChain> blocks_;  // never beside the image; at the held level too
  mutable int heldLevel_ = 0;
  mutable std::future<Decoded> decoding_;
  // What LevelsLeftOut says, for the decoder to read once it is done.
  std::shared_ptr<std::atomic<int>> levelsLeftOut_ = std::make_shared<std::atomic<int>>(0);
  Asset file_;  // none when the pixels were made in memory
  Sampling sampling_;
  mutable Rows changed_;
  mutable std::optional<int> finestLevel_;
  mutable int finestLately_ = 0;  // of those said since `latelySince_`
  mutable double latelySince_ = 0;
  mutable GpuSlot gpu_;
  bool madeOfParts_ = false;
  std::vector<Part> parts_;
  uint32_t version_ = 0;
};

// A texture that a camera draws into. It is transparent until then.
class RenderTexture final : public Texture {
 public:
  // More than one sample a pixel smooths the edges of triangles. One without depths can only be
  // drawn flat on, or copied into.
  explicit RenderTexture(IVec2 size, int samples = 1, bool hasDepths = true)
      : Texture(glm::clamp(size, 1, Image::kLargestSide)),
        samples_(samples),
        hasDepths_(hasDepths) {}

  int Samples() const { return samples_; }
  bool HasDepths() const { return hasDepths_; }

 private:
  int samples_;
  bool hasDepths_;
};
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

// Null, a path, or {"path": ..., "smooth": true, "repeats": false, "mipmaps": false,
// "compressible": false}; what is not said is as in `defaults`.
void ReadTexture(TexturePtr& texture, const Json& json, FieldContext& context,
                 const Sampling& defaults);

template <>
struct FieldTraits<TexturePtr> {
  static void Read(TexturePtr& texture, const Json& json, FieldContext& context) {
    ReadTexture(texture, json, context, {});
  }
};

}  // namespace dw
