#pragma once

#include <string>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/scene/behaviour.h"

namespace quorva {
class CanvasGroup;
class Text;
}  // namespace quorva

namespace quorva::animals {

struct AnimalMotionData {
  std::string motionName;
  std::vector<std::string> ments;  ///< As they are shown.
};

/// The lines of one item, by motion.
struct AnimalMotionProperty {
  explicit AnimalMotionProperty(std::string itemID) : id(std::move(itemID)) {}

  void SetMotionDatas(const std::vector<AnimalMotionData>& motions);

  std::string id;
  OrderedMap<std::string, AnimalMotionData> motionDicts;
};

/// A comment bubble that stays where it is authored, beside a canvas group, and is given its lines by the caller.
/// It keeps copies of the lines that it reads, for its own life.
class AnimalCommentManager final : public Behaviour {
 public:
  /// Ignores an id that it knows.
  void MotionDataRead(const std::string& id, const std::vector<AnimalMotionData>& motions);

  /// Shows one of the lines read for that item and motion.
  void SetMentSmalAnimal(const std::string& id, const std::string& motionName, float liveTime);
  void ShowMent(const std::string& ment, float liveTime) { Show(ment, false, {}, liveTime); }

  /// The action runs on a click, or else when the bubble has faded by itself.
  void ShowMent(const std::string& ment, Action clickAct, float liveTime) {
    Show(ment, true, std::move(clickAct), liveTime);
  }
  void OnBtnClick();
  void OffMent();

  bool isShow = false;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Show(const std::string& ment, bool clickable, Action clickAct, float liveTime);
  void TimeOut();

  /// From a copy, since the action may show the next comment.
  void RunClickAction() const { Action{onClick}(); }

  Ref<Text> CommentText;
  Ref<CanvasGroup> commentUIGroup;
  Action onClick;
  OrderedMap<std::string, AnimalMotionProperty> moitonPropertyDict;
  TaskHandle hiding_;

  QUORVA_DESCRIBE(AnimalCommentManager, Behaviour, Fields(CommentText), Methods(OnBtnClick, OffMent));
};

}  // namespace quorva::animals
