/*
 * Reads settings.toml into a Settings. Load parses the file, and ReadTable walks its tables and
 * looks up each key among the names that Describe gives out. A value passes through ToJson to its
 * field's own reader, and CheckRanges then tests the result. What the file leaves out keeps the
 * struct's default. An error gains its line in ReadTable and the file's name in Load.
 */
#include "app/settings.h"

#include <toml++/toml.h>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/url.h"

namespace dw {
namespace {

constexpr int kMostSamples = 8;

// Every value is commented out, so that a later version's defaults reach those who changed nothing.
constexpr std::string_view kFirstRunText = R"(## Dustwater's settings, read at launch.
## To change one, remove the # before it.

[window]
## Width and height. The picture keeps this shape when the window is resized.
# size = [1280, 720]
# fullscreen = false
## Edge smoothing, in samples a pixel: 1 (none) to 8, or 0 to let the game choose.
# samples = 0

[sound]
## From 0 to 1.
# volume = 1.0

[game]
## "automatic", "high", "middle", "low_middle" or "low". Below "high" the game plays as on a weak
## phone: 30 frames a second and fewer enemies, and on "low" only the bar.
# tier = "automatic"
## Removes the advertisements, at once if it is turned on while the game runs.
# ad_free = false

[network]
## Nothing leaves this machine unless a URL is set here.
## The folder that the outlying scenes are fetched from; empty for the installed one.
# scene_bundle_url = ""
## Plays as a phone without a connection: no daily bonus, videos, store or advertisements.
# offline = false
## Where the game's analytics events are posted, in batches; empty sends nothing.
# analytics_url = ""
## Marks those events as test data.
# analytics_test_data = false
## Where newer timings of the advertisements are fetched from; empty asks nobody.
# ad_tuning_url = ""
)";

// Dates, times and tables inside an array fall through to the error. A table outside an array does
// not come here, since ReadTable descends into it.
Json ToJson(const toml::node& node) {
  if (const auto* flag = node.as_boolean()) return flag->get();
  if (const auto* integer = node.as_integer()) return integer->get();
  if (const auto* number = node.as_floating_point()) return number->get();
  if (const auto* text = node.as_string()) return text->get();
  if (!node.is_array()) throw Error("no setting takes this kind of value");
  Json::Array list;
  for (const toml::node& element : *node.as_array()) list.push_back(ToJson(element));
  return list;
}

// Called after each setting is read, so that the first complaint is about that one.
void CheckRanges(const Settings& settings) {
  if (!IsWindowSize(settings.windowSize)) {
    throw Error("each side must be from {} to {}", kShortestWindowSide, kLongestWindowSide);
  }
  if (settings.samples < 0 || settings.samples > kMostSamples) {
    throw Error("it must be from 0 to {}", kMostSamples);
  }
  // Negated so that NaN, which TOML can express, is refused too; `volume < 0 || volume > 1` would
  // let it pass.
  if (!(settings.volume >= 0 && settings.volume <= 1)) throw Error("it must be from 0 to 1");
  if (EnumName(settings.tier).empty()) throw Error("there is no such tier");
  const std::string& url = settings.sceneBundleUrl;
  // A file URL passes for the scenes only; the two addresses below must be on the web.
  if (!url.empty() && !IsWebUrl(url) && !FileOfUrl(url)) {
    throw Error("it must be an https, http or file URL");
  }
  for (const std::string* web : {&settings.analyticsUrl, &settings.adTuningUrl}) {
    if (!web->empty() && !IsWebUrl(*web)) throw Error("it must be an https or http URL");
  }
}

void ReadTable(Settings& settings, const toml::table& table, const std::string& prefix) {
  // A toml::table is walked in the order of its keys, not of the file's lines. Of two mistakes,
  // one in [game] is therefore reported before one in [window], wherever they stand.
  for (const auto& [key, node] : table) {
    // For `size` under [window] the prefix is "window.", which gives "window.size", the name used
    // in Describe.
    const std::string name = prefix + std::string(key.str());
    if (node.is_table()) {
      // Kept outside the try below: an error from a nested table already bears its line and name,
      // and would otherwise get them twice.
      ReadTable(settings, *node.as_table(), name + '.');
      continue;
    }
    try {
      const Fields fields = Fields::Of(settings);
      const Field* field = fields.Find(name);
      // An unknown key is an error, so a misspelt setting is reported instead of quietly keeping
      // its default.
      if (!field) throw Error("there is no such setting");
      StrictFieldContext context;
      field->type->read(field->address, ToJson(node), context);
      CheckRanges(settings);
    } catch (const Error& error) {
      throw Error("line {}: {}: {}", node.source().begin.line, name, error.what());
    }
  }
}

// A folder that takes no file is no reason not to play.
void OfferDefaults(const std::filesystem::path& file) {
  try {
    WriteFile(file, kFirstRunText);
  } catch (const Error& error) {
    LogWarning("{}", error.what());
  }
}

}  // namespace

bool IsWindowSize(IVec2 size) {
  // Clamps each side on its own: 1280x200 becomes 1280x240, differs from what came in, and is
  // refused.
  return size == glm::clamp(size, kShortestWindowSide, kLongestWindowSide);
}

// These names are the keys that the file must use. Renaming one makes files with the old key fail
// to load.
void Settings::Describe(Fields& fields) {
  fields("window.size", windowSize)("window.fullscreen", fullscreen)("window.samples", samples);
  fields("sound.volume", volume);
  fields("game.tier", tier)("game.ad_free", adFree);
  fields("network.scene_bundle_url", sceneBundleUrl)("network.offline", offline);
  fields("network.analytics_url", analyticsUrl)("network.analytics_test_data", analyticsTestData);
  fields("network.ad_tuning_url", adTuningUrl);
}

Settings Settings::Load(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) {
    OfferDefaults(file);
    // The text just offered has every value commented out, so the defaults are what reading it
    // would give.
    return {};
  }
  const std::string text = ReadFile(file);
  Settings settings;
  try {
    ReadTable(settings, toml::parse(text), "");
  } catch (const toml::parse_error& error) {
    throw Error("{}: line {}: {}", file.string(), error.source().begin.line, error.description());
  } catch (const Error& error) {
    throw Error("{}: {}", file.string(), error.what());
  }
  return settings;
}

}  // namespace dw
