/*
 * Packs and unpacks byte strings with zlib. Whole gzip streams go through one call, while Unpacker
 * takes a stream in zlib's own format piece by piece and keeps its state between calls. Damage is
 * reported as an Error, which Gunzip throws after releasing zlib's memory.
 */
#include "engine/io/gzip.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

#include "engine/base/error.h"

namespace dw {
namespace {

constexpr int kGzipWindow = 15 + 16;  // the largest window, with a gzip header and trailer
constexpr size_t kStep = size_t(1) << 20;

Bytef* In(std::string_view bytes) {
  return reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
}

}  // namespace

bool IsGzip(std::string_view bytes) { return bytes.starts_with("\x1f\x8b"); }

std::string Gzip(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindow, 9, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    throw Error("cannot start packing");
  }
  // deflateBound gives room for the worst case, so a single call with Z_FINISH can complete the
  // stream.
  std::string packed(deflateBound(&stream, uLong(bytes.size())), '\0');
  stream.next_in = In(bytes);
  stream.avail_in = uInt(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = uInt(packed.size());
  const int result = deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw Error("{} bytes cannot be packed", bytes.size());
  return packed;
}

std::string Gunzip(std::string_view stream) {
  z_stream inflater{};
  if (inflateInit2(&inflater, kGzipWindow) != Z_OK) throw Error("cannot start unpacking");
  // The trailer's last four bytes give the unpacked size, modulo 2^32: a hint, never trusted.
  size_t expected = kStep;
  if (stream.size() >= 18) {
    const auto* tail = reinterpret_cast<const uint8_t*>(stream.data() + stream.size() - 4);
    expected =
        std::max<size_t>(tail[0] | tail[1] << 8 | tail[2] << 16 | uint32_t(tail[3]) << 24, 1);
  }
  // Deflate expands data at most about 1032 times, so a false size is capped: a stream of 100
  // bytes starts with no more than 103264, whatever its trailer says. If that proves too small,
  // the loop adds kStep.
  std::string bytes(std::min(expected, stream.size() * 1032 + 64), '\0');
  inflater.next_in = In(stream);
  inflater.avail_in = uInt(stream.size());
  int result = Z_OK;
  while (result == Z_OK) {
    if (inflater.total_out == bytes.size()) bytes.resize(bytes.size() + kStep);
    inflater.next_out = reinterpret_cast<Bytef*>(bytes.data() + inflater.total_out);
    inflater.avail_out = uInt(bytes.size() - inflater.total_out);
    result = inflate(&inflater, Z_NO_FLUSH);
  }
  // A truncated stream ends the loop with Z_BUF_ERROR. Bytes after the trailer count as damage
  // too, so a second gzip member is refused.
  const bool whole = result == Z_STREAM_END && inflater.avail_in == 0;
  bytes.resize(inflater.total_out);
  inflateEnd(&inflater);
  if (!whole) throw Error("the packed stream is damaged");
  return bytes;
}

// Lives on the heap and must not move, because zlib's internal state points back to its z_stream.
struct Unpacker::Stream {
  z_stream zlib{};
};

Unpacker::Unpacker() : stream_(std::make_unique<Stream>()) {
  if (inflateInit(&stream_->zlib) != Z_OK) throw Error("cannot start unpacking");
}

Unpacker::~Unpacker() { inflateEnd(&stream_->zlib); }

size_t Unpacker::Unpack(std::string_view& in, std::span<uint8_t> out) {
  if (ended_ || out.empty()) return 0;
  z_stream& zlib = stream_->zlib;
  zlib.next_in = In(in);
  const size_t given = std::min<size_t>(in.size(), UINT32_MAX);
  zlib.avail_in = uInt(given);
  zlib.next_out = out.data();
  zlib.avail_out = uInt(std::min<size_t>(out.size(), UINT32_MAX));
  const int result = inflate(&zlib, Z_NO_FLUSH);
  // Without input or room inflate can do nothing, and says so; anything else is damage.
  if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
    throw Error("the packed stream is damaged");
  }
  ended_ = result == Z_STREAM_END;
  // zlib leaves the unread count in avail_in: if 30 of 100 bytes are left, 70 are dropped from
  // `in`, and the caller passes the rest again.
  in.remove_prefix(given - zlib.avail_in);
  return out.size() - zlib.avail_out;
}

uint32_t Crc32(std::string_view bytes) {
  return uint32_t(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
}

}  // namespace dw
