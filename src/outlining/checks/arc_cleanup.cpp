/*
 * Merges arcs that lie on one circle into longer ones, and removes tiny arcs, on one layer at a
 * time. Both merging passes run through MergeArcs, which lets AbsorbNeighbours stretch an arc over
 * its neighbours and removes the absorbed arcs once the visit is over. They differ in their
 * MergeRule: the function that computes the new span, and whether an arc stops after one
 * neighbour. The set of absorbed arcs links the steps, so that an arc already taken over neither
 * grows nor is taken again.
 */
#include "outlining/checks/arc_cleanup.h"

#include "board/access/changes.h"
#include "board/access/gather.h"
#include "geometry/vector_math.h"
#include "outlining/checks/passes.h"
#include "outlining/checks/vocabulary.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

// This and the next tolerance serve the touching merge only; MergedOverlapping wants centre and
// radius to be exactly equal.
constexpr TCoord kTouchingCircleTolerance = 100;
constexpr double kTouchingAngleTolerance = 0.2;
/// Degrees that sums of angles may be off by.
constexpr double kAngleRounding = 1e-9;

// An end at 360 is the same place as a start at 0, so both must read as 0 before they are
// compared.
double FullTurnAsZero(double degrees) {
    return degrees == kFullTurn ? 0.0 : degrees;
}

// Measures from the start of `outer`, which works across 0 degrees too: in 350 to 20, a sweep of
// 30, the span 10 to 20 begins 20 in and sweeps 10, so it just fits.
bool Covers(ArcSpan outer, ArcSpan inner) {
    return NormalisedDegrees(inner.start - outer.start) + inner.Sweep() <= outer.Sweep() + kAngleRounding;
}

/// The span of `arc` extended over `other`, if that reaches beyond it on one side.
std::optional<ArcSpan> MergedOverlapping(const IPCB_Arc& arc, const IPCB_Arc& other) {
    if (ArcCentre(arc) != ArcCentre(other) || arc.GetState_Radius() != other.GetState_Radius()) {
        return std::nullopt;
    }
    const ArcSpan a = SpanOf(arc);
    const ArcSpan b = SpanOf(other);
    const bool reachesBack = b.start < a.start && FullTurnAsZero(b.end) < FullTurnAsZero(a.end);
    const bool reachesOn = b.start > a.start && FullTurnAsZero(b.end) > FullTurnAsZero(a.end);
    // 10 to 50 with 70 to 90 gives 10 to 90. For 350 to 20 with 10 to 15, `reachesBack` holds, but
    // the result of 10 to 20 does not cover the first arc and is refused below.
    const ArcSpan merged = reachesBack ? ArcSpan{b.start, a.end} : ArcSpan{a.start, b.end};
    // Plain comparisons of angles mislead for an arc that reaches or crosses 0 degrees.
    if ((reachesBack || reachesOn) && Covers(merged, a) && Covers(merged, b)) {
        return merged;
    }
    return std::nullopt;
}

/// How far `to` lies beyond `from`, if the two angles meet.
std::optional<double> JointGap(double from, double to) {
    const double gap = FullTurnAsZero(to) - FullTurnAsZero(from);
    return std::abs(gap) <= kTouchingAngleTolerance ? std::optional(gap) : std::nullopt;
}

/// One span after the other, if `second` starts where `first` ends.
std::optional<ArcSpan> Chained(ArcSpan first, ArcSpan second) {
    const std::optional<double> gap = JointGap(first.end, second.start);
    if (!gap) {
        return std::nullopt;
    }
    // The gap keeps its sign, so a slight overlap is subtracted: 0 to 90 and 90.1 to 180 give 90 +
    // 0.1 + 89.9 = 180.
    const double sweep = first.Sweep() + *gap + second.Sweep();
    if (sweep <= kAngleRounding) {
        return std::nullopt;  // Spans shorter than the tolerance also seem to meet the wrong way round.
    }
    // Two halves, 90 to 270 and 270 to 90, would otherwise give a span that starts and ends at 90.
    return sweep >= kFullTurn - kTouchingAngleTolerance ? kFullCircleSpan : ArcSpan{first.start, second.end};
}

/// For spans that share their start or their end: what only one of them covers, or `a` when they are the same.
std::optional<ArcSpan> BetweenFarEnds(ArcSpan a, ArcSpan b) {
    const auto choose = [&](double excessOfB, ArcSpan whenShorter, ArcSpan whenLonger) {
        if (std::abs(excessOfB) <= kTouchingAngleTolerance) {
            return a;
        }
        return excessOfB < 0.0 ? whenShorter : whenLonger;
    };
    if (const std::optional<double> gap = JointGap(a.start, b.start)) {
        // The excess is how far the end of `b` lies beyond that of `a`: 0 to 90 and 0 to 120 give
        // 0 + 120 - 90 = 30, hence the span 90 to 120.
        return choose(*gap + b.Sweep() - a.Sweep(), {b.end, a.end}, {a.end, b.end});
    }
    if (const std::optional<double> gap = JointGap(b.end, a.end)) {
        // Here the excess is how far `b` starts before `a`: 30 to 90 and 10 to 90 give 0 + 80 - 60
        // = 20, hence 10 to 30.
        return choose(*gap + b.Sweep() - a.Sweep(), {a.start, b.start}, {b.start, a.start});
    }
    return std::nullopt;
}

// Joints of an end with a start come first, in both orders; shared starts or ends count only when
// neither order fits.
std::optional<ArcSpan> MergedTouching(const IPCB_Arc& arc, const IPCB_Arc& other) {
    if (!OnSameCircle(arc, other, kTouchingCircleTolerance)) {
        return std::nullopt;
    }
    const ArcSpan a = SpanOf(arc);
    const ArcSpan b = SpanOf(other);
    if (const std::optional<ArcSpan> merged = Chained(b, a)) {
        return merged;
    }
    if (const std::optional<ArcSpan> merged = Chained(a, b)) {
        return merged;
    }
    return BetweenFarEnds(a, b);
}

struct MergeRule {
    const char* caption;
    /// The span that an arc gets when it takes over a neighbour; nothing when it does not.
    std::optional<ArcSpan> (*merged)(const IPCB_Arc& arc, const IPCB_Arc& neighbour);
    bool oneNeighbourOnly;
};

void AbsorbNeighbours(const BoardPtr& board, TV7_Layer layer, const ArcPtr& arc, const MergeRule& rule,
                      PrimitiveSet& absorbed) {
    for (const ArcPtr& neighbour : ObjectsAs<IPCB_Arc>(NeighboursOnLayer(board, arc, {eArcObject}, layer))) {
        if (absorbed.Contains(neighbour)) {
            continue;
        }
        // The arc's span is read again for each neighbour, so later ones are judged against what
        // it has grown to, though the neighbours were gathered before it grew.
        if (const std::optional<ArcSpan> span = rule.merged(*arc, *neighbour)) {
            const ModifyScope modifying(arc);
            SetSpan(*arc, *span);
            absorbed.Add(neighbour);
            if (rule.oneNeighbourOnly) {
                return;
            }
        }
    }
}

void MergeArcs(const BoardPtr& board, TV7_Layer layer, const MergeRule& rule, TStringList& messages) {
    const List<ArcPtr> arcs = ObjectsAs<IPCB_Arc>(ObjectsOnLayer(board, {eArcObject}, layer));
    PrimitiveSet absorbed;
    {
        const ChangeBracket bracket;
        VisitWithProgress(rule.caption, arcs, [&](const ArcPtr& arc) {
            if (!absorbed.Contains(arc)) {
                AbsorbNeighbours(board, layer, arc, rule, absorbed);
            }
        });
    }
    // Absorbed arcs stay on the board until here, which is why the visit has to skip them. Both
    // merge rules report with this same text.
    RemoveAndReport(board, absorbed.Items(), msg::kSameOriginTouchingArcs, messages);
}

// The ends of a full circle coincide, so the chord alone would not keep it out. The plain
// difference of the angles keeps an arc from 359 to 1: it sweeps 2 degrees, but the angles are 358
// apart.
bool IsSmallArc(const IPCB_Arc& arc, TCoord chordTolerance, double sweepLimit) {
    const ArcSpan span = SpanOf(arc);
    const CoordEnds ends = GetPrimitiveEndPoints(arc);
    return std::abs(span.end - span.start) < sweepLimit && span.Sweep() < sweepLimit &&
           IntegerDistance(ends.start, ends.end) < chordTolerance;
}

}  // namespace

void DeleteOverlappingArcs(const BoardPtr& board, TV7_Layer layer, TStringList& messages) {
    MergeArcs(board, layer, {.caption = msg::kOverlappingArcs, .merged = MergedOverlapping, .oneNeighbourOnly = false},
              messages);
}

void MergeSameRadiusSameOriginArcs(const BoardPtr& board, TV7_Layer layer, TStringList& messages) {
    MergeArcs(board, layer,
              {.caption = msg::kSameRadiusSameOriginArcs, .merged = MergedTouching, .oneNeighbourOnly = true},
              messages);
}

void DeleteSmallArcs(const BoardPtr& board, TV7_Layer layer, TCoord chordTolerance, double sweepLimit,
                     TStringList& messages) {
    const List<ArcPtr> arcs = ObjectsAs<IPCB_Arc>(ObjectsOnLayer(board, {eArcObject}, layer));
    PrimitiveList small;
    VisitWithProgress(msg::kDeletingSmallArcs, arcs, [&](const ArcPtr& arc) {
        if (IsSmallArc(*arc, chordTolerance, sweepLimit)) {
            small.Add(arc);
        }
    });
    RemoveAndReport(board, small, msg::kSmallArcs, messages);
}

}  // namespace quorvel
