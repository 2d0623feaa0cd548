#pragma once

#include <functional>
#include <map>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace dw::baker {

// The bytes of files by their paths.
using Files = std::map<std::string, std::string>;

// What a job may read.
class JobInputs {
 public:
  virtual ~JobInputs() = default;
  // The files at or below one of the job's `sources`, by their paths from that folder.
  virtual Files Sources(std::string_view path) const = 0;
  // What one of the job's `needs` made.
  virtual Files OutputOf(std::string_view job) const = 0;
};

// One step of the bake. It runs again only when its sources, its needs or its code have changed, so
// it must be a function of those alone. Its code is the folder of the file that declares it, and
// every folder of the baker and file of the engine that this includes: give each family of recipes
// a folder of its own. Jobs run side by side on several threads.
struct Job {
  std::string name;
  // Returns files by their paths in the data folder.
  std::function<Files(const JobInputs&)> run;
  std::vector<std::string> sources;  // files or folders, from the project's root or absolute
  std::vector<std::string> needs;    // names of jobs
  bool intermediate = false;         // its files are only for other jobs
  std::source_location declaration = std::source_location::current();
};
using Jobs = std::vector<Job>;

// Calls `body` for 0 to count - 1 on several threads, and rethrows the first exception.
void ParallelFor(int count, const std::function<void(int)>& body);
int ThreadCount();

}  // namespace dw::baker
