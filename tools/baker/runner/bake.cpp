/*
 * Bakes the jobs whose results are not yet in the cache and copies the results to the output
 * folder. Plan names each job's cache folder by its fingerprint, so a folder that exists is a
 * result that is still good. RunStale fills in the wanted ones that are missing, Install brings
 * the output in line with them, and Prune clears the cache of what no present job accounts for.
 * The steps hold pointers to each other and to the caller's jobs throughout.
 */
#include "baker/runner/bake.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <set>

#include "baker/runner/fingerprint.h"
#include "engine/base/error.h"
#include "engine/io/files.h"
#include "engine/io/gzip.h"

namespace dw::baker {
namespace {

namespace fs = std::filesystem;

// `done` becomes valid only for a step that is baked in this run; one found in the cache has
// nothing to wait for.
struct Step {
  const Job* job;
  fs::path result;  // its folder in the cache
  std::vector<Step*> needs;
  bool wanted = false;
  std::shared_future<void> done;
};

// Makes a second baker wait for the first one's result, not bake it again.
class FileLock {
 public:
  explicit FileLock(const fs::path& file)
      : descriptor_(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
    // Blocks until the other holder closes its descriptor, which is also how this lock is
    // released. A copy would close the same descriptor twice, hence the deleted constructor.
    flock(descriptor_, LOCK_EX);
  }
  FileLock(const FileLock&) = delete;
  ~FileLock() { close(descriptor_); }

 private:
  int descriptor_;
};

class StepInputs final : public JobInputs {
 public:
  StepInputs(const Step& step, const fs::path& project) : step_(step), project_(project) {}

  Files Sources(std::string_view path) const override {
    // The fingerprint covers only the declared sources. Reading another one would let it change
    // without the job being baked again.
    if (!std::ranges::count(step_.job->sources, path))
      throw Error("'{}' is not among its sources", path);
    return ReadTree(project_ / path);
  }

  Files OutputOf(std::string_view job) const override {
    for (const Step* need : step_.needs) {
      if (need->job->name == job) return ReadTree(need->result);
    }
    throw Error("'{}' is not among its needs", job);
  }

 private:
  const Step& step_;
  const fs::path& project_;
};

std::vector<Step> Plan(const Jobs& jobs, const BakeOptions& options) {
  Fingerprints fingerprints(options.project);
  std::vector<Step> steps;
  // `needs` points into this vector, so it must not reallocate while it grows.
  steps.reserve(jobs.size());
  for (const Job& job : jobs) {
    Step step{&job};
    std::vector<std::string> needed;
    for (const std::string& name : job.needs) {
      // Only the steps planned so far are searched, so a need must be listed before the job that
      // uses it, and a cycle cannot arise.
      const auto need = std::ranges::find(steps, name, [](const Step& s) { return s.job->name; });
      if (need == steps.end())
        throw Error("{}: needs '{}', which is no earlier job", job.name, name);
      step.needs.push_back(&*need);
      // The folder's name is the need's fingerprint. Through it a change in one job also changes
      // the fingerprints of those that build on it.
      needed.push_back(need->result.filename());
    }
    step.result = options.cache / fingerprints.Of(job, needed);
    step.wanted = options.only.empty() || std::ranges::any_of(options.only, [&](const auto& start) {
                    return job.name.starts_with(start);
                  });
    steps.push_back(std::move(step));
  }
  // Going backward, a step has heard from all that need it before it passes the wish on. If only C
  // is asked for, C needs B and B needs A, then all three end up wanted.
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    for (Step* need : step->needs) need->wanted |= step->wanted;
  }
  return steps;
}

void Run(const Step& step, const BakeOptions& options) {
  const FileLock lock(step.result.string() + ".lock");
  // Looked up again under the lock, since another baker may have finished this result while we
  // waited.
  if (fs::exists(step.result)) return;
  const fs::path draft = step.result.string() + ".draft";
  // A bake that was cut short may have left files here, which would otherwise end up in the
  // result.
  fs::remove_all(draft);
  fs::create_directories(draft);
  try {
    for (const auto& [path, bytes] : step.job->run(StepInputs(step, options.project))) {
      if (!IsContainedPath(path)) throw Error("'{}' leads out of the data folder", path);
      WriteFile(draft / path, bytes);
    }
  } catch (const std::exception& error) {
    throw Error("{}: {}", step.job->name, error.what());
  }
  // The folder takes its final name only once it is complete, so a failed job never leaves
  // something that looks like a result.
  fs::rename(draft, step.result);
}

int RunStale(std::vector<Step>& steps, const BakeOptions& options) {
  std::vector<Step*> stale;
  for (Step& step : steps) {
    if (step.wanted && !fs::exists(step.result)) stale.push_back(&step);
  }

  // Steps are taken in order, so whatever one waits for is already under way.
  std::vector<std::promise<void>> promises(stale.size());
  // All futures are handed out before any worker starts; otherwise a worker could take a need that
  // is still to be baked for a cached one.
  for (size_t i = 0; i < stale.size(); ++i) stale[i]->done = promises[i].get_future();
  std::atomic<int> finished = 0;
  ParallelFor(static_cast<int>(stale.size()), [&](int index) {
    const Step& step = *stale[index];
    try {
      for (const Step* need : step.needs) {
        // Rethrows the need's error, so this step fails with it too and does not run on missing
        // input.
        if (need->done.valid()) need->done.get();
      }
      const auto start = std::chrono::steady_clock::now();
      Run(step, options);
      const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
      options.report(fmt::format("[{}/{}] Baked {} ({:.1f} s)", ++finished, stale.size(),
                                 step.job->name, taken.count()));
      promises[index].set_value();
    } catch (...) {
      promises[index].set_exception(std::current_exception());
    }
  });
  // Needs come before the jobs that use them, so the first error to surface here is that of a job
  // that failed by itself, under its own name.
  for (const Step* step : stale) step->done.get();
  return static_cast<int>(stale.size());
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
  }
  return files;
}

// Large models, navigation meshes, descriptions, fonts and sounds of Resources/ are stored packed:
// models shrink to a quarter, sounds by a tenth or more. The game's folder reader unpacks them.
// Pictures are packed already, and scene packs and bundles are zips read as they are.
bool StoredPacked(const fs::path& file, uintmax_t size) {
  constexpr uintmax_t kSmallest = 64 << 10;
  static const std::set<fs::path> kKinds{".glb", ".json", ".nav", ".otf", ".wav"};
  return size >= kSmallest && *file.begin() == "Resources" && kKinds.contains(file.extension());
}

bool StartsPacked(const fs::path& file) {
  std::string head(2, '\0');
  std::ifstream(file, std::ios::binary).read(head.data(), 2);
  return IsGzip(head);
}

// A copy carries its original's time stamp, by which it is known to be current.
void CopyIfChanged(const fs::path& from, const fs::path& to, const fs::path& file) {
  const auto stamp = fs::last_write_time(from);
  const bool packed = StoredPacked(file, fs::file_size(from));
  // The size of a packed copy says nothing about its original, so its gzip signature is checked
  // instead. That also renews a copy whose time is right but which is stored in the other form.
  if (fs::exists(to) && fs::last_write_time(to) == stamp &&
      (packed ? StartsPacked(to) : fs::file_size(to) == fs::file_size(from)))
    return;
  const std::string bytes = ReadFile(from);
  WriteFile(to, packed ? Gzip(bytes) : bytes);
  fs::last_write_time(to, stamp);
}

void Install(const std::vector<Step>& steps, const BakeOptions& options) {
  std::map<fs::path, std::string> makers;
  for (const Step& step : steps) {
    if (!step.wanted || step.job->intermediate) continue;
    for (const fs::path& file : FilesBelow(step.result)) {
      // Keyed by the path below the output folder, so two jobs that make the same file are caught
      // before one overwrites the other.
      const auto [entry, isNew] = makers.emplace(file, step.job->name);
      if (!isNew)
        throw Error("{} and {} both make {}", entry->second, step.job->name, file.string());
      CopyIfChanged(step.result / file, options.output / file, file);
    }
  }
  // With a selection, `makers` lacks the files of the jobs left out, and the sweep below would
  // delete them.
  if (!options.only.empty()) return;
  for (const fs::path& file : FilesBelow(options.output)) {
    if (!makers.contains(file)) fs::remove(options.output / file);
  }
}

void Prune(const std::vector<Step>& steps, const fs::path& cache) {
  std::set<fs::path> unused(fs::directory_iterator(cache), {});
  // `steps` holds the unwanted jobs too, so their current results survive a partial bake. Lock
  // files and abandoned drafts are not taken out of the set, and go.
  for (const Step& step : steps) unused.erase(step.result);
  for (const fs::path& entry : unused) fs::remove_all(entry);
}

}  // namespace

int Bake(const Jobs& jobs, const BakeOptions& options) {
  fs::create_directories(options.cache);
  fs::create_directories(options.output);
  std::vector<Step> steps = Plan(jobs, options);
  const int count = RunStale(steps, options);
  Install(steps, options);
  if (!options.cacheIsShared) Prune(steps, options.cache);
  return count;
}

}  // namespace dw::baker
