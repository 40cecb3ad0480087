#pragma once

#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/assets/template.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/math/curve.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/event.h"
#include "platform/scene/task.h"
#include "platform/tween/ease.h"

/// Small components that authored event lists call. A target left empty is the matching component of the helper's
/// own object; one that is still missing, or a material slot that the renderer lacks, makes a call do nothing.
/// They refer to their targets by `Ref` and own nothing, but for the copies that `GameObjectHelper` makes, which are
/// the scene's under their parent. The material helpers change the renderer's own copy of a slot.
namespace quorva::face {

/// Sets parameters of an animator.
class AnimatorHelper final : public Behaviour {
 public:
  void SetBool(bool value);
  void SetInteger(int value);
  void SetFloat(float value);
  void SetTrigger();
  void SetTrigger(const std::string& name);
  void Property(const std::string& name) { property = name; }

 private:
  void Awake() override;

  Ref<Animator> target;
  std::string property;  ///< The parameter's name.

  QUORVA_DESCRIBE(AnimatorHelper, Behaviour, Fields(target, property), Methods(SetBool, SetInteger, SetFloat, Property),
                  Overload(SetTrigger), Overload(SetTrigger, const std::string&));
};

/// Plays, fades and changes the clip of an audio source.
class AudioSourceHelper final : public Behaviour {
 public:
  void SoundPlay();
  void FadeIn(float duration);
  void FadeOut(float duration);
  void SetAudioClip(AssetRef<AudioClip> clip);

 private:
  void Awake() override;
  Task Fade(float duration, bool in);

  Ref<AudioSource> audioSource;
  TaskHandle fade_;

  QUORVA_DESCRIBE(AudioSourceHelper, Behaviour, Fields(audioSource), Methods(SoundPlay, FadeIn, FadeOut, SetAudioClip));
};

/// Destroys its object `lifeTime` seconds after its first frame.
class AutoDestroy final : public Behaviour {
 private:
  void Start() override;

  float lifeTime = 1;

  QUORVA_DESCRIBE(AutoDestroy, Behaviour, Fields(lifeTime));
};

/// Drives one blend shape over the mask controller's weight: while enabled it writes `value` after all updates.
class BlendShapeHelper final : public Behaviour {
 public:
  /// Runs `value` from 0 to `endValue` along `curve` over `duration`.
  void DoAnimation();
  void SetBlendShape(float v);
  /// The first shape named exactly `bsName`; none leaves `index`.
  void FindIndex();
  void Enable(bool value) { enable = value; }

  float Value() const { return value; }

 private:
  void Awake() override;
  void LateUpdate() override;
  Task Animate();
  /// Whether `index` is a shape of the target's mesh; the index is authored.
  bool HasShape(int shape) const;

  Ref<SkinnedMeshRenderer> target;
  std::string bsName;
  int index = 0;
  bool enable = false;
  int endValue = 0;  ///< 0 to 100.
  Curve curve;
  float duration = 0;  ///< Seconds.
  float value = 0;

  QUORVA_DESCRIBE(BlendShapeHelper, Behaviour, Fields(target, bsName, index, enable, endValue, curve, duration, value),
                  Methods(DoAnimation, SetBlendShape, FindIndex, Enable));
};

/// Blinks a painted eye by changing a material's "_MainTex", at random intervals along random curves.
class EyeBlinkWithMaterial final : public Behaviour {
 private:
  void Update() override;
  void OnDisable() override;
  Task Blink();

  AssetRef<Material> material;
  AssetRef<Texture> OpenTexture, CloseTexture, HalfCloseTexture;
  float minterm = 0.5f, maxterm = 2;  ///< Seconds between blinks.
  std::vector<Curve> blinkCurves;     ///< A curve of n keys runs for n seconds.
  TaskHandle blinkCoroutine;

  QUORVA_DESCRIBE(EyeBlinkWithMaterial, Behaviour,
                  Fields(material, OpenTexture, CloseTexture, HalfCloseTexture, minterm, maxterm, blinkCurves));
};

/// Instantiates templates under `parent`, and may take them along when it is destroyed.
class GameObjectHelper final : public Behaviour {
 public:
  void InstantiateObject() { InstantiateObject(prefab); }
  void InstantiateObject(AssetRef<Template> original);

 private:
  void OnDestroy() override;

  bool togetherDestroy = true;
  AssetRef<Template> prefab;
  Ref<Transform> parent;
  bool isWorldSpace = false;  ///< Keeps the template's world pose.
  std::vector<Ref<SceneObject>> gameObjects;

  QUORVA_DESCRIBE(GameObjectHelper, Behaviour, Fields(togetherDestroy, prefab, parent, isWorldSpace),
                  Overload(InstantiateObject), Overload(InstantiateObject, AssetRef<Template>));
};

/// Calls a list at random times between `minTime` and `maxTime`, while `loop` is set.
class RandomTimeExcutor final : public Behaviour {
 public:
  void Run();
  void StopRun() { StopAllTasks(); }
  void Excute() { timedEvent.Emit(); }

 private:
  void Start() override;
  Task Running();

  Event<> timedEvent;
  bool autoRun = false;
  bool loop = false;
  float minTime = 0, maxTime = 0;  ///< Seconds.
  float nextTime = 0;

  QUORVA_DESCRIBE(RandomTimeExcutor, Behaviour, Fields(timedEvent, autoRun, loop, minTime, maxTime),
                  Methods(Run, StopRun, Excute));
};

/// Sets, or tweens, a colour or a number of one material slot of the renderers that a subclass names.
class MaterialSlotSetter : public Behaviour {
 public:
  void SetColor() { SetColor(endColor); }
  void SetColor(Color color);
  void SetFloat() { SetFloat(endFloat); }
  void SetFloat(float number);

 protected:
  /// Each named renderer's own copy in slot `index`, for those that have it.
  virtual std::vector<AssetRef<Material>> Slots() const = 0;
  void TweenSlotsColor(Color color, float duration, Ease ease) const;
  void TweenSlotsFloat(float number, float duration, Ease ease) const;
  void KillSlotTweens() const;

  int index = 0;
  std::string property;
  Color endColor;
  float endFloat = 0;

 private:
  QUORVA_DESCRIBE(MaterialSlotSetter, Behaviour, Fields(index, property, endColor, endFloat), Overload(SetColor),
                  Overload(SetColor, Color), Overload(SetFloat), Overload(SetFloat, float));
};

/// Sets a colour or a number of one material slot of a renderer.
class RendererMaterialHelper : public MaterialSlotSetter {
 protected:
  void Awake() override;
  std::vector<AssetRef<Material>> Slots() const override;

  Ref<Renderer> target;

 private:
  QUORVA_DESCRIBE(RendererMaterialHelper, MaterialSlotSetter, Fields(target));
};

/// Adds tweens of the same property, over `duration` with `ease`, to the setter that names the slots.
template <class Setter>
class MaterialSlotTweener : public Setter {
 public:
  void TweenColor() { TweenColor(this->endColor); }
  void TweenColor(Color color) { this->TweenSlotsColor(color, duration, ease); }
  void TweenFloat() { TweenFloat(this->endFloat); }
  void TweenFloat(float number) { this->TweenSlotsFloat(number, duration, ease); }
  void KillTweens() { this->KillSlotTweens(); }
  void Duration(float seconds) { duration = seconds; }

 private:
  float duration = 0;
  Ease ease = Ease::Linear;

  QUORVA_DESCRIBE(MaterialSlotTweener, Setter, Fields(duration, ease), Methods(KillTweens, Duration),
                  Overload(TweenColor), Overload(TweenColor, Color), Overload(TweenFloat), Overload(TweenFloat, float));
};

/// Tweens the same property instead.
class TweenRendererMaterialHelper final : public MaterialSlotTweener<RendererMaterialHelper> {
  QUORVA_DESCRIBE(TweenRendererMaterialHelper, MaterialSlotTweener<RendererMaterialHelper>);
};

/// What `TweenRendererMateriaListlHelper` sets at once, on a slot of each of several renderers.
class RendererMaterialListSetter : public MaterialSlotSetter {
 protected:
  std::vector<AssetRef<Material>> Slots() const override;

  std::vector<Ref<Renderer>> target;

 private:
  QUORVA_DESCRIBE(RendererMaterialListSetter, MaterialSlotSetter, Fields(target));
};

/// Sets or tweens one material slot of several renderers, in order.
class TweenRendererMateriaListlHelper final : public MaterialSlotTweener<RendererMaterialListSetter> {
  QUORVA_DESCRIBE(TweenRendererMateriaListlHelper, MaterialSlotTweener<RendererMaterialListSetter>);
};

/// Parents, places, turns and scales a transform to authored values.
class TransformHelper : public Behaviour {
 public:
  void SetParent() { SetParent(parent); }
  void SetParent(Ref<Transform> newParent);
  void SetPosition();
  void SetLocalPosition();
  void SetLocalScale();
  void SetRotation();
  void SetLocalRotation();
  void Parent(Ref<Transform> value) { parent = value; }
  void WorldPositionStays(bool value) { worldPositionStays = value; }
  void Duration(float seconds) { duration = seconds; }

 protected:
  void Awake() override;

  Ref<Transform> target;
  Ref<Transform> parent;
  bool worldPositionStays = false;
  Vec3 endVector3;
  float duration = 0;

 private:
  QUORVA_DESCRIBE(TransformHelper, Behaviour, Fields(target, parent, worldPositionStays, endVector3, duration),
                  Methods(SetPosition, SetLocalPosition, SetLocalScale, SetRotation, SetLocalRotation, Parent,
                          WorldPositionStays, Duration),
                  Overload(SetParent), Overload(SetParent, Ref<Transform>));
};

/// Tweens the transform to the same values instead.
class TweenTransformHelper final : public TransformHelper {
 public:
  void TweenMove();
  void TweenLocalMove();
  void TweenScale();
  void TweenRotate();
  void TweenLocalRotate();
  void KillTweens();

 private:
  Ease ease = Ease::Linear;

  QUORVA_DESCRIBE(TweenTransformHelper, TransformHelper, Fields(ease),
                  Methods(TweenMove, TweenLocalMove, TweenScale, TweenRotate, TweenLocalRotate, KillTweens));
};

/// The values that `SendMessageHelper` sends, and the first kinds of message.
class SendMessageValues : public Behaviour {
 public:
  void SendMessage_string() { SendMessage_string(stringValue); }
  void SendMessage_string(const std::string& value) { Send(Value(value)); }
  void SendMessage_int() { SendMessage_int(intValue); }
  void SendMessage_int(int value) { Send(Value(value)); }
  void SendMessage_float() { SendMessage_float(floatValue); }
  void SendMessage_float(float value) { Send(Value(value)); }

 protected:
  void Awake() override;
  /// Calls `methodName` with it on every component of `target` that takes it.
  void Send(const Value& value) const;

  Ref<SceneObject> target;
  std::string methodName;
  std::string stringValue;
  int intValue = 0;
  float floatValue = 0;
  bool boolValue = false;
  Ref<SceneObject> gameObjectValue;

 private:
  QUORVA_DESCRIBE(SendMessageValues, Behaviour,
                  Fields(target, methodName, stringValue, intValue, floatValue, boolValue, gameObjectValue),
                  Overload(SendMessage_string), Overload(SendMessage_string, const std::string&),
                  Overload(SendMessage_int), Overload(SendMessage_int, int), Overload(SendMessage_float),
                  Overload(SendMessage_float, float));
};

/// Sends a message, with a stored value or the call's own, to the components of an object.
class SendMessageHelper final : public SendMessageValues {
 public:
  void SendMessage_bool() { SendMessage_bool(boolValue); }
  void SendMessage_bool(bool value) { Send(Value(value)); }
  void SendMessage_gameObject() { SendMessage_gameObject(gameObjectValue); }
  void SendMessage_gameObject(Ref<SceneObject> value) { Send(Value(value)); }

 private:
  QUORVA_DESCRIBE(SendMessageHelper, SendMessageValues, Overload(SendMessage_bool), Overload(SendMessage_bool, bool),
                  Overload(SendMessage_gameObject), Overload(SendMessage_gameObject, Ref<SceneObject>));
};

/// Calls a list while enabled.
class AuthoredEventExcutor : public Behaviour {
 public:
  virtual void Excute();
  void Enable(bool value) { enable = value; }

 protected:
  bool enable = true;
  Event<> onExcute;

 private:
  QUORVA_DESCRIBE(AuthoredEventExcutor, Behaviour, Fields(enable, onExcute), Methods(Excute, Enable));
};

/// Calls it `delay` seconds later.
class AuthoredEventDelayExcutor final : public AuthoredEventExcutor {
 public:
  void Excute() override;

 private:
  Task Delayed();

  float delay = 0;

  QUORVA_DESCRIBE(AuthoredEventDelayExcutor, AuthoredEventExcutor, Fields(delay));
};

}  // namespace quorva::face
