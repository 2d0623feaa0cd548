/*
 * Sets up the jobs that bake the map pictures and the corner templates that tie them to the
 * places. The templates need only the table of sites. Each picture waits for the jobs of the
 * places on its sheet, surveys their output, puts the drawn places into a hand-made SVG,
 * rasterises it and ages the result.
 */
#include "baker/maps/maps.h"

#include <algorithm>

#include "baker/maps/draughtsman.h"
#include "baker/pipeline/png.h"
#include "baker/sprites/svg.h"
#include "engine/base/fields.h"

namespace dw::baker {
namespace {

using namespace maps;

constexpr const char* kFolder = "content/maps";

std::string ResourcePath(std::string_view file) { return fmt::format("Resources/Maps/{}", file); }

// The sheet's four corners, as child nodes.
Json Corners(const Sheet& sheet, const std::function<Vec2(Vec2)>& place) {
  // Shares of the sheet's side, with y to the north: RightTop of the World is (492, 372). The
  // templates' components refer to these nodes by name, so the two must agree.
  constexpr std::pair<const char*, Vec2> kCorners[] = {
      {"LeftTop", {0, 1}}, {"LeftDown", {0, 0}}, {"RightTop", {1, 1}}, {"RightDown", {1, 0}}};
  Json children;
  for (const auto& [name, share] : kCorners) {
    const Vec3 position = Raised(place(sheet.corner + share * sheet.side), 0);
    children.Append(Json::Object{{"name", name}, {"position", WriteField(position)}});
  }
  return children;
}

Files BakeTemplates() {
  Files files;
  for (const Sheet* sheet : {&kWorld, &kTunnel}) {
    Json root;
    root["components"]["MapSheet"] = Json::Object{{"picture", fmt::format("Maps/{}", sheet->name)},
                                                  {"leftDown", "LeftDown"},
                                                  {"rightTop", "RightTop"},
                                                  {"surround", sheet->surround}};
    root["children"] = Corners(*sheet, std::identity());
    files[ResourcePath(fmt::format("{}Sheet.json", sheet->name))] = root.Dump(1);
  }
  // Places that are not drawn get a template too, since their position on the sheet is still
  // known.
  for (const Site& site : kSites) {
    Json root;
    // The corners are in the place's own metres. For the Forest, LeftDown is about (-115.3,
    // -430.6).
    root["children"] = Corners(*site.sheet, [&](Vec2 corner) { return site.ToWorld(corner); });
    root["components"]["MiniMapPosCtrl"] = Json::Object{{"LeftTopTrans", "LeftTop"},
                                                        {"LeftDownTrans", "LeftDown"},
                                                        {"RightTopTrans", "RightTop"},
                                                        {"RightDownTrans", "RightDown"}};
    files[ResourcePath(fmt::format("{}.json", site.place))] = root.Dump(1);
  }
  return files;
}

void Insert(std::string& drawing, std::string_view mark, const std::string& elements) {
  const size_t place = drawing.find(mark);
  // A lost mark stops the bake here, where otherwise the map would come out without its places or
  // symbols.
  if (place == std::string::npos) throw Error("a map's drawing lacks the line {}", mark);
  drawing.replace(place, mark.size(), elements);
}

// The jobs of the drawn places must already be in the list. They are found by the start of their
// names, and the full names become this job's needs.
Job PictureJob(const Sheet& sheet, const char* drawingFile, const Jobs& jobs) {
  std::vector<const Site*> sites;
  std::vector<std::string> needs;
  for (const Site& site : kSites) {
    if (site.sheet != &sheet || !site.look) continue;
    const auto job = std::ranges::find_if(jobs, [&](const Job& candidate) {
      return candidate.name.starts_with(fmt::format("places/{}", site.place));
    });
    if (job == jobs.end()) throw Error("no job bakes the place {}", site.place);
    // The pointers stay valid because kSites lives as long as the program. sites and needs grow
    // together, and the job pairs them by index.
    sites.push_back(&site);
    needs.push_back(job->name);
  }
  // Runs long after this function has returned, so the sheet held by reference must be one of the
  // global ones.
  const auto run = [=, &sheet](const JobInputs& inputs) {
    std::vector<Survey> surveys;
    for (size_t i = 0; i < sites.size(); ++i)
      surveys.push_back(SurveyPlace(*sites[i], inputs.OutputOf(needs[i])));
    const Files sources = inputs.Sources(kFolder);
    std::string drawing = sources.at(drawingFile);
    Insert(drawing, "<!-- The symbols. -->", sources.at("symbols.svg"));
    Insert(drawing, "<!-- The places. -->", DrawPlaces(sheet, surveys));
    // Pixels per drawing unit: about 3.74 for the World and 5.12 for the Tunnel.
    Image picture = RasteriseSvg(drawing, sheet.pixels / sheet.side);
    // Ageing comes after rasterising, so the stains also cover the hand-drawn parts.
    Age(picture);
    return Files{{ResourcePath(fmt::format("{}.png", sheet.name)), EncodePng(picture)}};
  };
  return {
      .name = fmt::format("maps/{}", sheet.name), .run = run, .sources = {kFolder}, .needs = needs};
}

}  // namespace

void AddMapJobs(Jobs& jobs) {
  // Needs no other job, as everything in it comes from the table.
  jobs.push_back({.name = "maps/corners", .run = [](const JobInputs&) { return BakeTemplates(); }});
  jobs.push_back(PictureJob(kWorld, "world.svg", jobs));
  jobs.push_back(PictureJob(kTunnel, "tunnel.svg", jobs));
}

}  // namespace dw::baker
