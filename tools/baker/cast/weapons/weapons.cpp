/*
 * Gives each recipe a numbered name, builds it on a fresh Workbench for whichever detail
 * WeaponBundle asks for, and gathers the resulting files into one job, beside a second job for the
 * icons.
 */
#include "baker/cast/weapons/weapons.h"

#include "baker/cast/weapons/icons.h"
#include "baker/cast/weapons/workbench.h"

namespace dw::baker {
namespace {

using weapons::Recipe;

Files Numbered(std::string_view prefix, int first, const std::vector<Recipe>& recipes) {
  Files files;
  for (const Recipe recipe : recipes) {
    files.merge(WeaponBundle(fmt::format("{}{:02}", prefix, first++), [&](Detail detail) {
      weapons::Workbench bench(detail);
      recipe(bench);
      return bench.Finished();
    }));
  }
  return files;
}

Files BakeWeapons(const JobInputs&) {
  const std::vector<Recipe> pistols = weapons::Pistols();
  Files files = Numbered("gun", 1, pistols);
  // The long guns go on from where the pistols stop: after eleven pistols the first is gun12.
  files.merge(Numbered("gun", 1 + pistols.size(), weapons::LongGuns()));
  files.merge(Numbered("knife_", 1, weapons::Knives()));
  return files;
}

}  // namespace

void AddWeaponJobs(Jobs& jobs) {
  jobs.push_back({.name = "cast/weapons", .run = BakeWeapons});
  jobs.push_back({.name = "cast/weapon-icons",
                  .run = [](const JobInputs&) { return weapons::Icons(); },
                  .intermediate = true});
}

}  // namespace dw::baker
