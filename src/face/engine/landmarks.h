#pragma once

#include <algorithm>
#include <array>

/// The points of a face that the engine compares, as vertex numbers. Entry k of a "Core" table, in the AR service's
/// face mesh, is the same point as entry k of the "kit" table, in the face model's mesh. They are constants, so a span
/// of one never dangles.
namespace quorva::face::landmarks {

template <std::size_t... N>
constexpr auto Join(const std::array<int, N>&... groups) {
  std::array<int, (N + ...)> all{};
  auto end = all.begin();
  ((end = std::copy(groups.begin(), groups.end(), end)), ...);
  return all;
}

inline constexpr std::array CoreEye = {33,  155, 160, 159, 158, 157, 144, 145, 153, 154,
                                       382, 263, 384, 385, 386, 387, 381, 380, 374, 373};
inline constexpr std::array CoreMouth = {183, 73,  0,  303, 407, 191, 81,  13, 311, 415,
                                         95,  178, 14, 402, 324, 146, 181, 17, 405, 375};
inline constexpr std::array CoreBrow = {70, 52, 55, 300, 282, 285, 105, 107, 334, 336};
inline constexpr std::array CoreNose = {168, 2, 64, 294};
inline constexpr std::array CoreJaw = {162, 234, 132, 172, 150, 176, 152, 400, 379, 397, 361, 454, 389};

inline constexpr std::array kitEye = {548,  563,  554,  556,  558,  560,  545,  544,  566,  564,
                                      1157, 1143, 1154, 1152, 1150, 1148, 1158, 1160, 1138, 1139};
inline constexpr std::array kitMouth = {107, 96,  21, 690, 701, 241, 254, 24, 848, 835,
                                        305, 290, 25, 884, 899, 117, 287, 28, 881, 711};
inline constexpr std::array kitBrow = {199, 210, 348, 793, 804, 942, 230, 349, 824, 943};
inline constexpr std::array KitNose = {15, 4, 437, 1031};
inline constexpr std::array kitJaw = {130, 57, 208, 462, 624, 627, 569, 1214, 1211, 1056, 802, 651, 724};

inline constexpr std::array CoreLandmarkIndices = Join(CoreEye, CoreMouth, CoreBrow, CoreNose, CoreJaw);
inline constexpr std::array kitLandmarkIndices = Join(kitEye, kitMouth, kitBrow, KitNose, kitJaw);

inline constexpr int kCoreVertexCount = 468;
inline constexpr int kKitVertexCount = 1220;

}  // namespace quorva::face::landmarks
