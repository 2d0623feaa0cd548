/*
 * Sends real requests to a server on the loopback interface and checks the answers, the redirects
 * and the reason given for each failure. Finished drives a request to its end by stepping until it
 * is done, so a test can then read its status, body or error. The last test covers the URL helpers
 * alone and needs no server.
 */
#include "engine/io/http.h"

#include "engine/io/url.h"
#include "support/loopback_server.h"
#include "support/support.h"

namespace dw {
namespace {

using test::LoopbackServer;
using testing::HasSubstr;
using enum LoopbackServer::Delivery;

// A request must not be done as soon as it is made, even one that is bound to fail, so a caller
// can rely on the answer coming later.
std::shared_ptr<HttpRequest> Finished(std::shared_ptr<HttpRequest> request) {
  EXPECT_FALSE(request->IsDone());
  EXPECT_TRUE(test::StepUntilAnswered([&] { return request->IsDone(); }));
  return request;
}

TEST(Http, GetsAndPosts) {
  LoopbackServer server;
  server.Serve("/old", {.redirectTo = "/new"});
  server.Serve("/new", {.body = "howdy"});

  const auto got = Finished(HttpRequest::Get(server.Url("/old?name=" + EscapeUrl("a b&é"))));
  EXPECT_TRUE(got->Succeeded());
  EXPECT_EQ(got->Body(), "howdy");
  // Entry 0 is the request as it first arrived, before the redirect. The é is sent as its two
  // UTF-8 bytes, C3 and A9.
  EXPECT_EQ(server.Requests()[0].target, "/old?name=a%20b%26%C3%A9");

  // The length is given because the body holds a zero byte, which would otherwise end it after one
  // character.
  const std::string body("{\0}", 3);
  EXPECT_EQ(Finished(HttpRequest::Post(server.Url("/old"), "text/odd", body))->Status(), 200);
  EXPECT_THAT(server.Requests().back(), testing::FieldsAre("POST", "/new", "text/odd", body));
}

TEST(Http, EveryFailureEndsWithItsReason) {
  LoopbackServer server, impostor(LoopbackServer::Security::SelfSigned);
  impostor.Serve("/", {.body = "trust me"});
  server.Serve("/cut", {.body = "0123456789", .delivery = CutOff});
  server.Serve("/slow", {.body = "0123456789", .delivery = Held});
  // Ten bytes, one more than the limit of 9 that its row below sets.
  server.Serve("/big", {.body = "0123456789"});
  server.Serve("/sly", {.redirectTo = "file:///etc/passwd"});
  const struct {
    std::string url;
    const char* reason;
    HttpOptions options = {};
  } cases[] = {
      {server.Url("/missing"), "404"},
      {server.Url("/cut"), "remaining"},
      {server.Url("/slow"), "timed out", {.timeoutSeconds = 0.1}},
      {server.Url("/big"), "larger than 9", {.largestBody = 9}},
      {server.Url("/sly"), "not supported"},
      {"file:///etc/passwd", "not supported"},
      {impostor.Url("/"), "certificate"},
  };
  for (const auto& [url, reason, options] : cases) {
    EXPECT_THAT(Finished(HttpRequest::Get(url, options))->ErrorText(), HasSubstr(reason)) << url;
  }
}

TEST(Url, TellsWebAddressesAndFilesApart) {
  EXPECT_TRUE(IsWebUrl("HTTPS://example.org:8/a?b"));
  for (const char* url : {"", "example.org", "ftp://a", "http://", "http:///a", "http://a b"}) {
    EXPECT_FALSE(IsWebUrl(url)) << url;
  }
  // The percent sign belongs to the file's name. Were it not escaped, %41 would be read back as
  // the letter A.
  EXPECT_EQ(FileOfUrl(FileUrl("/my games/100%41/é")), "/my games/100%41/é");
  EXPECT_FALSE(FileOfUrl("file://elsewhere/a"));
}

}  // namespace
}  // namespace dw
