/*
 * Reads zip archives through libzip, from memory or from a file, and writes them to memory. To
 * open one, a source of bytes is made, the archive is opened over it, and ZipSource's constructor
 * checks the index against the limits and fills entries_, which nothing changes afterwards. Read
 * looks a path up there and unpacks that file under a lock. A full check is a Read of each entry.
 * WriteZip uses the same source and archive helpers, then reads the finished bytes back from the
 * source.
 */
#include "engine/io/zip.h"

#include <zip.h>

#include <mutex>

#include "engine/base/error.h"
#include "engine/io/files.h"

namespace dw {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

// The day takes the low five bits, the month starts at bit 5 and the years since 1980 lie above:
// 33 is year 0, month 1, day 1.
constexpr zip_uint16_t kFirstDay = 1 << 5 | 1;  // 1 January 1980, as the format counts
constexpr zip_uint32_t kCompressionLevel = 6;

// The bytes are not copied, and the 0 leaves freeing them to their owner, so they must outlive any
// archive opened on them.
Source BufferSource(std::string_view bytes) {
  return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

// The file stays open while the archive is, so what it reads never changes under it.
Source FileSource(std::string_view name, const std::filesystem::path& file,
                  std::optional<uint64_t> length) {
  std::error_code problem;
  const uint64_t size = std::filesystem::file_size(file, problem);
  if (problem) throw Error("{}: cannot be read: {}", name, problem.message());
  // Of a file of 100 bytes, a length of 60 opens the first 60, no length opens all, and 101 is
  // refused.
  if (length.value_or(size) > size) throw Error("{}: the file is cut short", name);
  if (length.value_or(size) == 0) throw Error("{}: the archive is empty", name);
  zip_error_t error;
  zip_error_init(&error);
  Source source(zip_source_file_create(file.c_str(), 0, length.value_or(size), &error),
                zip_source_free);
  const std::string problemText = zip_error_strerror(&error);
  zip_error_fini(&error);
  if (!source) throw Error("{}: {}", name, problemText);
  return source;
}

// On success the caller and the archive each hold a reference to the source, so the caller's
// Source still frees its own. On failure the caller's is the only one.
Archive OpenArchive(std::string_view name, const Source& source, int flags) {
  zip_error_t error;
  zip_error_init(&error);
  Archive archive(zip_open_from_source(source.get(), flags, &error), zip_discard);
  const std::string problem = zip_error_strerror(&error);
  zip_error_fini(&error);
  if (!archive) throw Error("{}: {}", name, problem);
  zip_source_keep(source.get());  // the archive has taken over one reference
  return archive;
}

class ZipSource final : public AssetSource {
 public:
  // Holds the bytes that it reads.
  ZipSource(std::string name, std::string bytes, ZipLimits limits)
      : ZipSource(std::move(name), std::move(bytes), Source(nullptr, zip_source_free), limits) {}
  // The name is copied, not moved: FileSource reads it among the same arguments, whose order of
  // evaluation is not fixed.
  ZipSource(std::string name, const std::filesystem::path& file, std::optional<uint64_t> length,
            ZipLimits limits)
      : ZipSource(name, {}, FileSource(name, file, length), limits) {}
  // Reads `source`, or `bytes` without one.
  ZipSource(std::string name, std::string bytes, Source source, ZipLimits limits)
      : name_(std::move(name)),
        bytes_(std::move(bytes)),
        archive_(
            OpenArchive(name_, source ? std::move(source) : BufferSource(bytes_), ZIP_RDONLY)) {
    const uint64_t count = zip_get_num_entries(archive_.get(), 0);
    if (count > limits.files) throw Error("{}: it has more than {} files", name_, limits.files);

    uint64_t room = limits.unpackedBytes;
    for (uint64_t index = 0; index < count; ++index) {
      zip_stat_t stat;
      if (zip_stat_index(archive_.get(), index, 0, &stat) != 0) {
        throw Error("{}: {}", name_, zip_strerror(archive_.get()));
      }
      const std::string_view path = stat.name;
      if (path.ends_with('/')) continue;
      if (!IsContainedPath(path)) throw Error("{}: '{}' leads out of the archive", name_, path);
      // Counting down cannot overflow, as a sum of sizes could. With a limit of 100, a file of 60
      // leaves 40, and one of 50 is then refused.
      if (stat.size > room) {
        throw Error("{}: it unpacks to more than {} bytes", name_, limits.unpackedBytes);
      }
      room -= stat.size;
      // If a path comes twice the first entry stays, though both sizes have been taken off the
      // room.
      entries_.emplace(path, Entry{index, stat.size});
    }
  }

  std::string Name() const override { return name_; }
  bool Has(std::string_view path) const override { return entries_.contains(path); }

  std::string Read(std::string_view path) const override {
    const auto entry = entries_.find(path);
    if (entry == entries_.end()) throw Error("{}: there is no file '{}'", name_, path);
    const auto [index, size] = entry->second;

    // Threads share the one archive handle. The file is declared after the lock, so it is closed
    // before the lock is released.
    const std::lock_guard lock(mutex_);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(archive_.get(), index, 0), zip_fclose);
    std::string bytes(size, '\0');
    char beyond;  // the checksum is compared on reaching the end
    // A file listed with 5 bytes must give 5, then 0. A longer one gives 1 on the second read and
    // a wrong checksum -1, so no file returns more than the size counted against the limit.
    if (!file || zip_fread(file.get(), bytes.data(), size) != static_cast<zip_int64_t>(size) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
      throw Error("{}: '{}' is damaged", name_, path);
    }
    return bytes;
  }

  void ReadEverything() const {
    for (const auto& [path, entry] : entries_) Read(path);
  }

 private:
  struct Entry {
    uint64_t index;
    uint64_t size;
  };

  std::string name_;
  // Must stay declared before archive_, which may read straight from it and so has to be destroyed
  // first.
  std::string bytes_;
  Archive archive_;
  std::map<std::string, Entry, std::less<>> entries_;
  mutable std::mutex mutex_;
};

std::shared_ptr<const ZipSource> Checked(std::shared_ptr<const ZipSource> source, ZipCheck check) {
  if (check == ZipCheck::Everything) source->ReadEverything();
  return source;
}

// The bytes are not read until the archive is closed, so they must stay in place until then.
void AddFile(zip_t* archive, const std::string& path, std::string_view bytes) {
  if (!IsContainedPath(path)) throw Error("'{}' leads out of the archive", path);
  Source source = BufferSource(bytes);
  const zip_int64_t index = zip_file_add(archive, path.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
  if (index < 0) throw Error("'{}' cannot be zipped: {}", path, zip_strerror(archive));
  // The archive now owns the source, and freeing it here too would free it twice. Had the adding
  // failed, it would still be ours to free.
  source.release();
  zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kCompressionLevel);
  zip_file_set_dostime(archive, index, 0, kFirstDay, 0);
}

}  // namespace

std::string WriteZip(const std::map<std::string, std::string>& files) {
  // The library writes nothing at all for no files. This is the bare end record.
  if (files.empty()) return std::string("PK\5\6").append(18, '\0');

  const Source output = BufferSource({});
  Archive archive = OpenArchive("a new archive", output, ZIP_TRUNCATE);
  for (const auto& [path, bytes] : files) AddFile(archive.get(), path, bytes);
  if (zip_close(archive.get()) != 0) throw Error("zipping failed: {}", zip_strerror(archive.get()));
  // A successful zip_close has freed the archive, so it must not be discarded as well. After a
  // failure it still exists, and its deleter discards it.
  archive.release();

  // The reference that OpenArchive kept lets the output be read after the archive is gone.
  zip_stat_t stat;
  zip_source_stat(output.get(), &stat);
  std::string bytes(stat.size, '\0');
  zip_source_open(output.get());
  zip_source_read(output.get(), bytes.data(), bytes.size());
  zip_source_close(output.get());
  return bytes;
}

AssetSourcePtr OpenZip(std::string name, std::string bytes, ZipCheck check, ZipLimits limits) {
  if (bytes.empty()) throw Error("{}: the archive is empty", name);
  return Checked(std::make_shared<ZipSource>(std::move(name), std::move(bytes), limits), check);
}

AssetSourcePtr OpenZipFile(std::string name, const std::filesystem::path& file,
                           std::optional<uint64_t> length, ZipCheck check, ZipLimits limits) {
  return Checked(std::make_shared<ZipSource>(std::move(name), file, length, limits), check);
}

void CheckZip(std::string_view name, std::string_view bytes, ZipLimits limits) {
  if (bytes.empty()) throw Error("{}: the archive is empty", name);
  // The archive reads the caller's bytes in place, and is gone before this returns.
  ZipSource(std::string(name), {}, BufferSource(bytes), limits).ReadEverything();
}

}  // namespace dw
