#include "platform/device/session.h"
#include "tests/support/phone/phone_test.h"

namespace quorva::test {
namespace {

using TrackedFace = PhoneTest;

/// A face's shape can be read only while it tracks: lost tracking and a user who walked away both refuse the read.
TEST_F(TrackedFace, GivesItsVerticesOnlyWhileItTracks) {
  SpawnRig(R"({"cameraDirection": "FrontFacing", "config": {"augmentedFaceMode": "Mesh"}})");
  Step(5);
  std::vector<Shared<AugmentedFace>> faces;
  Session::GetTrackables(faces);
  ASSERT_EQ(faces.size(), 1u);
  const Shared<AugmentedFace> face = faces[0];
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  ASSERT_TRUE(face->GetVertices(vertices));
  ASSERT_TRUE(face->GetNormals(normals));
  EXPECT_EQ(vertices.size(), 468u);
  EXPECT_EQ(normals.size(), 468u);
  EXPECT_EQ(face->uvs.size(), 468u);

  for (const char* change : {R"({"service": {"tracking": false}})", R"({"face": {"present": false}})"}) {
    ChangePhone(change);
    Step();
    std::vector<Vec3> refused{Vec3(7)};
    EXPECT_FALSE(face->GetVertices(refused)) << change;
    EXPECT_FALSE(face->GetNormals(refused)) << change;
    EXPECT_EQ(refused, std::vector<Vec3>{Vec3(7)}) << change;
    ChangePhone(R"({"service": {"tracking": true}})");
    Step();
  }
}

}  // namespace
}  // namespace quorva::test
