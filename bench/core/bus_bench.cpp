/*
 * Weighs the message bus against boost::signals2 at two jobs: telling eight listeners of an event,
 * and asking one listener for a number. Each benchmark builds its own bus or signal, then hands a
 * single call to the shared measuring loop, which times it and counts its allocations. The bus and
 * signal variants use the same listener counts, and `main` pairs them at a ratio of 1.
 */
#include <benchmark/benchmark.h>

#include <boost/signals2.hpp>

#include "bench/support/allocations.h"
#include "bench/support/ratio.h"
#include "core/bus/message_customer.h"
#include "core/logging/server_type.h"
#include "core/register_types.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"

namespace quorva::core {
namespace {

constexpr int kCustomers = 8;

struct Receiver final : Object {
  void Hear(Arguments args) { sum += args[0].As<int>(); }
  int Answer() const { return sum; }
  int sum = 0;
};

template <class Call>
void Measure(benchmark::State& state, Call call) {
  // Whatever the first call sets up once stays out of both the time and the count.
  call();
  std::int64_t allocations = 0;
  for (auto _ : state) {
    const std::int64_t before = bench::AllocationCount();
    call();
    allocations += bench::AllocationCount() - before;
  }
  // A sum over all iterations, not a figure per call: one allocation per call over 1000 iterations
  // reads 1000.
  state.counters["allocations"] = static_cast<double>(allocations);
}

struct SilentBus {
  SilentBus() {
    RegisterTypes();
    SetServerType(BrontalServerType::Product);
    SceneObject::Create("Bus")->AddComponent<MessageBase>();
    for (MessageCustomer_Base& customer : customers) {
      customer.Subscription_EventMessage(C_ARCamera::Cb_ARCameraStart, &receiver, &Receiver::Hear);
    }
    customers[0].Subscription_UniqueEventMessage(C_ARCamera::Req_U_ARType, &receiver, &Receiver::Answer);
  }

  // Members are destroyed in reverse order: the customers, which were given the receiver's
  // address, go before the receiver, and the scene goes last.
  Scene scene;
  Receiver receiver;
  std::array<MessageCustomer_Base, kCustomers> customers;
};

void BusSend(benchmark::State& state) {
  SilentBus bus;
  Measure(state, [] { MessageCustomer_Base::ImmediateSendEventMessage(C_ARCamera::Cb_ARCameraStart, 0); });
}

void BusRequest(benchmark::State& state) {
  SilentBus bus;
  Measure(state, [] {
    benchmark::DoNotOptimize(MessageCustomer_Base::SendUniqueEventMessage<int>(C_ARCamera::Req_U_ARType));
  });
}

void Signals2Send(benchmark::State& state) {
  int sum = 0;
  boost::signals2::signal<void(int)> signal;
  for (int i = 0; i < kCustomers; ++i) signal.connect([&sum](int number) { sum += number; });
  Measure(state, [&] { signal(0); });
}

void Signals2Request(benchmark::State& state) {
  boost::signals2::signal<int()> signal;
  signal.connect([] { return 0; });
  Measure(state, [&] { benchmark::DoNotOptimize(signal()); });
}

BENCHMARK(BusSend);
BENCHMARK(Signals2Send);
BENCHMARK(BusRequest);
BENCHMARK(Signals2Request);

}  // namespace
}  // namespace quorva::core

int main(int argc, char** argv) {
  quorva::SetConsoleLogLevel(quorva::LogLevel::Warning);  // as the player keeps it: no sink formats info lines
  return quorva::bench::RunAndCompare(argc, argv,
                                      {{"BusSend", "Signals2Send", 1}, {"BusRequest", "Signals2Request", 1}});
}
