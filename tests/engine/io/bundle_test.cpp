/*
 * Checks how bundles are loaded from a server or a file, verified, and kept in a cache under their
 * address and version. Requests make progress as frames are stepped, so the helpers step until a
 * request is done and return its text, its error or the number of frames. Several tests damage the
 * cached file on disk and expect the bundle to be fetched or copied again.
 */
#include "engine/io/bundle.h"

#include <random>

#include "engine/io/bundle_cache.h"
#include "engine/io/files.h"
#include "engine/io/url.h"
#include "engine/io/zip.h"
#include "support/loopback_server.h"
#include "support/support.h"

namespace dw {
namespace {

namespace fs = std::filesystem;
using test::LoopbackServer;
using test::StepUntilAnswered;
using enum LoopbackServer::Delivery;

std::string Pack(const std::string& text) { return WriteZip({{"note", text}}); }

// The pack's note, or the error.
std::string Fetch(const std::string& url, int version) {
  const auto request = BundleRequest::LoadCached(url, version);
  EXPECT_TRUE(StepUntilAnswered([&] { return request->IsDone(); }));
  return request->Bundle() ? request->Bundle()->Read("note") : request->ErrorText();
}

int FramesToFinish(const std::shared_ptr<BundleRequest>& request) {
  int frames = 0;
  // Has no limit of its own, so it suits only requests that are sure to finish, such as those for
  // local files.
  for (; !request->IsDone(); ++frames) test::StepFrames();
  return frames;
}

TEST(Bundle, IsDownloadedOncePerVersionOrWhenItsCopyIsDamaged) {
  LoopbackServer server;
  const std::string url = server.Url("/pack");
  server.Serve("/pack", {Pack("first")});
  EXPECT_EQ(Fetch(url, 1), "first");
  server.Serve("/pack", {Pack("second")});
  // The server already has the second pack, but version 1 is answered from the cache without
  // asking it.
  EXPECT_EQ(Fetch(url, 1), "first");
  EXPECT_EQ(Fetch(url, 2), "second");
  // Storing version 2 removes version 1 of the same address, so the cache holds a single entry,
  // the one found below.
  EXPECT_TRUE(bundle_cache::Has(url, 2) && !bundle_cache::Has(url, 1));

  const fs::path entry = *fs::directory_iterator(test::Folder() / "cache");
  // A zip entry begins with a 30-byte header and then its name, here 4 letters, so byte 36 lies
  // within the note's contents. The damage is noticed and leads to the third request.
  WriteFile(entry, ReadFile(entry).replace(36, 1, "?"));
  EXPECT_EQ(Fetch(url, 2), "second");
  EXPECT_EQ(server.Requests().size(), 3u);
}

TEST(Bundle, ABadDownloadNeverEntersTheCache) {
  LoopbackServer server;
  server.Serve("/cut", {.body = Pack("text"), .delivery = CutOff});
  server.Serve("/corrupt", {Pack("text").replace(36, 1, "?")});
  server.Serve("/page", {"<html>Please log in</html>"});
  for (const char* path : {"/missing", "/cut", "/corrupt", "/page"}) {
    // The error begins with the address, which tells a failure from a note that was read.
    EXPECT_THAT(Fetch(server.Url(path), 1), testing::StartsWith(server.Url(path) + ": "));
    EXPECT_FALSE(bundle_cache::Has(server.Url(path), 1));
  }
}

TEST(Bundle, ClearingSparesTransfersAndStrangersFilesAndCancellingReachesEveryOwner) {
  LoopbackServer server;
  server.Serve("/done", {Pack("done")});
  server.Serve("/slow", {.body = Pack("slow"), .delivery = Held});
  const auto done = BundleRequest::LoadCached(server.Url("/done"), 1);
  ASSERT_TRUE(StepUntilAnswered([&] { return done->IsDone(); }));
  // A file in the cache folder that the cache did not write, which Clear must leave alone.
  WriteFile(test::Folder() / "cache/diary.txt", "mine");
  const auto slow = BundleRequest::LoadCached(server.Url("/slow"), 1);
  // Same address but another version, so this is a request of its own, and cancelling it must not
  // disturb slow.
  const auto cancelled = BundleRequest::LoadCached(server.Url("/slow"), 2);
  ASSERT_TRUE(StepUntilAnswered([&] { return slow->Progress() > 0.4f; }));
  EXPECT_LT(slow->Progress(), 0.6f);

  // Cleared in the middle of a transfer: the finished entry goes, while the bundle still on its
  // way is stored when it completes.
  bundle_cache::Clear();
  cancelled->Cancel();
  server.Release();
  ASSERT_TRUE(StepUntilAnswered([&] { return slow->IsDone(); }));
  EXPECT_EQ(slow->Progress(), 1);
  EXPECT_TRUE(bundle_cache::Has(server.Url("/slow"), 1));
  EXPECT_FALSE(bundle_cache::Has(server.Url("/done"), 1));
  EXPECT_EQ(done->Bundle()->Read("note"), "done") << "an open bundle outlives its cached copy";
  EXPECT_TRUE(cancelled->IsDone() && !cancelled->Bundle());
  EXPECT_EQ(ReadFile(test::Folder() / "cache/diary.txt"), "mine");
}

TEST(Bundle, AFileTakesFixedFramesAndItsCopyNeverGoesStale) {
  const fs::path file = test::Folder() / "my pack";
  // The file's name contains a space, which has to survive the way into an address and back.
  const std::string url = FileUrl(file);
  EXPECT_THAT(Fetch(url, 1), testing::HasSubstr("my pack: cannot be read"));

  WriteFile(file, Pack("first"));
  EXPECT_EQ(FramesToFinish(BundleRequest::Load(url)), BundleRequest::kFramesToOpen);
  EXPECT_FALSE(bundle_cache::Has(url, 1));
  // The first cached load takes the frames for verifying; the second finds the copy in place and
  // needs only those for opening.
  EXPECT_EQ(FramesToFinish(BundleRequest::LoadCached(url, 1)), BundleRequest::kFramesToVerify);
  EXPECT_EQ(FramesToFinish(BundleRequest::LoadCached(url, 1)), BundleRequest::kFramesToOpen);

  WriteFile(file, Pack("after an update"));
  // Unlike a server's pack, a changed file is noticed under the same version, so the old copy is
  // not used.
  EXPECT_EQ(Fetch(url, 1), "after an update");
}

// Larger than a block of reading, and not a whole number of words, so that the checks run across
// pieces.
TEST(Bundle, AFileIsCheckedWhereItLiesAndItsCopyFromEndToEnd) {
  const fs::path file = test::Folder() / "large pack";
  const std::string url = FileUrl(file);
  // A fixed seed gives the same bytes in every run.
  std::mt19937 random(7);
  std::string text(300'001, ' ');
  for (char& letter : text) letter = static_cast<char>(random());
  const std::string pack = Pack(text);

  WriteFile(file, std::string(pack).replace(pack.size() / 2, 1, "?"));
  EXPECT_THAT(Fetch(url, 1), testing::StartsWith(url + ": "));
  EXPECT_FALSE(bundle_cache::Has(url, 1));

  WriteFile(file, pack);
  EXPECT_EQ(Fetch(url, 1), text);
  const fs::path entry = *fs::directory_iterator(test::Folder() / "cache");
  EXPECT_EQ(fs::file_size(entry), pack.size() + 16) << "the bundle, then its digest";
  EXPECT_EQ(FramesToFinish(BundleRequest::LoadCached(url, 1)), BundleRequest::kFramesToOpen);

  // Three bytes before the end of the bundle, then the sixth byte of the digest. Either kind of
  // damage costs one verifying load, after which the text is whole again.
  for (const size_t damaged : {pack.size() - 3, pack.size() + 5}) {  // the bundle, the digest
    WriteFile(entry, ReadFile(entry).replace(damaged, 1, "?"));
    EXPECT_EQ(FramesToFinish(BundleRequest::LoadCached(url, 1)), BundleRequest::kFramesToVerify);
    EXPECT_EQ(Fetch(url, 1), text);
  }
}

}  // namespace
}  // namespace dw
