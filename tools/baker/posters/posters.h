// The period posters that the desktop's stand-in ads network serves: one bill for each shape an ad
// may take, drawn in bills/ as SVG and named for its shape ("16x5.svg" is 16 wide by 5 high). Every
// bill may use the pictures, ornaments and paper of bills/pictures.defs by their ids:
//
//   <use href="#stagecoach" transform="translate(40 80) scale(1.5)"/>
//
// A bill is 1000 units along its longer side, a pixel a unit, unless it notes more:
//
//   <!-- Pixels per unit: 2. -->   for the shapes that an interstitial spreads over a wide screen
//
// It ships as a PNG file of a colour table, since a printer's two or three inks on paper need few
// colours: the installed game stays small.
#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker {

void AddPosterJob(Jobs& jobs);

// From the files of bills/ by their names to the files of the data folder.
Files BakePosters(const Files& bills);

}  // namespace dw::baker
