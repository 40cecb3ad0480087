#pragma once

#include <string>

#include "platform/base/bytes.h"
#include "platform/math/color.h"

/// The art of the mountain trail's hub, as the bytes of its files.
namespace quorva::samples {

/// The mountain, 40 m across about the origin and up to 9 m high: woods, a winding trail up to the ridge, and a
/// fortress wall along the ridge. Its mesh is on the object "Mountain".
Bytes TrailMountainGlb();

/// The trail's guide, a tiger cub of the puppy's build, 0.45 m tall. Clips: "Intro" (landing), "Idle", "Outro" (a
/// wave), "Intro_End" (16 s sitting) and "End" (a jump).
Bytes TigerCubGlb();

/// A place's marker: a post with a round red head, 1 m tall, standing on the origin. Its mesh is on "Marker".
Bytes TrailMarkerGlb();

/// Where the trail climbs the ridge, on the ground, for a point of the map (x and z in metres).
float TrailMountainHeight(float x, float z);

/// A label: the text in white bold type on a dark rounded plate, 64 pixels high, set with the system's CJK face.
Bytes LabelPng(const std::u32string& text);

/// A vertical leader line, white fading upwards.
Bytes LeaderLinePng();

/// A round badge with a star, in colour when earned and grey when not.
Bytes StampPng(Color color, bool earned);

/// A tutorial card: a coloured panel with a numbered title in the given language.
Bytes TutorialPng(const std::u32string& title, Color color);

/// The printed trail sign that the hub's image tracking looks for: a carved board with a mountain and an arrow.
Bytes TrailSignPng();

/// The carved wooden sign of the volumetric scene: a board 1 m wide on two posts, 1 m tall, its face toward -z.
/// One mesh, "SignBoard", in one material, textured with `TrailSignBoardPng`.
Bytes TrailSignBoardGlb();

/// The board's face: grained wood, a carved groove round it and carved letters, 512 x 256.
Bytes TrailSignBoardPng();

}  // namespace quorva::samples
