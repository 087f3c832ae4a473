// Timing of simulating a balanced system of 20 branches of 50 circuits on a
// catalogue of realistic size, every riser and main section from its pipe:
// the network solved with the presettings on their scales, and at part load
// with every second circuit closed. The balance itself is done once, before.

#include "bench/bench_program.h"
#include "bench/bench_system.h"
#include "simulation/part_load.h"
#include "simulation/simulation.h"
#include "system/balance_system.h"

#include <benchmark/benchmark.h>

#include <iostream>

namespace {

void BM_SimulateSystem(benchmark::State& timing)
{
    ProductDb db(std::cerr);
    const std::optional<AppState> started = startOnBenchCatalogue(db, "arvelo-simulation-bench.db", timing);
    if (!started)
        return;
    const AppState& state = *started;
    const int branches = static_cast<int>(timing.range(0));
    const int circuits = static_cast<int>(timing.range(1));
    const HydronicSystem system = systemOf(branches, circuits);
    const SystemResult result = balanceSystem(state, db, system);
    if (!result.complete) {
        timing.SkipWithError("the system is not balanced completely");
        return;
    }
    SimulationSetup setup;
    if (timing.range(2) != 0)
        setup.closed = closedShare(static_cast<std::size_t>(branches * circuits), 0.5, ClosedPattern::EverySecond);
    int iterations = 0;
    for (auto _ : timing) {
        const Simulation simulation = simulateSystem(state, system, result, setup);
        if (!simulation.converged) {
            timing.SkipWithError("the network was not solved");
            return;
        }
        iterations = simulation.iterations;
        benchmark::DoNotOptimize(simulation.totalFlow);
    }
    timing.counters["Newton steps"] = iterations;
    timing.SetItemsProcessed(timing.iterations() * branches * circuits);
}
// Branches, circuits per branch, part load (every second circuit closed).
BENCHMARK(BM_SimulateSystem)->Args({20, 50, 0})->Args({20, 50, 1})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
