/*
 * Brings a picture from a file or from memory to the form the driver takes, pixels or compressed
 * blocks. Load and DecodeAgain hand the file's bytes to a worker, whose result waits in
 * `decoding_` until PixelsAt or BlocksAt takes it into the mutable fields. The worker learns the
 * wanted level through the shared atomic that NeedLevel writes. Pixels of a file may be let go and
 * read again; SetImage and Paste cut the tie to the file, and what is held is then the only
 * source.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/workers.h"

namespace dw {
namespace {

struct TextureReference {
  std::string path;
  Sampling sampling;

  void Describe(Fields& fields) {
    fields.Required("path", path);
    fields("smooth", sampling.smooth)("repeats", sampling.repeats)("mipmaps", sampling.mipmaps)(
        "compressible", sampling.compressible);
  }
};

std::atomic<bool> driverKeepsBlocks = false;

// Straight from the file's rows, with no whole picture held, at the level last asked for; nothing
// for a file that our reader leaves to the library.
std::optional<BlockChain> BlocksFromPng(std::string_view bytes, const Sampling& sampling,
                                        const std::atomic<int>& levelsLeftOut, int& level) {
  const IVec2 size = Image::PngSize(bytes);
  for (level = levelsLeftOut.load();;) {
    std::optional<BlockChain> blocks =
        CompressPng(bytes, level, Texture::LevelCount(size, sampling, level));
    if (!blocks) return std::nullopt;
    // The answer may have changed while the picture was read: the caller keeps the last one.
    const int now = levelsLeftOut.load();
    // Levels count up towards coarser, so a smaller number now means that finer pixels are needed
    // than were read, and the file is read again.
    if (now < level) {
      level = now;  // which cannot be had from these
      continue;
    }
    // Blocks that are too fine lose their first levels instead: 5 levels read at level 1, with 3
    // wanted now, lose min(2, 4) = 2 and start at level 3. One level stays in any case.
    const auto unwanted = std::min<std::ptrdiff_t>(now - level, std::ssize(blocks->levels) - 1);
    blocks->levels.erase(blocks->levels.begin(), blocks->levels.begin() + unwanted);
    level += static_cast<int>(unwanted);
    return blocks;
  }
}

}  // namespace

Texture::Texture(Image image, Sampling sampling) : sampling_(sampling) {
  SetImage(std::move(image));
}

Texture::Texture(Asset file, IVec2 size, Sampling sampling)
    : size_(size), file_(std::move(file)), sampling_(sampling), changed_{0, size.y} {}

TexturePtr Texture::Load(std::string_view path, const AssetSourcePtr& first, Sampling sampling,
                         std::optional<int> finestLevel) {
  static std::map<Sampling, AssetCache<Texture>> caches;
  const Asset asset = Asset::Get(fmt::format("{}.png", path), first);
  TexturePtr shared = caches[sampling].Get(asset, [&] {
    std::string bytes = asset.Read();
    IVec2 size;
    try {
      size = Image::PngSize(bytes);
    } catch (const Error& error) {
      throw Error("{}: {}", asset.Name(), error.what());
    }
    TexturePtr texture(new Texture(asset, size, sampling));
    // Said before the worker starts, or it could decode the whole picture before it hears of the
    // level.
    if (finestLevel) texture->NeedLevel(*finestLevel);
    texture->StartDecoding(std::move(bytes));
    return texture;
  });
  if (finestLevel) shared->NeedLevel(*finestLevel);
  return shared;
}

void Texture::StartDecoding(std::string bytes) const {
  // Copies go along rather than `this`, so the worker reads no member that the main thread may
  // change meanwhile; of the texture's state only the atomic level is shared.
  decoding_ = OnWorker([bytes = std::move(bytes), name = file_.Name(), levels = levelsLeftOut_,
                        size = size_, sampling = sampling_] {
    try {
      Decoded decoded;
      if (sampling.compressible && driverKeepsBlocks) {
        if (auto blocks = BlocksFromPng(bytes, sampling, *levels, decoded.level)) {
          decoded.blocks = std::move(blocks);
          return decoded;
        }
      }
      decoded.image = Image::FromPng(bytes, [&] { return decoded.level = levels->load(); });
      if (sampling.compressible && driverKeepsBlocks) {
        decoded.blocks = Compress(std::exchange(decoded.image, {}), decoded.level > 0,
                                  LevelCount(size, sampling, decoded.level));
      }
      return decoded;
    } catch (const Error& error) {
      throw Error("{}: {}", name, error.what());
    }
  });
}

void Texture::DecodeAgain() const {
  if (!file_ || decoding_.valid()) return;
  if (HoldsAny() && heldLevel_ <= LevelsLeftOut()) return;
  image_ = Image();
  blocks_.reset();
  StartDecoding(file_.Read());
}

bool Texture::NeedLevel(int level) const {
  // Long enough that a window opened now and then does not send its pages up every time.
  constexpr double kForgetSeconds = 15;
  level = std::max(level, 0);
  const int before = FinestLevel();
  const double now = Time::Real();
  if (!finestLevel_) {
    finestLately_ = level;
    latelySince_ = now;
  }
  finestLevel_ = std::min(level, finestLevel_.value_or(level));
  finestLately_ = std::min(level, finestLately_);
  // A level lasts over two spans: with 0 said at 0 s and only 2 from then on, the turn at 15 s
  // still finds 0 in `finestLately_`, and the one at 30 s brings 2. The clock is looked at only in
  // this call, so nothing is let go while nobody calls.
  if (now - latelySince_ >= kForgetSeconds) {
    finestLevel_ = std::exchange(finestLately_, level);
    latelySince_ = now;
  }
  levelsLeftOut_->store(LevelsLeftOut());
  return finestLevel_ != before;
}

int Texture::LevelsLeftOut() const {
  if (!sampling_.mipmaps || madeOfParts_) return 0;
  // An odd side rounds down at each halving, as the driver's own levels do; the last level left
  // out still keeps a texel across.
  const int most = std::bit_width(static_cast<unsigned>(std::min(size_.x, size_.y))) - 1;
  return std::clamp(FinestLevel(), 0, std::min(most, sampling_.mostHalvings));
}

int Texture::LevelFor(float texelsPerPixel) {
  // The nearest level: the picture itself up to half a halving, and so on.
  const float halvings = std::log2(texelsPerPixel);
  // 2 texels a pixel are 1 halving and give ceil(0.5) = 1; 3 are about 1.58 and give ceil(1.08) =
  // 2.
  return halvings > 0.5f ? static_cast<int>(std::ceil(halvings - 0.5f)) : 0;
}

int Texture::LevelCount(IVec2 size, const Sampling& sampling, int halvings) {
  if (!sampling.mipmaps) return 1;
  const auto longest = static_cast<unsigned>(std::max(size.x, size.y) >> halvings);
  // 256 by 64 without its 2 finest starts at 64 and has bit_width(64) = 7 levels, down to 1; with
  // `mostHalvings` at 4 it has only 4 + 1 - 2 = 3.
  return std::min<int>(std::bit_width(longest), sampling.mostHalvings + 1 - halvings);
}

void Texture::TakeDecoded() const {
  if (!decoding_.valid()) return;
  Decoded decoded = decoding_.get();
  image_ = std::move(decoded.image);
  blocks_ = std::move(decoded.blocks);
  heldLevel_ = decoded.level;
}

const Image& Texture::PixelsAt(int level) const {
  TakeDecoded();
  // Held blocks leave the image empty, so asking for pixels then reads the file again and drops
  // the blocks. A picture made in memory is returned as it is, whatever the level.
  if (file_ && (image_.Pixels().empty() || heldLevel_ > level)) {
    image_ = Image();
    blocks_.reset();
    image_ = Image::Load(file_, level);
    heldLevel_ = level;
  }
  return image_;
}

bool Texture::GoesAsBlocks() const { return sampling_.compressible && file_ && driverKeepsBlocks; }

const BlockChain& Texture::BlocksAt(int level) const {
  TakeDecoded();
  if (!blocks_ || heldLevel_ > level) {
    blocks_.reset();
    PixelsAt(level);
    blocks_ = Compress(std::exchange(image_, {}), heldLevel_ > 0,
                       LevelCount(size_, sampling_, heldLevel_));
  }
  return *blocks_;
}

void Texture::SetDriverKeepsBlocks(bool keeps) { driverKeepsBlocks = keeps; }

bool Texture::IsDecoded() const {
  return !decoding_.valid() ||
         decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::Prepare(TexturePtr texture) {
  if (texture) ToPrepare().push_back(std::move(texture));
}

std::deque<TexturePtr>& Texture::ToPrepare() {
  static std::deque<TexturePtr> textures;
  return textures;
}

void Texture::LetPixelsGo() const {
  // Rows that the driver has yet to take are still needed, so the pixels stay until `changed_` is
  // empty.
  if (file_ && !decoding_.valid() && changed_.first == changed_.end) {
    image_ = Image();
    blocks_.reset();
  }
}

void Texture::ForgetBlocks() {
  // Must run while `file_` is still set: GoesAsBlocks asks for it, and without it the driver's
  // copy in blocks would stay.
  if (GoesAsBlocks()) gpu_.reset();
  blocks_.reset();
}

const TexturePtr& Texture::White() {
  static const TexturePtr white = std::make_shared<Texture>(Image({1, 1}, ToPixel(kWhite)));
  return white;
}

TexturePtr Texture::OfParts(IVec2 size, Sampling sampling) {
  sampling.mipmaps = false;
  TexturePtr texture(new Texture(glm::clamp(size, 1, Image::kLargestSide)));
  texture->sampling_ = sampling;
  texture->madeOfParts_ = true;
  return texture;
}

void Texture::SetImage(Image image) {
  if (image.Pixels().empty()) throw Error("a texture needs at least one pixel");
  if (image.Size() != size_) gpu_.reset();
  ForgetBlocks();
  // A decoding still under way is given up, or its result would later replace the new picture.
  decoding_ = {};
  file_ = {};
  image_ = std::move(image);
  heldLevel_ = 0;
  madeOfParts_ = false;
  parts_.clear();
  size_ = image_.Size();
  changed_ = {0, size_.y};
  ++version_;
}

void Texture::Paste(const Image& part, IVec2 topLeft) {
  ++version_;
  if (madeOfParts_) {
    parts_.push_back({part, topLeft});
    return;
  }
  // Brings in the whole picture at level 0 while the file can still be read.
  GetImage();
  ForgetBlocks();
  file_ = {};  // it differs from the file now
  image_.Paste(part, topLeft);
  const int height = image_.Size().y;
  const Rows rows{Clamp(topLeft.y, 0, height), Clamp(topLeft.y + part.Size().y, 0, height)};
  // One range covers both, with what lies between: 0 to 4 and 20 to 24 become 0 to 24. An empty
  // range is replaced, as its 0 would stretch the new one.
  changed_ = changed_.first == changed_.end
                 ? rows
                 : Rows{std::min(changed_.first, rows.first), std::max(changed_.end, rows.end)};
}

Texture::Rows Texture::TakeChangedRows() const { return std::exchange(changed_, {}); }

void ReadTexture(TexturePtr& texture, const Json& json, FieldContext& context,
                 const Sampling& defaults) {
  // Cleared first, so that a null, or an error while reading, leaves no old texture behind.
  texture = nullptr;
  if (json.IsNull()) return;
  TextureReference reference{.sampling = defaults};
  if (json.IsString()) {
    reference.path = json.AsString();
  } else {
    ReadJsonStrictly(reference, json);
  }
  texture = Texture::Load(reference.path, context.Assets(), reference.sampling);
}

}  // namespace dw
