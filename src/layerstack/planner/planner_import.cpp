/*
 * Builds each import in a local stack and hands it to the caller's stack through Adopt as the last
 * step, so a row that throws cannot leave half an import behind. Slots come from dielectric rows,
 * and the conductors are fetched from neighbouring rows. ReadStackRows walks the fixed layout and
 * can merge prepregs; ReadDescribedRow takes one row at a time for tables with a described kind.
 */
#include "layerstack/planner/planner_import.h"

#include "base/scope_exit.h"
#include "base/text/text.h"
#include "layerstack/model/stack_measures.h"
#include "layerstack/planner/planner_rows.h"
#include "layerstack/table/table_text.h"
#include "shell/messages/message_panel.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

using planner::CellOrEmpty;
using planner::kEndMark;
using planner::kKind;

constexpr int kReportImage = 3;

void ConvertToCoords(TMultiLayerObjectList& stack, TSpUnits tableUnits) {
    ApplyFactorToLayerObjects(stack, UnitFactor(tableUnits, suVudedoPcbUnits), suVudedoPcbUnits);
}

/// A table is read into a stack of its own, which joins the caller's only when all has gone well.
void Adopt(TMultiLayerObjectList& stack, TMultiLayerObjectList imported, TMlStackUp arrangement) {
    // The caller's slots go to the imported unit first, so that old and new slots share one unit
    // once they are appended.
    ConvertToUnits(stack, imported.fUnitsFlag);
    stack.fStackUp = arrangement;
    stack.Append(imported.TakeItems());
    stack.fViaData.Append(std::move(imported.fViaData));
    // A mask that the table lacks leaves the caller's own in place.
    if (imported.fHasTopSolderMask) {
        stack.fHasTopSolderMask = true;
        stack.fTopSolderMaskLayer = std::move(imported.fTopSolderMaskLayer);
    }
    if (imported.fHasBottomSolderMask) {
        stack.fHasBottomSolderMask = true;
        stack.fBottomSolderMaskLayer = std::move(imported.fBottomSolderMaskLayer);
    }
}

bool IsDielectric(TSpElement kind) {
    return kind == seCore || kind == sePrepreg;
}

TMlLayerType SlotTypeOf(TSpElement kind) {
    return kind == seCore ? ltCore : ltPrePreg;
}

/// True when the dielectric in `row` only pads the prepreg above. `previous` is the last row that counted.
bool IsPadding(const TDataHolderList& table, int row, TSpElement previous) {
    // A prepreg joins the one above if no conductor lies between. A core joins only with a prepreg
    // above it and another in the very next row.
    if (GetLayerType(table[row], kKind) == sePrepreg) {
        return previous == sePrepreg || previous == sePackingCore;
    }
    return previous == sePrepreg && LayerTypeOfRow(table, row + 1, kKind) == sePrepreg;
}

void ReadStackRows(TMultiLayerObjectList& stack, const TDataHolderList& table, int endRow, bool mergePadding,
                   TMessagePanelList& messages) {
    TSpElement previous = seNone;
    int lastDielectricRow = 0;
    for (int row = 1; row < endRow; ++row) {
        const TSpElement kind = GetLayerType(table[row], kKind);
        if (!IsDielectric(kind)) {
            // A conductor ends a run of prepregs. Solder masks and unknown rows leave the state as
            // it was.
            previous = kind == seSignal || kind == sePlane ? kind : previous;
            continue;
        }
        // Padding implies an earlier dielectric, so there is a last slot to merge into. Prepreg 4,
        // core 10 and prepreg 4 in consecutive rows give one slot: the core brings it to 14 and is
        // remembered as sePackingCore, which lets the last prepreg bring it to 18.
        if (mergePadding && IsPadding(table, row, previous)) {
            MergePrepregs(stack.Last(), table[row]);
            const char* text =
                kind == seCore ? msg::kPaddingCoreCombinedWithPrepreg : msg::kPaddingPrepregCombinedWithPrepreg;
            messages.AddEntry(msg::kInfo, "Stack up Planner", kReportImage, text + stack.Last().Upper.Name);
            previous = kind == seCore ? sePackingCore : sePrepreg;
        } else {
            AddLayer(stack, table, row, kKind, SlotTypeOf(kind));
            previous = kind;
        }
        // Merged rows are checked too, since the bottom mask lies two rows below the last row of a
        // run, not the first.
        AddSolderMaskData(stack, stack.Count() - 1, table, row, kKind);
        lastDielectricRow = row;
    }
    // The outer conductors of a table without solder masks.
    if (!stack.empty() && stack.First().Upper.IsPresent()) {
        stack.First().fIsTopLayer = true;
    }
    // A bottom mask has already brought its conductor and set the flag; otherwise the row after
    // the last dielectric is tried.
    if (!stack.empty() && !stack.Last().fIsBottomLayer) {
        AddBottomConductorRow(stack.Last(), table, lastDielectricRow + 1, kKind);
    }
}

void ReadRulesAndVias(TMultiLayerObjectList& stack, const TDataHolderList& table, UnitsLine unitsLine) {
    TDataHolderList rules;
    // The first row with "Via" in its first cell switches to via rows, and the rows after it
    // follow whatever they say. This relies on a stack that starts without via data.
    for (int row = unitsLine.row + 1; row < table.Count() && table[row].First().fVal != kEndMark; ++row) {
        if (!stack.fViaData.empty() || ContainsText(table[row].First().fVal, "Via")) {
            stack.fViaData.Add(CellsToSeparatedFormat(table[row], '^'));
        } else {
            rules.Add(table[row]);
        }
    }
    AddSupDiffPairRuleSetsToLayers(stack, rules, unitsLine.units);
}

/// Only the dielectrics of the `outer` kind look for solder masks.
void ReadDescribedRow(TMultiLayerObjectList& stack, const TDataHolderList& table, int row, int kindColumn,
                      TSpElement outer) {
    const TSpElement kind = GetLayerType(table[row], kindColumn);
    if (IsDielectric(kind)) {
        const int slot = AddLayer(stack, table, row, kindColumn, SlotTypeOf(kind));
        if (kind == outer) {
            AddSolderMaskData(stack, slot, table, row, kindColumn);
        }
    }
}

TMultiLayerObjectList ReadDescribedRows(const TDataHolderList& table, UnitsLine unitsLine, int kindColumn,
                                        TSpElement outer) {
    TMultiLayerObjectList stack;
    for (int row = 1; row < unitsLine.row; ++row) {
        ReadDescribedRow(stack, table, row, kindColumn, outer);
    }
    ConvertToCoords(stack, unitsLine.units);
    return stack;
}

}  // namespace

void PopulateFromStackUpPlanner(TMultiLayerObjectList& stack, const TDataHolderList& table, TMlStackUp arrangement) {
    const std::optional<UnitsLine> unitsLine = GetSupStackDataCountAndUnits(table);
    if (!unitsLine) {
        return;
    }
    TMessagePanelList messages(kDefaultZoomBorder);
    // Declared after the messages, so it runs before they are destroyed, and on an exception too:
    // merges noted before a bad row still reach the panel.
    const ScopeExit report([&] { messages.WriteToPanel(); });
    TMultiLayerObjectList imported;
    // Other arrangements get no slots, so their rule rows find no conductor and are dropped, yet
    // via rows and the arrangement are still adopted.
    if (arrangement == suLayerPairs || arrangement == suInternalLayerPairs) {
        ReadStackRows(imported, table, unitsLine->row, arrangement == suInternalLayerPairs, messages);
    }
    ConvertToCoords(imported, unitsLine->units);
    ReadRulesAndVias(imported, table, *unitsLine);
    Adopt(stack, std::move(imported), arrangement);
}

void PopulateFromStackUpPlannerAsInternalLayerPairs(TMultiLayerObjectList& stack, const TDataHolderList& table) {
    const int kindColumn = GetDescriptionColumnIndex(table);
    const std::optional<UnitsLine> unitsLine = GetSupStackDataCountAndUnits(table);
    if (kindColumn != kNotFound && unitsLine) {
        Adopt(stack, ReadDescribedRows(table, *unitsLine, kindColumn, sePrepreg), suInternalLayerPairs);
    }
}

TMultiLayerObjectList CreateFromStackUpPlanner(const TDataHolderList& table) {
    TMultiLayerObjectList stack;
    stack.fUnitsFlag = suMil;
    stack.fStackUp = suInternalLayerPairs;
    PopulateFromStackUpPlannerAsInternalLayerPairs(stack, table);
    return stack;
}

void PopulateFromStackUpPlannerAsVudedoLayerPairs(TMultiLayerObjectList& stack, const TDataHolderList& table) {
    const int kindColumn = GetDescriptionColumnIndex(table);
    if (kindColumn == kNotFound) {
        return;
    }
    if (const std::optional<UnitsLine> unitsLine = GetSupStackDataCountAndUnits(table)) {
        Adopt(stack, ReadDescribedRows(table, *unitsLine, kindColumn, seCore), suLayerPairs);
        return;
    }
    TMultiLayerObjectList imported;
    // If no end turns up, nothing is scaled; with the caller's unit here, Adopt then appends the
    // numbers unchanged.
    imported.fUnitsFlag = stack.fUnitsFlag;
    for (int row = 1; row < table.Count(); ++row) {
        if (table[row].Count() != 1) {  // Not the end line, nor a unit that is unknown here.
            ReadDescribedRow(imported, table, row, kindColumn, seCore);
        }
        // Tested after reading, because this row may be the last dielectric. With the end line in
        // row 12 the loop stops at row 7; a conductor in row 8 and a mask in row 9 were already
        // taken through a core in row 7.
        if (CheckEndAndApplyUnits(imported, table, row)) {
            break;
        }
    }
    Adopt(stack, std::move(imported), suLayerPairs);
}

bool CheckEndAndApplyUnits(TMultiLayerObjectList& stack, const TDataHolderList& table, int row) {
    constexpr int kRowsToUnitsLine = 3;
    constexpr int kRowsToEndLine = 5;
    if (CellOrEmpty(table, row + kRowsToEndLine, 0) != kEndMark) {
        return false;
    }
    ConvertToCoords(stack, SameText(CellOrEmpty(table, row + kRowsToUnitsLine, 0), "um") ? suUM : suMil);
    return true;
}

void AddSupDiffPairRuleSetsToLayers(TMultiLayerObjectList& stack, const TDataHolderList& rows, TSpUnits units) {
    const double toCoords = UnitFactor(units, suVudedoPcbUnits);
    int next = 0;
    for (TMultiLayerObject& slot : stack) {
        for (SlotSide* side : {&slot.Upper, &slot.Lower}) {
            // Upper comes before Lower, which gives the order from the top. A side without
            // HasConductor uses up no row, and surplus rows are ignored.
            if (side->HasConductor && next < rows.Count()) {
                TDiffPairRuleData rule = DiffPairRuleDataFromLine(rows[next++]);
                // Only the two lengths are scaled; current and impedances carry no length unit.
                rule.fClearance *= toCoords;
                rule.fWidth *= toCoords;
                side->DiffRules.Add(std::move(rule));
            }
        }
    }
}

}  // namespace quorvel
