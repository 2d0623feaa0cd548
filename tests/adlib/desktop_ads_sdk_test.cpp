/*
 * Checks the ad network used on the desktop, from a request to a destroyed ad. A loader gets its
 * callbacks first and is then told to load; the answer comes in a later frame and hands over an
 * ad, which is hung on a node, shown, clicked and destroyed. An ad that is parked but not yet
 * shown is inactive and holds no poster. One test covers the release helper, which puts off
 * destruction asked for on another thread until the main thread's next frame.
 */
#include "platform/ads_sdk/desktop_ads_sdk.h"

#include <chrono>
#include <thread>

#include "adlib/native_ad_release.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/shell/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picture.h"
#include "engine/ui/touch_area.h"
#include "support/support.h"

namespace dw::ads {
namespace {

using test::StepFrames;
using test::StepSeconds;

TEST(DesktopAdsSdk, AnswersOnlyInLaterFramesAsScripted) {
  DesktopAdsSdk sdk;
  sdk.script.loadSeconds = 1;
  // Scripted outcomes are used up in order: the first load takes the error, and the later ones
  // succeed.
  sdk.script.nextOutcomes = {LoadError{2, "Network error."}};
  std::vector<std::string> heard;
  std::shared_ptr<DisplayAd> ad;
  // Hands the loader back so that the caller can keep it while the load runs; the callbacks write
  // to locals of the test, which have to live that long too.
  const auto load = [&](AspectRatio aspect) {
    auto loader = sdk.CreateLoader({.unitId = "unit", .aspects = {aspect}});
    loader->onLoaded = [&heard, &ad](std::shared_ptr<DisplayAd> loaded) {
      heard.push_back(fmt::format("loaded {}", loaded->AspectRatio()));
      ad = loaded;
    };
    loader->onFailed = [&heard](const LoadError& error) {
      heard.push_back(fmt::format("failed {}", error.code));
    };
    loader->Load();
    return loader;
  };
  const auto failing = load({16, 5});
  const auto loading = load({16, 5});
  const auto released = load({1, 1});
  // Released before its answer is due, so neither callback may run: three loads, but two answers
  // below.
  released->Release();
  EXPECT_TRUE(heard.empty());
  StepSeconds(0.9);
  EXPECT_TRUE(heard.empty());
  // 0.9 and 0.2 make 1.1 s, just past the scripted second. The ratio heard is 16 / 5 = 3.2.
  StepSeconds(0.2);
  EXPECT_THAT(heard, testing::ElementsAre("failed 2", "loaded 3.2"));

  // Without a poster of its own, the ad is a painted handbill of its shape.
  ASSERT_EQ(sdk.LiveAds(), std::vector{ad});
  // The longer side is 256 and the other follows the shape: 256 * 5 / 16 = 80, and for 1 to 2 it
  // is 128.
  EXPECT_EQ(DesktopAdsSdk::PaintHandbill({16, 5}).Size(), IVec2(256, 80));
  EXPECT_EQ(DesktopAdsSdk::PaintHandbill({1, 2}).Size(), IVec2(128, 256));
  Node& park = Node::Create("Park");
  ad->SetParent(park);
  ASSERT_EQ(park.ChildCount(), 1);
  EXPECT_TRUE(park.Child(0).Name().starts_with(DisplayAd::kObjectPrefix));
  EXPECT_FALSE(park.Child(0).IsActive());
  ad->Show();
  EXPECT_TRUE(park.Child(0).IsActive());
  ad->Destroy();
  EXPECT_EQ(park.ChildCount(), 0);
  // The test still holds the destroyed ad, and using it raises an error.
  EXPECT_FALSE(test::ErrorOf([&] { ad->AspectRatio(); }).empty());
  StepFrames();
  EXPECT_TRUE(sdk.LiveAds().empty());
}

}  // namespace
}  // namespace dw::ads

namespace dw::ads {
namespace {

TEST(DesktopAdsSdk, AFingerThatLiftsWithoutWanderingClicksAnAd) {
  DesktopAdsSdk sdk;
  std::map<AdKind, std::shared_ptr<DisplayAd>> ads;
  std::vector<AdKind> clicks;
  std::vector<std::shared_ptr<AdLoader>> loaders;
  for (const AdKind kind : {AdKind::Canvas, AdKind::Scene3D}) {
    auto loader = sdk.CreateLoader({.unitId = "unit", .kind = kind});
    loader->onLoaded = [&ads, kind](std::shared_ptr<DisplayAd> ad) { ads[kind] = ad; };
    loader->onClicked = [&clicks, kind] { clicks.push_back(kind); };
    loader->Load();
    // Kept to the end of the test, since the clicks are reported through the loaders.
    loaders.push_back(loader);
  }
  ASSERT_TRUE(test::StepUntil([&] { return ads.size() == 2; }));

  Node& screen = Node::Create("Screen");
  screen.Add<Canvas>();
  ads[AdKind::Canvas]->SetParent(screen);
  Node& wall = Node::Create("Wall");
  wall.SetPosition({-3, 0, 4});  // on the left of the view, clear of the poster
  ads[AdKind::Scene3D]->SetParent(wall);
  Camera& camera = Node::Create("Camera").Add<Camera>();
  sdk.SetMeasureCamera(&camera);
  for (const auto& [kind, ad] : ads) ad->Show();
  // Lets the shown ads take their places before their positions on the screen are read.
  StepFrames();

  const Vec2 board = Vec2(camera.WorldToScreen(wall.Position()));
  const Vec2 poster = ads[AdKind::Canvas]->Object()->Require<TouchArea>().CentreInPixels();
  Collider& collider = ads[AdKind::Scene3D]->Object()->Require<Collider>();
  // Press, move and lift each get a frame of their own, so that the network sees them one after
  // the other; the last step leaves it a second frame to report the click.
  const auto tap = [](Vec2 down, Vec2 up) {
    Input::FingerDown(0, down);
    StepFrames();
    Input::FingerMove(0, up);
    StepFrames();
    Input::FingerUp(0);
    StepFrames(2);
  };
  tap(poster, poster);
  // A wander of 5 pixels still counts as a tap, one of 40 does not, so three taps give two clicks.
  tap(board, board + Vec2(5, 0));
  tap(board, board + Vec2(40, 0));  // a drag
  EXPECT_THAT(clicks, testing::ElementsAre(AdKind::Canvas, AdKind::Scene3D));

  // A board whose collider a guard switched off counts only if it came on before the release.
  collider.SetEnabled(false);
  tap(board, board);
  EXPECT_EQ(clicks.size(), 2);
  // Pressed while the collider is off, lifted once it is on: what counts is its state at the lift.
  Input::FingerDown(0, board);
  StepFrames();
  collider.SetEnabled(true);
  Input::FingerUp(0);
  StepFrames(2);
  EXPECT_EQ(clicks.size(), 3);
}

}  // namespace
}  // namespace dw::ads

namespace dw {
namespace {

TEST(ImmersiveNativeAdRelease, DestroysOnTheMainThreadWithTheLoader) {
  // Has to run on the main thread before the first Destroy, which compares its own thread with
  // this one.
  ImmersiveNativeAdRelease::CaptureMainThread();
  ads::DesktopAdsSdk sdk;
  std::shared_ptr<ads::DisplayAd> ad;
  int clicks = 0;
  const auto loader = sdk.CreateLoader({.unitId = "unit"});
  loader->onLoaded = [&ad](std::shared_ptr<ads::DisplayAd> loaded) { ad = loaded; };
  loader->onClicked = [&clicks] { ++clicks; };
  loader->Load();
  ASSERT_TRUE(test::StepUntil([&] { return ad != nullptr; }));
  // Ties the loader to the ad, so that destroying the ad releases both.
  ImmersiveNativeAdRelease::TrackLoader(ad, loader);
  Node& park = Node::Create("Park");
  ad->SetParent(park);

  test::LogCapture log;
  // Joined at once, so the call has returned before the checks below; the ad's object is still in
  // place because the work is left for the next frame.
  std::thread([&ad] { ImmersiveNativeAdRelease::Destroy(ad); }).join();
  EXPECT_TRUE(log.Has("off the main thread"));
  EXPECT_EQ(park.ChildCount(), 1);
  // Clicked while the destruction is still waiting; the click must not reach the callback any
  // more.
  sdk.Click(*ad);
  test::StepFrames();
  EXPECT_EQ(park.ChildCount(), 0);
  EXPECT_FALSE(ImmersiveNativeAdRelease::IsTracked(*ad));
  test::StepFrames();
  EXPECT_EQ(clicks, 0);  // the loader went with the ad, and its events with it
  // The callback itself is cleared, so what it captured is let go although the test still holds
  // the loader.
  EXPECT_FALSE(loader->onClicked);
}

}  // namespace
}  // namespace dw

namespace dw::ads {
namespace {

// The picture of a canvas ad, once its object is made.
IVec2 PictureSizeOf(DesktopAdsSdk& sdk, AspectRatio wanted, std::vector<AspectRatio> asked) {
  std::shared_ptr<DisplayAd> ad;
  auto loader = sdk.CreateLoader({.unitId = "unit", .kind = AdKind::Canvas, .aspects = asked});
  loader->onLoaded = [&](std::shared_ptr<DisplayAd> loaded) { ad = loaded; };
  loader->Load();
  // A little longer than the scripted load, so the answer is in if there is to be one.
  test::StepSeconds(sdk.script.loadSeconds + 0.1);
  // Without an ad the size is zero, which fails the caller's comparison instead of following a
  // null pointer.
  if (!ad) return IVec2(0);
  EXPECT_FLOAT_EQ(ad->AspectRatio(), wanted.Value());
  Node& park = Node::Create("Park");
  ad->SetParent(park);
  EXPECT_EQ(park.Child(0).Require<Picture>().texture, nullptr) << "a parked ad holds no poster";
  ad->Show();
  const IVec2 size = park.Child(0).Require<Picture>().texture->Size();
  ad->Destroy();
  // Takes the node away too, as the function is called several times in one test.
  Destroy(&park);
  return size;
}

TEST(DesktopAdsSdk, ServesThePosterOfAShapeAndAHandbillWhereItIsMissingOrBroken) {
  test::AddResources({{"Bills/1x1.png", Image({6, 6}, {200, 150, 90, 255}).ToPng()},
                      {"Bills/16x5.png", "not a picture"}});
  DesktopAdsSdk sdk;
  sdk.script.posterFolder = "Bills/";
  // The first shape asked for that has a file is served.
  EXPECT_EQ(PictureSizeOf(sdk, {1, 1}, {{4, 5}, {1, 1}}), IVec2(6, 6));
  // The file is there but cannot be read as a picture. The shape is still the one served, as a
  // handbill, and the next shape asked for is not tried.
  EXPECT_EQ(PictureSizeOf(sdk, {16, 5}, {{16, 5}, {1, 1}}), IVec2(256, 80));
  // No file for this shape: 256 * 4 / 5 = 204.8, cut down to 204.
  EXPECT_EQ(PictureSizeOf(sdk, {4, 5}, {{4, 5}}), IVec2(204, 256));
}

// A poster is read at the show. A screen poster says how fine it is drawn where it was placed, so
// that it is decoded and held only that fine; it goes up a band a frame and is drawn once it is in,
// so that no frame waits for all of it. A poster on a board in the street is there at once.
TEST(DesktopAdsSdk, APosterIsReadAtTheShowAndDrawnOnceItIsReady) {
  // Posters go up to the graphics card as frames are drawn, so the test needs a window, if an
  // unseen one.
  Window window({.size = {40, 40}, .offscreen = true});
  test::AddResources({{"Bills/19x10.png", Image({38, 21}, {200, 150, 90, 255}).ToPng()},
                      {"Bills/1x1.png", Image({32, 32}, {90, 150, 200, 255}).ToPng()}});
  DesktopAdsSdk sdk;
  sdk.script.posterFolder = "Bills/";
  Node& park = Node::Create("Park");
  park.SetLocalScale(Vec3(0.25f));  // the screen posters smaller than their pictures
  std::vector<std::shared_ptr<DisplayAd>> ads;
  std::vector<std::shared_ptr<AdLoader>> loaders;
  // The first and the last ask for the same picture, once for the screen and once for a board. The
  // checks below take the ads by this order.
  const std::pair<AdKind, AspectRatio> wanted[] = {
      {AdKind::Canvas, {19, 10}}, {AdKind::Canvas, {1, 1}}, {AdKind::Scene3D, {19, 10}}};
  for (const auto& [kind, aspect] : wanted) {
    loaders.push_back(sdk.CreateLoader({.unitId = "unit", .kind = kind, .aspects = {aspect}}));
    loaders.back()->onLoaded = [&](std::shared_ptr<DisplayAd> loaded) { ads.push_back(loaded); };
    loaders.back()->Load();
  }
  test::StepSeconds(sdk.script.loadSeconds + 0.1);
  ASSERT_EQ(ads.size(), 3u);
  for (const auto& ad : ads) ad->SetParent(park);
  EXPECT_TRUE(Texture::ToPrepare().empty()) << "nothing goes up while the ads wait parked";
  const Picture& odd = ads[0]->Object()->Require<Picture>();
  const Picture& even = ads[1]->Object()->Require<Picture>();
  const MeshRenderer& board = ads[2]->Object()->Require<MeshRenderer>();
  EXPECT_EQ(odd.texture, nullptr);
  EXPECT_EQ(board.SharedMaterial()->GetTexture("_MainTex"), nullptr);

  for (const auto& ad : ads) ad->Show();
  // Two entries for three ads: the board shares the first screen poster's texture, as checked
  // below.
  EXPECT_THAT(Texture::ToPrepare(), testing::ElementsAre(odd.texture, even.texture));
  EXPECT_FALSE(odd.IsEnabled() || even.IsEnabled()) << "not drawn before its poster is ready";
  EXPECT_TRUE(board.IsEnabled());
  EXPECT_EQ(board.SharedMaterial()->GetTexture("_MainTex"), odd.texture);
  for (const Picture* screen : {&odd, &even}) {
    EXPECT_GT(screen->FinestLevelAtItsSize(), 0) << "drawn smaller than its picture";
    // The levels finer than the picture can show at its size are left out, and not just left
    // undrawn.
    EXPECT_EQ(screen->texture->LevelsLeftOut(), screen->FinestLevelAtItsSize());
  }

  // Waits up to 200 * 5 ms, one second of real time. No frame is stepped meanwhile, so the
  // decoding has to go on in another thread.
  for (int turn = 0; turn < 200 && !(odd.texture->IsDecoded() && even.texture->IsDecoded());
       ++turn) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Decoded is not enough: stepping alone draws no window frame, so the posters are not yet on the
  // card and stay hidden.
  test::StepSeconds(0.05);
  EXPECT_FALSE(odd.IsEnabled() || even.IsEnabled()) << "not drawn before it is in";
  window.DrawFrame();  // a frame for each
  window.DrawFrame();
  EXPECT_TRUE(Texture::ToPrepare().empty());
  EXPECT_NE(odd.texture->Gpu(), nullptr);
  // The pictures are switched on by a later step, not by the drawing that sent their posters up.
  test::StepSeconds(0.05);
  EXPECT_TRUE(odd.IsEnabled() && even.IsEnabled()) << "drawn once it is in";
}

}  // namespace
}  // namespace dw::ads
