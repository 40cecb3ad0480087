/*
 * Tests of the value types beneath the face solvers: matrices and their recycled memory,
 * conversions to and from flat arrays, and values that recompute on demand. Matrices are
 * column-major, and a row of x, y, z triples is a point set, so one matrix can hold a shape in
 * each row. Copies of a matrix share storage until Clone, and several tests rest on that. Expected
 * results are worked out by hand or built from the plain operations, then compared with the fast
 * or cached path.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <random>
#include <thread>

#include "face/engine/frame.h"
#include "face/engine/korvelin/recycler.h"
#include "face/engine/matrix_bridge.h"
#include "face/engine/n2_index_helper.h"
#include "tests/support/log_capture.h"
#include "tests/support/near.h"

namespace quorva::face {
namespace {

using test::Near;
using testing::ElementsAre;
using testing::ThrowsMessage;
using Vector = std::vector<double>;

EigenMatrix Matrix(int rows, int cols, const Vector& values) { return {rows, cols, values}; }

TEST(EigenMatrix, ComputesInColumnMajorOrder) {
  const EigenMatrix a = Matrix(3, 2, {1, 2, 3, 4, 5, 6}), column = Matrix(3, 1, {1, 2, 3});
  // Each row is a shape of two points; row 0 holds (1, 2, 3) and (4, 5, 6). The rotation below
  // takes (x, y, z) to (-y, x, z) and the column is added after it, so (1, 2, 3) becomes (-2, 1,
  // 3) and ends as (-1, 3, 6).
  const EigenMatrix points = Matrix(2, 6, {1, 7, 2, 8, 3, 9, 4, 10, 5, 11, 6, 12});
  // Cloned, since the in-place call would otherwise change points, which the list still reads.
  EigenMatrix placed = points.Clone();
  placed.Inplace_RT_rows(Matrix(3, 3, {0, 1, 0, -1, 0, 0, 0, 0, 1}), column);

  const std::pair<EigenMatrix, Vector> cases[] = {
      {a.Transpose(), {1, 4, 2, 5, 3, 6}},
      {a.Transpose() * column, {14, 32}},
      {a * Matrix(2, 1, {1, 10}), {41, 52, 63}},
      {a + a * 2 - a / 2, {2.5, 5, 7.5, 10, 12.5, 15}},
      {a.SelectRows(std::array{2, 0}), {3, 1, 6, 4}},
      {a.Column(1), {4, 5, 6}},
      {a.ColumnWiseSubstract(column), {0, 0, 0, 3, 3, 3}},
      {points.SelectPointColumns(std::array{1}), {4, 10, 5, 11, 6, 12}},
      {placed, {-1, -7, 3, 9, 6, 12, -4, -10, 6, 12, 9, 15}},
      {Matrix(2, 2, {0, 2, 2, 0}).ldlt(Matrix(2, 1, {4, 6})), {3, 2}},
      {EigenMatrix::Zero(2, 1), {0, 0}},
  };
  for (const auto& [result, expected] : cases) {
    EXPECT_EQ(result.ToArray(), expected);
    EXPECT_THAT(result.Values(), testing::ElementsAreArray(expected));
  }
  // The second row is three times the first, so no single solution exists. The solve tells that by
  // values that are not finite, without throwing.
  EXPECT_FALSE(Matrix(2, 2, {0.1, 0.3, 0.3, 0.9}).ldlt(Matrix(2, 1, {1, 3})).IsFinite());
}

TEST(EigenMatrix, RefusesWhatDoesNotFit) {
  const test::LogCapture log;
  EigenMatrix row = Matrix(1, 3, {1, 2, 3});
  EXPECT_THAT([&] { row* row; }, ThrowsMessage<Error>(testing::StrEq("")));
  // The matrix has one row and one point, so 0 is the only valid index and these are its
  // neighbours on both sides.
  for (const int index : {-1, 1}) {
    EXPECT_THROW(row.SelectPointColumns(std::array{index}), Error);
    EXPECT_THROW(row.SelectRows(std::array{index}), Error);
    EXPECT_THROW(row.Set(index, 0, 9), Error);
  }
  EXPECT_THROW(row.Column(3), Error);
  EXPECT_THROW(Matrix(2, 2, {1, 2, 3}), Error);

  // These misfits do not throw: one value for three cells, then a 3 by 1 operand for a 1 by 3 row.
  // The row keeps its values, and the difference gives back its left side.
  row.Set(Vector{9});
  row.Inplace_Add(row.Transpose());
  EXPECT_THAT((row - row.Transpose()).ToArray(), ElementsAre(1, 2, 3));
  EXPECT_EQ(log.Count("Assertion failed"), 4);

  // The copy shares the storage, so disposing of one takes the values from both. Disposing twice
  // is allowed.
  const EigenMatrix shared = row;
  row.Dispose();
  row.Dispose();
  EXPECT_THROW(shared.ToArray(), Error);
}

// A block given back is handed out again for any size of its class, aligned as the heap aligns; one given back on
// another thread is that thread's to hand out, and its end lets it go.
TEST(Recycler, HandsBackTheBlocksOfASizeOnTheThreadThatGaveThem) {
  namespace Recycler = korvelin::Recycler;
  // 97, 100 and 120 bytes fall in one class, which is why a block may be taken at one size and
  // given back at another.
  void* const block = Recycler::Take(100);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0U);
  Recycler::Give(block, 100);
  void* const again = Recycler::Take(120);
  EXPECT_EQ(again, block);
  void* const other = Recycler::Take(100);
  EXPECT_NE(other, block);
  void* taken = nullptr;
  // The join ends the thread and makes its write to taken visible here. The block is still out,
  // held by taken, so the next Take on this thread must find another.
  std::thread([&] {
    Recycler::Give(again, 120);
    taken = Recycler::Take(97);
  }).join();
  EXPECT_EQ(taken, again);
  void* const here = Recycler::Take(100);
  EXPECT_NE(here, again);
  for (void* const mine : {taken, other, here}) Recycler::Give(mine, 100);

  EigenMatrix first = Matrix(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  // Kept only as an address to compare; it is not read through after Dispose.
  const korvelin::Matrix* const handle = first.Handle();
  first.Dispose();
  const EigenMatrix second = Matrix(3, 3, {9, 8, 7, 6, 5, 4, 3, 2, 1});
  EXPECT_EQ(second.Handle(), handle) << "the disposed matrix's block";
  EXPECT_EQ((second * 2).ToArray(), (Vector{18, 16, 14, 12, 10, 8, 6, 4, 2}));
}

// The solves' passes over the points must sum as the products and additions that they stand for, for any number of
// shapes.
TEST(EigenMatrix, AddsTheTermsOfTheLinesOfSightAsTheProductsDo) {
  std::mt19937 random(5);
  std::uniform_real_distribution<double> unit(-1, 1);
  const auto values = [&](int count) {
    Vector drawn(count);
    for (double& value : drawn) value = unit(random);
    return drawn;
  };
  constexpr int kPoints = 6;
  const EigenMatrix R = Orientation(Euler(20, -35, 10)).emat(), I = EigenMatrix::Identity(3);
  for (const int m : {35, 6, 4, 1}) {
    SCOPED_TRACE(m);
    std::vector<int> rows(m);
    // The picks are out of order and may repeat: for m = 4 they are 1, 4, 1, 4 of six shapes, for
    // m = 6 they are 1, 4, 7, 2, 5, 0 of eight.
    for (int k = 0; k < m; ++k) rows[k] = (3 * k + 1) % (m + 2);
    const EigenMatrix shapes = Matrix(m + 2, 3 * kPoints, values((m + 2) * 3 * kPoints));
    const EigenMatrix points = Matrix(1, 3 * kPoints, values(3 * kPoints));
    const EigenMatrix V = SightProjectors(values(3 * kPoints)), columns = Matrix(3, kPoints, values(3 * kPoints));
    // The sums start from random values, so a pass that overwrites its output instead of adding to
    // it fails. The clones give the expected side its own storage.
    EigenMatrix offSight = Matrix(3, 3, values(9)), misses = Matrix(3, 1, values(3));
    EigenMatrix expectedOffSight = offSight.Clone(), expectedMisses = misses.Clone();
    EigenMatrix H = Matrix(m, m, values(m * m)), d = Matrix(m, 1, values(m));
    EigenMatrix expectedH = H.Clone(), expectedD = d.Clone();
    EigenMatrix turned = shapes.SelectRows(rows);
    turned.Inplace_RotateRows(R);
    const P3 q(points);
    for (int p = 0; p < kPoints; ++p) {
      const EigenMatrix B = turned.SelectPointColumns(std::array{p});
      // N is the identity less the point's 3 by 3 block of V. With B the turned shapes at that
      // point, H gains B * N * transposed B, and d gains B * N times the point.
      const EigenMatrix N = I - V.SelectPointColumns(std::array{p}), M = B * N;
      expectedH.Inplace_Add(M * B.Transpose());
      expectedD.Inplace_Add(M * q.emat().Column(p));
      expectedOffSight.Inplace_Add(N);
      expectedMisses.Inplace_Add(N * columns.Column(p));
    }
    ASSERT_TRUE(korvelin::AddOffSightTerms(offSight.Handle(), misses.Handle(), V.Handle(), columns.Handle()));
    // Compared without a tolerance, so a pass must also round as the plain products do, and
    // reordering its additions can break this.
    EXPECT_EQ(offSight.ToArray(), expectedOffSight.ToArray());
    EXPECT_EQ(misses.ToArray(), expectedMisses.ToArray());
    // V has three columns for each point where columns has one, so the counts do not match.
    EXPECT_FALSE(korvelin::AddOffSightTerms(offSight.Handle(), misses.Handle(), V.Handle(), V.Handle()));
    ASSERT_TRUE(korvelin::AddSightTerms(H.Handle(), d.Handle(), shapes.Handle(), rows.data(), R.Handle(), V.Handle(),
                                        points.Handle()));
    EXPECT_EQ(H.ToArray(), expectedH.ToArray());
    EXPECT_EQ(d.ToArray(), expectedD.ToArray());

    EXPECT_FALSE(korvelin::AddSightTerms(H.Handle(), d.Handle(), shapes.Handle(), rows.data(), R.Handle(),
                                         V.SelectPointColumns(std::array{0}).Handle(), points.Handle()));
    // One past the last row of shapes. Only the last pick is bad, so the picks have to be checked
    // before the first sum for H to stay as it was.
    rows.back() = m + 2;
    EXPECT_FALSE(korvelin::AddSightTerms(H.Handle(), d.Handle(), shapes.Handle(), rows.data(), R.Handle(), V.Handle(),
                                         points.Handle()));
    EXPECT_EQ(H.ToArray(), expectedH.ToArray()) << "a misfit changes nothing";
  }
}

TEST(MatrixBridge, ConvertsPointsAndRotations) {
  using namespace DenseMatrixExtension;
  using namespace EngineVectorExtension;
  const Vector points = {1, 2, 3, 4, 5, 6};
  // The seventh value does not fill a group of three and is dropped.
  EXPECT_THAT(SliceN({1, 2, 3, 4, 5, 6, 7}, 3), ElementsAre(Vector{1, 2, 3}, Vector{4, 5, 6}));
  EXPECT_TRUE(SliceN(points, 0).empty());
  EXPECT_THAT(DenseMatrixExtension::Cross({1, 2, 3}, {4, 5, 6}), ElementsAre(-3, 6, -3));
  EXPECT_EQ(Translate(points, {1, 2, 3}), AddColumnWise(AsP_3xn_Matrix(points), {1, 2, 3}).Values());
  EXPECT_THAT(toUVector4(AsP_nx3_Matrix(points)), ElementsAre(Vec4(1, 2, 3, 0), Vec4(4, 5, 6, 0)));
  EXPECT_EQ(TodoubleArray(toUVector3Array(AsP_3xn_Matrix(points))), points);

  const Quat turn = Euler(20, 130, -50);
  const Mat4 matrix = ComposeMatrix({7, 8, 9}, turn);
  EXPECT_THAT(toUvec3(Rotate(points, toDenseRotation(turn))), Near(turn * Vec3(1, 2, 3)));
  EXPECT_THAT(QuaternionFromMatrix(toDenseRotation(turn)), Near(turn, 0.1f));
  EXPECT_THAT(QuaternionFromMatrix(matrix), Near(turn, 0.1f));
  EXPECT_EQ(QuaternionXYZW(Flatten(turn)), turn);
  EXPECT_EQ(toDense(matrix)(1, 3), 8);
}

TEST(DependObject, RecomputesOncePerChangeAndEndsCycles) {
  int runs = 0;
  DependObject<int> source, doubled([&] { return ++runs, 2 * source.Get(); });
  // Each becomes a view of the other, so marking views dirty has to stop when it comes round to
  // its start. Until it is set, source has neither a value nor a function to make one.
  LinkViews({&source, &doubled});
  EXPECT_THROW(source.Get(), Error);
  for (const int value : {1, 2}) {
    source.SetRefresh(value);
    EXPECT_TRUE(source.isClear() && doubled.isDirty());
    // Both reads give 2 * value, the second from the kept result, so runs is 1 after the first
    // value and 2 after the second.
    EXPECT_EQ(doubled.Get() + doubled.Get(), 4 * value);
    EXPECT_EQ(runs, value);
  }
}

TEST(Position, ViewsFollowTheOneSetAndCopiesStandAlone) {
  Position position;
  EXPECT_THAT(position.v(), ElementsAre(0, 0, 0));
  position.SetV({0.1, 0, 0});
  const Position copy = position;
  position.SetVec3({1, 2, 3});
  EXPECT_THAT(position.v(), ElementsAre(1, 2, 3));
  EXPECT_THAT(copy.ev().ToArray(), ElementsAre(double(0.1f), 0, 0));
  // (1, 2, 3) turned 90 degrees about y is (3, 2, -1), and copy then adds its 0.1 to x.
  EXPECT_THAT((yTransform(Orientation(Euler(0, 90, 0)), copy) * position).vec3(), Near(Vec3(3.1f, 2, -1)));
}

TEST(Orientation, MakesItsMatrixOnFirstNeedAndThenRefreshesItInPlace) {
  EXPECT_THAT(Orientation().quat(), Near(Quat()));
  Orientation orientation(Euler(0, 90, 0));
  const EigenMatrix first = orientation.emat();
  EXPECT_NEAR(first.ToDenseMatrix()(0, 2), 1, 1e-6);

  Orientation follower;
  // Set shares the matrix object, and a later Set on orientation writes into that same object. So
  // first, fetched earlier, ends as the identity; code that needs the old rotation has to clone
  // it.
  follower.Set(orientation);
  EXPECT_TRUE(follower.emat().IsSameObject(first));
  orientation.Set(Quat());
  EXPECT_TRUE(orientation.emat().IsSameObject(first));
  EXPECT_EQ(first.ToArray(), EigenMatrix::Identity(3).ToArray());
}

TEST(P3, RegroupsPointsAndRefusesOtherShapes) {
  P3 points(Matrix(1, 6, {0, 0, 0, 2, 4, 6}));
  EXPECT_EQ(points.Count(), 2);
  EXPECT_EQ(points[1].vec3(), Vec3(2, 4, 6));
  EXPECT_THAT((points - points.CenterPnt()).v(), ElementsAre(-1, -2, -3, 1, 2, 3));
  points.SetV3s({{7, 8, 9}});
  EXPECT_THAT(points.v(), ElementsAre(7, 8, 9));

  // Four columns are no multiple of three, and two rows are more than a point set's one.
  EXPECT_THAT([] { P3(EigenMatrix::Zero(1, 4)); }, ThrowsMessage<Error>("not allowed shape"));
  EXPECT_THAT([] { P3(EigenMatrix::Zero(2, 3)); }, ThrowsMessage<Error>("not allowed shape"));
  EXPECT_THAT([] { P3().mat(); }, ThrowsMessage<Error>("imposible"));
}

TEST(Frame, TheOffsetPutsTheModelOnTheLinesOfSight) {
  const Quat pose = Euler(10, 30, 5), inner = Euler(0, 0, 40);
  const Vec3 place(0.1f, 0, 0.5f), offset(0.01f, -0.02f, 0.03f);
  const std::vector<Vec3> model = {{0.1f, 0, 0}, {0, 0.1f, 0}, {-0.1f, -0.1f, 0.03f}};
  std::vector<Vec3> seen;
  // The factor is 1, 2, then 3, as the size is read before the push. It slides each point along
  // its own line of sight, so the offset has to be found from directions alone.
  for (const Vec3& point : model) seen.push_back((pose * (inner * point + offset) + place) * (1.0f + seen.size()));
  P3 P, Q;
  P.SetV3s(model);
  Q.SetV3s(seen);
  Frame frame(Orientation(pose), Position(place), P, Q);
  EXPECT_THAT(ModelOffsetSolver::oi_T(frame, Orientation(inner)).vec3(), Near(offset, 1e-5f));
  // The model's centre is (0, 0, 0.01), which is taken from each point: (0.1, 0, 0) becomes (0.1,
  // 0, -0.01).
  EXPECT_THAT(frame.Pdot()[0].vec3(), Near(Vec3(0.1f, 0, -0.01f)));

  frame.SetP(Q);
  EXPECT_THAT(frame.Pdot()[0].vec3(), Near(seen[0] - Q.CenterPnt().vec3()));
}

TEST(N2IndexHelper, NumbersGroupsOnFromEachOther) {
  N2IndexHelper groups;
  groups.AddLandmarks("Eye", std::array{7, 8, 9}, {}, 10.0);
  groups.AddLandmarks("Eye", std::array{4, 5}, {0, 1}, 0.5);
  // The second call's indexes 0 and 1 move up by the three landmarks already there, to 3 and 4,
  // and each gets the weight 0.5. The name now leads to the second group, while landIdxs keeps the
  // landmarks of both.
  EXPECT_THAT(groups.offset.at("Eye"), testing::FieldsAre(3, 2, ElementsAre(3, 4), ElementsAre(0.5, 0.5)));
  EXPECT_THAT(groups.landIdxs, ElementsAre(7, 8, 9, 4, 5));
}

}  // namespace
}  // namespace quorva::face
