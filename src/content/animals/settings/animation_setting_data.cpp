/*
 * Writes a motion's authored parameters to an animator and builds the keys of its clips.
 */
#include "content/animals/settings/animation_setting_data.h"

namespace quorva::animals {

void AnimationParamDatas::WriteTo(Animator& animator) const {
  const auto valueOf = [](const AnimationParam<float>& param, float whenNotEqual) {
    // Only `NotEqual` replaces the authored value.
    return param.conditionMode == ParamConditionMode::NotEqual ? whenNotEqual : param.value;
  };
  for (const FloatParam& param : floatParams) animator.SetFloat(param.name, valueOf(param, 1));
  // `IntParam` holds a float, so 2.7 is written as 2.
  for (const IntParam& param : intParams) animator.SetInteger(param.name, TruncateToInt(valueOf(param, 0)));
  for (const BoolParam& param : boolParams) animator.SetBool(param.name, param.value);
}

std::string AnimationInfo::Key(const std::string& motionName) const {
  // Without a clip the key ends in the underscore, as in "wave_".
  return fmt::format("{0}_{1}", motionName, animationClip ? animationClip->Name() : "");
}

}  // namespace quorva::animals
