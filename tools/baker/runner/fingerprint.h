#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "baker/pipeline/job.h"

namespace dw::baker {

// The files at or below `path`, by their paths from it; a single file goes by its own name.
Files ReadTree(const std::filesystem::path& path);

// Sums up everything that a job's result depends on, so that an equal sum means an equal result.
class Fingerprints {
 public:
  explicit Fingerprints(std::filesystem::path project) : project_(std::move(project)) {}

  std::string Of(const Job& job, const std::vector<std::string>& fingerprintsOfNeeds);

 private:
  void CollectCode(const std::string& file, std::set<std::string>& found);
  const std::string& Text(const std::string& file);

  std::filesystem::path project_;
  std::map<std::string, std::string> texts_;
};

}  // namespace dw::baker
