/*
 * Checks the face model built from the matrix file: its landmarks against the synthetic tracked
 * face, its vertices against the file's matrices, and the errors for bad input. A model gives a
 * blender for one person, and the blender makes a mesh for a set of weights. The failure tests
 * look for a part of the message that names the matrix, the file or the fault.
 */
#include <gmock/gmock.h>

#include "face/engine/face_model.h"
#include "face/engine/landmarks.h"
#include "platform/assets/resources.h"
#include "tests/face/engine/tracked_face.h"
#include "tests/support/near.h"
#include "tests/support/temp_folder.h"

namespace quorva::face {
namespace {

using Model = ExpressionTransfer_PCAhelper_native;
using enum BlendShapeEnum;

auto FailsWith(const char* text) { return testing::ThrowsMessage<Error>(testing::HasSubstr(text)); }

TEST(FaceModel, HasTheTrackedFacesLandmarksAndMovesAsItsShapesSay) {
  const auto blender = Model().GetBlendExpression_pcafixed({});
  BlendWeight weights;
  weights[jawOpen] = weights[eyeBlink_L] = 1;
  const Surface_Mesh mesh = blender->MakeExpression(weights);
  EXPECT_EQ(mesh.TriangleIndices.size(), 6912u);
  EXPECT_EQ(Surface_Mesh::coreTriangles().size(), 2694u);

  const std::vector model = mesh.shape.ToUVector3Array(), tracked = test::TrackedFace({{jawOpen, 1}, {eyeBlink_L, 1}});
  ASSERT_EQ(model.size(), 1220u);
  // The two index lists run in parallel: entry i of each names the same landmark, once in the
  // model and once in the tracked mesh.
  for (std::size_t i = 0; i < landmarks::kitLandmarkIndices.size(); ++i) {
    EXPECT_THAT(model[landmarks::kitLandmarkIndices[i]], test::Near(tracked[landmarks::CoreLandmarkIndices[i]], 1e-6f));
  }
  // Positions are in metres, so the lips must be over 2 cm apart and the closed lids within half a
  // millimetre.
  EXPECT_GT(tracked[13].y - tracked[14].y, 0.02f) << "the lips part";
  EXPECT_NEAR(tracked[159].y, tracked[145].y, 0.0005f) << "the left lids meet";
  EXPECT_GT(tracked[386].y - tracked[374].y, 0.008f) << "the right eye stays open";
}

TEST(FaceModel, IdentityMovesTheNeutralFaceAndItsShapes) {
  const NamedMatrices file = LoadMatResource("yFaceModel/newTi_U10");
  const Model model(file);
  PCAcoord person;
  person.SetCoef({0, 0.5});
  BlendWeight weights;
  weights[jawOpen] = 1;
  // If this call changed the model, the second one would add the identity's share twice.
  model.GetBlendExpression_pcafixed(person);  // Must leave the model as it is.
  const auto made =
      model.GetBlendExpression_pcafixed(person)->MakeExpression(weights).shape.Storage().ToEigenMatrix().ToArray();
  // There are 1220 vertices with three coordinates each. With jawOpen at 1 and the second
  // coefficient at 0.5, a row is the mean, plus column 24 of T_M, plus half of the identity's
  // effect on the neutral face and on the jaw shape.
  for (int row = 0; row < 3660; ++row) {
    const auto at = [&](const char* name, int col) { return file.at(name)(row, col); };
    ASSERT_NEAR(made[row], at("mean", 0) + at("T_M", 24) + 0.5 * (at("Uw", 1) + at("T24U", 1)), 1e-12);
  }
}

TEST(FaceModel, AWrongShapeIsAClearError) {
  NamedMatrices file = LoadMatResource("yFaceModel/newTi_U10");
  for (const auto& [name, rows, cols] :
       {std::tuple("mean", 3657, 1), {"T_M", 3660, 50}, {"T_M", 3660, 52}, {"Uw", 3660, 8}, {"T50U", 3660, 8}}) {
    // Swaps in one matrix of the wrong size and restores it afterwards, so each case has a single
    // fault and the message must name that one.
    DenseMatrix<double> sound = std::exchange(file[name], {rows, cols});
    EXPECT_THAT([&] { Model{file}; }, FailsWith(fmt::format("\"{}\" is {}x{}", name, rows, cols).c_str()));
    file[name] = std::move(sound);
  }
  file.erase("T7U");
  EXPECT_THAT([&] { Model{file}; }, FailsWith("no matrix \"T7U\""));
}

TEST(FaceModel, AMissingOrBrokenFileIsAClearError) {
  const test::TempFolder folder;
  EXPECT_THAT([] { LoadMatResource("yFaceModel/absent"); }, FailsWith("yFaceModel/absent"));
  EXPECT_THAT([&] { ReadMatFile(folder.Write("text.mat", std::string(300, 'x'))); }, FailsWith("not a level-5 MAT"));
  EXPECT_THAT([&] { ReadMatFile(folder.Write("empty.mat", "")); }, FailsWith("not a level-5 MAT"));

  const std::filesystem::path cut = folder / "cut.mat";
  std::filesystem::copy_file(Resources::Locate("yFaceModel/newTi_U10.mat"), cut);
  // The sizes are all worked out from the full file before the loop starts, and they fall, so each
  // resize only shortens it. The last leaves the 128-byte header and 3 bytes, which ends inside
  // the first element's tag.
  for (const std::uintmax_t size : {file_size(cut) - 8, file_size(cut) / 2, std::uintmax_t(131)}) {
    resize_file(cut, size);
    EXPECT_THAT([&] { ReadMatFile(cut); }, FailsWith("cut short"));
  }
}

}  // namespace
}  // namespace quorva::face
