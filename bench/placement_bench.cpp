#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/start_cold.h"
#include "placement/board_placement.h"
#include "placement/list/packages.h"
#include "placement/list/placement_index.h"
#include "placement/list/placement_transforms.h"
#include "placement/list/propagation.h"
#include "placement/list/sorting.h"

namespace quorvel {
namespace {

/// Out of order, with four records to a package and a part number that half of them share.
TPartPlacementObjectList Components(int count) {
    constexpr int kStride = 7919;
    TPartPlacementObjectList list;
    for (int i = 0; i < count; ++i) {
        const int number = i * kStride % count;
        TPartPlacementObject record(fmt::format("R{}", number), fmt::format("P{}", number / 4), "", {}, 0.0, true);
        record.PartName = record.PackageName;
        record.SchParams = fmt::format("Value=1k|PN={}", number % 2 == 0 ? 0 : number);
        list.Add(std::move(record));
    }
    return list;
}

/// Looks every record up by designator and by package, hands a height on for each package, then runs the
/// operations that group the records.
void PlacementPasses(benchmark::State& state) {
    TPartPlacementObjectList list = Components(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) {
        StartCold(state);
        const PlacementIndex byDes = PlacementIndex::ByDes(list);
        const PlacementIndex byPackage = PlacementIndex::ByPackageName(list);
        for (const TPartPlacementObject& record : list) {
            benchmark::DoNotOptimize(byDes.Find(record.Des) + byPackage.Find(record.PackageName));
        }
        for (const std::vector<int>& package : byPackage.Groups()) {
            UpdateOtherPackageNamesWithHeight(list, package.front(), &byPackage);
        }
        AssignUniquePackageNames(list);
        ApplyScaleFactorToPartBodies(list, 1.0);
        UpdateOtherEntriesWithOutlinesByPartName(list);
        PopulateDesListsByParameter(list);
        SortByPackageName(list);
        SortByDesignator(list);
    }
}
BENCHMARK(PlacementPasses)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
