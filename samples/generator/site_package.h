#pragma once

#include "platform/assets/bundle.h"

namespace quorva::samples {

/// The sources of the site package "zuvuzo": the simulated room's sofa and sideboard as occlusion meshes, a lantern on
/// the table and a signpost behind the sofa, a billboard on the back wall, the volumetric performer by the plant with
/// its take, and the room's plan as the minimap, all placed on the site's mesh map from where
/// samples/positioning/site.json puts the room. `art` holds the performer's takes.
Bundle::Files SitePackage(const Bundle::Files& art);

}  // namespace quorva::samples
