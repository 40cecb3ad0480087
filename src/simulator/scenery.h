#pragma once

#include <span>

#include "platform/render/mesh.h"
#include "platform/render/texture_2d.h"
#include "simulator/phone_settings.h"

/// Turns pieces into what is drawn.
namespace quorva::simulator {

/// One mesh of them all. A vertex's alpha says how much it takes light: none, if its piece glows.
AssetRef<Mesh> MeshOf(std::span<const Piece> pieces);

/// The floor, spanned once by its texture coordinates, and the shadow that walls and pieces cast on it.
AssetRef<Mesh> FloorMesh();
AssetRef<Texture2D> FloorShade(std::span<const Piece> pieces);

/// Appends a sheet of paper with a pattern of squares that its name determines.
void AddPrint(std::vector<Piece>& pieces, const PrintedImage& print);

}  // namespace quorva::simulator
