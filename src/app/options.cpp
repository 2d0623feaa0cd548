/*
 * Turns the command line into an Options by way of CLI11. Each option with a value has a parser
 * that returns a checked value or throws an Error, and a field whose option is not given keeps its
 * default. Help and version requests arrive as exceptions and become text in printOnly, while the
 * mistakes CLI11 finds are thrown again as Error.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "engine/base/text.h"
#include "game/core/scene_status.h"

namespace dw {
namespace {

IVec2 ParseSize(const std::string& text) {
  const std::vector<std::string_view> sides = Split(text, 'x');
  // A side that is no number becomes 0, which is below the shortest side and so is refused. The
  // count has its own test because "800" has one piece, both front and back, and would pass as
  // 800x800.
  const IVec2 size{ParseNumber<int>(sides.front()).value_or(0),
                   ParseNumber<int>(sides.back()).value_or(0)};
  if (sides.size() != 2 || !IsWindowSize(size)) {
    throw Error("--size: '{}' is not WxH with sides from {} to {}", text, kShortestWindowSide,
                kLongestWindowSide);
  }
  return size;
}

TierSetting ParseTier(const std::string& text) {
  if (const auto tier = ParseEnum<TierSetting>(ToLower(text))) return *tier;
  throw Error("--tier: '{}' is not automatic, low, low_middle, middle or high", text);
}

uint64_t ParseSeed(const std::string& text) {
  // Read as signed and returned as unsigned, so -1 would become 18446744073709551615.
  if (const auto seed = ParseNumber<int64_t>(text)) return *seed;
  throw Error("--seed: '{}' is not a whole number", text);
}

GameScenes ParsePlace(const std::string& text) {
  const auto place = ParseEnum<GameScenes>(text);
  if (place && SceneStatus::IsPlayable(*place)) return *place;
  throw Error("--play: '{}' is not NoviceVillage, Bar, Canyon, Cell, Cemetery, Forest or Mine",
              text);
}

}  // namespace

Options ParseOptions(std::span<const char* const> arguments) {
  Options options;
  CLI::App parser("Dustwater, a western action game. Alt+Enter switches fullscreen.", "dustwater");
  const auto add = [&](const char* name, const char* value, const char* help, auto& to,
                       auto parse) {
    // Holds a reference to a field of `options`, so parsing has to happen while that local is
    // alive.
    const auto take = [&to, parse](const std::string& text) { to = parse(text); };
    parser.add_option_function<std::string>(name, take, help)->type_name(value);
  };
  parser.set_version_flag("--version", "Dustwater " DUSTWATER_VERSION);
  add("--data-dir", "DIR", "Keep the save, settings, cache and log in this folder", options.dataDir,
      std::identity());
  add("--size", "WxH", "The window's size, such as 1280x720", options.size, ParseSize);
  parser.add_flag("--fullscreen", options.fullscreen, "Start in fullscreen");
  add("--tier", "TIER", "Play as on a device of this tier: low, low_middle, middle or high",
      options.tier, ParseTier);
  add("--seed", "N", "Seed the game's random draws", options.seed, ParseSeed);
  add("--scene", "NAME", "For developers: start in this scene", options.scene, std::identity());
  add("--play", "PLACE", "For developers: go straight into this place, such as NoviceVillage",
      options.play, ParsePlace);

  try {
    // CLI11 takes a vector of arguments last one first, hence the reverse iterators. Its help and
    // version exceptions derive from ParseError, so they must be caught before it.
    parser.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
  } catch (const CLI::CallForHelp&) {
    options.printOnly = parser.help();
  } catch (const CLI::CallForVersion& version) {
    options.printOnly = fmt::format("{}\n", version.what());
  } catch (const CLI::ParseError& error) {
    throw Error("{} (see --help)", error.what());
  }
  return options;
}

}  // namespace dw
