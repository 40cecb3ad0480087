#pragma once

#include <vector>

#include "content/sitetour/trail/game/game_system.h"
#include "core/behaviour/vop_data_property.h"
#include "platform/base/enum.h"
#include "platform/scene/transform.h"

/// Plain values, copied where they are used: the scenario keeps its own copy of the gauges for the practice.
namespace quorva::games {

/// What the dog is asked to play; the animator's integer "State" takes these values.
QUORVA_ENUM(EDogAnimState, None, Intro, Idle, Success_First, Success_Second, Success_Third, Fail, Outro);

/// The steps of the practice, in the order it passes them.
QUORVA_ENUM(EPracticeScenarioState, None, Intro, First_Take, Second_Take, Third_Take, Outro);

/// Where and when the dog meets a thrown disc.
struct DiscAnimData {
  Ref<Transform> destPose;  ///< The disc's place at the catch, which moves with the dog.
  float catchTime = 1;      ///< Seconds of the disc's flight.

  QUORVA_DESCRIBE(DiscAnimData, void, Fields(destPose, catchTime));
};

/// The gauge of one take.
struct DogPracticeUIData {
  float uiWidth = 0;           ///< Of the zone's image, in canvas units.
  float successAreaWidth = 0;  ///< Within which a stop counts, centred on the gauge.

  QUORVA_DESCRIBE(DogPracticeUIData, void, Fields(uiWidth, successAreaWidth));
};

/// The gauges of the three takes, first to last.
struct DogPracticeGaugeVOP {
  std::vector<DogPracticeUIData> uiDatas;

  QUORVA_DESCRIBE(DogPracticeGaugeVOP, void, Fields(uiDatas));
};

class DogPracticeGaugeVOPProperty final : public core::VOPDataProperty<DogPracticeGaugeVOP> {
  QUORVA_DESCRIBE(DogPracticeGaugeVOPProperty, VOPDataProperty);
};

/// The practice stands still while the content's game is paused.
using trail::IsGamePaused;

}  // namespace quorva::games
