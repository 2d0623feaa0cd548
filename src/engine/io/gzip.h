// Gzip streams. The baker stores its largest files this way, and the folder reader unpacks them.
// Zlib streams, as pictures hold their pixels, unpacked a little at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace dw {

// A gzip stream begins with these two bytes; none of the formats that the game reads does.
bool IsGzip(std::string_view bytes);

// The same bytes always pack to the same stream: it holds no time, name or host.
std::string Gzip(std::string_view bytes);
// Throws an Error when the stream is damaged, cut short or followed by other bytes.
std::string Gunzip(std::string_view stream);

// Unpacks a zlib stream from pieces given as they come, into as little room as its reader has.
// Beside what it is given it holds the stream's window, some 40 KB.
class Unpacker {
 public:
  Unpacker();
  ~Unpacker();
  Unpacker(const Unpacker&) = delete;
  Unpacker& operator=(const Unpacker&) = delete;

  // Fills what it can of `out` from `in`, and takes what it used off the front of `in`; says how
  // many bytes it wrote. Throws an Error when the stream is damaged.
  size_t Unpack(std::string_view& in, std::span<uint8_t> out);
  // Whether the stream has ended and its checksum matched.
  bool Ended() const { return ended_; }

 private:
  struct Stream;
  std::unique_ptr<Stream> stream_;
  bool ended_ = false;
};

// The checksum that each chunk of a PNG file carries.
uint32_t Crc32(std::string_view bytes);

}  // namespace dw
