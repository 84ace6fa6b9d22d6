// Cost of one raise of a subscriber list with 1, 8 and 64 subscribers: our callback list, our
// event asset and reactive variable, and the common alternatives (a loop over std::function,
// libsigc++ 3 and boost.signals2). Each subscriber bumps its own counter through a pointer;
// allocs_per_raise counts calls to the global operator new during the timed raises.
//
// The ObjectListeners group raises over engine components, which every raise tests for
// existence (a destroyed target is skipped): the callback list, the event asset and a variable
// assignment, beside a plain loop calling the same components and a loop that locks a
// std::weak_ptr per listener. The listener's work is one out-of-line call in every variant, so
// the figures compare what each mechanism adds to it.

#include <benchmark/benchmark.h>
#include <sigc++/sigc++.h>

#include <boost/signals2/signal.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "core/Events/SimpleEvent.h"
#include "core/ReactiveVariables/Variables.h"
#include "engine/CallbackList.h"
#include "engine/Delegate.h"
#include "engine/World.h"

namespace {

namespace events = Trelk::Systems::Core::Events;
namespace variables = Trelk::Systems::Core::ReactiveVariables;
using engine::Delegate;
using trelk::bench::AllocationCount;

/// A subscriber: a small plain struct whose member function bumps its counter.
struct Hitter {
    uint64_t hits = 0;
    void Hit() { ++hits; }
};

/// A subscriber that is an engine object; Hit is kept out of line so every variant pays the
/// same call.
struct HitterComponent : engine::Component {
    uint64_t hits = 0;
    [[gnu::noinline]] void Hit() { ++hits; }
};

std::vector<HitterComponent*> MakeComponents(engine::World& world, const benchmark::State& state) {
    std::vector<HitterComponent*> out;
    for (int64_t i = 0; i < state.range(0); ++i) {
        out.push_back(&world.CreateSceneObject("listener").AddComponent<HitterComponent>());
    }
    return out;
}

uint64_t HitsOf(const Hitter& h) { return h.hits; }
uint64_t HitsOf(const HitterComponent* h) { return h->hits; }

/// Times `raise` once per iteration, reports the allocations per raise and checks that every
/// subscriber (Hitters, or HitterComponents by pointer) ran once per raise.
template <class Subscribers, class Raise>
void TimeRaises(benchmark::State& state, const Subscribers& subscribers, Raise&& raise) {
    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        raise();
        benchmark::ClobberMemory();
    }
    const uint64_t allocations = AllocationCount() - before;
    state.counters["allocs_per_raise"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    for (const auto& subscriber : subscribers) {
        if (HitsOf(subscriber) != static_cast<uint64_t>(state.iterations())) {
            state.SkipWithError("a subscriber did not run once per raise");
            return;
        }
    }
}

void BM_ObjectListeners_CallbackList(benchmark::State& state) {
    engine::World world;
    const auto listeners = MakeComponents(world, state);
    engine::CallbackList<> list;
    for (HitterComponent* h : listeners) {
        list.Subscribe(Delegate<>::Bind<&HitterComponent::Hit>(h));
    }
    TimeRaises(state, listeners, [&] { list.Raise(); });
}

void BM_ObjectListeners_SimpleEvent(benchmark::State& state) {
    engine::World world;
    const auto listeners = MakeComponents(world, state);
    auto& event = world.CreateAsset<events::SimpleEvent>("bench event");
    world.LoadAssets();
    for (HitterComponent* h : listeners) event.AddListener<&HitterComponent::Hit>(h);
    TimeRaises(state, listeners, [&] { event.Invoke(); });
}

void BM_ObjectListeners_IntVariable(benchmark::State& state) {
    engine::World world;
    const auto listeners = MakeComponents(world, state);
    auto& variable = world.CreateAsset<variables::IntVariable>("bench variable");
    world.LoadAssets();
    for (HitterComponent* h : listeners) {
        variable.onValueChanged.Subscribe(Delegate<>::Bind<&HitterComponent::Hit>(h));
    }
    int32_t value = 0;
    TimeRaises(state, listeners, [&] {
        value ^= 1;
        variable.SetValue(value);
    });
}

void BM_ObjectListeners_PlainLoop(benchmark::State& state) {
    engine::World world;
    const auto listeners = MakeComponents(world, state);
    TimeRaises(state, listeners, [&] {
        for (HitterComponent* h : listeners) h->Hit();
    });
}

void BM_ObjectListeners_WeakPtrLoop(benchmark::State& state) {
    engine::World world;
    const auto listeners = MakeComponents(world, state);
    // Each listener gets an owner to lock, as a weak_ptr-based event would keep.
    std::vector<std::shared_ptr<HitterComponent>> owners;
    std::vector<std::weak_ptr<HitterComponent>> weak;
    for (HitterComponent* h : listeners) {
        owners.emplace_back(std::make_shared<char>(), h);
        weak.push_back(owners.back());
    }
    TimeRaises(state, listeners, [&] {
        for (const auto& w : weak) {
            if (auto h = w.lock()) h->Hit();
        }
    });
}

std::vector<Hitter> MakeHitters(const benchmark::State& state) {
    return std::vector<Hitter>(static_cast<std::size_t>(state.range(0)));
}

void BM_CallbackList_Member(benchmark::State& state) {
    std::vector<Hitter> hitters = MakeHitters(state);
    engine::CallbackList<> list;
    for (Hitter& h : hitters) list.Subscribe(Delegate<>::Bind<&Hitter::Hit>(&h));
    TimeRaises(state, hitters, [&] { list.Raise(); });
}

void BM_CallbackList_Lambda(benchmark::State& state) {
    std::vector<Hitter> hitters = MakeHitters(state);
    engine::CallbackList<> list;
    for (Hitter& h : hitters) {
        Hitter* target = &h;
        list.Subscribe(Delegate<>::Bind(target, [target] { target->Hit(); }));
    }
    TimeRaises(state, hitters, [&] { list.Raise(); });
}

void BM_SimpleEvent_Invoke(benchmark::State& state) {
    std::vector<Hitter> hitters = MakeHitters(state);
    engine::World world;
    auto& event = world.CreateAsset<events::SimpleEvent>("bench event");
    world.LoadAssets();
    for (Hitter& h : hitters) event.AddListener<&Hitter::Hit>(&h);
    TimeRaises(state, hitters, [&] { event.Invoke(); });
}

void BM_IntVariable_SetValue(benchmark::State& state) {
    std::vector<Hitter> hitters = MakeHitters(state);
    engine::World world;
    auto& variable = world.CreateAsset<variables::IntVariable>("bench variable");
    world.LoadAssets();
    for (Hitter& h : hitters) {
        variable.onValueChanged.Subscribe(Delegate<>::Bind<&Hitter::Hit>(&h));
    }
    int32_t value = 0;
    TimeRaises(state, hitters, [&] {
        value ^= 1;
        variable.SetValue(value);
    });
}

void BM_StdFunctionLoop(benchmark::State& state) {
    std::vector<Hitter> hitters = MakeHitters(state);
    std::vector<std::function<void()>> functions;
    for (Hitter& h : hitters) {
        Hitter* target = &h;
        functions.emplace_back([target] { target->Hit(); });
    }
    TimeRaises(state, hitters, [&] {
        for (const auto& f : functions) f();
    });
}

void BM_SigcSignal(benchmark::State& state) {
    std::vector<Hitter> hitters = MakeHitters(state);
    sigc::signal<void()> signal;
    for (Hitter& h : hitters) {
        Hitter* target = &h;
        signal.connect([target] { target->Hit(); });
    }
    TimeRaises(state, hitters, [&] { signal.emit(); });
}

void BM_Signals2Signal(benchmark::State& state) {
    std::vector<Hitter> hitters = MakeHitters(state);
    boost::signals2::signal<void()> signal;
    for (Hitter& h : hitters) {
        Hitter* target = &h;
        signal.connect([target] { target->Hit(); });
    }
    TimeRaises(state, hitters, [&] { signal(); });
}

BENCHMARK(BM_CallbackList_Member)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_CallbackList_Lambda)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_SimpleEvent_Invoke)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_IntVariable_SetValue)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_StdFunctionLoop)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_SigcSignal)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_Signals2Signal)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_ObjectListeners_PlainLoop)->Arg(8)->Arg(64);
BENCHMARK(BM_ObjectListeners_CallbackList)->Arg(8)->Arg(64);
BENCHMARK(BM_ObjectListeners_SimpleEvent)->Arg(8)->Arg(64);
BENCHMARK(BM_ObjectListeners_IntVariable)->Arg(8)->Arg(64);
BENCHMARK(BM_ObjectListeners_WeakPtrLoop)->Arg(8)->Arg(64);

}  // namespace
