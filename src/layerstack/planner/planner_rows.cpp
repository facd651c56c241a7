/*
 * Fills slots and solder mask records from single table rows. The kind is read from a column that
 * the caller names; the other cells have fixed places. AddLayer goes first and makes a slot from a
 * dielectric and the conductor above it. The bottom conductor comes later, through
 * AddSolderMaskData or AddBottomConductorRow, and may push another conductor up within the slot.
 */
#include "layerstack/planner/planner_rows.h"

#include "base/text/number_text.h"

namespace quorvel {
namespace {

using namespace planner;

double NumberIn(const TDataHolderLine& row, int column) {
    return StrToFloatOrZero(row[column].fVal);
}

// HasConductor is left alone, so a plane read through here alone takes no differential-pair rule.
void ReadCopper(SlotSide& side, const TDataHolderLine& row, bool plane) {
    side.Name = row[kName].fVal;
    side.Thickness = NumberIn(row, kCopperThickness);
    side.IsInternalPlane = plane;
}

void ReadSignal(SlotSide& side, const TDataHolderLine& row) {
    ReadCopper(side, row, false);
    side.HasConductor = true;
    side.Clearance = NumberIn(row, kClearance);
    side.TraceWidth = NumberIn(row, kTraceWidth);
}

void ReadMask(TMultiLayerObject& record, const TDataHolderLine& row, bool top) {
    record.Side(top).DielectricMaterial = row[kMaterial].fVal;
    AssignPrePregDataFromCsv(record, row, top);
    record.fDescription = kSolderMask;
}

// Frees the lower side. A prepreg after the first slot has its conductor there, which moves to the
// upper side unless that is taken. The flag keeps a second call from moving the bottom conductor
// itself.
void MakeRoomForBottomConductor(TMultiLayerObject& slot) {
    if (!slot.fIsBottomLayer && !slot.Upper.IsPresent()) {
        AssignUpperElementPropertiesFromLowerElements(slot, slot);
    }
    InitLowerElementProperties(slot);
    slot.fIsBottomLayer = true;
}

}  // namespace

double StrToFloatOrZero(std::string_view text) {
    return text.empty() ? 0.0 : StrToFloat(text);
}

TMultiLayerObject CreateFromCsvDataLine(const TDataHolderLine& row) {
    TMultiLayerObject slot;
    slot.fLayerObjectType = GetIndexOfValue(row, "Description") == kNotFound ? ltCore : ltPrePreg;
    return slot;
}

void AssignLayerDataFromCsv(TMultiLayerObject& slot, const TDataHolderLine& row, int kindColumn, bool upper) {
    if (row[kindColumn].fVal == kSignalDescription) {
        ReadSignal(slot.Side(upper), row);
    } else if (row[kindColumn].fVal == kPlaneDescription) {
        ReadCopper(slot.Side(upper), row, true);
    }
}

void AssignLowerLayerConductorData(TMultiLayerObject& slot, const TDataHolderLine& row) {
    ReadSignal(slot.Lower, row);
}

void AssignPrePregDataFromCsv(TMultiLayerObject& slot, const TDataHolderLine& row, bool upper) {
    slot.Side(upper).DielectricConstant = NumberIn(row, kDielectricConstant);
    slot.Side(upper).DielectricThickness = NumberIn(row, kDielectricThickness);
}

TDiffPairRuleData DiffPairRuleDataFromLine(const TDataHolderLine& row) {
    TDiffPairRuleData rule{.fPairName = row.First().fVal};
    // The numbers sit in columns 1 to 5, after the name. Unlike in a stack row, an empty cell does
    // not count as 0.
    int column = 0;
    for (double* value : {&rule.fClearance, &rule.fWidth, &rule.fCurrent, &rule.fZo, &rule.fZdif}) {
        *value = StrToFloat(row[++column].fVal);
    }
    return rule;
}

int AddLayer(TMultiLayerObjectList& stack, const TDataHolderList& table, int row, int kindColumn, TMlLayerType type) {
    const TDataHolderLine& dielectric = table[row];
    TMultiLayerObject slot;
    slot.fLayerObjectType = type;
    slot.fLayerObjectThickness = NumberIn(dielectric, kDielectricThickness);
    slot.fLayerObjectDielectricConstant = NumberIn(dielectric, kDielectricConstant);
    // The row above may be too short for the kind column, on which AssignLayerDataFromCsv would
    // throw; this lookup gives seNone instead. The new slot is not in the stack yet, so an empty
    // stack means the first slot.
    if (LayerTypeOfRow(table, row - 1, kindColumn) != seNone) {
        AssignLayerDataFromCsv(slot, table[row - 1], kindColumn, type != ltPrePreg || stack.empty());
    }
    slot.fDescription = dielectric[kindColumn].fVal;
    slot.fLayerObjectFeatureName = slot.Upper.Name + '_' + ObjectTypeToStr(slot);
    slot.fNote = CellOrEmpty(table, row, kNote);
    return stack.Add(std::move(slot));
}

void MergePrepregs(TMultiLayerObject& slot, const TDataHolderLine& row) {
    // Only the thickness grows; the dielectric constant and note stay those of the row that made
    // the slot.
    slot.fLayerObjectThickness += NumberIn(row, kDielectricThickness);
}

void AddBottomConductorRow(TMultiLayerObject& slot, const TDataHolderList& table, int row, int kindColumn) {
    // Tested first, because making room gives up the lower side, which must not happen for a row
    // without a conductor.
    if (const TSpElement kind = LayerTypeOfRow(table, row, kindColumn); kind == seSignal || kind == sePlane) {
        MakeRoomForBottomConductor(slot);
        AssignLayerDataFromCsv(slot, table[row], kindColumn, false);
    }
}

void AddBottomLayerData(TMultiLayerObject& slot, const TDataHolderList& table, int dielectricRow, int kindColumn) {
    if (LayerTypeOfRow(table, dielectricRow + 2, kindColumn) == seSolderMask) {
        AddBottomConductorRow(slot, table, dielectricRow + 1, kindColumn);
    }
}

void AddSolderMaskData(TMultiLayerObjectList& stack, int slotIndex, const TDataHolderList& table, int dielectricRow,
                       int kindColumn) {
    // Rows before or past the table give seNone, so the first and last dielectrics need no special
    // case.
    TMultiLayerObject& slot = stack[slotIndex];
    if (const int row = dielectricRow - 2; LayerTypeOfRow(table, row, kindColumn) == seSolderMask) {
        ReadMask(stack.fTopSolderMaskLayer, table[row], true);
        stack.fHasTopSolderMask = true;
        slot.fIsTopLayer = true;
    }
    // Take a later prepreg in row 7 with a plane in row 6, a signal in row 8 and a mask in row 9:
    // AddLayer put the plane below, it now moves up, and the signal becomes the lower conductor.
    if (const int row = dielectricRow + 2; LayerTypeOfRow(table, row, kindColumn) == seSolderMask) {
        ReadMask(stack.fBottomSolderMaskLayer, table[row], false);
        stack.fHasBottomSolderMask = true;
        MakeRoomForBottomConductor(slot);
        AssignLowerLayerConductorData(slot, table[row - 1]);
        // ReadSignal has just cleared this mark, so it must be set afterwards.
        slot.Lower.IsInternalPlane = LayerTypeOfRow(table, row - 1, kindColumn) == sePlane;
    }
}

}  // namespace quorvel
