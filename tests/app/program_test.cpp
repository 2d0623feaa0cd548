// The real program, in a process of its own, with a window that needs no display.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/files.h"
#include "support/support.h"

namespace dw {
namespace {

using test::Folder;
using testing::HasSubstr;

// The constructor starts the program and returns at once in the test. Call ExitStatus before
// Output when the whole text is needed, since the first waits for the end and the second reads the
// file as it is then.
class Process {
 public:
  explicit Process(const char* option = "--size=320x240", const char* videoDriver = "offscreen") {
    static int count = 0;
    // Numbered from 1, so that two programs running at once write to output1 and output2.
    output_ = Folder() / fmt::format("output{}", ++count);
    const std::string program = ProgramFolder() / "dustwater", folder = Folder();
    // Only the child, where fork gives 0, goes on past this line.
    if ((id_ = fork()) != 0) return;
    const int output = open(output_.c_str(), O_WRONLY | O_CREAT, 0600);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    setenv("SDL_VIDEODRIVER", videoDriver, 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // the graphics driver has leaks of its own
    unsetenv("XDG_CURRENT_DESKTOP");
    // The alarm outlasts execl, so a program that hangs is killed after two minutes and ExitStatus
    // gives -1.
    alarm(120);
    execl(program.c_str(), "dustwater", "--data-dir", folder.c_str(), option, nullptr);
    // Reached only if execl fails. No case expects 127, and _exit skips the exit handlers copied
    // from the test.
    _exit(127);
  }

  void Send(int signal) const { kill(id_, signal); }
  int ExitStatus() const {
    int status = 0;
    waitpid(id_, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Output() const { return ReadFile(output_); }

 private:
  std::filesystem::path output_;
  pid_t id_;
};

// Looks every 10 ms, 6000 times, so it gives up after about a minute, before the alarm.
bool AwaitLogLine(std::string_view part) {
  const auto log = Folder() / "dustwater.log";
  for (int tries = 0; tries < 6000; ++tries, usleep(10'000)) {
    if (exists(log) && ReadFile(log).find(part) != std::string::npos) return true;
  }
  return false;
}

TEST(Program, RunsQuietlyRefusesASecondInstanceAndClosesOnASignal) {
  const Process first;
  // Without this wait the two programs could race to be first.
  EXPECT_TRUE(AwaitLogLine("Drawing with"));
  const Process second;
  EXPECT_EQ(second.ExitStatus(), 1);
  EXPECT_THAT(second.Output(), HasSubstr("already running"));

  first.Send(SIGTERM);
  EXPECT_EQ(first.ExitStatus(), 0);
  EXPECT_EQ(first.Output(), "");
  EXPECT_THAT(ReadFile(Folder() / "dustwater.log"), testing::EndsWith("Closed\n"));
}

TEST(Program, SaysInOneLineWhyItCannotStart) {
  const struct {
    const char* option;
    const char* videoDriver;
    int status;
    const char* message;
  } cases[] = {
      {"--size=big", "offscreen", 2, "--size"},
      {"--scene=Atlantis", "offscreen", 1, "no scene 'Atlantis'"},
      {"--seed=1", "dummy", 1, "GL ES 3"},
  };
  for (const auto& [option, videoDriver, status, message] : cases) {
    const Process process(option, videoDriver);
    EXPECT_EQ(process.ExitStatus(), status);
    EXPECT_THAT(process.Output(), HasSubstr(message));
    EXPECT_EQ(std::ranges::count(process.Output(), '\n'), 1);
  }
}

}  // namespace
}  // namespace dw
