// Draws scenes, models, clips and templates to PNG files, with no display.
#include <CLI/CLI.hpp>

#include "app/wiring.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/zip.h"
#include "engine/scene/scene.h"
#include "engine/shell/frame.h"
#include "sandbox/command.h"

namespace dw::sandbox {
namespace {

void Declare(CLI::App& parser, const Option& option, Arguments& arguments) {
  // The parser holds on to this list until it parses, so the arguments must outlive it. Commands
  // that share an option name share the list, which works because one command runs at a time.
  std::vector<std::string>& values = arguments.values[option.name];
  if (option.isFlag) {
    // Each use of a flag adds one empty value, so its presence shows in the list's length.
    parser.add_flag_callback(
        option.name, [&values] { values.emplace_back(); }, option.help);
  } else {
    // One value per use keeps an option from swallowing the positional that follows; repeated uses
    // add up. A name without a dash is a positional and is required.
    parser.add_option(option.name, values, option.help)
        ->allow_extra_args(false)
        ->required(!option.name.starts_with('-'));
  }
}

int Run(const Command& command, const Arguments& arguments) {
  const LogListener complaints([](LogLevel level, std::string_view line) {
    if (level != LogLevel::Info) fmt::print(stderr, "{}\n", line);
  });
  // Stays 1 if anything throws. A command that returns normally still yields 1 when faults were
  // counted.
  int status = 1;
  try {
    RegisterEngineComponents();
    WireGame({});
    // Mounted in the order given, and before the command runs so that it can read from them.
    for (const std::string& bundle : arguments.All("--bundle")) {
      MountResources(OpenZip(bundle, ReadFile(bundle)));
    }
    command.run(arguments);
    status = FaultCount() > 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "sandbox: {}\n", error.what());
  }
  // Reached after success and failure alike, while the log listener still exists.
  Scene::Clear();
  return status;
}

}  // namespace
}  // namespace dw::sandbox

int main(int argc, char** argv) {
  using namespace dw::sandbox;
  CLI::App parser("Draws the game's content to pictures.");
  parser.require_subcommand(1);
  Arguments arguments;
  for (const Command& command : Commands()) {
    CLI::App& subcommand = *parser.add_subcommand(command.name, command.help);
    for (const Option& option : command.options) Declare(subcommand, option, arguments);
    Declare(subcommand, {"--out", "The PNG file to write [sandbox.png]"}, arguments);
    Declare(subcommand, {"--bundle", "A zip file to lay over the resources"}, arguments);
  }
  CLI11_PARSE(parser, argc, argv);
  for (const Command& command : Commands()) {
    if (parser.got_subcommand(command.name)) return Run(command, arguments);
  }
}
