// Writes the facial engine's model, and the same face as the simulated phone tracks it, under the given folder.

#include <fmt/format.h>
#include <matio.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "samples/face_model/deformations.h"
#include "samples/face_model/face_mesh.h"

namespace quorva::samples {
namespace {

using face::BlendShapeEnum;
using face::kBlendShapeCount;
using std::filesystem::path;

/// x, y and z of `field(spot, column)` for each vertex, column after column, in metres.
std::vector<double> Sample(const FaceMesh& mesh, int columns, auto field) {
  // Values run vertex by vertex within a column, the column-major order in which a MAT file stores
  // a matrix. With 2 vertices and 3 columns the result has 18 numbers; counting from 0, numbers 6
  // to 8 are x, y and z of vertex 0 in column 1.
  std::vector<double> values;
  for (int column = 0; column < columns; ++column) {
    for (const Spot& spot : mesh.spots) {
      // Spots and fields are in millimetres, hence the division.
      const glm::dvec3 metres = field(spot, column) / 1000.0;
      values.insert(values.end(), {metres.x, metres.y, metres.z});
    }
  }
  return values;
}

std::vector<double> Vertices(const FaceMesh& mesh) {
  return Sample(mesh, 1, [](Spot spot, int) { return Surface(spot); });
}

// Puts three numbers in a row for each triangle, so that Write with 3 rows makes one matrix column
// of each. They are doubles because MatWriter writes double matrices.
std::vector<double> Indices(const FaceMesh& mesh) {
  std::vector<double> indices;
  for (const Triangle& triangle : mesh.triangles) indices.insert(indices.end(), triangle.begin(), triangle.end());
  return indices;
}

// Owns an open MAT file, which closes when the writer leaves its scope.
class MatWriter final {
 public:
  explicit MatWriter(const path& file)
      : file_(Mat_CreateVer(file.c_str(), "MATLAB 5.0 MAT-file, Quorva face model", MAT_FT_MAT5), Mat_Close) {
    if (!file_) throw std::runtime_error("cannot write " + file.string());
  }

  void Write(const std::string& name, std::size_t rows, std::vector<double> values) {
    // The column count follows from the data, so `rows` must be above 0 and divide the number of
    // values: 1220 vertices give 3660 rows, and 3660 values then make one column.
    std::size_t size[] = {rows, values.size() / rows};
    const std::unique_ptr<matvar_t, decltype(&Mat_VarFree)> matrix(
        Mat_VarCreate(name.c_str(), MAT_C_DOUBLE, MAT_T_DOUBLE, 2, size, values.data(), 0), Mat_VarFree);
    if (Mat_VarWrite(file_.get(), matrix.get(), MAT_COMPRESSION_NONE) != 0) {
      throw std::runtime_error("cannot write the matrix " + name);
    }
  }

 private:
  std::unique_ptr<mat_t, decltype(&Mat_Close)> file_;
};

void WriteModel(const FaceMesh& mesh, const path& file) {
  const std::size_t rows = 3 * mesh.spots.size();
  MatWriter model(file);
  model.Write("mean", rows, Vertices(mesh));
  model.Write("T_M", rows, Sample(mesh, kBlendShapeCount, [](Spot spot, int shape) {
                return Expression(BlendShapeEnum(shape), spot);
              }));
  model.Write("Uw", rows,
              Sample(mesh, kIdentityAxes, [](Spot spot, int axis) { return Identity(axis, Surface(spot)); }));
  for (int shape = 0; shape < kBlendShapeCount; ++shape) {
    // How much an identity axis changes when the vertex moves with the expression. It is zero
    // wherever the expression leaves the vertex at rest, as both terms are then equal.
    const auto change = [&](Spot spot, int axis) {
      const glm::dvec3 atRest = Surface(spot);
      return Identity(axis, atRest + Expression(BlendShapeEnum(shape), spot)) - Identity(axis, atRest);
    };
    // Shape 0 goes to T0U, shape 1 to T1U and so on, with one column for each identity axis.
    model.Write(fmt::format("T{}U", shape), rows, Sample(mesh, kIdentityAxes, change));
  }
}

void WriteTriangles(const FaceMesh& model, const FaceMesh& tracked, const path& file) {
  MatWriter triangles(file);
  triangles.Write("sKitTriangles", 3, Indices(model));
  triangles.Write("coreTriangles", 3, Indices(tracked));
}

std::string JsonArray(std::vector<double> values) {
  // Seven decimals keep a tenth of a micrometre in metres: -0.00000003 scales to -0.3, rounds to
  // -0 and ends as 0.
  for (double& value : values) value = std::round(value * 1e7) / 1e7 + 0.0;  // The sum turns -0 into 0.
  return fmt::format("[{}]", fmt::join(values, ","));
}

void WriteTrackedFace(const FaceMesh& mesh, const path& file) {
  std::vector<double> uvs;
  // Maps x from -80..80 and y from -100..90 onto 0..1. Layout in grown_face.cpp has the same
  // formula; change both together, or the grown face's uvs no longer match these.
  for (const Spot& spot : mesh.spots) uvs.insert(uvs.end(), {0.5 + spot.x / 160, (spot.y + 100) / 190});

  std::vector<std::string> expressions;
  for (int shape = 0; shape < kBlendShapeCount; ++shape) {
    const auto moves = Sample(mesh, 1, [&](Spot spot, int) { return Expression(BlendShapeEnum(shape), spot); });
    expressions.push_back(fmt::format("    \"{}\": {}", face::kBlendShapeNames[shape], JsonArray(moves)));
  }

  std::ofstream out(file);
  out << fmt::format(
      "{{\n  \"vertices\": {},\n  \"uvs\": {},\n  \"triangles\": {},\n  \"expressions\": {{\n{}\n  }}\n}}\n",
      JsonArray(Vertices(mesh)), JsonArray(uvs), JsonArray(Indices(mesh)), fmt::join(expressions, ",\n"));
  // A failed open shows here too, since the stream keeps its error state until this test.
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

void Generate(const path& folder) {
  const FaceMesh model = MakeModelMesh(), tracked = MakeTrackedMesh();
  // The writers open files but make no folders, so the folders come first.
  create_directories(folder / "yFaceModel");
  create_directories(folder / "simulator");
  WriteModel(model, folder / "yFaceModel/newTi_U10.mat");
  WriteTriangles(model, tracked, folder / "yFaceModel/triangles.mat");
  WriteTrackedFace(tracked, folder / "simulator/tracked_face.json");
}

}  // namespace
}  // namespace quorva::samples

int main(int argc, char** argv) {
  try {
    if (argc != 2) throw std::runtime_error("usage: make_face_model FOLDER");
    quorva::samples::Generate(argv[1]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "make_face_model: {}\n", error.what());
    return 1;
  }
}
