// Timing of balancing a system of 20 branches of 50 circuits on a catalogue
// of realistic size, every riser and main section from its pipe: each
// branch is balanced once on its own and once more at its take-off's
// pressure when nothing stands at its foot.

#include "bench/bench_program.h"
#include "bench/bench_system.h"
#include "system/balance_system.h"

#include <benchmark/benchmark.h>

#include <iostream>

namespace {

void BM_BalanceSystem(benchmark::State& timing)
{
    ProductDb db(std::cerr);
    const std::optional<AppState> started = startOnBenchCatalogue(db, "arvelo-system-bench.db", timing);
    if (!started)
        return;
    const AppState& state = *started;
    const HydronicSystem system = systemOf(static_cast<int>(timing.range(0)), static_cast<int>(timing.range(1)));
    std::size_t controllers = 0;
    for (auto _ : timing) {
        const SystemResult result = balanceSystem(state, db, system);
        benchmark::DoNotOptimize(result.pumpHead);
        controllers = 0;
        for (const SystemBranchResult& branch : result.branches)
            controllers += branch.foot.controller ? 1 : 0;
    }
    timing.counters["controllers found"] = static_cast<double>(controllers);
    timing.SetItemsProcessed(timing.iterations() * timing.range(0) * timing.range(1));
}
// Branches, circuits per branch.
BENCHMARK(BM_BalanceSystem)->Args({20, 50})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
