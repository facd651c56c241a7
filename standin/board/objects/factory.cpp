/*
 * Turns a kind into a new object with default state, through one switch for board objects and one
 * for rules. The object comes back without an owner having been set here.
 */
#include "standin/board/objects/factory.h"

#include "standin/board/objects/components.h"
#include "standin/board/objects/rules.h"

namespace quorvel::standin {

// Rules and board outlines end in the default case, although VisitObject knows their kinds. A rule
// needs a TRuleKind as well, so it comes from NewRule.
ObjectPtr NewObject(TObjectId kind) {
    switch (kind) {
    case eArcObject: return std::make_shared<PcbArc>();
    case ePadObject: return std::make_shared<PcbPad>();
    case eViaObject: return std::make_shared<PcbVia>();
    case eTrackObject: return std::make_shared<PcbTrack>();
    case eTextObject: return std::make_shared<PcbText>();
    case eFillObject: return std::make_shared<PcbFill>();
    case eNetObject: return std::make_shared<PcbNet>();
    case eComponentObject: return std::make_shared<PcbComponent>();
    case ePolyObject: return std::make_shared<PcbPolygon>();
    case eRegionObject: return std::make_shared<PcbRegion>();
    case eComponentBodyObject: return std::make_shared<PcbBody>();
    case eDimensionObject: return std::make_shared<PcbDimension>();
    case eSplitPlaneObject: return std::make_shared<PcbSplitPlane>();
    default: return nullptr;
    }
}

// VisitObject casts any eRuleObject to ObjectWith<RuleData> without a check, so a rule class added
// here must keep its state in that type.
ObjectPtr NewRule(TRuleKind kind) {
    switch (kind) {
    case eRule_Clearance: return std::make_shared<PcbClearanceRule>();
    case eRule_ConfinementConstraint: return std::make_shared<PcbRoom>();
    case eRule_MaxMinHeight: return std::make_shared<PcbHeightRule>();
    case eRule_DifferentialPairsRouting: return std::make_shared<PcbDiffPairRule>();
    default: return nullptr;
    }
}

}  // namespace quorvel::standin
