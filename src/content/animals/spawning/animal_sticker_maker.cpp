/*
 * Lays out one copy of a template per pose, reusing those that a search by the template root's
 * name finds and making only the missing ones.
 */
#include "content/animals/spawning/animal_sticker_maker.h"

#include "core/util/bones.h"

namespace quorva::animals {

void AnimalStickerMaker::Start_PoseSetting() {
  std::vector<Ref<Transform>> copies;
  core::UtilFunctions::RecursiveFindParentBones(PlacedParent, AnimalPrefab->Root()->Name(), copies);
  while (copies.size() < PoseList.size()) copies.push_back(Instantiate(AnimalPrefab, PlacedParent)->GetTransform());

  // With 5 copies and 3 poses, the last 2 copies stay as they were.
  for (std::size_t i = 0; i < PoseList.size(); ++i) {
    copies[i]->SetLocalPosition(PoseList[i].localPosition);
    copies[i]->SetLocalEulerAngles(PoseList[i].localEulerAngle);
    copies[i]->SetLocalScale(Vec3(DefaultScale));
  }
}

}  // namespace quorva::animals
