/*
 * Sends baked places and scene files to the game in at most four jobs, one for each pack number.
 * AddSceneJobs matches the jobs it is given against the shipment table, so the places must be
 * added before it is called. When a job runs, Gather collects the outputs of its places and its
 * scenes, and Ship lays them out as loose files or as one zip.
 */
#include "baker/scenes/scenes.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/io/zip.h"

namespace dw::baker {
namespace {

constexpr const char* kFolder = "content/scenes";
constexpr int kResources = 0, kPackCount = 3;

struct Shipment {
  const char* place;
  const char* sceneFile;
  int pack;
};
constexpr Shipment kShipments[] = {{"NoviceVillage", "NoviceVillage.json", kResources},
                                   {"Forest", "Forest.json", 1},
                                   {"Mine", "Mine.json", 1},
                                   {"Canyon", "Canyon.json", 2},
                                   {"Cemetery", "Cemetery.json", 2},
                                   {"Cell", "cell.json", 3},
                                   {"Bar", "bar.json", 3}};

int PackOf(std::string_view sceneFile) {
  const auto shipment = std::ranges::find(kShipments, sceneFile, &Shipment::sceneFile);
  // A scene that is not in the table goes to the resources; the match heeds case.
  return shipment == std::end(kShipments) ? kResources : shipment->pack;
}

Files Gather(const JobInputs& inputs, int pack, const std::vector<std::string>& places) {
  Files files;
  // Of two places with a file at the same path, the first wins, whereas a scene below overwrites.
  for (const std::string& place : places) files.merge(inputs.OutputOf(place));
  for (auto& [path, text] : inputs.Sources(kFolder)) {
    if (PackOf(path) != pack) continue;
    try {
      // Parsed only to stop the job at a malformed scene and name it; the text is shipped as it
      // stands.
      Json::Parse(text);
    } catch (const Error& error) {
      throw Error("{}/{}: {}", kFolder, path, error.what());
    }
    files["Scenes/" + path] = std::move(text);
  }
  return files;
}

Files Ship(Files files, int pack) {
  if (pack != kResources)
    return {{fmt::format("ServerDownload/scenes{}.scnpack", pack), WriteZip(files)}};
  Files resources;
  for (auto& [path, bytes] : files) resources["Resources/" + path] = std::move(bytes);
  return resources;
}

// The place itself, in draft or not. Its mini-games' models are jobs of their own, named after it,
// which go straight into the data folder.
bool IsBakeOf(const Job& job, std::string_view place) {
  const std::string name = fmt::format("places/{}", place);
  return job.name == name || job.name == name + " (draft)";
}

}  // namespace

void AddSceneJobs(Jobs& jobs) {
  for (int pack = kResources; pack <= kPackCount; ++pack) {
    std::vector<std::string> places;
    for (const Shipment& shipment : kShipments) {
      for (const Job& job : jobs) {
        if (shipment.pack == pack && IsBakeOf(job, shipment.place)) places.push_back(job.name);
      }
    }
    // A pack without a baked place gets no job, so its scenes are not sent either.
    if (places.empty()) continue;
    // The function is run after this call has returned, so it holds copies of the pack and the
    // names.
    jobs.push_back(
        {.name = pack == kResources ? "scenes/resources" : fmt::format("scenes/pack{}", pack),
         .run = [=](const JobInputs& inputs) { return Ship(Gather(inputs, pack, places), pack); },
         .sources = {kFolder},
         .needs = places});
  }
}

}  // namespace dw::baker
