/*
 * Reads and writes whole files, or streams them in pieces, and throws an Error naming the file
 * when that fails. The writing overloads end in one that fills a draft beside the target and
 * renames it into place, so the target never holds a half-written file.
 */
#include "engine/io/files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace dw {
namespace {

namespace fs = std::filesystem;

using Stream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

Stream Open(const fs::path& file, const char* mode) {
  // A unique_ptr does not call its deleter on null, so a failed open needs no special care here.
  return {std::fopen(file.c_str(), mode), std::fclose};
}

}  // namespace

std::string ReadFile(const fs::path& file) {
  std::string bytes;
  std::error_code unknown;  // shows when it is read
  if (const uintmax_t size = fs::file_size(file, unknown); !unknown) bytes.reserve(size);
  ReadFileInBlocks(file, [&](std::string_view block) { bytes.append(block); });
  return bytes;
}

void ReadFileInBlocks(const fs::path& file, const std::function<void(std::string_view)>& take) {
  const Stream stream = Open(file, "rb");
  char block[1 << 16];
  // A stream that did not open counts as one with no bytes; the check after the loop tells failure
  // from a plain end. The view passed on is valid only during the call.
  while (const size_t count = stream ? std::fread(block, 1, sizeof block, stream.get()) : 0) {
    take({block, count});
  }
  if (!stream || std::ferror(stream.get())) {
    throw Error("{}: cannot be read: {}", file.string(), std::strerror(errno));
  }
}

void WriteFile(const fs::path& file, std::string_view bytes) { WriteFile(file, {bytes}); }

void WriteFile(const fs::path& file, std::initializer_list<std::string_view> pieces) {
  WriteFile(file, [&](const WritePiece& write) { std::ranges::for_each(pieces, write); });
}

void WriteFile(const fs::path& file, const std::function<void(const WritePiece&)>& pieces) {
  std::error_code ignored;  // a folder that cannot be made shows when the file is opened
  fs::create_directories(file.parent_path(), ignored);

  const fs::path draft = file.string() + ".part";
  const Stream stream = Open(draft, "wb");
  bool wrote = stream != nullptr;
  const WritePiece write = [&](std::string_view bytes) {
    // After one failure the later pieces are skipped. Empty ones are let through, as fwrite
    // returns 0 for them.
    wrote =
        wrote && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1);
  };
  try {
    if (wrote) pieces(write);
  } catch (...) {
    // The producer of the pieces may throw as well; the target is then left as it was.
    fs::remove(draft, ignored);
    throw;
  }
  // The stream closes only on return, so it is flushed before the rename; otherwise buffered bytes
  // could fail to be written after the target was replaced.
  const bool written =
      wrote && std::fflush(stream.get()) == 0 && std::rename(draft.c_str(), file.c_str()) == 0;
  if (written) return;
  // Built before the draft is removed, since that call may change errno.
  const Error error("{}: cannot be written: {}", file.string(), std::strerror(errno));
  fs::remove(draft, ignored);
  throw error;
}

bool IsContainedPath(std::string_view path) {
  // The length is given because the second character is a null, which would otherwise end the
  // string.
  if (path.find_first_of(std::string_view("\\\0", 2)) != path.npos) return false;
  // Steps are judged without resolving them, so 'a/../b' is refused although it stays inside.
  return std::ranges::none_of(Split(path, '/'), [](std::string_view step) {
    return step.empty() || step == "." || step == "..";
  });
}

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace dw
