/*
 * Keeps the flags and attribute names that say which kinds of board object are updated on a side,
 * and formats differential-pair rules as text. One table links each kind's flag to its words and
 * its action, and the functions for flags and names loop over it, so a new kind needs one more
 * row.
 */
#include "layerstack/model/side_data.h"

#include <array>

#include "base/text/fields.h"
#include "base/text/number_text.h"
#include "base/text/text.h"
#include "shell/messages/boxes.h"

namespace quorvel {
namespace {

// The words differ on purpose of use: one is matched against field names, one is built into
// attribute names, and one is looked for inside them.
struct UpdateKind {
    bool TLayerData::*flag;
    const char* fieldName;
    const char* attributeWord;
    const char* searchWord;
    TOutliningAction action;
};

constexpr std::array<UpdateKind, 5> kUpdateKinds = {{
    {&TLayerData::fUpdatePads, "Pads", "Pads", "Pads", olPADS},
    {&TLayerData::fUpdateVias, "Vias", "Vias", "Vias", olVIAS},
    {&TLayerData::fUpdateTraces, "TRACES", "Tracks", "Tracks", olTRACKS},
    {&TLayerData::fUpdatePolygons, "Polygons", "Polygons", "Polygons", olPOLYGONS},
    {&TLayerData::fUpdatePlanes, "Planes", "Planes", "Plane", olPLANES},
}};

}  // namespace

// The order is part of the result: name, clearance, width, current, Zo, Zdif.
TStringList DiffPairFields(const TDiffPairRuleData& rule) {
    TStringList fields = {rule.fPairName};
    for (const double value : {rule.fClearance, rule.fWidth, rule.fCurrent, rule.fZo, rule.fZdif}) {
        fields.Add(FloatToStr(value));
    }
    return fields;
}

void ReportData(const TDiffPairRuleData& rule, TStringList& lines, bool upper) {
    lines.Add(Join(DiffPairFields(rule), ",") + " > " + TrueFalseStr(upper));
}

void PopulateFromLayerData(TLayerData& data, TLayerData source) {
    // The record's own names come first: A merged with B gives A, B. Flags are replaced, not
    // combined, so one that was set is lost if the source has it clear.
    data.fUpdateAttributeNames.Append(std::move(source.fUpdateAttributeNames));
    source.fUpdateAttributeNames = std::move(data.fUpdateAttributeNames);
    // The side belongs to the receiving record, so it is put into the source before the whole
    // record is moved over.
    source.fUpper = data.fUpper;
    data = std::move(source);
}

// Only sets flags and never clears one. An unknown name changes nothing.
void SetUpdateField(TLayerData& data, std::string_view name) {
    for (const UpdateKind& kind : kUpdateKinds) {
        if (SameText(name, kind.fieldName)) {
            data.*kind.flag = true;
        }
    }
}

// For a lower side with only fUpdateTraces set, this adds "BottomTracks_Attribute". A second call
// adds the names again.
void PopulateUpdateAttributeNames(TLayerData& data) {
    for (const UpdateKind& kind : kUpdateKinds) {
        if (data.*kind.flag) {
            data.fUpdateAttributeNames.Add(TopOrBottomStr(data.fUpper) + kind.attributeWord + "_Attribute");
        }
    }
}

// The first row whose word occurs decides, so a name that mentions two kinds gets the action of
// the earlier row.
TOutliningAction ActionFromAttributeName(std::string_view name) {
    for (const UpdateKind& kind : kUpdateKinds) {
        if (Contains(name, kind.searchWord)) {
            return kind.action;
        }
    }
    return olALLSELECTED;
}

void ShowUpdateValues(const TLayerData& data) {
    TStringList lines = {"Upper Data : " + TrueFalseStr(data.fUpper)};
    for (const UpdateKind& kind : kUpdateKinds) {
        lines.Add(TrueFalseStr(data.*kind.flag));
    }
    ShowMessage(Join(lines, "\n"));
}

}  // namespace quorvel
