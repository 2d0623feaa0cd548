/*
 * Copies the resource files under Resources/ with their bytes unchanged.
 */
#include "baker/resources/resources.h"

#include "engine/base/error.h"
#include "engine/base/json.h"

namespace dw::baker {
namespace {

constexpr const char* kFolder = "content/resources";

Files CopyResources(const JobInputs& inputs) {
  Files files;
  for (auto& [path, bytes] : inputs.Sources(kFolder)) {
    try {
      // The parsed value is dropped: parsing serves only to make malformed JSON fail the bake,
      // with the file's path in the error.
      if (path.ends_with(".json")) Json::Parse(bytes);
    } catch (const Error& error) {
      throw Error("{}/{}: {}", kFolder, path, error.what());
    }
    files["Resources/" + path] = std::move(bytes);
  }
  return files;
}

}  // namespace

void AddResourceJobs(Jobs& jobs) {
  jobs.push_back({.name = "resources", .run = CopyResources, .sources = {kFolder}});
}

}  // namespace dw::baker
