#pragma once

#include <string>

#include "core/behaviour/quorva_ar_behavior.h"
#include "core/behaviour/vop_data_property.h"

namespace quorva::core {

/// The base of content behaviours. It turns a node's sequence on `C_ContentEvent` (ready, each object, start) into
/// calls of the handlers below, and subscribes only to those that the class overrides. A handler's exception is
/// caught by the bus, and makes the shell show popup "1004".
class QuorvaARVOPBehavior : public QuorvaARBehavior {
 public:
  /// One bit for each handler that `T` overrides. One that it inherits is still a member of this class.
  template <class T>
  static constexpr unsigned TraitsOf() {
    return kReady * !requires { Inherited(&T::ContentReady); }
    | kMain * !requires { Inherited(&T::ContentMainVOPConvert); }
    | kPreview * !requires { Inherited(&T::ContentPreviewVOPConvert); }
    | kStart * !requires { Inherited(&T::ContentStart); }
    | kDestroy * !requires { Inherited(&T::ARObjectDestory); };
  }

 protected:
  int importance() const override { return 10; }

  /// An override calls this first.
  void SubscriptionBaseEventMessage(MessageCustomer_Base& customer) override;

  virtual void ContentReady(const std::string& /*nodeType*/, const std::string& /*nodeId*/) {}
  virtual void ContentMainVOPConvert(const std::string& /*nodeType*/, const std::string& /*nodeId*/,
                                     const AssetRef<IVOPDataProperty>& /*vop*/) {}

  /// Only for a node that has no main objects.
  virtual void ContentPreviewVOPConvert(const std::string& /*nodeType*/, const std::string& /*nodeId*/,
                                        const AssetRef<IVOPDataProperty>& /*vop*/) {}
  virtual void ContentStart(const std::string& /*nodeType*/, const std::string& /*nodeId*/,
                            const std::string& /*metaInfo*/) {}

  /// Asks the content to drop the objects that it has placed.
  virtual void ARObjectDestory(const std::string& /*nodeId*/) {}

  virtual void MsgEvent_ContentReady(Arguments args);
  virtual void MsgEvent_MainVOPConvert(Arguments args);
  virtual void MsgEvent_PreviewVOPConvert(Arguments args);
  virtual void MsgEvent_ContentStart(Arguments args);
  virtual void MsgEvent_ARObjectDestory(Arguments args);

 private:
  static constexpr unsigned kReady = 1, kMain = 2, kPreview = 4, kStart = 8, kDestroy = 16;

  template <class Signature>
  static void Inherited(Signature QuorvaARVOPBehavior::*);

  QUORVA_DESCRIBE(QuorvaARVOPBehavior, QuorvaARBehavior);
};

}  // namespace quorva::core

QUORVA_DESCRIPTION_ELSEWHERE(quorva::core::QuorvaARVOPBehavior);
