/*
 * Runs a scene in the program itself by putting together the command line that RunProgram reads.
 * The sandbox's resources are mounted first, so that its scenes can be found by name.
 */
#include "app/program.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "sandbox/command.h"

namespace dw::sandbox {
namespace {

void Run(const Arguments& arguments) {
  MountResources(FolderAssets(DataFolder() / "Resources" / "Sandbox"));
  // A folder of its own, so that no trial touches the player's save.
  const std::string dataDir = arguments.Text("--data-dir", ProgramFolder() / "sandbox-data");
  const std::string scene = arguments.Text("name");
  const std::string size = arguments.Text("--size", "1280x720");
  // The array holds bare pointers into scene, dataDir and size, so those strings must be named
  // variables that live until RunProgram returns.
  const char* options[] = {"--scene",       scene.c_str(), "--data-dir",
                           dataDir.c_str(), "--size",      size.c_str()};
  if (RunProgram(options) != 0) throw Error("the scene '{}' ended in an error", scene);
}

const Registration registration({"play",
                                 "Runs a scene in a window",
                                 {{"name", "As in content/resources/Sandbox/Scenes/<name>.json"},
                                  {"--size", "WxH of the window"},
                                  {"--data-dir", "For its save, settings and log"}},
                                 Run});

}  // namespace
}  // namespace dw::sandbox
