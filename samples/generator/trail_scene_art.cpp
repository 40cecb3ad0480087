/*
 * Builds the trail scenes' four GLB models and two PNG pictures in memory and returns them keyed
 * by the bundle path under which they are stored.
 */
#include "samples/generator/trail_scene_art.h"

#include "samples/models/trail.h"
#include "samples/models/trail_scenes.h"

namespace quorva::samples {

Bundle::Files TrailSceneArt() {
  return {{"art/trail/deer.glb", DeerGlb()},
          {"art/trail/tiger.glb", TigerGlb()},
          {"art/trail/helicopter.glb", HelicopterGlb()},
          {"art/trail/pine_frame.png", PineFramePng()},
          {"art/trail/sign_board.glb", TrailSignBoardGlb()},
          {"art/trail/sign_board.png", TrailSignBoardPng()}};
}

}  // namespace quorva::samples
