#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "baker/pipeline/job.h"

namespace dw::baker {

struct BakeOptions {
  std::filesystem::path project;
  std::filesystem::path output;
  // Results by fingerprint. Several checkouts may share one, and it is then never pruned.
  std::filesystem::path cache;
  bool cacheIsShared = false;
  // Only the jobs whose names begin with one of these, and their needs; all when empty.
  std::vector<std::string> only;
  std::function<void(std::string_view line)> report = [](std::string_view) {};
};

// Brings the output folder up to date, and returns how many jobs had to run. A job comes after
// those that it needs. Throws an Error that names the job that failed.
int Bake(const Jobs& jobs, const BakeOptions& options);

}  // namespace dw::baker
