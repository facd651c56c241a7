/*
 * Writes a layer stack as the rows of a stackup planner table. PopulateStackupPlannerCsv sets the
 * order: header, top mask, slots from the top down, bottom mask, differential-pair rules, the
 * unit's word and an end mark. The row builders fill named cells of a PlannerRow, and AddRow turns
 * the values into table cells. PopulateStackupPlannerCsv neither looks for a plane nor converts
 * lengths, so StackupPlannerExportCheck and SetUnitsForExportToCsv belong before it; numbers and
 * the unit row follow the unit that the stack is in by then.
 */
#include "layerstack/planner/planner_export.h"

#include "base/text/fields.h"
#include "base/text/number_text.h"
#include "base/text/text.h"
#include "host/pcb/board.h"
#include "layerstack/model/stack_measures.h"
#include "layerstack/table/table_text.h"
#include "shell/messages/boxes.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

using namespace planner;

// Takes any range of strings: a full planner row, a single value or the fields of a rule.
template <typename Values>
void AddRow(const Values& values, TDataHolderList& table) {
    TDataHolderLine line;
    for (const std::string& value : values) {
        // A comma or line break within a value would split the cell or the row once the table is
        // comma-separated text. The pair of carriage return and line feed is replaced first, so
        // that it becomes one space and not two.
        line.Add({"", ReplaceCharacters(ReplaceAll(value, "\r\n", " "), ",\r\n", ' ')});
    }
    table.Add(std::move(line));
}

PlannerRow DielectricRow(const TMultiLayerObjectList& stack, std::string kind, std::string material, double constant,
                         double thickness) {
    // Cells that are not set here, such as the layer name and the copper thickness, stay empty.
    PlannerRow row;
    row[kKind] = std::move(kind);
    row[kMaterial] = std::move(material);
    row[kDielectricConstant] = FloatToStrWithFormat(stack, constant);
    row[kDielectricThickness] = FloatToStrWithFormat(stack, thickness);
    return row;
}

PlannerRow CopperRow(const TMultiLayerObjectList& stack, std::string kind, const ConductorElement& conductor) {
    PlannerRow row;
    row[kKind] = std::move(kind);
    row[kName] = conductor.Name;
    row[kMaterial] = conductor.DielectricMaterial;
    row[kCopperThickness] = FloatToStrWithFormat(stack, conductor.Thickness);
    return row;
}

PlannerRow SignalRow(const TMultiLayerObjectList& stack, const ConductorElement& conductor) {
    PlannerRow row = CopperRow(stack, kSignalDescription, conductor);
    row[kClearance] = FloatToStrWithFormat(stack, conductor.Clearance);
    row[kTraceWidth] = FloatToStrWithFormat(stack, conductor.TraceWidth);
    return row;
}

void AddConductorLine(const TMultiLayerObjectList& stack, int slotIndex, bool upper, TDataHolderList& table) {
    // The text of the description decides, not HasConductor or IsInternalPlane. With any other
    // text, an empty one included, the conductor gets no row.
    const std::string& description = stack[slotIndex].Side(upper).Description;
    if (description == kSignalDescription) {
        (upper ? AddUpperSignalCsvLine : AddLowerSignalCsvLine)(stack, slotIndex, table);
    } else if (description == kPlaneDescription) {
        (upper ? AddUpperPlaneCsvLine : AddLowerPlaneCsvLine)(stack, slotIndex, table);
    }
}

void AddDielectricLine(const TMultiLayerObjectList& stack, int slotIndex, TMlLayerType type, TDataHolderList& table) {
    const TMultiLayerObject& slot = stack[slotIndex];
    AddCsvLine(DielectricRow(stack, LayerTypeToString(type), slot.fLayerDielectricMaterial,
                             slot.fLayerObjectDielectricConstant, slot.fLayerObjectThickness),
               table);
}

void AddSlotLines(const TMultiLayerObjectList& stack, int slotIndex, TMlLayerType type, TDataHolderList& table) {
    // The rows follow the board downwards: upper conductor, dielectric, lower conductor.
    AddConductorLine(stack, slotIndex, true, table);
    AddDielectricLine(stack, slotIndex, type, table);
    AddConductorLine(stack, slotIndex, false, table);
}

void AddInternalPairsPrepregLines(const TMultiLayerObjectList& stack, int slotIndex, TDataHolderList& table) {
    // An inner conductor between two prepregs must be written, or they would read back as one.
    if (slotIndex > 0 || stack[slotIndex].Upper.Description == kSignalDescription) {
        AddConductorLine(stack, slotIndex, true, table);
    }
    AddDielectricLine(stack, slotIndex, ltPrePreg, table);
    // The conductor below an inner prepreg is left to the slot beneath, which writes its own upper
    // conductor. The bottom slot has none beneath it, so it writes its lower conductor itself, as
    // a signal whatever the description says.
    if (stack[slotIndex].fIsBottomLayer) {
        AddLowerSignalCsvLine(stack, slotIndex, table);
    }
}

// The caller chooses how a prepreg is written, while cores are written alike in both arrangements.
// Slots of surface material or without a dielectric get no rows.
void AddStackLines(const TMultiLayerObjectList& stack, TDataHolderList& table,
                   void (&addPrepreg)(const TMultiLayerObjectList&, int, TDataHolderList&)) {
    for (int i = 0; i < stack.Count(); ++i) {
        if (stack[i].fLayerObjectType == ltCore) {
            AddCoreCsvLines(stack, i, table);
        } else if (stack[i].fLayerObjectType == ltPrePreg) {
            addPrepreg(stack, i, table);
        }
    }
}

}  // namespace

bool StackupPlannerExportCheck(const TMultiLayerObjectList& stack) {
    // An empty stack has no plane either, so it too shows the error and gives false.
    const bool hasPlane = std::ranges::any_of(stack, HasInternalPlane);
    if (!hasPlane) {
        ShowError(msg::kStackupPlannerNeedsPlane);
    }
    return hasPlane;
}

void SetUnitsForExportToCsv(TMultiLayerObjectList& stack) {
    // Without a board the unit is mil.
    ConvertToUnits(stack, stack.fBoard && stack.fBoard->GetState_DisplayUnit() == eMetric ? suUM : suMil);
}

void PopulateStackupPlannerCsv(TMultiLayerObjectList& stack, TDataHolderList& table) {
    AddStackupPlannerCsvHeader(table);
    // The handle is fetched anew from the board and replaces the one that the stack held. If there
    // is none, the table keeps only its header.
    stack.fLayerStack = stack.fBoard ? stack.fBoard->GetLayerStack() : nullptr;
    if (!stack.fLayerStack) {
        return;
    }
    if (stack.fLayerStack->GetState_ShowTopDielectric()) {
        AddSolderMaskCsvLine(stack, true, table);
    }
    // The build-up and custom arrangements get no slot rows; masks, rules, unit and end mark are
    // written all the same.
    if (stack.fStackUp == suLayerPairs) {
        AddLayerPairsCsvLines(stack, table);
    } else if (stack.fStackUp == suInternalLayerPairs) {
        AddInternalLayerPairsCsvLines(stack, table);
    }
    if (stack.fLayerStack->GetState_ShowBotDielectric()) {
        AddSolderMaskCsvLine(stack, false, table);
    }
    for (int i = 0; i < stack.Count(); ++i) {
        AddDiffPairLine(stack, i, table);
    }
    AddSingleValueCsvLine(stack.fUnitsStr, table);
    AddSingleValueCsvLine(kEndMark, table);
}

std::string FloatToStrWithFormat(const TMultiLayerObjectList& stack, double value) {
    // A conductor of 35 um is 0.035 mm, so millimetres need the third decimal. Dielectric
    // constants, currents and impedances pass through here too: 4.2 becomes 4.20 in a stack in
    // mil.
    switch (stack.fUnitsFlag) {
    case suMil:
    case suUM: return FormatFloat("0.00", value);
    case suMM: return FormatFloat("0.000", value);
    default: return FloatToStr(value);
    }
}

void AddCsvLine(const PlannerRow& row, TDataHolderList& table) {
    AddRow(row, table);
}

void AddSingleValueCsvLine(const std::string& value, TDataHolderList& table) {
    AddRow(std::array{value}, table);
}

void AddStackupPlannerCsvHeader(TDataHolderList& table) {
    // The titles are split at their commas into 13 cells. AddRow would not do here, as it turns
    // commas into spaces.
    LoadFromCsvLine(table[table.Add({})],
                    "Layer Number,Layer Name,Material Type,Dielectric Constant,Dielectric Thickness,Copper Thickness,"
                    "Trace Clearance,Trace Width,Current (Amps),Impedance Characteristic(Zo),"
                    "Edge Coupled Differential(Zdiff),Broadside Coupled Differential(Zdbs),Description");
}

void AddSolderMaskCsvLine(const TMultiLayerObjectList& stack, bool top, TDataHolderList& table) {
    const SlotSide& mask = stack.Mask(top);
    AddCsvLine(
        DielectricRow(stack, kSolderMask, mask.DielectricMaterial, mask.DielectricConstant, mask.DielectricThickness),
        table);
}

void AddUpperSignalCsvLine(const TMultiLayerObjectList& stack, int slotIndex, TDataHolderList& table) {
    const ConductorElement& conductor = stack[slotIndex].Upper;
    PlannerRow row = SignalRow(stack, conductor);
    // Only an upper signal's row carries these four values; in a lower signal's row their cells
    // stay empty.
    row[kCurrent] = FloatToStrWithFormat(stack, conductor.Current);
    row[kImpedance] = FloatToStrWithFormat(stack, conductor.CharacteristicImpedance);
    row[kEdgeCoupled] = FloatToStrWithFormat(stack, conductor.EdgeCoupledDifferential);
    row[kBroadsideCoupled] = FloatToStrWithFormat(stack, conductor.BroadsideCoupledDifferential);
    AddCsvLine(row, table);
}

void AddLowerSignalCsvLine(const TMultiLayerObjectList& stack, int slotIndex, TDataHolderList& table) {
    AddCsvLine(SignalRow(stack, stack[slotIndex].Lower), table);
}

// A plane's row has the name, material and copper thickness, but no clearance or trace width.
void AddUpperPlaneCsvLine(const TMultiLayerObjectList& stack, int slotIndex, TDataHolderList& table) {
    AddCsvLine(CopperRow(stack, kPlaneDescription, stack[slotIndex].Upper), table);
}

void AddLowerPlaneCsvLine(const TMultiLayerObjectList& stack, int slotIndex, TDataHolderList& table) {
    AddCsvLine(CopperRow(stack, kPlaneDescription, stack[slotIndex].Lower), table);
}

void AddCoreCsvLines(const TMultiLayerObjectList& stack, int slotIndex, TDataHolderList& table) {
    AddSlotLines(stack, slotIndex, ltCore, table);
}

void AddPrepregCsvLines(const TMultiLayerObjectList& stack, int slotIndex, TDataHolderList& table) {
    AddSlotLines(stack, slotIndex, ltPrePreg, table);
}

void AddLayerPairsCsvLines(const TMultiLayerObjectList& stack, TDataHolderList& table) {
    AddStackLines(stack, table, AddPrepregCsvLines);
}

void AddInternalLayerPairsCsvLines(const TMultiLayerObjectList& stack, TDataHolderList& table) {
    AddStackLines(stack, table, AddInternalPairsPrepregLines);
}

void AddDiffPairLine(const TMultiLayerObjectList& stack, int slotIndex, TDataHolderList& table) {
    // The upper side's rules come first. The cell after the ">" tells the sides apart, as it holds
    // the text for true on the upper side and for false on the lower.
    for (const bool upper : {true, false}) {
        for (const TDiffPairRuleData& rule : stack[slotIndex].Side(upper).DiffRules) {
            TStringList values = DiffPairFields(rule);
            values.Append({">", TrueFalseStr(upper)});
            AddRow(values, table);
        }
    }
}

}  // namespace quorvel
