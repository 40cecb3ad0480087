/*
 * Dresses a spawned pet by sending costume nodes and checks what becomes of the piece, the bones
 * and the body under it. A node carries a mesh, a material and a texture record, tied together by
 * the mesh key, and the mesh record names a mask with one number per triangle of the body. The
 * tests read the masked body mesh back through the pet's renderer, so they rest on the
 * twelve-vertex mesh that the base fixture puts into the prefab.
 */
#include "content/animals/costume/animal_costume_container.h"
#include "content/animals/costume/body_mask.h"
#include "tests/content/animals/pet_test.h"

namespace quorva::animals {
namespace {

using namespace testing;
using Indexes = std::vector<std::vector<uint32_t>>;

class Costume : public PetTest {
 protected:
  /// The three objects of a piece whose key and object are `name`. `keys` are further members of its mesh record.
  std::vector<PackageObject> Piece(const std::string& name, const std::string& keys,
                                   const std::string& mask = "[0,0,0,0]") {
    // The mask goes in as raw text, so a word such as "torn" yields a file that cannot be parsed,
    // which one test relies on.
    AddResource(name + ".txt", R"({"Triangles": )" + mask + "}");
    // Left without its closing brace: the material and texture records below add their own ends.
    const std::string ofMesh = R"({"costumeMeshKey": ")" + name + "\"";
    // A test removes the material by its index 1, so the order of the three matters. `keys` lands
    // between two commas and must have none at its own ends.
    return {
        {"mesh", "CostumeMeshObjVOPProperty", "CostumeMesh",
         fmt::format(R"({{"ObjectKey": "{0}", "meshMaskText": "{0}.txt", {1},
                          "prefab": {{"name": "{0}", "components": [{{"$type": "SkinnedMeshRenderer"}}]}}}})",
                     name, keys)},
        {"material", "CostumeMaterialVOPProperty", "CostumeMaterial",
         ofMesh + R"(, "materialDataList": [{"shaderName": "Lit", "renderQueue": 2222}]})"},
        {name + "_red", "CostumeTextureVOPProperty", "CostumeTexture", ofMesh + "}"},
    };
  }
  // The name is also the node's id, so wearing the same name again counts as the second choice of
  // that node.
  void Wear(const std::string& name, const std::string& keys, const std::string& mask = "[0,0,0,0]") {
    SendNode("AN2-COS", name, Piece(name, keys, mask));
    Step();
  }

  Ref<SkinnedMeshRenderer> Body() { return Get<SkinnedMeshRenderer>("HeadAndBody"); }
  const MeshData& BodyMesh() { return Body()->sharedMesh->Data(); }

  const std::string hat = R"("costumeType": "Head", "parentName": "Head")";
  const std::string coat =
      R"("costumeType": "Body", "rootBoneNames": ["Head", "Spine"], "blendShapeKey": ["Slim", ""])";
  const Indexes whole = {{0, 1, 2}, {3, 4, 5, 6, 7, 8, 9, 10, 11}};
};

TEST_F(Costume, ASlotHoldsOnePieceAndTheSecondChoiceTakesItOff) {
  SpawnPet();
  Wear("Cap", hat + R"(, "blendShapeKey": ["hide"])");
  Wear("Coat", coat);
  // A piece with a parentName hangs on that bone; one with rootBoneNames goes under CostumeParent
  // and is bound to the named bones in their order.
  EXPECT_EQ(Get("Cap")->Parent(), Get("Head"));
  EXPECT_EQ(Get("Coat")->Parent()->Name(), "CostumeParent");
  EXPECT_THAT(Get<SkinnedMeshRenderer>("Coat")->bones, ElementsAre(Get("Head"), Get("Spine")));
  EXPECT_TRUE(Get<Renderer>("Coat")->SharedMaterial());
  EXPECT_EQ(Get("Ear")->LocalScale(), Vec3(0));
  EXPECT_EQ(Body()->BlendShapeWeight(0), 100);

  Wear("Crown", hat);
  EXPECT_FALSE(Named("Cap")->ActiveSelf());
  EXPECT_TRUE(Named("Crown")->ActiveSelf());
  EXPECT_EQ(Get("Ear")->LocalScale(), Vec3(1));
  // Cap lost its place to Crown, but a piece that is replaced is not reported as cancelled. That
  // is kept for the second choice of the same node, as with Coat below.
  EXPECT_THAT(Cancelled(), IsEmpty());

  Wear("Coat", coat);
  EXPECT_FALSE(Named("Coat")->ActiveSelf());
  EXPECT_EQ(Body()->BlendShapeWeight(0), 0);
  EXPECT_THAT(Cancelled(), ElementsAre("Coat"));
}

TEST_F(Costume, MasksAddUpAcrossSubMeshesAndHidingWins) {
  SpawnPet();
  Wear("Cap", hat, "[1, 2, 2, 7]");
  Wear("Coat", coat, "[2, 0, 1, 0]");
  // Number 1 hides a triangle and 2 marks its vertices. Triangle 0 gets 1 and 2 and is hidden,
  // triangle 1 gets 2 and 0 and is marked, triangle 2 gets 2 and 1 and is hidden, triangle 3 gets
  // 7 and 0 and stays as it was. The emptied sub-mesh keeps its place, so the index of the other
  // does not shift.
  EXPECT_EQ(BodyMesh().subMeshes, (Indexes{{}, {3, 4, 5, 9, 10, 11}}));
  std::string marked;
  for (const Color32 color : BodyMesh().colors) marked += color.r == 255 && color.a == 255 ? 'x' : '.';
  EXPECT_EQ(marked, "...xxx......");

  const auto wardrobe = Get<AnimalCostumeContainer>("Pet");
  wardrobe->ClearCostumePart(ECostumeType::Head);
  EXPECT_EQ(BodyMesh().subMeshes, (Indexes{{0, 1, 2}, {3, 4, 5, 9, 10, 11}}));

  // The new pet comes from the same prefab and mesh. Had the masks been written into that shared
  // mesh, it would start with holes.
  SpawnPet();
  EXPECT_EQ(BodyMesh().subMeshes, whole);
  Wear("Coat", coat, "[2, 0, 1, 0]");
  Get<AnimalCostumeContainer>("Pet")->ClearCostumes();
  EXPECT_EQ(BodyMesh().subMeshes, whole);
  EXPECT_EQ(BodyMesh().colors[0].r, 255);
  EXPECT_FALSE(Named("Coat")->ActiveSelf());
}

TEST_F(Costume, NodesThatWaitForThePetKeepTheirOwnPieces) {
  // SpawnPet would step three frames and have the pet ready; sent like this, both costume nodes
  // arrive before any frame has passed.
  SendNode("AN2", "pet", {Animal(), BaseAnimator()});
  SendNode("AN2-COS", "Cap", Piece("Cap", hat));
  SendNode("AN2-COS", "Coat", Piece("Coat", coat));
  Step(3);
  EXPECT_TRUE(Named("Cap")->ActiveSelf());
  EXPECT_TRUE(Named("Coat")->ActiveSelf());
  EXPECT_THAT(Cancelled(), IsEmpty());
}

TEST_F(Costume, WhatDoesNotFitIsLoggedAndTheRestIsWorn) {
  SpawnPet();
  Wear("Wings", R"("costumeType": "Accessories", "rootBoneNames": ["Wing", "Spine"])", "[1, 1, 1]");
  EXPECT_TRUE(log.Contains("OriginalMeshCount: 4/ MeshMaskCount: 3"));
  EXPECT_THAT(TakeErrors(), ElementsAre("notFind Bone Wing"));
  EXPECT_EQ(BodyMesh().subMeshes, whole);
  // The unknown bone leaves an empty entry, so Spine keeps index 1, which the skin weights refer
  // to.
  EXPECT_THAT(Get<SkinnedMeshRenderer>("Wings")->bones, ElementsAre(IsFalse(), Get("Spine")));

  Wear("Cap", hat, "torn");
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  EXPECT_TRUE(Named("Cap")->ActiveSelf());

  std::vector<PackageObject> withoutMaterial = Piece("Crown", hat);
  withoutMaterial.erase(withoutMaterial.begin() + 1);
  SendNode("AN2-COS", "Crown", withoutMaterial);
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("CostumeMaterial")));
  // Without its material Crown is not put on, and the slot's earlier piece stays.
  EXPECT_TRUE(Named("Cap")->ActiveSelf());
}

TEST_F(Costume, TheMaskToolLeavesTheRenderersMeshAlone) {
  SpawnPet();
  AddResource("mask.txt", R"({"AnimalType": 1, "Triangles": [0, 1, 1, 1]})");
  const auto tool = Spawn(R"({"components": [{"$type": "SkinnedMeshRenderer"},
      {"$type": "AnimalMaskingMeshCreator", "TargetRenderer": ".", "MaskingDataFiles": ["mask.txt"]}]})");
  // The tool and the pet now share one mesh, so a mask written in place would show in the last
  // expectation.
  tool->GetComponent<SkinnedMeshRenderer>()->sharedMesh = Body()->sharedMesh;
  EXPECT_EQ(tool->GetComponent<AnimalMaskingMeshCreator>()->Get_MaskingMesh()->Data().subMeshes,
            (Indexes{{0, 1, 2}, {}}));
  EXPECT_EQ(BodyMesh().subMeshes, whole);
}

}  // namespace
}  // namespace quorva::animals
