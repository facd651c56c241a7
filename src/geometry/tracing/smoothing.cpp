/*
 * Thins out the staircase edges of traced outlines in place, keeping the order of the elements
 * that stay. The basic step cuts an outline into consecutive windows and puts one line in place of
 * each window that stays close to its chord, unless a closed outline would lose its area. For
 * outlines in pixel coordinates, the picture decides which edges are held back, and only the
 * stretches between them are smoothed. Separate functions treat vertical steps, by moving line
 * ends and deleting elements.
 */
#include "geometry/tracing/smoothing.h"

#include <algorithm>
#include <span>

#include "geometry/element/element_measures.h"
#include "geometry/list/deletion.h"
#include "geometry/repair/joining.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

constexpr std::size_t kWindowSize = 8;
// Serves both as the smoothing band and as the probing depth in BordersThinFeature, so a change
// here moves both.
constexpr int kBandInPixels = 2;
/// An area below this share of the former one is only rounding.
constexpr double kNegligibleShare = 1e-6;

using Chain = std::span<const TOutlineObject>;

/// The box of the chain's vertices, with its start as the origin and its chord along the x axis.
Box BoxAlongChord(Chain chain) {
    const Point start = chain.front().Start();
    const Point end = chain.back().End();
    // A closed chain has no chord direction, so the x axis stands in for it.
    const Point along = start == end ? Point{1.0, 0.0} : UnitVector(start, end);
    Box box;
    for (const TOutlineObject& element : chain) {
        for (const Point offset : {element.Start() - start, element.End() - start}) {
            const Point turned{DotProduct(along, offset), CrossProduct(along, offset)};
            box = United(box, BoxAround(turned, turned));
        }
    }
    return box;
}

bool ChordCanReplace(Chain window, double band) {
    const Point start = window.front().Start();
    const Point end = window.back().End();
    // A window that closes on itself has no chord, and one line would wipe out a small ring such
    // as a square of four lines.
    if (SamePoint(start, end, 0.0)) {
        return false;
    }
    // Around the tip of a thin stroke a window is narrow too, but runs out and back.
    const Box box = BoxAlongChord(window);
    // How far the window reaches behind its start or past its end. With a chord of 3 and a box
    // from -0.5 to 8 this is 5, so a band of 2 keeps the window however low its box is.
    const double overshoot = std::max(-box.xl, box.xh - PointDistance(start, end));
    return box.Height() < band && overshoot < band;
}

// Sums the triangles that fan out from the first vertex: a unit square gives 2, or -2 when it runs
// clockwise. The shape must not be empty.
double TwiceArea(const TBoardOutlineObjectList& shape) {
    const Point origin = shape.First().Start();
    double sum = 0.0;
    for (const TOutlineObject& element : shape) {
        sum += CrossProduct(element.Start() - origin, element.End() - origin);
    }
    return sum;
}

/// A shape that is turned inside out has lost its area too.
bool LosesItsArea(const TBoardOutlineObjectList& shape, const TBoardOutlineObjectList& smoothed) {
    // An open chain encloses no area to compare, so an open stretch from SmoothTracedShape is not
    // held back here.
    if (!SamePoint(shape.First().Start(), shape.Last().End(), 0.0)) {
        return false;
    }
    const double before = TwiceArea(shape);
    return TwiceArea(smoothed) * SignOf(before) <= kNegligibleShare * std::abs(before);
}

/// True when another edge faces this one across no more than the band, of ink on its left or of paper on its right.
bool BordersThinFeature(const TOutlineObject& edge, const PixelView& picture) {
    const auto inkAt = [&](Point point) {
        return IsInk(picture, static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y)));
    };
    const Point along = UnitVector(edge.Start(), edge.End());
    const Point left{-along.y, along.x};
    const double length = PointDistance(edge.Start(), edge.End());
    for (int pixel = 0; pixel < length; ++pixel) {
        const Point onEdge = edge.Start() + along * (pixel + 0.5);
        // Depth 0 is the pixel touching the edge, so probing starts one further, at 1.5 and 2.5
        // pixels. A stroke two pixels thick shows paper at 2.5 and counts as thin; one three
        // pixels thick does not.
        for (int depth = 1; depth <= kBandInPixels; ++depth) {
            const Point across = left * (depth + 0.5);
            if (!inkAt(onEdge + across) || inkAt(onEdge - across)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool SmoothingTest(const TBoardOutlineObjectList& chain, double band) {
    return !chain.empty() && BoxAlongChord({chain.begin(), chain.end()}).Height() < band;
}

void SmoothClosedShape(TBoardOutlineObjectList& shape, double band) {
    // This views the shape's own storage, so the shape must stay untouched until the windows are
    // done.
    const Chain elements(shape.begin(), shape.end());
    TBoardOutlineObjectList smoothed;
    smoothed.Reserve(shape.Count());
    for (std::size_t first = 0; first < elements.size(); first += kWindowSize) {
        const Chain window = elements.subspan(first, std::min(kWindowSize, elements.size() - first));
        if (ChordCanReplace(window, band)) {
            smoothed.AddLine(window.front().Start(), window.back().End());
        } else {
            for (const TOutlineObject& element : window) {
                smoothed.Add(element);
            }
        }
    }
    // The test for an empty shape has to come first, because LosesItsArea reads the first and last
    // elements.
    if (!shape.empty() && !LosesItsArea(shape, smoothed)) {
        shape.SetItems(smoothed.TakeItems());
    }
}

void SmoothClosedShapes(TShapeList& shapes, double band) {
    for (TBoardOutlineObjectList& shape : shapes) {
        SmoothClosedShape(shape, band);
    }
}

void SmoothQuorvelGraphicShape(TBoardOutlineObjectList& shape, double pixelSize) {
    SmoothClosedShape(shape, kBandInPixels * pixelSize);
}

void SmoothQuorvelLists(TShapeList& shapes, double pixelSize) {
    SmoothClosedShapes(shapes, kBandInPixels * pixelSize);
}

void SmoothTracedShape(TBoardOutlineObjectList& shape, const PixelView& picture) {
    constexpr double kPixel = 1.0;
    TBoardOutlineObjectList stretch;
    const auto finishStretch = [&] {
        SmoothQuorvelGraphicShape(stretch, kPixel);
        JoinAdjacentLinesWithSameGradient(stretch, kPixel);
        shape.Append(stretch.TakeItems());
    };
    for (TOutlineObject& edge : shape.TakeItems()) {
        if (BordersThinFeature(edge, picture)) {
            // The pending stretch goes back before the edge that ends it, which keeps the
            // outline's order and stops any chord from spanning a held-back edge.
            finishStretch();
            shape.Add(std::move(edge));
        } else {
            stretch.Add(std::move(edge));
        }
    }
    finishStretch();
}

void QuorvelRemoveVerticlePixelLines(TBoardOutlineObjectList& shape, double pixelSize, double tolerance) {
    std::vector<int> steps;
    for (int i = 1; i + 1 < shape.Count(); ++i) {
        if (IsQuorvelVerticlePixelLine(shape[i], pixelSize, tolerance) &&
            SamePoint(shape[i - 1].End(), shape[i].Start(), tolerance)) {
            // A step from y = 4 to y = 5 is shared out: both neighbours now meet at 4.5, and the
            // step itself can go.
            const double middle = MidPoint(shape[i].Start(), shape[i].End()).y;
            shape[i - 1].Y2 = middle;
            shape[i + 1].Y1 = middle;
            steps.push_back(i);
        }
    }
    // Deleting only after the loop keeps the gathered indexes valid.
    DeleteElementsByIndex(shape, steps);
}

void QuorvelRemoveVerticlePixelLinesForLists(TShapeList& shapes, double pixelSize, double tolerance) {
    for (TBoardOutlineObjectList& shape : shapes) {
        QuorvelRemoveVerticlePixelLines(shape, pixelSize, tolerance);
    }
}

void QuorvelRemoveVerticlePixelLinesByStartPoint(TBoardOutlineObjectList& shape, double pixelSize, double tolerance) {
    std::vector<int> treads;
    // Each test reads two elements ahead, so with five elements i takes the values 1 and 2.
    for (int i = 1; i + 2 < shape.Count(); ++i) {
        if (IsQuorvelVerticlePixelLine(shape[i], pixelSize, tolerance) &&
            IsQuorvelVerticlePixelLine(shape[i + 2], pixelSize, tolerance)) {
            shape[i].Y2 = shape[i + 2].Y2;
            treads.push_back(i + 1);
        }
    }
    DeleteElementsByIndex(shape, treads);
}

void QuorvelRemoveVerticlePixelLinesByStartPointForLists(TShapeList& shapes, double pixelSize, double tolerance) {
    for (TBoardOutlineObjectList& shape : shapes) {
        QuorvelRemoveVerticlePixelLinesByStartPoint(shape, pixelSize, tolerance);
    }
}

}  // namespace quorvel
