/*
 * Checks the application's shell: command line options, the settings file, where user files live,
 * and what App does at start, during play and at close. App tests go through Bare, which gives an
 * empty scene and the test's own data folder, and several of them prepare files in that folder
 * before App is built. Frames are stepped by hand, so a change on disk or a notice is seen only as
 * the test advances.
 */
#include "app/app.h"

#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/scene/scene.h"
#include "engine/shell/application.h"
#include "game/core/device_tier.h"
#include "support/support.h"

namespace dw {
namespace {

using test::ErrorOf;
using test::Folder;
using testing::HasSubstr;

Options Parsed(std::vector<const char*> arguments) { return ParseOptions(arguments); }

// An empty scene, so that these tests do not depend on what the game does at launch.
Options Bare(Options options = {}) {
  // The data folder and the scene are overwritten whatever the caller passed; other options, such
  // as a tier, are kept.
  test::AddResources({{"Scenes/Bare.json", "{}"}});
  options.dataDir = Folder();
  options.scene = "Bare";
  return options;
}

TEST(Options, AreReadAndMistakesNamed) {
  const Options options =
      Parsed({"--size", "800x480", "--tier=High", "--seed", "7", "--fullscreen"});
  EXPECT_EQ(options.size, IVec2(800, 480));
  EXPECT_EQ(options.tier, TierSetting::high);
  EXPECT_EQ(options.seed, 7u);
  EXPECT_TRUE(options.fullscreen);
  EXPECT_THAT(Parsed({"--help"}).printOnly, HasSubstr("--data-dir DIR"));

  for (const std::string bad : {"--size=800", "--size=0x0", "--size=800x480x900", "--tier=best",
                                "--seed=x", "--data-dir", "--colour"}) {
    // The message must name the option without its value: "--size=800" is cut to "--size", while
    // "--data-dir" has no equals sign, so find gives npos and the whole text is kept.
    EXPECT_THAT(ErrorOf([&] { Parsed({bad.c_str()}); }), HasSubstr(bad.substr(0, bad.find('='))));
  }
}

TEST(Settings, TheFirstRunsFileShowsEverySettingWithItsTrueDefault) {
  const auto file = Folder() / "settings.toml";
  Settings defaults = Settings::Load(file);
  std::string text = ReadFile(file);
  size_t count = 0;
  // Each "\n# name" becomes "\nname", so the commented defaults take effect when the file is read
  // again. The count is needed as well: a setting left out of the file would still load with its
  // default, and comparing values alone would not notice.
  for (size_t at; (at = text.find("\n# ")) != text.npos; ++count) text.erase(at + 1, 2);
  WriteFile(file, text);
  EXPECT_EQ(WriteField(Settings::Load(file)).Dump(), WriteField(defaults).Dump());
  EXPECT_EQ(count, Fields::Of(defaults).All().size());
}

TEST(Settings, AMistakeNamesTheFileAndTheLine) {
  const auto file = Folder() / "settings.toml";
  // Each text has its mistake on the second line, be it a syntax error, an unknown key, an
  // unacceptable value or a URL that the setting does not take.
  for (const char* bad :
       {"[window]\nsize = = 3", "[window]\nsise = 3", "[window]\nsize = [1, 1]",
        "[sound]\nvolume = nan", "[game]\ntier = 'best'", "[game]\ntier = 9",
        "[game]\nad_free = 1979-05-27", "[network]\nscene_bundle_url = 'ftp://a'",
        "[network]\nanalytics_url = 'file:///tmp/a'", "[network]\nad_tuning_url = 'tuning'"}) {
    WriteFile(file, bad);
    EXPECT_THAT(ErrorOf([&] { Settings::Load(file); }), HasSubstr("settings.toml: line 2: "))
        << bad;
  }
}

TEST(UserFiles, FollowTheXdgVariables) {
  setenv("HOME", "/home/kid", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  // The XDG rules ignore a relative path, so the settings fall back to .config under HOME, while
  // the absolute data path is used as given.
  setenv("XDG_CONFIG_HOME", "relative", 1);
  const UserFiles files = UserFiles::Locate({});
  EXPECT_EQ(files.save, "/data/dustwater/save.db");
  EXPECT_EQ(files.settings, "/home/kid/.config/dustwater/settings.toml");
}

TEST(App, AForcedTierIsTheOneThatTheGameMeasures) {
  WriteFile(Folder() / "settings.toml", "game.tier = 'low'");
  // The file says low throughout. Without an option it decides; an option overrides it, and
  // `automatic` does so too, which leaves the tier to the host's own figures.
  const std::pair<std::optional<TierSetting>, SystemPerformance> cases[] = {
      {std::nullopt, SystemPerformance::low},
      {TierSetting::low_middle, SystemPerformance::low_middle},
      {TierSetting::middle, SystemPerformance::middle},
      {TierSetting::automatic, SystemPerformance::High},
  };
  for (const auto& [option, tier] : cases) {
    const App app(Bare({.tier = option}));
    Host& host = *Host::Current();
    EXPECT_EQ(DeviceTier::Measure(host.GraphicsMegabytes(), host.SystemMegabytes(), 1280), tier);
  }
}

// Turning ad-free on while the game runs grants it at once; a file that does not read is skipped
// until it is mended, and turning it off again takes nothing back.
TEST(App, AdFreeTurnedOnInTheSettingsDuringPlayIsGrantedAtOnce) {
  const std::filesystem::path file = Folder() / "settings.toml";
  WriteFile(file, "game.ad_free = false");
  App app(Bare());
  const auto rewrite = [&](std::string_view text) {
    WriteFile(file, text);
    // A clock that ticks coarsely must still see a change.
    std::filesystem::last_write_time(
        file, std::filesystem::last_write_time(file) + std::chrono::seconds(1));
    // Long enough for the running App to look at the file again and act on it.
    test::StepSeconds(1.5);
  };
  test::StepSeconds(1.5);
  EXPECT_FALSE(app.GetHost().knobs.adFree);
  rewrite("game.ad_free = tru");
  EXPECT_FALSE(app.GetHost().knobs.adFree);
  rewrite("game.ad_free = true");
  EXPECT_TRUE(app.GetHost().knobs.adFree);
  EXPECT_TRUE(app.GetSettings().adFree);
  rewrite("game.ad_free = false");
  EXPECT_TRUE(app.GetHost().knobs.adFree);
}

TEST(App, StartsWithoutALogOrASettingsFileWhenTheyCannotBeWritten) {
  // A directory that is not empty can be neither opened for writing nor replaced by a file, so
  // both log names and the partial settings file are blocked without relying on permissions.
  create_directories(Folder() / "dustwater.log" / "obstacle");
  create_directories(Folder() / "dustwater.1.log" / "obstacle");
  create_directories(Folder() / "settings.toml.part" / "obstacle");
  EXPECT_EQ(ErrorOf([] { App app(Bare()); }), "");
  EXPECT_FALSE(exists(Folder() / "settings.toml"));
}

class Diary final : public Component {
  void Note(std::string_view entry) {
    preferences::SetString("diary", preferences::GetString("diary").append(entry));
  }
  void OnBackground(bool inBackground) override { Note(inBackground ? "away " : "back "); }
  void OnQuit() override { Note("quit"); }
};

TEST(App, ClosingIsBackgroundThenQuitThenAFlush) {
  {
    const App app(Bare());
    test::StepFrames();
    Node::Create("Diary").Add<Diary>();
    // The repeated `true` must add no second "away". Close then adds "away" and "quit", and the
    // App built after this scope reads them from the same folder, which works only if closing
    // wrote them out.
    for (bool inBackground : {true, true, false}) Application::SetBackground(inBackground);
    EXPECT_TRUE(Application::Close());
  }
  const App again(Bare());
  EXPECT_EQ(preferences::GetString("diary"), "away back away quit");
}

TEST(App, ThePlayerIsToldOfADamagedSaveAndNotNaggedAboutAFailingOne) {
  const auto dismissNotice = [] {
    test::StepFrames(2);
    // A notice takes the input while it is up, so swallowed input stands for a visible notice, and
    // Back then dismisses it.
    const bool shown = Input::IsSwallowed();
    Input::KeyDown(Key::Back);
    Input::KeyUp(Key::Back);
    test::StepFrames(2);
    return shown;
  };
  WriteFile(Folder() / "save.db", "rubbish");
  App app(Bare());
  EXPECT_TRUE(dismissNotice());
  EXPECT_THAT(ReadFile(app.Files().log), HasSubstr("save.db.damaged-1"));

  // The same App lives through both failures, so the second must stay silent because the first was
  // already announced.
  for (const bool expected : {true, false}) {
    preferences::FlushFailed().Emit("the disk is full");
    EXPECT_EQ(dismissNotice(), expected);
  }
}

}  // namespace
}  // namespace dw
