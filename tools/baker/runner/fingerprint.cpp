/*
 * Reduces a job to a sum of its name, its needs' fingerprints, its source files and the code
 * behind it. The code is found by following includes from the file that declares the job. File
 * texts are kept between calls, so one Fingerprints object expects the project to stay unchanged
 * while it is in use.
 */
#include "baker/runner/fingerprint.h"

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/io/files.h"

namespace dw::baker {
namespace {

namespace fs = std::filesystem;

// FNV-1a.
class Hasher {
 public:
  void Add(std::string_view bytes) {
    for (const unsigned char byte : bytes) Mix(byte);
    // The length closes each string, so that "ab", "c" and "a", "bc" give different sums.
    Mix(bytes.size());
  }
  std::string Hex() const { return fmt::format("{:016x}", sum_); }

 private:
  void Mix(uint64_t value) { sum_ = (sum_ ^ value) * 0x100000001b3; }
  uint64_t sum_ = 0xcbf29ce484222325;
};

bool IsCode(const fs::path& file) { return file.extension() == ".h" || file.extension() == ".cpp"; }

}  // namespace

Files ReadTree(const fs::path& path) {
  if (!fs::is_directory(path)) return {{path.filename(), ReadFile(path)}};
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(path)) {
    if (entry.is_regular_file()) files[entry.path().lexically_relative(path)] = ReadFile(entry);
  }
  return files;
}

std::string Fingerprints::Of(const Job& job, const std::vector<std::string>& fingerprintsOfNeeds) {
  Hasher hasher;
  hasher.Add(job.name);
  for (const std::string& need : fingerprintsOfNeeds) hasher.Add(need);
  for (const std::string& source : job.sources) {
    for (const auto& [path, bytes] : ReadTree(project_ / source)) {
      hasher.Add(path);
      hasher.Add(bytes);
    }
  }

  // A sorted set, so the sum does not depend on the order in which folders are listed.
  std::set<std::string> code;
  const std::string_view declaringFile = job.declaration.file_name();
  // Cutting the path here makes the sum the same wherever the project is checked out. The last
  // match counts, as a folder above the project might have the same name.
  const size_t fromProject = declaringFile.rfind("tools/baker/");
  if (fromProject != declaringFile.npos) {
    CollectCode(std::string(declaringFile.substr(fromProject)), code);
  }
  for (const std::string& file : code) hasher.Add(Text(file));
  return hasher.Hex();
}

void Fingerprints::CollectCode(const std::string& file, std::set<std::string>& found) {
  // The first test ends include cycles; the second drops guessed names that have no file, such as
  // the .cpp of a header that stands alone.
  if (found.contains(file) || !fs::exists(project_ / file)) return;
  found.insert(file);

  constexpr std::string_view kInclude = "#include \"";
  for (std::string_view line : Split(Text(file), '\n')) {
    if (!line.starts_with(kInclude)) continue;
    // "baker/kit/shape.h" becomes tools/baker/kit/shape.h, and "engine/io/files.h" becomes
    // src/engine/io/files.h, whose twin files.cpp is then followed as well.
    const std::string_view included = Split(line, '"')[1];
    CollectCode(fmt::format("{}/{}", included.starts_with("baker/") ? "tools" : "src", included),
                found);
  }

  // What a header declares is defined in its twin, or in the baker anywhere in its folder.
  const fs::path path = file;
  if (!file.starts_with("tools/"))
    return CollectCode(fs::path(path).replace_extension(".cpp"), found);
  for (const auto& entry : fs::directory_iterator(project_ / path.parent_path())) {
    if (IsCode(entry)) CollectCode(path.parent_path() / entry.path().filename(), found);
  }
}

const std::string& Fingerprints::Text(const std::string& file) {
  if (!texts_.contains(file)) texts_[file] = ReadFile(project_ / file);
  return texts_[file];
}

}  // namespace dw::baker
