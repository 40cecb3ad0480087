/*
 * Runs a comment bubble through one canvas group: each comment goes through `Show`, which fades it
 * in and starts a timer. The comment then ends by the timer, by a click or by `OffMent`, and only
 * the first two run the click action.
 */
#include "content/animals/speech/animal_comment_manager.h"

#include "content/animals/speech/bubble.h"
#include "core/behaviour/memory_release_controller.h"
#include "platform/base/log.h"
#include "platform/ui/text.h"

namespace quorva::animals {

void AnimalMotionProperty::SetMotionDatas(const std::vector<AnimalMotionData>& motions) {
  // Of two entries with the same motion name, the first is kept.
  for (const AnimalMotionData& motion : motions) motionDicts.TryAdd(motion.motionName, motion);
}

void AnimalCommentManager::Awake() {
  commentUIGroup = GetComponent<CanvasGroup>();
  commentUIGroup->alpha = 0;
  commentUIGroup->interactable = commentUIGroup->blocksRaycasts = false;
}

void AnimalCommentManager::OnEnable() { commentUIGroup->alpha = 0; }

void AnimalCommentManager::OnDisable() {
  OffMent();
  commentUIGroup->interactable = false;
}

void AnimalCommentManager::OnDestroy() { core::MemoryReleaseController::ReferenceRelease(this); }

void AnimalCommentManager::MotionDataRead(const std::string& id, const std::vector<AnimalMotionData>& motions) {
  if (!moitonPropertyDict.TryAdd(id, AnimalMotionProperty(id))) return;
  LogInfo(">>> Menet Load Done!!");
  moitonPropertyDict.At(id).SetMotionDatas(motions);
}

void AnimalCommentManager::SetMentSmalAnimal(const std::string& id, const std::string& motionName, float liveTime) {
  const AnimalMotionProperty* const item = moitonPropertyDict.Find(id);
  const AnimalMotionData* const motion = item ? item->motionDicts.Find(motionName) : nullptr;
  // The log names what was missing: the id if the item is unknown, otherwise the motion.
  if (!motion) return LogInfo("{} is not Contains.", item ? motionName : id);
  ShowMent(bubble::PickLine(motion->ments), liveTime);
}

void AnimalCommentManager::Show(const std::string& ment, bool clickable, Action clickAct, float liveTime) {
  CommentText->SetText(ment);
  bubble::FadeIn(commentUIGroup, clickable);
  isShow = true;
  onClick = std::move(clickAct);
  // The last comment's timer must not end this one: with 3 s comments shown at 0 s and 2 s, it
  // would fire after the second had been up for 1 s.
  hiding_.Stop();
  hiding_ = CallAfter(liveTime, {this, &AnimalCommentManager::TimeOut});
}

void AnimalCommentManager::TimeOut() {
  bubble::FadeOut(commentUIGroup).OnComplete({this, &AnimalCommentManager::RunClickAction});
  // This is set as the fade begins, so the flag is already false while the bubble is still fading.
  isShow = false;
}

void AnimalCommentManager::OnBtnClick() {
  // With the timer stopped, `TimeOut` can't run the same action again after the click.
  hiding_.Stop();
  bubble::FadeOut(commentUIGroup).OnComplete([group = commentUIGroup] { group->blocksRaycasts = false; });
  RunClickAction();
  isShow = false;
}

void AnimalCommentManager::OffMent() {
  hiding_.Stop();
  KillTweens(commentUIGroup);
  commentUIGroup->alpha = 0;
  isShow = false;
}

}  // namespace quorva::animals
