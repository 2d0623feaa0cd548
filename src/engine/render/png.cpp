#include "engine/render/png.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/error.h"
#include "engine/io/gzip.h"

namespace dw {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr size_t kChunkFrame = 12;  // length, type and checksum
constexpr size_t kHeaderLength = 13;

enum class Kind : uint8_t { Gray = 0, Rgb = 2, Indexed = 3, GrayAlpha = 4, Rgba = 6 };

[[noreturn]] void Damaged() { throw Error("the PNG picture is damaged"); }

uint32_t BigEndian(std::string_view bytes, size_t at) {
  const auto* b = reinterpret_cast<const uint8_t*>(bytes.data() + at);
  return uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | uint32_t{b[3]};
}

int Channels(Kind kind) {
  switch (kind) {
    case Kind::Gray:
    case Kind::Indexed:
      return 1;
    case Kind::GrayAlpha:
      return 2;
    case Kind::Rgb:
      return 3;
    case Kind::Rgba:
      return 4;
  }
  return 0;
}

bool SoundDepth(Kind kind, int depth) {
  switch (kind) {
    case Kind::Gray:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case Kind::Indexed:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case Kind::Rgb:
    case Kind::GrayAlpha:
    case Kind::Rgba:
      return depth == 8 || depth == 16;
  }
  return false;
}

struct Header {
  IVec2 size;
  Kind kind;
  int depth;
  bool interlaced;
};

Header ReadHeader(std::string_view bytes) {
  const auto refuse = [] { return Error("not a PNG picture"); };
  if (!bytes.starts_with(kSignature) || bytes.size() < kSignature.size() + 8 + kHeaderLength ||
      BigEndian(bytes, 8) != kHeaderLength || bytes.substr(12, 4) != "IHDR") {
    throw refuse();
  }
  const std::string_view fields = bytes.substr(16, kHeaderLength);
  const auto side = [&](size_t at) {
    return static_cast<int>(std::min<uint32_t>(BigEndian(fields, at), INT32_MAX));
  };
  const Header header{
      {side(0), side(4)}, Kind(uint8_t(fields[9])), uint8_t(fields[8]), fields[12] == 1};
  const bool sound = header.size.x > 0 && header.size.y > 0 &&
                     SoundDepth(header.kind, header.depth) && fields[10] == 0 && fields[11] == 0 &&
                     uint8_t(fields[12]) <= 1;
  if (!sound) throw refuse();
  return header;
}

// The chunks after the header, each checked against its checksum unless only their frames are
// wanted.
class Chunks {
 public:
  struct Chunk {
    std::string_view type, data;
  };

  explicit Chunks(std::string_view bytes, bool checksums = true)
      : bytes_(bytes), at_(kSignature.size()), checksums_(checksums) {}

  Chunk Next() {
    if (bytes_.size() - at_ < kChunkFrame) Damaged();
    const size_t length = BigEndian(bytes_, at_);
    if (length > bytes_.size() - at_ - kChunkFrame) Damaged();
    const std::string_view checked = bytes_.substr(at_ + 4, 4 + length);
    if (checksums_ && Crc32(checked) != BigEndian(bytes_, at_ + 8 + length)) Damaged();
    at_ += kChunkFrame + length;
    return {checked.substr(0, 4), checked.substr(4)};
  }

 private:
  std::string_view bytes_;
  size_t at_;
  bool checksums_;
};

// A chunk whose type begins with a capital must be understood to read the picture.
bool Critical(std::string_view type) { return (type[0] & 0x20) == 0; }

// Of the bytes to the left, above and above the left, the one nearest left + up - upLeft; ties go
// in that order.
int Paeth(int left, int up, int upLeft) {
  const int guess = left + up - upLeft;
  const int fromLeft = std::abs(guess - left);
  const int fromUp = std::abs(guess - up);
  const int fromUpLeft = std::abs(guess - upLeft);
  if (fromLeft <= fromUp && fromLeft <= fromUpLeft) return left;
  return fromUp <= fromUpLeft ? up : upLeft;
}

// Rows of a picture that is not interlaced, in order, from its chunks of pixels.
class Rows {
 public:
  Rows(std::string_view bytes, const Header& header)
      : header_(header),
        chunks_(bytes),
        step_(std::max(1, Channels(header.kind) * header.depth / 8)),
        length_((size_t(header.size.x) * Channels(header.kind) * header.depth + 7) / 8),
        row_(step_ + length_),
        above_(step_ + length_) {
    palette_.fill(Pixel(0, 0, 0, 255));
  }

  // Reads the chunks before the pixels; false when the picture holds one it cannot read.
  bool ReadPreamble() {
    chunks_.Next();  // the header, read already
    for (;;) {
      const Chunks::Chunk chunk = chunks_.Next();
      if (chunk.type == "IDAT") {
        if (header_.kind == Kind::Indexed && colours_ == 0) Damaged();
        packed_ = chunk.data;
        return true;
      }
      if (chunk.type == "PLTE") {
        ReadPalette(chunk.data);
      } else if (chunk.type == "tRNS") {
        ReadOpacities(chunk.data);
      } else if (chunk.type == "IEND" || chunk.type == "IHDR") {
        Damaged();
      } else if (Critical(chunk.type)) {
        return false;
      }
    }
  }

  void Read(std::span<Pixel> into) {
    std::swap(row_, above_);
    uint8_t filter = 0;
    Fill({&filter, 1});
    Fill({row_.data() + step_, length_});
    Unfilter(filter);
    Expand(row_.data() + step_, into);
  }

  // The pixels must end with the last row, and the stream's checksum must match.
  void Finish() {
    uint8_t beyond = 0;
    if (Fill({&beyond, 1}, false) != 0 || !unpacker_.Ended()) Damaged();
  }

 private:
  void ReadPalette(std::string_view data) {
    if (data.size() % 3 != 0 || data.empty() || data.size() > 3 * palette_.size() || colours_ != 0)
      Damaged();
    colours_ = int(data.size() / 3);
    for (int i = 0; i < colours_; ++i) {
      palette_[i] =
          Pixel(uint8_t(data[3 * i]), uint8_t(data[3 * i + 1]), uint8_t(data[3 * i + 2]), 255);
    }
  }

  void ReadOpacities(std::string_view data) {
    const int samples = Channels(header_.kind);
    switch (header_.kind) {
      case Kind::Indexed:
        if (data.size() > size_t(colours_)) Damaged();
        for (size_t i = 0; i < data.size(); ++i) palette_[i].a = uint8_t(data[i]);
        return;
      case Kind::Gray:
      case Kind::Rgb:
        if (data.size() != size_t(2 * samples)) Damaged();
        for (int i = 0; i < samples; ++i)
          key_[i] = uint8_t(data[2 * i]) << 8 | uint8_t(data[2 * i + 1]);
        keyed_ = true;
        return;
      default:
        Damaged();
    }
  }

  // Unpacks into all of `out`, from as many chunks of pixels as that takes; says how much it
  // unpacked, which is short only when the stream has ended.
  size_t Fill(std::span<uint8_t> out, bool whole = true) {
    size_t filled = 0;
    while (filled < out.size()) {
      try {
        filled += unpacker_.Unpack(packed_, out.subspan(filled));
      } catch (const Error&) {
        Damaged();
      }
      if (unpacker_.Ended()) break;
      if (packed_.empty()) {
        const Chunks::Chunk chunk = chunks_.Next();
        if (chunk.type != "IDAT") Damaged();
        packed_ = chunk.data;
      }
    }
    if (whole && filled < out.size()) Damaged();
    return filled;
  }

  // The rows hold `step_` zeros before their first byte, the left of the leftmost pixel.
  void Unfilter(uint8_t filter) {
    uint8_t* row = row_.data() + step_;
    const uint8_t* above = above_.data() + step_;
    const ptrdiff_t left = step_;
    const ptrdiff_t length = ptrdiff_t(length_);
    switch (filter) {
      case 0:
        return;
      case 1:
        for (ptrdiff_t i = 0; i < length; ++i) row[i] += row[i - left];
        return;
      case 2:
        for (ptrdiff_t i = 0; i < length; ++i) row[i] += above[i];
        return;
      case 3:
        for (ptrdiff_t i = 0; i < length; ++i) row[i] += (row[i - left] + above[i]) / 2;
        return;
      case 4:
        for (ptrdiff_t i = 0; i < length; ++i)
          row[i] += Paeth(row[i - left], above[i], above[i - left]);
        return;
      default:
        Damaged();
    }
  }

  // The sample `i` of a row as it stands, whatever its depth.
  int Sample(const uint8_t* row, size_t i) const {
    switch (header_.depth) {
      case 8:
        return row[i];
      case 16:
        return row[2 * i] << 8 | row[2 * i + 1];
      default: {
        const size_t bit = i * header_.depth;
        const int shift = 8 - header_.depth - int(bit % 8);
        return row[bit / 8] >> shift & ((1 << header_.depth) - 1);
      }
    }
  }

  // A sample scaled to a byte: a deeper one keeps its high byte, a shallower one is stretched.
  uint8_t Byte(int sample) const {
    if (header_.depth == 16) return uint8_t(sample >> 8);
    return uint8_t(sample * (255 / ((1 << header_.depth) - 1)));
  }

  void Expand(const uint8_t* row, std::span<Pixel> into) const {
    const size_t width = into.size();
    if (header_.kind == Kind::Rgba && header_.depth == 8) {
      std::memcpy(static_cast<void*>(into.data()), row, width * sizeof(Pixel));
      return;
    }
    if (header_.kind == Kind::Indexed) {
      for (size_t x = 0; x < width; ++x) {
        const int index = Sample(row, x);
        if (index >= colours_) Damaged();
        into[x] = palette_[index];
      }
      return;
    }
    const int samples = Channels(header_.kind);
    const bool colour = header_.kind == Kind::Rgb || header_.kind == Kind::Rgba;
    const bool alpha = header_.kind == Kind::GrayAlpha || header_.kind == Kind::Rgba;
    for (size_t x = 0; x < width; ++x) {
      const size_t first = x * samples;
      const int red = Sample(row, first);
      const int green = colour ? Sample(row, first + 1) : red;
      const int blue = colour ? Sample(row, first + 2) : red;
      uint8_t opacity = alpha ? Byte(Sample(row, first + samples - 1)) : 255;
      if (keyed_ && red == key_[0] && (!colour || (green == key_[1] && blue == key_[2]))) {
        opacity = 0;
      }
      into[x] = Pixel(Byte(red), Byte(green), Byte(blue), opacity);
    }
  }

  const Header header_;
  Chunks chunks_;
  const int step_;  // the bytes of a pixel, or one when a pixel takes less
  const size_t length_;
  std::vector<uint8_t> row_, above_;
  std::array<Pixel, 256> palette_;
  int colours_ = 0;
  std::array<int, 3> key_{};  // the colour that stands for no colour at all
  bool keyed_ = false;
  Unpacker unpacker_;
  std::string_view packed_;
};

}  // namespace

IVec2 PngHeaderSize(std::string_view bytes) { return ReadHeader(bytes).size; }

void CheckPngChunks(std::string_view bytes) {
  Chunks chunks(bytes, false);
  while (chunks.Next().type != "IEND") {
  }
}

bool ReadPngRows(std::string_view bytes, int halvings, const RowTaker& take) {
  const Header header = ReadHeader(bytes);
  if (header.interlaced) return false;
  Rows rows(bytes, header);
  if (!rows.ReadPreamble()) return false;
  const IVec2 size = header.size;
  // The rows that one row of the result stands for, read and halved together.
  const int band = 1 << halvings;
  std::vector<Pixel> held(size_t(band) * size.x), halved;
  for (int y = 0; y < size.y; ++y) {
    rows.Read(std::span(held).subspan(size_t(y % band) * size.x, size.x));
    if (halvings == 0) {
      take(held);
    } else if (y % band == band - 1) {
      Shrink(held, size.x, true, halvings, halved);
      take(halved);
    }
  }
  rows.Finish();
  return true;
}

std::optional<Image> DecodePng(std::string_view bytes, int halvings) {
  std::optional<Image> image;
  size_t filled = 0;
  const bool read = ReadPngRows(bytes, halvings, [&](std::span<const Pixel> row) {
    if (!image) image.emplace(PngHeaderSize(bytes) >> halvings);
    std::ranges::copy(row, image->Pixels().begin() + ptrdiff_t(filled));
    filled += row.size();
  });
  if (!read) return std::nullopt;
  if (!image) image.emplace(PngHeaderSize(bytes) >> halvings);  // halved to no rows
  return image;
}

}  // namespace dw
