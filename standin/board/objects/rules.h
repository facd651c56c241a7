// The stand-in's nets and design rules. They lie on the connection layer, where no search for drawn objects looks.
#pragma once

#include <memory>
#include <string>

#include "standin/board/objects/areas.h"
#include "standin/board/objects/object.h"

namespace quorvel::standin {

// Read and Write pick up the source location of the method that calls them, which lets a fault be
// tied to one getter or setter. A helper put in between would be reported in its place.
class PcbNet final : public Primitive<IPCB_Net, NetData> {
public:
    PcbNet() : Primitive(eNetObject) {}

    std::string GetState_Name() const override { return Read().name; }
    void SetState_Name(const std::string& value) override { Write().name = value; }
};

// The rule classes below share one state type, RuleData, and each exposes the fields that its own
// interface needs. The `this->` is required here because the base depends on `Face`.
template <typename Face>
class RuleBase : public Primitive<Face, RuleData> {
public:
    // There is no setter, as the kind is settled in the constructor.
    TRuleKind GetState_RuleKind() const override { return this->Read().kind; }
    std::string GetState_Name() const override { return this->Read().name; }
    void SetState_Name(const std::string& value) override { this->Write().name = value; }
    std::string GetState_Comment() const override { return this->Read().comment; }
    void SetState_Comment(const std::string& value) override { this->Write().comment = value; }
    std::string GetState_Scope1Expression() const override { return this->Read().scope1; }
    void SetState_Scope1Expression(const std::string& value) override { this->Write().scope1 = value; }
    std::string GetState_Scope2Expression() const override { return this->Read().scope2; }
    void SetState_Scope2Expression(const std::string& value) override { this->Write().scope2 = value; }
    TNetScope GetState_NetScope() const override { return this->Read().netScope; }
    void SetState_NetScope(TNetScope value) override { this->Write().netScope = value; }
    TRuleLayerKind GetState_LayerKind() const override { return this->Read().layerKind; }
    void SetState_LayerKind(TRuleLayerKind value) override { this->Write().layerKind = value; }

protected:
    // Edit is used rather than Write so that no fault can strike during construction. Its Touch
    // has no effect yet, since a new object is neither indexed nor in a group.
    explicit RuleBase(TRuleKind kind) : Primitive<Face, RuleData>(eRuleObject) { this->Edit().kind = kind; }
};

// Has a single gap for the whole rule, whereas PcbDiffPairRule keeps its gaps by layer.
class PcbClearanceRule final : public RuleBase<IPCB_ClearanceConstraint> {
public:
    PcbClearanceRule() : RuleBase(eRule_Clearance) {}

    TCoord GetState_Gap() const override { return Read().gap; }
    void SetState_Gap(TCoord value) override { Write().gap = value; }
};

// Three kinds meet here: GetState_ObjectID gives eRuleObject, GetState_RuleKind the kind passed to
// the constructor, and GetState_Kind the confinement style.
class PcbRoom final : public Segmented<RuleBase<IPCB_ConfinementConstraint>> {
public:
    PcbRoom() : Segmented(eRule_ConfinementConstraint) {}

    TConfinementStyle GetState_Kind() const override { return Read().confinement; }
    void SetState_Kind(TConfinementStyle value) override { Write().confinement = value; }
};

// The heights are stored as given and not compared, so they can be set in any order. Going from
// 0..100 to 200..300 with the minimum first passes through 200..100.
class PcbHeightRule final : public RuleBase<IPCB_MaxMinHeightConstraint> {
public:
    PcbHeightRule() : RuleBase(eRule_MaxMinHeight) {}

    TCoord GetState_MinHeight() const override { return Read().minHeight; }
    void SetState_MinHeight(TCoord value) override { Write().minHeight = value; }
    TCoord GetState_MaxHeight() const override { return Read().maxHeight; }
    void SetState_MaxHeight(TCoord value) override { Write().maxHeight = value; }
    TCoord GetState_PreferedHeight() const override { return Read().preferredHeight; }
    void SetState_PreferedHeight(TCoord value) override { Write().preferredHeight = value; }
};

// Values are kept in one map per property, keyed by layer. The minimum and maximum gaps have no
// setter in this class and can be filled through the public Edit.
class PcbDiffPairRule final : public RuleBase<IPCB_DifferentialPairsRoutingRule> {
public:
    PcbDiffPairRule() : RuleBase(eRule_DifferentialPairsRouting) {}

    TCoord GetState_MinGap(TV7_Layer layer) const override { return On(Read().minGaps, layer); }
    TCoord GetState_MaxGap(TV7_Layer layer) const override { return On(Read().maxGaps, layer); }
    TCoord GetState_PreferedGap(TV7_Layer layer) const override { return On(Read().preferredGaps, layer); }
    // Adds an entry for the layer or overwrites the one it has; other layers are not affected.
    void SetState_PreferedGap(TV7_Layer layer, TCoord value) override { Write().preferredGaps[layer] = value; }
    TCoord GetState_PreferedWidth(TV7_Layer layer) const override { return On(Read().preferredWidths, layer); }
    void SetState_PreferedWidth(TV7_Layer layer, TCoord value) override { Write().preferredWidths[layer] = value; }

private:
    // A layer without an entry reads as 0, so it can't be told from one set to 0. After a
    // preferred gap of 5 is set on the top layer alone, the top layer gives 5 and the others 0.
    // The check comes first because `at` throws for a missing key.
    static TCoord On(const std::map<TV7_Layer, TCoord>& values, TV7_Layer layer) {
        return values.contains(layer) ? values.at(layer) : 0;
    }
};

}  // namespace quorvel::standin
