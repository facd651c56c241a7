// Design rules.
#pragma once

#include <cstdint>
#include <string>

#include "host/pcb/areas.h"

namespace quorvel {

// The values are explicit and have gaps, so a new kind needs its own number; without one it takes
// the previous value plus one.
enum class TRuleKind : std::uint8_t {
    eRule_Clearance = 0,
    eRule_ConfinementConstraint = 22,
    eRule_MaxMinHeight = 50,
    eRule_DifferentialPairsRouting = 51,
};
using enum TRuleKind;

enum class TNetScope : std::uint8_t { eNetScope_DifferentNetsOnly, eNetScope_SameNetOnly, eNetScope_AnyNet };
using enum TNetScope;

enum class TRuleLayerKind : std::uint8_t { eRuleLayerKind_SameLayer, eRuleLayerKind_AdjacentLayer };
using enum TRuleLayerKind;

enum class TConfinementStyle : std::uint8_t { eConfineIn, eConfineOut };
using enum TConfinementStyle;

// A rule is also a primitive, so it can travel in a PrimitiveList and be turned back into its
// concrete interface with As, which gives null for a rule of another kind.
class IPCB_Rule : public IPCB_Primitive {
public:
    virtual TRuleKind GetState_RuleKind() const = 0;
    virtual std::string GetState_Name() const = 0;
    virtual void SetState_Name(const std::string& value) = 0;
    virtual std::string GetState_Comment() const = 0;
    virtual void SetState_Comment(const std::string& value) = 0;
    // The scopes are exchanged as expression text, not as lists of the objects they match.
    virtual std::string GetState_Scope1Expression() const = 0;
    virtual void SetState_Scope1Expression(const std::string& value) = 0;
    virtual std::string GetState_Scope2Expression() const = 0;
    virtual void SetState_Scope2Expression(const std::string& value) = 0;
    virtual TNetScope GetState_NetScope() const = 0;
    virtual void SetState_NetScope(TNetScope value) = 0;
    virtual TRuleLayerKind GetState_LayerKind() const = 0;
    virtual void SetState_LayerKind(TRuleLayerKind value) = 0;
};

class IPCB_ClearanceConstraint : public IPCB_Rule {
public:
    // One gap for the whole rule, whereas the differential-pair rule below takes a layer for each
    // of its gaps.
    virtual TCoord GetState_Gap() const = 0;
    virtual void SetState_Gap(TCoord value) = 0;
};

/// A room.
class IPCB_ConfinementConstraint : public IPCB_Rule, public IPCB_SegmentOutline {
public:
    // Separate from GetState_RuleKind, which a room inherits: this one gives the confinement
    // style.
    virtual TConfinementStyle GetState_Kind() const = 0;
    virtual void SetState_Kind(TConfinementStyle value) = 0;
};

// The three heights are set one at a time, so moving the whole range takes several calls.
class IPCB_MaxMinHeightConstraint : public IPCB_Rule {
public:
    virtual TCoord GetState_MinHeight() const = 0;
    virtual void SetState_MinHeight(TCoord value) = 0;
    virtual TCoord GetState_MaxHeight() const = 0;
    virtual void SetState_MaxHeight(TCoord value) = 0;
    virtual TCoord GetState_PreferedHeight() const = 0;
    virtual void SetState_PreferedHeight(TCoord value) = 0;
};

// Gaps and widths are held per layer, so a value set for one conductor has to be set again for the
// next. The smallest and largest gap can be read here but not set; the preferred gap and width
// have setters.
class IPCB_DifferentialPairsRoutingRule : public IPCB_Rule {
public:
    virtual TCoord GetState_MinGap(TV7_Layer layer) const = 0;
    virtual TCoord GetState_MaxGap(TV7_Layer layer) const = 0;
    virtual TCoord GetState_PreferedGap(TV7_Layer layer) const = 0;
    virtual void SetState_PreferedGap(TV7_Layer layer, TCoord value) = 0;
    virtual TCoord GetState_PreferedWidth(TV7_Layer layer) const = 0;
    virtual void SetState_PreferedWidth(TV7_Layer layer, TCoord value) = 0;
};

}  // namespace quorvel
