// Bakes a layout into these files, by their resource paths:
//
//   Places/<Name>.json            a template of all the rest, the atmosphere and the markers
//   Places/<Name>/scenery.glb     with soil.png and Materials/<Name>Ground.json
//   Places/<Name>/collision.glb
//   Places/<Name>/shot_stops.glb    where there is timber or stone that stops shots and the camera
//                                   but not feet
//   Places/<Name>/camera_stops.glb  where there are leaves or falling water, which stop only the
//                                   camera
//   Places/<Name>/sight_stops.glb   where there are bars, rails or posts, which stop only the
//                                   camera's line of sight
//   Places/<Name>/ground.nav
//   Places/<Name>/plan.json       for maps, in x and z: "roads", the "footprints" of what stands
//                                 higher than a man, and "water" and "walkable" as triangles
//
// A new place needs a folder like village/, a line in the baker's main.cpp and a scene file in
// content/scenes. To look at it:
//
//   build/dustwater_baker . build/data scenes/pack2
//   build/dustwater_sandbox place Canyon --out canyon.png     (--walking shows mesh and markers)
#pragma once

#include "baker/pipeline/job.h"
#include "baker/places/lighting.h"
#include "game/core/scenes.h"

namespace dw::baker {

// Throws an Error that lists the markers which nobody could walk to; a draft only prints them.
// The follow camera's views are backed off to `rigDistance` from their look points.
Files BakePlace(const std::string& name, const Layout& layout, Quality quality, float rigDistance);

// The job "places/<Name>", whose files scenes.h sends on to the game. It bakes a draft while the
// variable DUSTWATER_BAKE_DRAFT is set.
Job PlaceJob(GameScenes place, std::function<Layout()> recipe,
             std::source_location declaration = std::source_location::current());

}  // namespace dw::baker
