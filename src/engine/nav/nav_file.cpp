/*
 * Reads and writes the stored form of a navigation mesh: a signature, a header, a count, and the
 * tiles one after another. Writer and Reader offer the same two calls, so one pair of Transfer
 * functions serves both directions and fixes the order of the fields. Read checks the header
 * before it goes on to the tiles, and each tile as soon as it has been read. Write checks nothing.
 */
#include "engine/nav/nav_file.h"

#include <algorithm>
#include <cstring>

#include "engine/base/error.h"

namespace dw {
namespace {

constexpr std::string_view kSignature = "DWNAV001";
constexpr float kFarthest = 1e5f;  // metres from the origin
constexpr float kSmallestCell = 0.01f;
constexpr int kLastPlace = 4096;
constexpr uint32_t kMostDetailPerPolygon = 255;

class Writer {
 public:
  template <class T>
  void Value(const T& value) {
    // The bytes go out as they lie in memory, so changing the type of a stored field changes the
    // format.
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  template <class T>
  void List(const std::vector<T>& list) {
    Value(static_cast<uint32_t>(list.size()));
    for (const T& element : list) Value(element);
  }

  std::string bytes{kSignature};
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  template <class T>
  void Value(T& value) {
    Expect(sizeof value);
    // Copied, since the bytes may not be aligned for T.
    std::memcpy(static_cast<void*>(&value), rest_.data(), sizeof value);
    rest_.remove_prefix(sizeof value);
  }
  template <class T>
  void List(std::vector<T>& list) {
    const size_t count = Count();
    // Checked before the list grows, so that a damaged count ends in an Error and not in a huge
    // allocation.
    Expect(count * sizeof(T));
    list.resize(count);
    for (T& element : list) Value(element);
  }
  uint32_t Count() {
    uint32_t count = 0;
    Value(count);
    return count;
  }

 private:
  void Expect(size_t size) const {
    if (size > rest_.size()) throw Error("the file is cut short");
  }

  std::string_view rest_;
};

void TransferHeader(auto& stream, auto& file) {
  stream.Value(file.origin);
  stream.Value(file.cellSize);
  stream.Value(file.tileSize);
  stream.Value(file.highestStep);
}

void TransferTile(auto& stream, auto& tile) {
  stream.Value(tile.place);
  stream.Value(tile.bounds);
  stream.List(tile.corners);
  stream.List(tile.polygons);
  stream.List(tile.areaMasks);
  stream.List(tile.details);
  stream.List(tile.detailVertices);
  stream.List(tile.detailTriangles);
}

// False for a NaN too, since it is not less than anything.
bool IsSane(Vec3 point) { return glm::all(glm::lessThan(glm::abs(point), Vec3(kFarthest))); }

bool IsSound(const NavTile& tile, const NavTile::Polygon& polygon) {
  for (int corner = 0; corner < polygon.CornerCount(); ++corner) {
    if (polygon.corners[corner] >= tile.corners.size()) return false;
    const uint16_t neighbour = polygon.neighbours[corner];
    // A neighbour outside the tile is kNone, or kTileEdge with a side from 0 to 3: 0x8002 is side
    // 2, while 0x8004 is taken for a polygon's number.
    const bool leavesTile = neighbour == NavTile::kNone || (neighbour & ~3) == NavTile::kTileEdge;
    if (!leavesTile && neighbour >= tile.polygons.size()) return false;
  }
  return polygon.CornerCount() >= 3;
}

bool IsSound(const NavTile& tile, const NavTile::Detail& detail, uint32_t cornerCount) {
  // There are at least as many vertices as corners, since the first ones repeat them. The sums are
  // made in size_t because in 32 bits a firstVertex of 0xffffffff and 4 vertices would wrap round
  // to 3 and pass.
  if (detail.vertexCount < cornerCount || detail.triangleCount == 0 ||
      std::max(detail.vertexCount, detail.triangleCount) > kMostDetailPerPolygon ||
      size_t{detail.firstVertex} + detail.vertexCount > tile.detailVertices.size() ||
      size_t{detail.firstTriangle} + detail.triangleCount > tile.detailTriangles.size()) {
    return false;
  }
  // The search for a nearest point takes for granted that some edge is marked as the polygon's.
  constexpr uint8_t kOuterEdgeBits = 0b010101;
  // The triangle's w has two bits for each of its three edges, and the lower one marks an edge of
  // the polygon.
  bool hasOuterEdge = false;
  for (uint32_t index = 0; index < detail.triangleCount; ++index) {
    const glm::u8vec4 triangle = tile.detailTriangles[detail.firstTriangle + index];
    if (std::max({triangle.x, triangle.y, triangle.z}) >= detail.vertexCount) return false;
    hasOuterEdge |= (triangle.w & kOuterEdgeBits) != 0;
  }
  return hasOuterEdge;
}

void Check(const NavTile& tile, size_t number) {
  const size_t count = tile.polygons.size();
  // This comes first, since the checks of single polygons below index `details` by polygon.
  if (count == 0 || tile.areaMasks.size() != count || tile.details.size() != count) {
    throw Error("the lists of tile {} do not agree", number);
  }
  if (glm::clamp(tile.place, 0, kLastPlace) != tile.place || !IsSane(tile.bounds.low) ||
      !IsSane(tile.bounds.high) || !std::ranges::all_of(tile.detailVertices, IsSane)) {
    throw Error("tile {} lies out of range", number);
  }
  for (size_t index = 0; index < count; ++index) {
    if (!IsSound(tile, tile.polygons[index]) || !tile.HasSoundDetail(index)) {
      throw Error("polygon {} of tile {} is damaged", index, number);
    }
  }
}

}  // namespace

int NavTile::Polygon::CornerCount() const {
  // The first kNone ends the corners: 4, 7, 9, kNone makes 3. Without one, all 6 count.
  return static_cast<int>(std::ranges::find(corners, kNone) - corners.begin());
}

bool NavTile::HasSoundDetail(size_t polygon) const {
  return IsSound(*this, details[polygon], polygons[polygon].CornerCount());
}

NavFile NavFile::Read(std::string_view bytes) {
  if (!bytes.starts_with(kSignature)) throw Error("this is not a navigation mesh");
  Reader reader(bytes.substr(kSignature.size()));
  NavFile file;
  TransferHeader(reader, file);
  const Vec3 sizes(file.cellSize, file.tileSize, file.highestStep);
  if (!IsSane(file.origin) || !IsSane(sizes) || file.cellSize < kSmallestCell ||
      file.tileSize < 1) {
    throw Error("the header is damaged");
  }
  // The list grows tile by tile, not to the stored count at once, so a damaged count runs out of
  // bytes first.
  for (uint32_t left = reader.Count(); left > 0; --left) {
    NavTile& tile = file.tiles.emplace_back();
    TransferTile(reader, tile);
    Check(tile, file.tiles.size() - 1);
  }
  return file;
}

std::string NavFile::Write() const {
  Writer writer;
  TransferHeader(writer, *this);
  writer.Value(static_cast<uint32_t>(tiles.size()));
  for (const NavTile& tile : tiles) TransferTile(writer, tile);
  // A plain return would copy the bytes, since they are a member and not a local.
  return std::move(writer.bytes);
}

}  // namespace dw
