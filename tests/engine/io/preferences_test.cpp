/*
 * Saves preferences to an SQLite file in the test's folder, spoils that file in several ways, and
 * checks what Open reports and which values survive. Setters change values in memory, Flush stores
 * them, and opening again drops whatever was not flushed. A bad save is kept under a numbered
 * .damaged name while the values come from it or from the .good copy. Two tests cap the size of
 * files to make writing fail, and the last kills a second process while it saves.
 */
#include "engine/io/preferences.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/io/files.h"
#include "support/support.h"

namespace dw::preferences {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The += joins the suffix to the file name without a slash, giving save.db.good for example.
fs::path Save(std::string_view suffix = "") { return (test::Folder() / "save.db") += suffix; }

void SaveGold(int gold) {
  Open(Save());
  SetInt("gold", gold);
  ASSERT_TRUE(Flush());
  // Closing lets go of the file, so that a test can overwrite it or open it with SQLite directly.
  Close();
}

TEST(Preferences, OnlyWhatWasFlushedSurvivesAndKeepsItsType) {
  // A zero byte, a byte that is not valid UTF-8 and a quote: text handled as a C string or pasted
  // into SQL would not survive.
  const std::string text("a\0\xff'", 4);
  Open(Save());
  SetInt("wiped", 1);
  Flush();
  // The key is already stored by now, so the next Flush has to delete it from the file and not
  // merely leave it out.
  RemoveAll();
  SetInt("int", INT32_MIN);
  SetFloat("third", 1 / 3.f);
  SetFloat("whole", 2);
  SetString("text", text);
  SetString("digits", "12");
  Flush();
  SetInt("late", 1);
  // This removal comes after the last Flush, so the stored value is expected back once the save is
  // reopened.
  Remove("int");
  EXPECT_TRUE(Has("late") && !Has("int"));

  EXPECT_EQ(Open(Save()), SaveHealth::Sound);
  EXPECT_EQ(GetInt("int"), INT32_MIN);
  EXPECT_EQ(GetFloat("third"), 1 / 3.f);
  EXPECT_EQ(GetFloat("whole"), 2);
  EXPECT_EQ(GetString("text"), text);
  // A string of digits is not turned into a number; asking for the wrong type gives the fallback.
  EXPECT_EQ(GetInt("digits", -1), -1);
  EXPECT_FALSE(Has("late") || Has("wiped"));
}

TEST(Preferences, ADamagedSaveIsSetAsideAndTheLastGoodCopyUsed) {
  SaveGold(7);
  const std::string whole = ReadFile(Save());
  int count = 0;
  // The 5000 bytes keep SQLite's 100-byte header intact, so looking at the header would not show
  // the damage. SQLite takes an empty file for a valid empty database, so that case has to be told
  // apart as well.
  for (const std::string& damaged :
       {std::string("rubbish"), whole.substr(0, 5000), std::string()}) {
    WriteFile(Save(), damaged);
    EXPECT_EQ(Open(Save()), SaveHealth::Restored);
    EXPECT_EQ(GetInt("gold"), 7);
    EXPECT_EQ(ReadFile(Save(fmt::format(".damaged-{}", ++count))), damaged);
    Close();
  }

  WriteFile(Save(), "rubbish");
  WriteFile(Save(".good"), "more rubbish");
  EXPECT_EQ(Open(Save()), SaveHealth::Lost);
  EXPECT_FALSE(Has("gold"));
  SetInt("gold", 1);
  EXPECT_TRUE(Flush());
}

TEST(Preferences, ASaveThatReadsButCannotBeWrittenIsSetAsideWithWhatItHeld) {
  SaveGold(7);
  // The header's write version says a newer game made it, so it opens read-only.
  std::string refusing = ReadFile(Save());
  // SQLite writes only to files whose version here is 1 or 2, and 'R' is 82.
  refusing[18] = 'R';
  // Both copies refuse to be written, so putting the good one in place of the save would not be
  // enough: the values have to move to a file that can be written.
  for (const char* suffix : {"", ".good"}) WriteFile(Save(suffix), refusing);

  EXPECT_EQ(Open(Save()), SaveHealth::Restored);
  EXPECT_EQ(GetInt("gold"), 7);
  EXPECT_EQ(ReadFile(Save(".damaged-1")), refusing);
  SetInt("gold", 8);
  EXPECT_TRUE(Flush());
  EXPECT_EQ(Open(Save()), SaveHealth::Sound);
  EXPECT_EQ(GetInt("gold"), 8);
  Close();

  // Only the good copy is left, and it refuses too.
  WriteFile(Save(), "rubbish");
  WriteFile(Save(".good"), refusing);
  EXPECT_EQ(Open(Save()), SaveHealth::Restored);
  EXPECT_EQ(GetInt("gold"), 7);
  SetInt("gold", 9);
  EXPECT_TRUE(Flush());
  EXPECT_EQ(Open(Save()), SaveHealth::Sound);
  EXPECT_EQ(GetInt("gold"), 9);
}

TEST(Preferences, ASaveThatFailsOnlyWhenWrittenIsSetAsideAtTheFirstFlush) {
  SaveGold(7);
  // A trigger on a table that is not there: it reads and checks sound, and refuses every write.
  sqlite3* database = nullptr;
  // The trigger is added behind the preferences' back, which is possible because SaveGold closed
  // the save.
  ASSERT_EQ(sqlite3_open(Save().c_str(), &database), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(database,
                         "CREATE TRIGGER stale AFTER INSERT ON preferences "
                         "BEGIN INSERT INTO gone VALUES (1); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(database);
  const std::string refusing = ReadFile(Save());

  EXPECT_EQ(Open(Save()), SaveHealth::Sound);
  SetInt("silver", 3);
  // While the fresh file cannot be written either, the old one stays where it is.
  rlimit roomy;
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Only the soft limit drops, to one byte; the hard limit is kept so that the old value can be
  // put back.
  const rlimit full{1, roomy.rlim_max};
  // Going over the limit would otherwise kill the process by signal; ignored, it turns into a
  // failed write.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const bool flushedWhenFull = Flush();
  // The limit is lifted before the result is checked, since a test report written to a file would
  // run into it too.
  setrlimit(RLIMIT_FSIZE, &roomy);
  EXPECT_FALSE(flushedWhenFull);
  EXPECT_EQ(ReadFile(Save()), refusing);

  EXPECT_TRUE(Flush());
  EXPECT_EQ(ReadFile(Save(".damaged-1")), refusing);
  EXPECT_FALSE(fs::exists(Save(".fresh")));
  SetInt("silver", 4);
  EXPECT_TRUE(Flush());
  EXPECT_EQ(Open(Save()), SaveHealth::Sound);
  // Only silver was set since opening, so gold shows that the old save's contents were carried
  // over to the new file.
  EXPECT_EQ(GetInt("gold"), 7);
  EXPECT_EQ(GetInt("silver"), 4);
}

TEST(Preferences, AFailedFlushIsSignalledAndItsChangesStayPending) {
  Open(Save());
  Lifetime listener;
  std::string reason;
  FlushFailed().Connect(listener, [&](const std::string& why) { reason = why; });

  rlimit roomy;
  getrlimit(RLIMIT_FSIZE, &roomy);
  const rlimit full{1, roomy.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  SetInt("gold", 9);
  const bool flushed = Flush();
  setrlimit(RLIMIT_FSIZE, &roomy);
  EXPECT_FALSE(flushed);
  EXPECT_THAT(reason, HasSubstr("save.db: cannot be written"));

  // Nothing is set again here: the 9 can reach the file only if the failed Flush kept it waiting.
  EXPECT_TRUE(Flush());
  Open(Save());
  EXPECT_EQ(GetInt("gold"), 9);
}

TEST(Preferences, ASecondProcessIsRefusedAndAKillLeavesAWholeSave) {
  const fs::path save = Save();
  int flushedOnce[2];
  ASSERT_EQ(pipe(flushedOnce), 0);
  const pid_t writer = fork();
  if (writer == 0) {
    // Ends the writer after a minute if the test dies before it can kill it, as the loop below has
    // no end.
    alarm(60);
    Open(save);
    for (int round = 1;; ++round) {
      // All fifty keys get the same number in a round, so a save with two different numbers in it
      // would be half of one round and half of another.
      for (int key = 0; key < 50; ++key) SetInt(std::to_string(key), round);
      Flush();
      // The byte tells the parent that the writer has the save open and that one whole round is
      // stored.
      if (round == 1 && write(flushedOnce[1], "!", 1) != 1) _exit(1);
    }
  }
  // With its own writing end closed, the parent's read returns 0 if the writer dies early, where
  // it would otherwise wait for good.
  close(flushedOnce[1]);
  char byte;
  ASSERT_EQ(read(flushedOnce[0], &byte, 1), 1);
  EXPECT_THAT(test::ErrorOf([&] { Open(save); }), HasSubstr("already running"));
  // Gives the writer time for further rounds, so that the kill lands at no particular point of a
  // save.
  usleep(20'000);
  kill(writer, SIGKILL);
  // Waiting makes sure that the writer is gone, and its hold on the save with it, before the save
  // is opened.
  waitpid(writer, nullptr, 0);

  EXPECT_EQ(Open(save), SaveHealth::Sound);
  EXPECT_GT(GetInt("0"), 0);
  for (int key = 1; key < 50; ++key) EXPECT_EQ(GetInt(std::to_string(key)), GetInt("0"));
}

}  // namespace
}  // namespace dw::preferences
