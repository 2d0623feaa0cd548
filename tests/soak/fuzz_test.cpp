// A minute of damaged input for each reader of bytes from outside the program: the tables, the
// saved records and the save itself, the settings, bundles, templates, pictures, models, sounds,
// label markup, the ads' remote tuning and the pending analytics file. Each input is a real one,
// mutated a few times over. A reader may refuse it with an Error, never in any other way, and never
// by dying.
//
// DUSTWATER_SOAK_FUZZ_SECONDS sets the time of each reader. A failure names its reader and
// iteration, and the input is left in soak-findings/ in the working folder.
#include <chrono>
#include <fstream>

#include "adlib/analytics_collector.h"
#include "adlib/remote_config.h"
#include "app/settings.h"
#include "engine/audio/wav.h"
#include "engine/base/random.h"
#include "engine/io/files.h"
#include "engine/io/gzip.h"
#include "engine/io/model_data.h"
#include "engine/io/preferences.h"
#include "engine/io/zip.h"
#include "engine/render/image.h"
#include "engine/scene/template.h"
#include "engine/ui/text/markup.h"
#include "game/data/achievements.h"
#include "game/data/loadout.h"
#include "game/data/missions.h"
#include "game/data/save/game_data_save.h"
#include "game/data/table/table_reader.h"
#include "game/data/weapons.h"
#include "soak/soak.h"
#include "support/support.h"

namespace dw::test {
namespace {

namespace fs = std::filesystem;

// Bytes that mean something to one reader or another.
constexpr std::array<std::string_view, 45> kTokens = {",",
                                                      "\n",
                                                      "\r\n",
                                                      " ",
                                                      "[",
                                                      "]",
                                                      "{",
                                                      "}",
                                                      "\"",
                                                      ":",
                                                      "\\",
                                                      "-",
                                                      ".",
                                                      "0",
                                                      "-1",
                                                      "1e9",
                                                      "nan",
                                                      "inf",
                                                      "2147483648",
                                                      "-2147483649",
                                                      "true",
                                                      "null",
                                                      "[-]",
                                                      "[i]",
                                                      "[/i]",
                                                      "[FF0000]",
                                                      "[FFFFFFFF]",
                                                      "\xC3",
                                                      "\xE2\x82",
                                                      "\xFF",
                                                      std::string_view("\0", 1),
                                                      "=",
                                                      "#",
                                                      "'''",
                                                      "\"\"\"",
                                                      "[[",
                                                      "]]",
                                                      "PK\x03\x04",
                                                      "PK\x01\x02",
                                                      "PK\x05\x06",
                                                      "\"version\":",
                                                      "IDAT",
                                                      "IEND",
                                                      "PLTE",
                                                      "tRNS"};

// Makes damaged inputs from a single random stream. The same seed and the same samples give the
// same inputs in the same order, so the iteration number in a failure is enough to reach that
// input again.
class Mutator {
 public:
  explicit Mutator(uint64_t seed) : random_(seed) {}

  std::string Mutate(const std::vector<std::string>& seeds) {
    std::string bytes = random_.OneOf(seeds);
    // Gives 1, 2, 4 or 8 rounds, so some inputs stay close to a real one and get deep into the
    // reader, while others are badly broken.
    const int rounds = 1 << random_.Below(4);
    for (int round = 0; round < rounds; ++round) MutateOnce(bytes, seeds);
    return bytes;
  }

 private:
  // The place may be the very end, one past the last byte, so that text can also be added there.
  // With empty bytes it is 0.
  size_t Place(const std::string& bytes) {
    return random_.Below(static_cast<int>(bytes.size()) + 1);
  }

  void MutateOnce(std::string& bytes, const std::vector<std::string>& seeds) {
    const size_t at = Place(bytes);
    // The length is a power of two from 1 to 128, cut to what remains: with 10 bytes and a place
    // of 7 it is at most 3. At the end it is 0, and then erasing does nothing.
    const size_t length = std::min<size_t>(bytes.size() - at, 1 << random_.Below(8));
    switch (random_.Below(7)) {
      case 0:
        // Flips a single bit. The check is needed because the place may be the end, where there is
        // no byte to change.
        if (at < bytes.size()) bytes[at] ^= static_cast<char>(1 << random_.Below(8));
        return;
      case 1:
        if (at < bytes.size()) bytes[at] = static_cast<char>(random_.Below(256));
        return;
      case 2:
        bytes.insert(at, random_.OneOf(kTokens));
        return;
      case 3:
        bytes.erase(at, length);
        return;
      case 4:
        // Copies a stretch of the input to another place in it. The copy is made before the
        // insertion, so moving the bytes cannot disturb it.
        bytes.insert(Place(bytes), bytes.substr(at, length));
        return;
      case 5: {
        const std::string& other = random_.OneOf(seeds);
        const size_t from = Place(other);
        // Puts up to 512 bytes of a sample in place of the stretch. The sample may be the one this
        // input came from, and a piece that would run past its end is cut short.
        bytes.replace(at, length, other.substr(from, 1 << random_.Below(10)));
        return;
      }
      default:
        // Cuts the input off here, as a half-written file would be. A place of 0 leaves nothing,
        // so the readers meet empty input too.
        bytes.resize(at);
    }
  }

  Random random_;
};

// A file of the resources whose contents each input replaces.
class FuzzedAsset final : public AssetSource {
 public:
  std::string Name() const override { return "fuzzed"; }
  // The map compares plain strings, so the view is made into one for the lookup.
  bool Has(std::string_view path) const override { return files_.contains(std::string(path)); }
  std::string Read(std::string_view path) const override {
    // A path that was never set is refused with an Error, which the fuzzer counts as an ordinary
    // refusal.
    if (!Has(path)) throw Error("fuzzed: no {}", path);
    return files_.at(std::string(path));
  }
  // Replaces what the path held before. The source stays mounted, so the next read gets the new
  // bytes without another mount.
  void Set(std::string path, std::string bytes) { files_[std::move(path)] = std::move(bytes); }

 private:
  std::map<std::string, std::string> files_;
};

void LeaveFinding(std::string_view reader, long iteration, const std::string& bytes) {
  // Creating a folder that already exists is no error, so several findings can be left one after
  // another.
  fs::create_directories("soak-findings");
  // Binary mode keeps the line ends as they are, so the file holds exactly the bytes that were
  // read.
  std::ofstream(fmt::format("soak-findings/{}-{}", reader, iteration), std::ios::binary) << bytes;
}

// Feeds mutated seeds to `read` for the soak's time, and says how many it read.
void Fuzz(std::string_view reader, const std::vector<std::string>& seeds,
          const std::function<void(const std::string&)>& read) {
  // A sample is drawn for every input, so there must be at least one. The ASSERT leaves this
  // function, not the test that called it.
  ASSERT_FALSE(seeds.empty());
  const auto end =
      std::chrono::steady_clock::now() + std::chrono::seconds(SoakKnob("FUZZ_SECONDS", 60));
  // The seed comes from a knob with a default of 1, so a run repeats the earlier one unless it is
  // told otherwise. The time limit decides just how far along the sequence it gets.
  Mutator mutator(SoakKnob("SEED", 1));
  long iteration = 0;
  std::string bytes;
  // The note holds the iteration and the bytes by reference, so what it leaves is the input being
  // read at that moment and not the first one. It is declared after them and so is destroyed
  // before them.
  const CrashNote note([&] {
    LeaveFinding(reader, iteration, bytes);
    return fmt::format("reading input {} of the {} fuzzer", iteration, reader);
  });
  // Faults from before the loop are not this reader's doing, so the later comparison is with this
  // count.
  const int faults = FaultCount();
  for (; std::chrono::steady_clock::now() < end; ++iteration) {
    bytes = mutator.Mutate(seeds);
    try {
      // An Error is the one permitted way to refuse, and its handler stands first. Any other
      // exception saves the input and ends this reader's run.
      read(bytes);
    } catch (const Error&) {
      // refused, as it may be
    } catch (const std::exception& error) {
      LeaveFinding(reader, iteration, bytes);
      FAIL() << fmt::format("input {} of the {} fuzzer threw {}: {}", iteration, reader,
                            TypeName(typeid(error)), error.what());
    }
    // Catches a reader that reports a fault without throwing. It runs after refusals as well, and
    // the first new fault ends the loop.
    ASSERT_EQ(FaultCount(), faults) << fmt::format("input {} of the {} fuzzer", iteration, reader);
  }
  fmt::print("{}: {} inputs in {} s\n", reader, iteration, SoakKnob("FUZZ_SECONDS", 60));
}

std::string Resource(std::string_view path) { return ReadFile(DataFolder() / "Resources" / path); }

template <class Row>
void ReadWholeTable(std::string_view resource) {
  // The reader is built anew for each input, so it takes in the text that was set last.
  const TableReader table(resource);
  // The loop has no end condition of its own. It goes on to higher positions until ReadRow throws,
  // so each row that can be read is read.
  for (int position = 0;; ++position) {
    // A fresh row each time keeps a short line from borrowing the values of the line above.
    Row row;
    table.ReadRow(position, Fields::Of(row));  // ends with a FatalError past the last row
  }
}

TEST(Fuzz, Tables) {
  const auto asset = std::make_shared<FuzzedAsset>();
  MountResources(asset);
  const std::vector<std::string> seeds = {Resource("Configs/guns.csv"),
                                          Resource("Configs/mission_main.csv"),
                                          Resource("Configs/myplayer.csv")};
  Fuzz("tables", seeds, [&](const std::string& bytes) {
    // The file is stored with its ending, while the reading below names the table without it.
    asset->Set("Fuzzed/table.csv", bytes);
    // The same text through rows of three shapes: numbers, names and lists.
    for (const auto& read : {ReadWholeTable<GunOriData>, ReadWholeTable<MissionMainOriData>,
                             ReadWholeTable<MyPlayerOriData>}) {
      // Reading a whole table ends with a FatalError even when the text is good. Catching it for
      // each shape by itself lets the next shape have its turn.
      try {
        read("Fuzzed/table");
      } catch (const FatalError&) {
      }
    }
  });
}

TEST(Fuzz, SavedRecords) {
  GameDataSave::FirstInstallGame = false;
  // Some values are set so that the seed text has more in it than defaults, and the mutations get
  // real fields to damage.
  GunRealtimeData gun{{.ID = 3, .own = true}, 2, 6};
  MissionRealData mission{.ID = 4, .hasFinished = true};
  AchievementRealtimeData ever;
  MyPlayerRealtimeData player;
  // The seeds are written from the records' own field lists, so a new field enters the fuzzing by
  // itself.
  const auto text = [](auto& record) { return Fields::Of(record).Write().Dump(); };
  Fuzz("saved records", {text(gun), text(mission), text(ever), text(player)},
       [](const std::string& bytes) {
         // The same text is then read as all four kinds of record, so each reader also meets whole
         // records of another shape.
         preferences::SetString("Fuzzed", bytes);
         // An unreadable record is replaced alone: nothing may be thrown for it.
         try {
           ReadRecord<GunRealtimeData>("Fuzzed");
           ReadRecord<MissionRealData>("Fuzzed");
           ReadRecord<AchievementRealtimeData>("Fuzzed");
           ReadRecord<MyPlayerRealtimeData>("Fuzzed");
         } catch (const Error& error) {
           // The failure has to be raised here. If the Error went on to the fuzzer, it would be
           // taken for a permitted refusal and pass unseen.
           FAIL() << error.what();
         }
       });
}

TEST(Fuzz, TheSave) {
  const fs::path file = Folder() / "save.db";
  preferences::Open(file);
  GameDataSave::FirstInstallGame = false;
  // A number and a text are stored, so the seed holds both kinds of value for the damage to reach.
  preferences::SetInt("Gold_Name", 300);
  preferences::SetString("Fuzzed", "{\"ID\":3,\"own\":true}");
  ASSERT_TRUE(preferences::Flush());
  // Closed before the file is read, so the seed is a finished save.
  preferences::Close();
  const std::vector<std::string> seeds = {ReadFile(file)};
  Fuzz("save", seeds, [&](const std::string& bytes) {
    // Everything in the folder goes, not just the save: a copy set aside for the last input could
    // otherwise affect how this one is opened.
    for (const fs::directory_entry& entry : fs::directory_iterator(Folder())) fs::remove(entry);
    WriteFile(file, bytes);
    const preferences::SaveHealth health = preferences::Open(file);
    // A damaged save is set aside, and the game goes on with a sound one.
    preferences::SetInt("Gold_Name", health == preferences::SaveHealth::Sound ? 1 : 2);
    // Writing has to work after any damage, since a player whose save was replaced still needs the
    // next one kept.
    EXPECT_TRUE(preferences::Flush());
    // The save is closed each time, so the next input can take the file's place and Open starts
    // afresh.
    preferences::Close();
  });
}

TEST(Fuzz, Settings) {
  const fs::path file = Folder() / "settings.toml";
  // This first load leaves a settings file in the folder, which is then read as the seed. The seed
  // thus follows the settings as they are now.
  Settings::Load(file);
  Fuzz("settings", {ReadFile(file)}, [&](const std::string& bytes) {
    WriteFile(file, bytes);
    Settings::Load(file);
  });
}

TEST(Fuzz, Bundles) {
  const std::map<std::string, std::string> files = {
      {"Configs/guns.csv", Resource("Configs/guns.csv")},
      {"UIPrefab/UI_Exit.json", Resource("UIPrefab/UI_Exit.json")},
      {"a/b/c.txt", std::string(300, 'x')},
      {"empty", ""}};
  // The two archives differ in size and in number of entries, so bytes spliced from one into the
  // other bring offsets and counts that do not fit.
  Fuzz("bundles", {WriteZip(files), WriteZip({{"one", "1"}})}, [&](const std::string& bytes) {
    // At most 64 files and 1 << 20 bytes, or 1 MiB, may be unpacked, so a damaged size cannot make
    // one input eat up the time or the memory.
    const ZipLimits limits{.files = 64, .unpackedBytes = 1 << 20};
    // Each way of checking has a try block of its own, so an archive refused by the first is still
    // given to the second.
    for (const ZipCheck check : {ZipCheck::Index, ZipCheck::Everything}) {
      try {
        const AssetSourcePtr bundle = OpenZip("fuzzed", bytes, check, limits);
        for (const auto& [path, contents] : files) {
          // A damaged name may be gone from the index, so only paths that the bundle says it has
          // are read. Reading is where bad contents come to light if the index alone was checked.
          if (bundle->Has(path)) bundle->Read(path);
        }
      } catch (const Error&) {
      }
    }
  });
}

TEST(Fuzz, Templates) {
  const std::vector<std::string> seeds = {Resource("UIPrefab/UI_Exit.json"),
                                          Resource("UIPrefab/UI_Warnning.json"),
                                          Resource("Prefabs/BlankCamera.json")};
  long built = 0;
  Fuzz("templates", seeds, [&](const std::string& bytes) {
    // Built asleep: what is read, not what the windows do once awake.
    Destroy(Template::FromText(bytes).InstantiateInactive());
    // Destroyed nodes are freed as frames pass, and without any they would pile up for the whole
    // minute. A refused text throws before this line, so just the built ones count towards the 64.
    if (++built % 64 == 0) StepFrames();  // frees what was destroyed
  });
}

// The same bytes with each chunk's checksum made right, as far as the chunks can be followed, so
// that damage reaches past the checksums to the pixels.
std::string WithChecksumsMended(std::string bytes) {
  const auto word = [&](size_t at) {
    // The bytes are read as unsigned, since a plain char above 127 could spread its sign over the
    // higher bits. The first byte is the highest, as PNG stores its numbers.
    const auto* b = reinterpret_cast<const uint8_t*>(bytes.data() + at);
    return uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | uint32_t{b[3]};
  };
  // The first chunk follows the 8 bytes of the signature. A chunk has 12 bytes besides its data: 4
  // each for length, type and checksum.
  for (size_t at = 8; at + 12 <= bytes.size();) {
    const size_t length = word(at);
    // The loop's condition makes sure the subtraction cannot go below zero. Adding the length to
    // the position instead might overflow for a damaged length. From a chunk that does not fit,
    // the rest cannot be followed.
    if (length > bytes.size() - at - 12) break;
    // The sum covers the type and the data but not the length. For an empty chunk at 8 it is taken
    // over bytes 12 to 15, goes into 16 to 19, and the next chunk starts at 20.
    const uint32_t sum = Crc32(std::string_view(bytes).substr(at + 4, 4 + length));
    for (int i = 0; i < 4; ++i) bytes[at + 8 + length + i] = char(sum >> (24 - 8 * i));
    at += 12 + length;
  }
  return bytes;
}

TEST(Fuzz, Pictures) {
  // The height of 17 does not halve evenly, so the smaller levels have to round: at level 2 the
  // picture is 24 >> 2 by 17 >> 2, or 6 by 4.
  Image small({24, 17});
  for (int y = 0; y < 17; ++y) {
    // The four values change at different rates, so a swapped channel or a shifted row gives other
    // pixels.
    for (int x = 0; x < 24; ++x) small.At(x, y) = Pixel(x * 7, y * 3, 200 - x, x * y);
  }
  const std::vector<std::string> seeds = {small.ToPng(), Resource("Textures/rut.png"),
                                          Resource("Textures/Coats/Farmer/npc_farmer_01.png"),
                                          Resource("Textures/Coats/Horse/horse_06.png")};
  // The level asked for may change while the picture is read, as drawing comes to need it finer or
  // coarser: what comes back is at the last level answered, as if that had been asked at once.
  const std::vector<std::vector<int>> answers = {{0}, {2}, {0, 2}, {2, 0}};
  Fuzz("pictures", seeds, [&](const std::string& bytes) {
    // The damaged bytes go in as they are, to try the checksum tests, and then mended, to get
    // beyond them.
    for (const std::string& picture : {bytes, WithChecksumsMended(bytes)}) {
      std::map<int, Image> atOnce;
      for (const std::vector<int>& said : answers) {
        size_t asked = 0;
        // The last answer given is kept, because the picture that comes back is judged by it. It
        // is 0 if the reader never asks.
        int last = 0;
        try {
          const Image image = Image::FromPng(
              picture, [&] { return last = said[std::min(asked++, said.size() - 1)]; });
          // The expected size comes from the header of the same damaged picture, halved once for
          // each level.
          EXPECT_EQ(image.Size(), Image::PngSize(picture) >> last);
          // The first picture read at a level becomes the measure for the others. The single
          // answers stand first in the list, so where they can be read, that measure is one read
          // at a steady level.
          const auto [first, isNew] = atOnce.try_emplace(last, image);
          if (!isNew) {
            EXPECT_TRUE(std::ranges::equal(image.Pixels(), first->second.Pixels()));
          }
        } catch (const Error&) {
        }
      }
    }
  });
}

// A bone that bends a triangle, and a clip that turns it: what the shipped props have not.
std::string SkinnedModel() {
  ModelData model;
  model.meshes = {{"Arm",
                   "",
                   {.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
                    .joints = std::vector(3, glm::u8vec4(0)),
                    .weights = std::vector(3, Fractions(255, 0, 0, 0)),
                    .indices = {0, 1, 2}}}};
  // The node with the mesh names the skin, and the skin's bone list names node 0, the shoulder.
  // Turning the shoulder therefore moves the arm's corners, all three of which hang wholly on that
  // bone.
  model.nodes = {{.name = "Shoulder"}, {.name = "Arm", .mesh = 0, .skin = 0}};
  model.skins = {{{0}, {Mat4(1)}}};
  model.clips = {
      {"Wave",
       1,
       true,
       {{.node = "Shoulder", .rotation = {{0, 1}, {kNoRotation, FromEuler({0, 0, 40})}}}}}};
  return WriteGlb(model);
}

TEST(Fuzz, Models) {
  const std::vector<std::string> seeds = {SkinnedModel(), Resource("Models/LootSack.glb"),
                                          Resource("Models/WhiskyBottle.glb")};
  Fuzz("models", seeds, [](const std::string& bytes) {
    // What is read has every index inside what it indexes.
    const ModelData model = ReadGlb(bytes);
    for (const ModelNode& node : model.nodes) {
      // The sizes are made int, so a negative index compares as smaller and passes. Against an
      // unsigned size it would turn into a huge number. The larger of the two mesh indices speaks
      // for both.
      EXPECT_LT(std::max(node.mesh, node.farMesh), static_cast<int>(model.meshes.size()));
      EXPECT_LT(node.skin, static_cast<int>(model.skins.size()));
    }
    for (const ModelSkin& skin : model.skins) {
      for (const int bone : skin.bones) EXPECT_LT(bone, static_cast<int>(model.nodes.size()));
    }
    for (const ModelMesh& mesh : model.meshes) {
      // Drawing looks up a position for each index, so one index past the end would read outside
      // the mesh.
      for (const uint32_t index : mesh.data.indices) EXPECT_LT(index, mesh.data.positions.size());
    }
  });
}

TEST(Fuzz, Sounds) {
  // Six values in two channels make three moments of sound, and both ends of the range, 1 and -1,
  // are among them.
  const std::vector<float> chord = {0.5f, -0.25f, 1, -1, 0, 0.75f};
  const std::vector<std::string> seeds = {WriteWav(SoundData::FromFloats(chord, 2, 22050)),
                                          Resource("Audio/horse_pat.wav")};
  Fuzz("sounds", seeds, [](const std::string& bytes) {
    const SoundData sound = ReadWav(bytes);
    // The channels take turns in one list, so a count that does not divide evenly would end
    // partway through a moment. The division also needs at least one channel, which the reader has
    // to see to.
    EXPECT_EQ(sound.samples.size() % sound.channels, 0u);
    EXPECT_GT(sound.rate, 0);
  });
}

TEST(Fuzz, LabelMarkup) {
  const std::vector<std::string> seeds = {
      "[E71E1D]red [36D80F]green[-] red again[-]", "[i]italic[/i] and [FFFFFF80]faint[-]",
      "plain [words] in brackets ]]", "Gold: 300\nGems: 0 \xE2\x98\x85"};
  Fuzz("label markup", seeds, [](const std::string& bytes) {
    for (const MarkedLetter& letter : ParseMarkup(bytes)) {
      // 0x10FFFF is the last code point of Unicode. Broken UTF-8 may be read as some other letter,
      // but not as a number beyond the end.
      EXPECT_LE(letter.code, 0x10FFFFu);
    }
  });
}

TEST(Fuzz, RemoteTuning) {
  // One sample is flat with plain numbers. The other has its values a level deeper, one of them
  // negative and one written as text, so the search for a key meets both forms.
  const std::vector<std::string> seeds = {
      R"({"version": 3, "loadRetryInitialSeconds": 2.5, "loadRetryMaxSeconds": 60,)"
      R"( "readyUnusedExpireSeconds": 3600, "replaceAfterShowWithoutClickSeconds": 30,)"
      R"( "replaceMinShowSeconds": 10.25})",
      R"({"data":{"version":-1,"replaceMinShowSeconds":"7"}})"};
  Fuzz("remote tuning", seeds, [](const std::string& bytes) {
    for (const char* key : {"version", "loadRetryInitialSeconds", "replaceMinShowSeconds"}) {
      // The results are dropped, since damaged text has no right answer. What is tested is that
      // each way of reading comes back without a fault.
      ImmersiveAdRemoteConfig::FindNumberText(bytes, key);
      ImmersiveAdRemoteConfig::ReadInteger(bytes, key);
      ImmersiveAdRemoteConfig::ReadDecimal(bytes, key);
    }
  });
}

TEST(Fuzz, PendingAnalytics) {
  AppAnalyticsCollector::Configure("", Folder());
  // Two events are tracked first, so the pending file used as the seed is one that the collector
  // wrote itself.
  AppAnalyticsCollector::Track("level_start", [](Json& event) { event["level"] = 3; });
  AppAnalyticsCollector::Track("purchase", [](Json& event) { event["sku"] = "gems_100"; });
  const std::vector<std::string> seeds = {ReadFile(AppAnalyticsCollector::PendingFile())};
  Fuzz("pending analytics", seeds, [](const std::string& bytes) {
    WriteFile(AppAnalyticsCollector::PendingFile(), bytes);
    // The reset comes before Initialize, so the collector starts over as after a restart and takes
    // up the file just written, not what the last input left in memory.
    AppAnalyticsCollector::Reset();
    AppAnalyticsCollector::Initialize();
    // What is kept is whole events, and the file agrees with it.
    for (const std::string& line : AppAnalyticsCollector::Pending()) {
      // A lone number or a list is valid JSON too, but it is not an event, so each line kept must
      // be an object.
      EXPECT_TRUE(Json::Parse(line).IsObject());
    }
  });
}

}  // namespace
}  // namespace dw::test
