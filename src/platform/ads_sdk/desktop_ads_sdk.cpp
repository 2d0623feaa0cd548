#include "platform/ads_sdk/desktop_ads_sdk.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "engine/input/input.h"
#include "engine/io/assets.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picture.h"
#include "engine/ui/text/font.h"
#include "engine/ui/touch_area.h"
#include "platform/ads_sdk/desktop_inspectors.h"

namespace dw::ads {
namespace {

// Through a copy, since a handler may release its loader and so clear itself.
template <class Handler, class... Args>
void Raise(const Handler& handler, Args&&... args) {
  if (const Handler copy = handler) copy(std::forward<Args>(args)...);
}

std::string PosterPath(std::string_view folder, AspectRatio aspect) {
  return fmt::format("{}{}x{}", folder, aspect.width, aspect.height);
}

bool HasPoster(std::string_view folder, AspectRatio aspect) {
  return bool(Asset::Find(PosterPath(folder, aspect) + ".png"));
}

// What the printer in town sets, one bill for each shape.
struct Bill {
  const char* headline;
  const char* line;
};
constexpr Bill kBills[] = {
    {"WANTED", "$500 REWARD"},
    {"DR. SUTTER'S TONIC", "CURES WHAT AILS YOU"},
    {"STAGE LINE", "DAILY TO RED MESA"},
    {"FRESH HORSES", "LIVERY & FEED"},
    {"DUSTWATER BANK", "YOUR GOLD IS SAFE"},
    {"HOT BATHS", "TWO BITS"},
    {"SHARPSHOOTING", "SATURDAY AT NOON"},
    {"GENERAL STORE", "NAILS, FLOUR, ROPE"},
    {"WANTED", "DEAD OR ALIVE"},
    {"SNAKE OIL", "ONE BOTTLE, ONE DOLLAR"},
    {"RAILROAD COMING", "LAND FOR SALE"},
};

// Sets one line of capitals, centred and at most `room` wide, with its baseline `baseline` pixels
// from the top.
// The font draws at twice the width, so every second column is taken.
void SetLine(Image& image, std::string_view text, float size, float room, int baseline, Pixel ink) {
  Font& font = Font::Named("Title");
  float width = 0;
  for (const char letter : text) width += font.GlyphOf(char32_t(letter)).advance * size;
  if (width > room) {  // a long line is set smaller
    size *= room / width;
    width = room;
  }
  float pen = (image.Size().x - width) / 2;
  for (const char letter : text) {
    const Font::Glyph glyph = font.GlyphOf(char32_t(letter));
    const GlyphBitmap bitmap = font.Rasterise(glyph.index, {.size = size});
    for (int row = 0; row < bitmap.size.y; ++row) {
      for (int column = 0; column < bitmap.size.x; column += GlyphLook::kOversampling) {
        const int x = int(pen) + (bitmap.topLeft.x + column) / GlyphLook::kOversampling;
        const int y = baseline - bitmap.topLeft.y + row;
        if (x < 0 || y < 0 || x >= image.Size().x || y >= image.Size().y) continue;
        const float cover = bitmap.coverage[row * bitmap.size.x + column] / 255.f;
        Pixel& pixel = image.At(x, y);
        pixel = Pixel(glm::mix(glm::vec4(pixel), glm::vec4(ink), cover));
      }
    }
    pen += glyph.advance * size;
  }
}

}  // namespace

// A handbill for a shape that has no poster of its own: aged paper in a double rule, a headline,
// a red band with a line of its own and rows of small print, as a printer in a frontier town would
// set it.
Image DesktopAdsSdk::PaintHandbill(AspectRatio aspect) {
  constexpr int kLongSide = 256;
  const float ratio = aspect.Value();
  const IVec2 size = ratio >= 1 ? IVec2(kLongSide, std::max(8, int(kLongSide / ratio)))
                                : IVec2(std::max(8, int(kLongSide * ratio)), kLongSide);
  const Pixel paper{222, 196, 150, 255};
  const Pixel ink{70, 40, 25, 255};
  const Pixel red{150, 45, 30, 255};
  Image image(size, paper);
  const int rule = std::max(1, std::min(size.x, size.y) / 24);
  const auto band = [&](float v) { return v > 0.5f && v < 0.72f; };
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const int edge = std::min({x, y, size.x - 1 - x, size.y - 1 - y});
      const float v = float(y) / float(size.y);
      Pixel& pixel = image.At(x, y);
      // Foxing: the paper darkens towards its edges.
      const float age = 1 - 0.25f * std::max(0.f, 1 - float(edge) / float(4 * rule));
      pixel = Pixel(glm::vec4(paper) * glm::vec4(age, age, age, 1));
      if (edge < rule || (edge >= 2 * rule && edge < 3 * rule)) pixel = ink;
      const bool inside = edge >= 4 * rule;
      if (inside && band(v)) pixel = red;
      const int line = (y - 4 * rule) / (2 * rule);
      const bool print = v > 0.78f && line % 2 == 1 && (x / rule + line) % 7 != 0;
      if (inside && print && x < size.x - 4 * rule && y < size.y - 5 * rule) pixel = ink;
    }
  }
  const Bill& bill = kBills[size_t(aspect.width * 31 + aspect.height) % std::size(kBills)];
  try {
    const float headline = std::min(size.y * 0.3f, size.x * 0.2f);
    const float room = float(size.x - 12 * rule);
    SetLine(image, bill.headline, headline, room, int(size.y * 0.44f), ink);
    SetLine(image, bill.line, headline * 0.5f, room, int(size.y * 0.66f), paper);
  } catch (const Error& error) {
    LogWarning("[AdsSdk] a handbill without words: {}", error.what());
  }
  return image;
}

namespace {

// A poster that is missing or cannot be read is replaced by a handbill of its shape. Posters are
// drawn far smaller than their pictures, as a banner or a board down the street: without their
// halvings the lettering would sparkle.
TexturePtr LoadPoster(const std::string& poster, AspectRatio aspect) {
  constexpr Sampling kSampling{.mipmaps = true};
  const auto handbill = [&] {
    return std::make_shared<Texture>(DesktopAdsSdk::PaintHandbill(aspect), kSampling);
  };
  if (poster.empty()) return handbill();
  try {
    return Texture::Load(poster, nullptr, kSampling);
  } catch (const Error& error) {
    LogWarning("[AdsSdk] poster {}: {}", poster, error.what());
    return handbill();
  }
}

}  // namespace

// Empties the queue once a frame, also while play is frozen.
struct DesktopAdsSdk::PumpNode {
  class Component final : public dw::Component {
   public:
    DesktopAdsSdk* sdk = nullptr;

   private:
    void OnUpdate() override {
      if (sdk) sdk->Pump();
    }
  };
  Ref<Component> component;

  ~PumpNode() {
    if (component) {
      component->sdk = nullptr;
      Destroy(&component->GetNode());
    }
  }
};

class DesktopAdsSdk::Loader final : public AdLoader,
                                    public std::enable_shared_from_this<DesktopAdsSdk::Loader> {
 public:
  Loader(DesktopAdsSdk& sdk, LoaderRequest request)
      : sdk_(sdk.handle_), request_(std::move(request)) {}

  const LoaderRequest& Request() const override { return request_; }
  void Load() override;
  void Release() override {
    released_ = true;
    if (const auto sdk = sdk_.lock()) {
      std::erase_if((*sdk)->queue_,
                    [this](const Queued& queued) { return queued.loader.lock().get() == this; });
    }
  }
  bool Released() const { return released_; }

 private:
  std::weak_ptr<DesktopAdsSdk*> sdk_;  // null once the network is gone
  LoaderRequest request_;
  bool loaded_ = false;
  bool released_ = false;
};

class DesktopAdsSdk::Ad final : public DisplayAd {
 public:
  // `poster` is the path of its picture, or empty for a handbill.
  Ad(std::weak_ptr<DesktopAdsSdk*> sdk, AdKind kind, ads::AspectRatio aspect, std::string poster,
     std::weak_ptr<Loader> loader)
      : sdk_(std::move(sdk)),
        kind_(kind),
        aspect_(aspect),
        posterPath_(std::move(poster)),
        loader_(std::move(loader)) {}
  ~Ad() override { Destroy(); }

  AdKind Kind() const override { return kind_; }
  float AspectRatio() const override {
    if (destroyed_) throw Error("the ad was destroyed");
    return aspect_.Value();
  }
  void SetParent(Node& parent) override;
  Node* Object() const override { return object_.Get(); }
  void Show() override {
    shown_ = true;
    if (!object_) return;
    object_->SetActive(true);
    TakeOutPoster();
  }
  void Destroy() override {
    if (destroyed_) return;
    destroyed_ = true;
    if (object_) dw::Destroy(object_.Get());
    object_ = nullptr;
  }
  bool IsDestroyed() const override { return destroyed_; }

  bool SetMaterial(std::shared_ptr<Material> material) override {
    if (kind_ != AdKind::Scene3D || !material || !object_) return false;
    if (poster_) material->SetTexture("_MainTex", poster_);
    object_->Require<MeshRenderer>().SetSharedMaterial(std::move(material));
    return true;
  }
  void SetDepthOffset(float offset) override { depthOffset_ = offset; }

  // Called by the pump: the impression comes once the ad has been seen for a while.
  void Watch(DesktopAdsSdk& sdk) {
    RevealOncePosterIsReady();
    if (impressed_ || destroyed_ || !shown_ || !object_ || !object_->IsLive()) {
      if (!impressed_) liveSince_ = -1;
      return;
    }
    if (liveSince_ < 0) liveSince_ = Time::Real();
    if (Time::Real() - liveSince_ < sdk.script.impressionSeconds) return;
    impressed_ = true;
    const std::shared_ptr<Loader> loader = loader_.lock();
    if (!loader || loader->Released()) return;
    Raise(loader->onImpression);
    if (!destroyed_) Raise(loader->onPaid, sdk.script.earnings);
  }
  const std::weak_ptr<Loader>& GetLoader() const { return loader_; }

  // The collider of a 3D ad that is on the screen, or null.
  BoxCollider* ShownCollider() const {
    if (kind_ != AdKind::Scene3D || destroyed_ || !shown_ || !object_ || !object_->IsLive()) {
      return nullptr;
    }
    return object_->Get<BoxCollider>();
  }

 private:
  // An ad may wait parked for minutes, and its poster is megabytes once decoded: the picture is
  // read at the first show. A screen ad is drawn once it is decoded, so that the frame that first
  // draws it does not wait for that; a board in the street is there at once, as the scenery is.
  void TakeOutPoster() {
    if (poster_) return;
    poster_ = LoadPoster(posterPath_, aspect_);
    if (kind_ == AdKind::Scene3D) {
      object_->Require<MeshRenderer>().SharedMaterial()->SetTexture("_MainTex", poster_);
      return;
    }
    Picture& picture = object_->Require<Picture>();
    picture.texture = poster_;
    picture.SetEnabled(false);
    SendPosterUpFirst();
  }
  // The frame that first drew a screen poster would wait for all of it, as the full-screen one
  // over the map: it says how fine it is drawn where it has been placed, so that it is decoded at
  // that level, goes up a band a frame, and is drawn once it is in, a frame or two later. A poster
  // on a board in the street waits for its first drawing.
  void SendPosterUpFirst() {
    if (kind_ != AdKind::Canvas || !Graphics::Exists() || poster_->Gpu()) return;
    poster_->NeedLevel(object_->Require<Picture>().FinestLevelAtItsSize());
    Texture::Prepare(poster_);
  }
  void RevealOncePosterIsReady() {
    if (kind_ != AdKind::Canvas || revealed_ || !object_ || !poster_) return;
    if (!poster_->IsDecoded() || std::ranges::count(Texture::ToPrepare(), poster_) > 0) return;
    object_->Require<Picture>().SetEnabled(true);
    revealed_ = true;
  }

  std::weak_ptr<DesktopAdsSdk*> sdk_;
  AdKind kind_;
  ads::AspectRatio aspect_;
  std::string posterPath_;
  std::weak_ptr<Loader> loader_;
  Ref<Node> object_;
  TexturePtr poster_;
  float depthOffset_ = 0;
  double liveSince_ = -1;
  bool shown_ = false;
  bool revealed_ = false;
  bool impressed_ = false;
  bool destroyed_ = false;
};

void DesktopAdsSdk::Ad::SetParent(Node& parent) {
  if (destroyed_) return;
  if (object_) {
    object_->SetParent(&parent, Keep::LocalPose);
    return;
  }
  const char* suffix = kind_ == AdKind::Canvas ? "_CANVAS" : "_3D";
  Node& object = Node::Create(std::string(kObjectPrefix) + suffix, &parent);
  object.SetActive(shown_);
  if (kind_ == AdKind::Canvas) {
    auto& rect = object.Add<CanvasRect>();
    rect.sizeDelta = {kCanvasWidth, kCanvasWidth / aspect_.Value()};
    auto& picture = object.Add<Picture>();
    picture.SetSize(rect.sizeDelta);
    // On the ad canvas it takes a finger also while the windows' widgets take none.
    auto& area = object.Add<TouchArea>();
    area.clicked.Connect(area, [this] {
      if (const auto sdk = sdk_.lock()) (*sdk)->Click(*this);
    });
  } else {
    // A unit-wide quad, facing -z, that a click can find.
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = Mesh::Quad();
    renderer.castsShadow = false;
    auto material = std::make_shared<Material>("Unlit");
    material->SetColour("_Color", kWhite);
    renderer.SetSharedMaterial(std::move(material));
    object.SetLocalScale({1, 1 / aspect_.Value(), 1});
    auto& collider = object.Add<BoxCollider>();
    collider.size = {1, 1, 0.02f};
    collider.blocksRays = false;
  }
  object_ = &object;
  if (shown_) TakeOutPoster();
}

void DesktopAdsSdk::Loader::Load() {
  const auto handle = sdk_.lock();
  if (loaded_ || released_ || !handle) return;
  DesktopAdsSdk& sdk = **handle;
  loaded_ = true;
  sdk.requests_.push_back(request_);
  Script& script = sdk.script;

  std::optional<LoadError> failure = script.failure;
  if (!script.nextOutcomes.empty()) {
    failure = script.nextOutcomes.front();
    script.nextOutcomes.pop_front();
  }
  std::optional<AspectRatio> served;
  std::string poster;
  if (!failure && !script.loadsWithoutAd) {
    // The first shape asked for that has a poster, or else a handbill of the first.
    const std::string& folder = script.posterFolder;
    const auto found = std::ranges::find_if(
        request_.aspects, [&](AspectRatio aspect) { return HasPoster(folder, aspect); });
    served = found == request_.aspects.end() ? request_.aspects.front() : *found;
    if (found != request_.aspects.end()) poster = PosterPath(folder, *found);
  }
  if (request_.unitId.empty()) failure = LoadError{1, "Invalid ad unit id."};

  const std::weak_ptr<Loader> self = weak_from_this();
  sdk.Queue(script.loadSeconds, self, [this, &sdk, self, failure, served, poster] {
    if (failure) {
      Raise(onFailed, *failure);
      return;
    }
    std::shared_ptr<Ad> ad;
    if (served) {
      ad = std::make_shared<Ad>(sdk_, request_.kind, *served, poster, self);
      sdk.ads_.push_back(ad);
    }
    Raise(onLoaded, ad);
  });
}

DesktopAdsSdk::DesktopAdsSdk()
    : handle_(std::make_shared<DesktopAdsSdk*>(this)),
      inspectorTypes_(DesktopInspectorTypes([sdk = std::weak_ptr(handle_)]() -> Camera* {
        const auto alive = sdk.lock();
        return alive ? (*alive)->MeasureCamera() : nullptr;
      })) {}

DesktopAdsSdk::~DesktopAdsSdk() = default;

void DesktopAdsSdk::Queue(double delay, std::weak_ptr<Loader> loader, std::function<void()> raise) {
  EnsurePump();
  const bool ofLoader = !loader.expired();
  queue_.push_back({Time::Real() + std::max(delay, 0.0), queued_++, std::move(loader), ofLoader,
                    std::move(raise)});
}

void DesktopAdsSdk::EnsurePump() {
  if (pump_ && pump_->component) return;
  pump_ = std::make_unique<PumpNode>();
  Node& node = Node::Create("AdsSdkPump");
  Scene::KeepAcrossLoads(node);
  pump_->component = &node.Add<PumpNode::Component>();
  pump_->component->sdk = this;
}

void DesktopAdsSdk::Pump() {
  // Each answer may queue more, which wait for a later frame.
  std::vector<Queued> due;
  const double now = Time::Real();
  for (auto it = queue_.begin(); it != queue_.end();) {
    if (it->due <= now) {
      due.push_back(std::move(*it));
      it = queue_.erase(it);
    } else {
      ++it;
    }
  }
  std::ranges::sort(due, [](const Queued& a, const Queued& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (Queued& queued : due) {
    const std::shared_ptr<Loader> loader = queued.loader.lock();
    if (queued.ofLoader && (!loader || loader->Released())) continue;
    queued.raise();
  }
  std::erase_if(ads_, [](const std::weak_ptr<Ad>& ad) {
    const auto alive = ad.lock();
    return !alive || alive->IsDestroyed();
  });
  for (const std::weak_ptr<Ad>& weak : std::vector(ads_)) {
    if (const auto ad = weak.lock()) ad->Watch(*this);
  }
  WatchFingers();
}

// A 3D ad is clicked by a finger that lifts without wandering from where it went down on the ad,
// provided that the ad's collider was on at some moment in between.
void DesktopAdsSdk::WatchFingers() {
  constexpr float kWander = 12;  // pixels
  for (const Touch& touch : Input::Unfiltered().Touches()) {
    const auto press = std::ranges::find(presses_, touch.finger, &Press::finger);
    if (touch.phase == TouchPhase::Began) {
      if (press != presses_.end()) presses_.erase(press);
      if (const std::shared_ptr<Ad> ad = AdUnder(touch.position)) {
        presses_.push_back({touch.finger, ad, ad->ShownCollider()->IsEnabled()});
      }
      continue;
    }
    if (press == presses_.end()) continue;
    const std::shared_ptr<Ad> ad = press->ad.lock();
    BoxCollider* collider = ad ? ad->ShownCollider() : nullptr;
    if (collider) press->enabledWhileHeld |= collider->IsEnabled();
    if (!touch.IsLifted()) continue;
    const bool click = collider && press->enabledWhileHeld && touch.phase == TouchPhase::Ended &&
                       glm::length(touch.position - touch.start) <= kWander &&
                       AdUnder(touch.position) == ad;
    presses_.erase(press);
    if (click) Click(*ad);
  }
}

std::shared_ptr<DesktopAdsSdk::Ad> DesktopAdsSdk::AdUnder(Vec2 pixels) const {
  const Camera* camera = measureCamera_.Get();
  if (!camera) return nullptr;
  const Ray ray = camera->ScreenRay(pixels);
  std::shared_ptr<Ad> nearest;
  float distance = std::numeric_limits<float>::infinity();
  for (const std::weak_ptr<Ad>& weak : ads_) {
    const std::shared_ptr<Ad> ad = weak.lock();
    const BoxCollider* collider = ad ? ad->ShownCollider() : nullptr;
    if (!collider) continue;
    if (const auto hit = collider->Cast(ray, 0, camera->farClip); hit && hit->distance < distance) {
      distance = hit->distance;
      nearest = ad;
    }
  }
  return nearest;
}

void DesktopAdsSdk::Initialize(std::function<void(const InitStatus*)> done) {
  Queue(script.initSeconds, {}, [this, done = std::move(done)] {
    if (script.initStatusMissing) {
      done(nullptr);
      return;
    }
    initialized_ = true;
    const InitStatus status{{{"DesktopPosters", AdapterState::Ready, 0}}};
    done(&status);
  });
}

void DesktopAdsSdk::RunOnMainThread(std::function<void()> task) {
  PostToMainThread(std::move(task));
}

bool DesktopAdsSdk::IsDisplayAdsSupported() {
  if (script.supportQueryThrows) throw Error("the display ad service is unavailable");
  return script.displayAdsSupported;
}

void DesktopAdsSdk::InitializeDisplayAds(std::function<void()> done) {
  Queue(script.displayInitSeconds, {}, [this, done = std::move(done)] {
    displayInitialized_ = true;
    done();
  });
}

void DesktopAdsSdk::SetMeasureCamera(Camera* camera) { measureCamera_ = camera; }

Camera* DesktopAdsSdk::MeasureCamera() const { return measureCamera_.Get(); }

std::shared_ptr<AdLoader> DesktopAdsSdk::CreateLoader(LoaderRequest request) {
  if (request.aspects.empty()) request.aspects.push_back({1, 1});
  return std::make_shared<Loader>(*this, std::move(request));
}

const InspectorType* DesktopAdsSdk::FindInspectorType(std::string_view fullName) const {
  if (!script.offersInspectors) return nullptr;
  const auto found = std::ranges::find(inspectorTypes_, fullName, &InspectorType::fullName);
  return found == inspectorTypes_.end() ? nullptr : &*found;
}

std::vector<std::shared_ptr<DisplayAd>> DesktopAdsSdk::LiveAds() const {
  std::vector<std::shared_ptr<DisplayAd>> live;
  for (const std::weak_ptr<Ad>& weak : ads_) {
    const auto ad = weak.lock();
    if (ad && !ad->IsDestroyed()) live.push_back(ad);
  }
  return live;
}

void DesktopAdsSdk::Click(const DisplayAd& ad) {
  const auto* desktop = dynamic_cast<const Ad*>(&ad);
  if (!desktop || desktop->IsDestroyed()) return;
  const std::weak_ptr<Loader> weak = desktop->GetLoader();
  Queue(0, weak, [weak] {
    if (const auto loader = weak.lock()) Raise(loader->onClicked);
  });
}

}  // namespace dw::ads
