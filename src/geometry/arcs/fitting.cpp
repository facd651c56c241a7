#include "geometry/arcs/fitting.h"

#include <algorithm>
#include <numbers>
#include <optional>
#include <string>

#include "base/text/string_list.h"
#include "geometry/arcs/chords.h"
#include "geometry/arcs/ring_order.h"
#include "geometry/assembly/gap_closing.h"
#include "geometry/assembly/shapes.h"
#include "geometry/element/element_arc_data.h"
#include "geometry/element/element_checks.h"
#include "geometry/element/element_measures.h"
#include "geometry/list/contents.h"
#include "geometry/list/deletion.h"
#include "geometry/list/moving.h"
#include "geometry/repair/gaps.h"
#include "geometry/shapes/recognition.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

constexpr int kChordsThatStartAnArc = 3;

/// Fitting may leave a joint as wide as the ring's widest, or this, whichever is wider.
constexpr double kJointResolution = 1.0;

/// A ring of this many lines that is one arc up to its last line is a circle, however that line lies.
constexpr int kMinCircleChords = 12;

/// Stroking lengthens a run's last chord by up to a degree or twice the tolerance, which stays below this.
bool IsMuchLonger(const TOutlineObject& line, double chordLength, double tolerance) {
    constexpr double kFlatFactor = 1.5;
    return ChordLength(line) > kFlatFactor * chordLength + 2 * tolerance;
}

void ExtendArc(TOutlineObject& arc, Point end, double tolerance) {
    arc.SetEnd(end);
    CalculateArcAnglesUsingEndPointsWithTolerance(arc, tolerance);
}

void MakeCircle(TOutlineObject& arc) {
    arc.Element = etCircle;
    arc.StartAngle = 0.0;
    arc.EndAngle = kFullTurn;
    CalculateCircleData(arc);
}

/// One walk along a ring, which appends each line to `fitted` or lets it extend the arc at the end of `fitted`.
class ArcWalk {
public:
    ArcWalk(const TBoardOutlineObjectList& ring, TBoardOutlineObjectList& fitted, double tolerance)
        : ring_(ring), fitted_(fitted), tolerance_(tolerance) {}

    bool IsBuilding() const { return building_; }
    bool FoundArc() const { return foundArc_; }

    void WalkUpToLastLine(bool startAtSharpCorners) {
        while (next_ < ring_.Count() - 1) {
            if (building_ && NextLineIsPartOfArcTest(ring_, next_, tolerance_, Arc().Centre()) && !NextIsFlat()) {
                ExtendArc(Arc(), ring_[next_++].End(), tolerance_);
            } else if (building_ || !TryToStartArc(startAtSharpCorners)) {
                KeepLine();
            }
        }
    }

    void FinishLastLine() {
        if (next_ != ring_.Count() - 1) {
            return;
        }
        const bool onlyArc = building_ && fitted_.Count() == 1;
        const bool onArc = building_ && LastLineIsPartOfArcTest(ring_, tolerance_, Arc().Centre());
        if (!(onArc || (onlyArc && ring_.Count() >= kMinCircleChords)) || NextIsFlat()) {
            KeepLine();
            return;
        }
        ExtendArc(Arc(), ring_.Last().End(), tolerance_);
        if (onlyArc && SamePoint(Arc().Start(), Arc().End(), tolerance_)) {
            MakeCircle(Arc());
        }
    }

private:
    TOutlineObject& Arc() { return fitted_.Last(); }

    /// Three sides of a square are chords of its circle too, but no stroked arc turns a quarter at one chord.
    bool IsQuarterTurnOrMore(Point centre) const {
        constexpr double kQuarterTurnChord = std::numbers::sqrt2 * (1.0 - 1e-9);
        return chordLength_ >= kQuarterTurnChord * PointDistance(centre, ring_[next_ + 1].Start());
    }

    /// A flat cut into a circle is a chord of it too, and only its length tells it apart.
    bool NextIsFlat() const { return IsMuchLonger(ring_[next_], chordLength_, tolerance_); }

    void KeepLine() {
        fitted_.Add(ring_[next_++]);
        building_ = false;
    }

    bool TryToStartArc(bool startAtSharpCorners) {
        const std::optional<Point> centre = StartOfArcTest(ring_, next_, tolerance_);
        if (!centre || (!startAtSharpCorners && NextLineIsAtLessThanMinimumAngleForLinesToArcs(ring_, next_))) {
            return false;
        }
        chordLength_ = ChordLength(ring_[next_ + 1]);
        const Point end = ring_[next_ + kChordsThatStartAnArc - 1].End();
        // The sides of any triangle are chords of a circle, but they would make an arc of no length.
        if (NextIsFlat() || SamePoint(ring_[next_].Start(), end, 0.0) || IsQuarterTurnOrMore(*centre)) {
            return false;
        }
        fitted_.Add(ArcFromChord(ring_, next_, *centre));
        next_ += kChordsThatStartAnArc;
        ExtendArc(Arc(), end, tolerance_);
        building_ = foundArc_ = true;
        return true;
    }

    const TBoardOutlineObjectList& ring_;
    TBoardOutlineObjectList& fitted_;
    double tolerance_;
    int next_ = 0;
    double chordLength_ = 0.0;
    bool building_ = false;
    bool foundArc_ = false;
};

/// The widest step from an element's end to the next one's start, the last one's to the first's included; none for
/// a circle.
double WidestJoint(const TBoardOutlineObjectList& chain) {
    if (chain.Count() == 1 && chain[0].Element == etCircle) {
        return 0.0;
    }
    double widest = 0.0;
    for (int i = 0; i < chain.Count(); ++i) {
        widest = std::max(widest, PointDistance(chain[i].End(), chain[(i + 1) % chain.Count()].Start()));
    }
    return widest;
}

/// Chains `fitted` into one shape. False when that fails, leaves out more than the crumbs that a chain does not
/// need to close within the tolerance, or opens a joint wider than `widestJoint`: among pieces that all lie within
/// the tolerance of each other, chaining may join ends that are not neighbours and leave the shape open.
bool MakeOnlyShape(TBoardOutlineObjectList& fitted, double tolerance, double widestJoint) {
    const auto needed = std::ranges::count_if(
        fitted, [&](const TOutlineObject& element) { return !ZeroLengthCheck(element, 2 * tolerance); });
    return MakeShapeExt(fitted, tolerance) && fitted.Count() >= needed && WidestJoint(fitted) <= widestJoint;
}

void JoinArcCutByRingStart(TBoardOutlineObjectList& ring, double tolerance) {
    TOutlineObject& first = ring.First();
    const TOutlineObject& last = ring.Last();
    if (ring.Count() > 2 && first.Element == etArc && last.Element == etArc &&
        SameValue(first.Rad, last.Rad, tolerance) && PointsWithinTolerance(first.Centre(), last.Centre(), tolerance) &&
        PointsWithinTolerance(first.Start(), last.End(), tolerance)) {
        first.SetStart(last.Start());
        CalculateArcAnglesUsingEndPoints(first);
        ring.Delete(ring.Count() - 1);
    }
}

/// The centre, when line `index` and the two after it, which are not the last, are chords of any lengths about it.
std::optional<Point> StartOfInterpolatedArc(const TBoardOutlineObjectList& ring, int index, double tolerance) {
    if (index + kChordsThatStartAnArc >= ring.Count()) {
        return std::nullopt;
    }
    const std::optional<Point> centre = CalcInterSectionOfBiSectors(ring, index, index + 1);
    const std::optional<Point> check = CalcInterSectionOfBiSectors(ring, index, index + 2);
    return centre && check && PointsWithinTolerance(*centre, *check, tolerance) ? centre : std::nullopt;
}

List<TOutlineObject> GrowInterpolatedArcs(const TBoardOutlineObjectList& ring, double tolerance) {
    List<TOutlineObject> fitted;
    for (int i = 0; i < ring.Count(); ++i) {
        const std::optional<Point> centre = StartOfInterpolatedArc(ring, i, tolerance);
        fitted.Add(centre ? ArcFromChord(ring, i, *centre) : ring[i]);
        while (centre && i + 1 < ring.Count() && AreChordsAbout(ring, i, *centre, tolerance)) {
            ExtendArc(fitted.Last(), ring[++i].End(), tolerance);
        }
    }
    return fitted;
}

/// A ring whose lines are all chords of `arc` is its circle, or an arc and a flat when one is much the longest.
List<TOutlineObject> CircleOrArcWithFlat(const TBoardOutlineObjectList& ring, TOutlineObject arc, double tolerance) {
    TBoardOutlineObjectList others = ring;
    const TOutlineObject flat = others.Extract(GetIndexOfLongestLine(ring, 0.0));
    if (!IsMuchLonger(flat, ChordLength(others[GetIndexOfLongestLine(others, 0.0)]), tolerance)) {
        MakeCircle(arc);
        return {arc};
    }
    arc.SetStart(flat.End());
    ExtendArc(arc, flat.Start(), tolerance);
    return {flat, arc};
}

}  // namespace

bool LinesToArcs(TBoardOutlineObjectList& ring, double tolerance, bool isCircle) {
    if (ring.Count() == 1 || !ContainsLinesOnly(ring) || IsRectExt(ring, tolerance)) {
        return true;
    }
    ShiftLongestLineToStartOfList(ring, tolerance);
    TBoardOutlineObjectList fitted;
    ArcWalk walk(ring, fitted, tolerance);
    walk.WalkUpToLastLine(isCircle);
    walk.FinishLastLine();
    if (!walk.FoundArc()) {
        return true;
    }
    if (!MakeOnlyShape(fitted, tolerance, std::max(WidestJoint(ring), kJointResolution))) {
        return false;
    }
    ring.SetItems(fitted.TakeItems());
    JoinArcCutByRingStart(ring, tolerance);
    return true;
}

FittingResult FitArcsToLists(TShapeList& rings, double tolerance) {
    FittingResult result;
    for (int i = 0; i < rings.Count(); ++i) {
        if (!LinesToArcs(rings[i], tolerance)) {
            result.failed.push_back(i);
        }
    }
    return result;
}

bool LinesToArcsForLists(TShapeList& rings, double tolerance) {
    const FittingResult result = FitArcsToLists(rings, tolerance);
    if (!result.AllFitted()) {
        TStringList failed;
        for (const int index : result.failed) {
            failed.Add(std::to_string(index));
        }
        rings.First().FLineCount = failed.Count();
        rings.First().fListComment = Join(failed, ",");
    }
    return result.AllFitted();
}

bool CreateArcsFromList(TBoardOutlineObjectList& ring, TBoardOutlineObjectList& fitted, double tolerance) {
    ShiftLongestLineToStartOfList(ring, tolerance);
    ArcWalk walk(ring, fitted, tolerance);
    walk.WalkUpToLastLine(/*startAtSharpCorners=*/false);
    return walk.IsBuilding();
}

std::optional<FittingResult> FitArcsToLooseLines(TBoardOutlineObjectList& list, double tolerance, bool forTraces) {
    TShapeList shapes;
    if (!CreateShapes(list, tolerance, tolerance, shapes)) {
        return std::nullopt;
    }
    FittingResult result;
    for (int i = 0; i < shapes.Count(); ++i) {
        if (!LinesToArcs(shapes[i], tolerance, forTraces)) {
            result.failed.push_back(i);
        }
    }
    list.Clear();
    ExtractObjectListsToList(list, shapes);
    return result;
}

bool UnStrokeArcs(TBoardOutlineObjectList& list, double tolerance, bool forTraces) {
    FitArcsToLooseLines(list, tolerance, forTraces);
    return true;
}

bool InterpolatedLinesToArcs(TBoardOutlineObjectList& ring, double tolerance) {
    if (ring.Count() == 1) {
        return true;
    }
    DeleteZeroLengthLines(ring, tolerance);
    ReCalculateEndPoints(ring, tolerance);
    if (IsRectExt(ring, tolerance)) {
        return true;
    }
    if (IsCircleTestUsingAverageCenterPoint(ring, tolerance)) {
        LinesToCircle(ring);
        return true;
    }
    List<TOutlineObject> fitted = GrowInterpolatedArcs(ring, tolerance);
    // One arc grown all round the ring ends where it starts, which would make an arc of no length.
    if (fitted.Count() == 1 && ring.Count() > 1 && SamePoint(fitted[0].Start(), fitted[0].End(), tolerance)) {
        fitted = CircleOrArcWithFlat(ring, fitted[0], tolerance);
    }
    ring.SetItems(std::move(fitted));
    return MakeShape(ring, tolerance);
}

bool UnStrokeArcsInLists(TShapeList& rings, double tolerance) {
    bool allFitted = true;
    for (TBoardOutlineObjectList& ring : rings) {
        allFitted &= InterpolatedLinesToArcs(ring, tolerance);
    }
    return allFitted;
}

}  // namespace quorvel
