#include "engine/render/gl/textures.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <deque>
#include <span>
#include <vector>

namespace dw::gl {
namespace {

// `halvings` leaves out that many of the finest levels.
void Allocate(GLuint texture, IVec2 size, Sampling sampling, int halvings = 0,
              GLenum format = GL_RGBA8) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, Texture::LevelCount(size, sampling, halvings),
                 sampling.whiteInk ? GL_R8 : format, size.x >> halvings, size.y >> halvings);
  if (sampling.whiteInk) {  // premultiplied white
    for (const GLenum channel :
         {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
  const GLint filter = sampling.smooth ? GL_LINEAR : GL_NEAREST;
  // Blending between levels would double a software rasteriser's work.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

constexpr int kBandPixels = 256 * 1024;

// Premultiplied pixels into the bound texture's finest level; of white ink, only their alpha.
void SendPixels(const Texture& texture, IVec2 topLeft, IVec2 size, std::span<const Pixel> pixels) {
  if (!texture.GetSampling().whiteInk) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, topLeft.x, topLeft.y, size.x, size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.data());
    return;
  }
  std::vector<uint8_t> alpha(pixels.size());
  std::ranges::transform(pixels, alpha.begin(), [](Pixel pixel) { return pixel.a; });
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, topLeft.x, topLeft.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE,
                  alpha.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

// A band of rows at a time, so that premultiplying and halving take little memory beside the
// picture. The rows begin and end on a whole number of halvings, or at the picture's end.
void Upload(const Texture& texture, Texture::Rows rows, int halvings) {
  if (rows.first >= rows.end) return;
  if (texture.IsMadeOfParts()) {  // transparent until its parts go up
    const int width = texture.Size().x;
    const int bandRows = std::max(1, kBandPixels / width);
    const std::vector<Pixel> clear(static_cast<size_t>(bandRows) * width);
    for (int first = rows.first; first < rows.end; first += bandRows) {
      const int height = std::min(bandRows, rows.end - first);
      SendPixels(texture, {0, first}, {width, height},
                 std::span(clear).first(size_t(width) * height));
    }
    return;
  }
  const Image& held = texture.PixelsAt(halvings);
  const int level = texture.HeldLevel();
  const int width = held.Size().x;
  const int more = halvings - level;  // the halvings still to make
  const int bandRows = std::max(1, kBandPixels / width >> more) << more;
  const int end = rows.end >> level;
  std::vector<Pixel> band;
  for (int first = rows.first >> level; first < end; first += bandRows) {
    const int height = std::min(bandRows, end - first);
    Shrink(held.Pixels().subspan(static_cast<size_t>(first) * width, height * width), width,
           level == 0, more, band);
    SendPixels(texture, {0, first >> more}, IVec2(width, height) >> more, band);
  }
}

GLenum FormatOf(BlockFormat format) {
  return format == BlockFormat::kOpaque ? GL_COMPRESSED_RGB_S3TC_DXT1_EXT
                                        : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
}

void UploadBlocks(const BlockLevel& level, BlockFormat format, int index, int firstRow, int end) {
  const size_t rowBytes = size_t(BlocksFor(level.size).x) * BlockBytes(format);
  const size_t from = firstRow / kBlockSide * rowBytes;
  const size_t to = std::min(level.bytes.size(), (end + kBlockSide - 1) / kBlockSide * rowBytes);
  glCompressedTexSubImage2D(GL_TEXTURE_2D, index, 0, firstRow, level.size.x, end - firstRow,
                            FormatOf(format), static_cast<GLsizei>(to - from),
                            level.bytes.data() + from);
}

// The copy's finest level a band of rows of blocks at a time, and its smaller levels with the last.
void UploadBlocks(const Texture& texture, Texture::Rows rows, int halvings) {
  const BlockChain& chain = texture.BlocksAt(halvings);
  const std::span levels = std::span(chain.levels).subspan(halvings - texture.HeldLevel());
  const int end = rows.end >> halvings;
  UploadBlocks(levels[0], chain.format, 0, rows.first >> halvings, end);
  if (end < levels[0].size.y) return;
  for (size_t index = 1; index < levels.size(); ++index) {
    UploadBlocks(levels[index], chain.format, static_cast<int>(index), 0, levels[index].size.y);
  }
}

void UploadPart(const Texture& texture, const Texture::Part& part) {
  const IVec2 low = glm::max(part.topLeft, 0);
  const IVec2 high = glm::min(part.topLeft + part.image.Size(), texture.Size());
  if (low.x >= high.x || low.y >= high.y) return;
  std::vector<Pixel> inside;
  for (int y = low.y; y < high.y; ++y) {
    const auto row = part.image.Pixels().subspan(
        static_cast<size_t>(y - part.topLeft.y) * part.image.Size().x + (low.x - part.topLeft.x),
        high.x - low.x);
    inside.insert(inside.end(), row.begin(), row.end());
  }
  std::vector<Pixel> premultiplied;
  Shrink(inside, high.x - low.x, true, 0, premultiplied);
  SendPixels(texture, low, high - low, premultiplied);
}

// One copy of a picture in the driver, without its `halvings` finest levels. Its rows go up from
// the top, in as many turns as it is given; the smaller pictures and the mipmaps come once all of
// them are in. One in blocks is made once they are encoded, since only they tell its format.
struct Copy {
  Copy(const Texture& texture, int halvings)
      : halvings(halvings), inBlocks(texture.GoesAsBlocks()) {
    if (!inBlocks) Allocate(id, texture.Size(), texture.GetSampling(), halvings);
  }

  // The copy is bound. True once it is whole.
  bool TakeIn(const Texture& texture, int rows) {
    const int height = texture.Size().y;
    if (rowsIn == height) return true;
    const int step = (inBlocks ? kBlockSide : 1) << halvings;
    const int end = std::min(height, rowsIn + std::max(rows, step) / step * step);
    if (inBlocks) {
      if (rowsIn == 0) {
        const BlockFormat format = texture.BlocksAt(halvings).format;
        Allocate(id, texture.Size(), texture.GetSampling(), halvings, FormatOf(format));
      }
      UploadBlocks(texture, {rowsIn, end}, halvings);
    } else {
      Upload(texture, {rowsIn, end}, halvings);
    }
    rowsIn = end;
    if (rowsIn < height) return false;
    if (!inBlocks && texture.GetSampling().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    texture.LetPixelsGo();
    return true;
  }

  TextureObject id;
  int halvings;
  bool inBlocks;
  int rowsIn = 0;
};

// What is drawn, and a copy that goes up beside it, without a wait, when drawing comes to need
// finer levels than the shown copy holds, or no longer needs the finest that it holds.
struct Picture final : ContextCopy {
  explicit Picture(const Texture& texture)
      : shown(std::make_unique<Copy>(texture, texture.LevelsLeftOut())) {
    texture.TakeChangedRows();  // all of them are still to come
  }

  // The shown copy is bound first. True once it is whole and holds the levels that are needed.
  bool TakeIn(const Texture& texture, int rows = Image::kLargestSide) {
    if (!shown->TakeIn(texture, rows)) return false;
    const int halvings = texture.LevelsLeftOut();
    if (shown->halvings == halvings) {
      next.reset();
      return true;
    }
    if (!next || next->halvings != halvings) {
      texture.DecodeAgain();
      next = std::make_unique<Copy>(texture, halvings);
    }
    if (!texture.IsDecoded()) return false;
    glBindTexture(GL_TEXTURE_2D, next->id);
    const bool whole = next->TakeIn(texture, rows);
    if (whole) shown = std::move(next);
    glBindTexture(GL_TEXTURE_2D, shown->id);
    return whole;
  }

  std::unique_ptr<Copy> shown;
  std::unique_ptr<Copy> next;
  size_t partsIn = 0;  // of a texture made of parts
};

void Attach(GLenum attachment, GLuint buffer, GLenum format, IVec2 size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

GLint Integer(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

}  // namespace

void BindTexture(const Texture& texture, int unit) {
  if (const auto* drawn = dynamic_cast<const RenderTexture*>(&texture)) {
    const GLuint colours = Target::Of(*drawn).Colours();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, colours);
    return;
  }
  glActiveTexture(GL_TEXTURE0 + unit);
  Picture& picture = CopyIn<Picture>(texture.Gpu(), texture);
  Copy& shown = *picture.shown;
  glBindTexture(GL_TEXTURE_2D, shown.id);
  shown.TakeIn(texture, Image::kLargestSide);  // a finer copy goes up between frames
  if (Texture::Rows rows = texture.TakeChangedRows(); rows.first < rows.end) {
    const int step = 1 << shown.halvings;
    rows = {rows.first / step * step,
            std::min(texture.Size().y, (rows.end + step - 1) / step * step)};
    Upload(texture, rows, shown.halvings);
    if (texture.GetSampling().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  }
  const auto parts = texture.Parts();
  for (; picture.partsIn < parts.size(); ++picture.partsIn) {
    UploadPart(texture, parts[picture.partsIn]);
  }
}

bool TakeInPrepared(int pixels) {
  std::deque<TexturePtr>& waiting = Texture::ToPrepare();
  bool tookOneIn = false;
  while (!waiting.empty() && pixels > 0) {
    const Texture& texture = *waiting.front();
    if (waiting.front().use_count() == 1) {  // nobody wants it any more
      waiting.pop_front();
      continue;
    }
    if (!texture.IsDecoded()) break;
    glActiveTexture(GL_TEXTURE0 + kScratchUnit);
    Picture& picture = CopyIn<Picture>(texture.Gpu(), texture);
    glBindTexture(GL_TEXTURE_2D, picture.shown->id);
    const int rows = std::max(1, pixels / texture.Size().x);
    pixels -= rows * texture.Size().x;
    if (picture.TakeIn(texture, rows)) {
      waiting.pop_front();
      tookOneIn = true;
    }
  }
  return tookOneIn;
}

Target::Target(const RenderTexture& texture) : size_(texture.Size()) {
  // A widget may show the texture before its camera has drawn, in the midst of another target.
  const GLint interrupted = Integer(GL_DRAW_FRAMEBUFFER_BINDING);
  glActiveTexture(GL_TEXTURE0 + kScratchUnit);
  Allocate(colours_, size_, {});
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colours_, 0);
  Clear(Colour(0));

  int samples = std::min(texture.Samples(), Integer(GL_MAX_SAMPLES));
  if (samples > 1) {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.emplace());
    Attach(GL_COLOR_ATTACHMENT0, samples_, GL_RGBA8, size_, samples);
  } else {
    samples = 0;
  }
  if (texture.HasDepths()) {
    Attach(GL_DEPTH_ATTACHMENT, depths_, GL_DEPTH_COMPONENT24, size_, samples);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw FatalError("the graphics driver cannot draw {} by {} pixels", size_.x, size_.y);
  }
  Clear(Colour(0));
  glBindFramebuffer(GL_FRAMEBUFFER, interrupted);
}

void Target::Bind() {
  glBindFramebuffer(GL_FRAMEBUFFER, multisampled_ ? *multisampled_ : resolved_);
  glViewport(0, 0, size_.x, size_.y);
  unresolved_ = multisampled_.has_value();
}

void Target::Resolve() {
  if (unresolved_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, *multisampled_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    unresolved_ = false;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
}

void Target::CopyFrom(Target& other) {
  if (multisampled_ || other.size_ != size_) throw Error("a copy goes between equal plain targets");
  other.Resolve();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  unresolved_ = false;
}

void Clear(std::optional<Colour> colour) {
  GLboolean wroteDepths = GL_TRUE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &wroteDepths);
  glDepthMask(GL_TRUE);
  if (colour) {
    const Vec3 premultiplied = Vec3(*colour) * colour->a;
    glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, colour->a);
  }
  glClear(GL_DEPTH_BUFFER_BIT | (colour ? GL_COLOR_BUFFER_BIT : 0));
  glDepthMask(wroteDepths);
}

}  // namespace dw::gl
