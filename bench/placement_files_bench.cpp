#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <random>

#include "base/files.h"
#include "bench/start_cold.h"
#include "placement/archive/step_data.h"
#include "placement/archive/zip_routines.h"
#include "placement/board_placement.h"
#include "placement/compare/comparisons.h"
#include "placement/compare/difference_reports.h"
#include "placement/file/placement_file.h"
#include "placement/groups/designator_lists.h"
#include "placement/groups/sub_assemblies.h"
#include "tests/support/files.h"

namespace quorvel {
namespace {

/// Four records to a package, each with a model, a part number that ten share, and texts that need quotes.
TPartPlacementObjectList Placed(int count) {
    TPartPlacementObjectList list;
    const SharedBytes model("ISO-10303-21;\r\nHEADER;\r\nENDSEC;\r\nEND-ISO-10303-21;\r\n");
    for (int i = 0; i < count; ++i) {
        TPartPlacementObject record(fmt::format("{}{}", "RCUL"[i % 4], i), fmt::format("P {}", i / 4),
                                    fmt::format("{}k, 1%", i / 10), {i * 1000.5, -i * 250.25}, i % 360, i % 3 != 0);
        record.UniqueId = fmt::format("ID{}", i);
        record.ActualPart = fmt::format("C:\\Parts\\p{}.prt", i / 4);
        record.StepModel = model;
        record.HasStepModel = true;
        list.Add(std::move(record));
    }
    return list;
}

/// A shuffled copy in which one record in ten has moved, one in twenty changed sides and one in fifty its part.
TIdfPartPlacementObjectList Assembly(const TPartPlacementObjectList& board) {
    std::vector<TIdfPartPlacementObject> records;
    for (const TPartPlacementObject& record : board) {
        records.push_back(record);
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].X += i % 10 == 0 ? 5000 : 0;
        records[i].Top = i % 20 == 5 ? !records[i].Top : records[i].Top;
        records[i].Footprint += i % 50 == 7 ? "X" : "";
    }
    records.pop_back();
    std::ranges::shuffle(records, std::mt19937(1));
    TIdfPartPlacementObjectList assembly;
    for (TIdfPartPlacementObject& record : records) {
        assembly.Add(std::move(record));
    }
    return assembly;
}

void CopyInto(TPartPlacementObjectList& copy, const TPartPlacementObjectList& list) {
    for (const TPartPlacementObject& record : list) {
        copy.Add(record);
    }
}

/// The three comparisons, each with its reports, of a board's list against its assembly's.
void PlacementCompare(benchmark::State& state) {
    const TPartPlacementObjectList board = Placed(static_cast<int>(state.range(0)));
    const TIdfPartPlacementObjectList assembly = Assembly(board);
    for ([[maybe_unused]] auto iteration : state) {
        TPartPlacementObjectList byDes;
        TPartPlacementObjectList forBoard;
        TPartPlacementObjectList byId;
        StartCold(state, [&] {
            CopyInto(byDes, board);
            CopyInto(forBoard, board);
            CopyInto(byId, board);
        });
        TStringList report;
        GetDifferenceReport(byDes, assembly, 100, report);
        ReportAssemblyIdfCompareResult(byDes, report);
        ReportIdfAssemblyCompareResult(byDes, report);
        ComparePlacementListsForVudedo(forBoard, assembly, {.tolerance = 100, .updatePcbFromAssembly = true});
        ReportDifferences(forBoard, report);
        ComparePlacementListsUsingUniqueId(byId, assembly, 100, false, false);
        ReportDifferences(byId, report);
        benchmark::DoNotOptimize(report);
        Untimed(state, [&] {
            byDes.FreeObjectsInList();
            forBoard.FreeObjectsInList();
            byId.FreeObjectsInList();
        });
    }
}
BENCHMARK(PlacementCompare)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

/// A list saved to its file and loaded back, its STEP archive's entries, both groupings of designators, and its
/// sub-assemblies with the records of each.
void PlacementFiles(benchmark::State& state) {
    TPartPlacementObjectList list = Placed(static_cast<int>(state.range(0)));
    list.fPartsPerSubAssembly = 10;
    const test::TempFolder folder;
    const std::string file = folder / "list.csv";
    for ([[maybe_unused]] auto iteration : state) {
        StartCold(state);
        SavePlaceListToCsvFile(list, file);
        TIdfPartPlacementObjectList loaded;
        TStringList status;
        PopulateFromCsvFile(loaded, file, status);
        StepModelEntries entries;
        PopulateStepData(list, "Main.PcbDoc", "OPENCASCADE", entries);
        PopulateDesListsByComment(list);
        PopulateDesListsByFootprint(list);
        AssignObjectsToSubAssemblies(list);
        const PlacementIndex bySubAssembly = BySubAssembly(list);
        for (int i = 1; i <= list.fSubAssemblyNameList.Count(); ++i) {
            GetPartsForSubAssy(list, i, &bySubAssembly);
        }
        benchmark::DoNotOptimize(entries);
        Untimed(state, [&] { loaded.FreeObjectsInList(); });
    }
}
BENCHMARK(PlacementFiles)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

/// A STEP model of about `megabytes` MB: lines of some 70 characters that end in LF.
std::string ModelText(int megabytes) {
    std::string text = "ISO-10303-21;\nHEADER;\nENDSEC;\nDATA;\n";
    for (int line = 0; text.size() < megabytes * 1'000'000ULL; ++line) {
        text += fmt::format("#{}=CARTESIAN_POINT('',(1.{:06},-2.{:06},0.{:06}));\n", line, line, line * 7, line * 3);
    }
    return text + "ENDSEC;\nEND-ISO-10303-21;\n";
}

/// A model file read into a record, written to files and packed into an archive: the road of a model from the folder
/// to the modelling side. Argument: the model's size in MB.
void StepModelRoad(benchmark::State& state) {
    const test::TempFolder folder;
    const std::string model = folder / "model.step";
    WriteFileText(model, ModelText(static_cast<int>(state.range(0))));
    for ([[maybe_unused]] auto iteration : state) {
        StartCold(state);
        TPartPlacementObjectList list;
        TPartPlacementObject record("U1", "QFN32", "", {}, 0.0, true);
        AddStepData(record, "TOP,0,0,0,0,0,0,EWDRAW", model);
        list.Add(record);
        SaveStepModelsToFiles(list, folder.Path(), ".stp");
        StepModelEntries entries;
        PopulateStepData(list, "Main.PcbDoc", "OPENCASCADE", entries);
        ZipStringLists(folder / "Main.EMZ", entries);
    }
}
BENCHMARK(StepModelRoad)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
