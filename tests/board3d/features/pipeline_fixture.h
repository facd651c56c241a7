// A feature run on a sample or a small board of the test's own, with what an independent union makes of its copper.
#pragma once

#include <filesystem>
#include <string>

#include "board/coordinates.h"
#include "board3d/prepare/export_preparation.h"
#include "standin/board/objects/areas.h"
#include "standin/board/objects/figures.h"
#include "standin/file/board_file.h"
#include "tests/board3d/features/feature_fixture.h"
#include "tests/support/boost_copper.h"
#include "tests/support/samples.h"

namespace quorvel::test {

class PipelineTest : public FeatureTest {
protected:
    /// A copy in the home, so that the editor's pours have a folder for their temporary boards.
    void OpenSample(const std::string& name) {
        const std::string copy = home / name;
        std::filesystem::copy_file(SamplePath(name), copy, std::filesystem::copy_options::overwrite_existing);
        board = editor.OpenBoard(standin::LoadBoard(server, copy));
        context.FBoard = board;
    }

    /// Reads the stack and thicknesses, and asks for the copper through the clipper.
    void Prepare() {
        settings.FUseLsm = true;
        ASSERT_TRUE(PrepareFor3dExport({context, settings, names, stacks, thicknesses, colours, reports},
                                       DocumentNames::kFromBoard));
        settings.FDoPads = settings.FDoVias = settings.FDoTracks = true;
        settings.fUsePolygonClipping = true;
        reports.FStatusReportList.Clear();
    }

    Point MinusOrigin() const {
        const Point origin = BoardOrigin(context.FBoard);
        return {-origin.x, -origin.y};
    }

    /// The copper of one side as the clipper road should see it: pads and vias that keep copper there, tracks, arcs,
    /// stroke texts, fills and free regions, and with `pours` the pours' regions, relative to the origin.
    BoostArea CopperOf(TV7_Layer layer, bool pours) const {
        return BoardObjectsArea(*board, layer, MinusOrigin(), [&](const standin::PcbObject& object) {
            const bool inPolygon = object.Owner({ePolyObject}) != nullptr;
            if (object.Common().keepout || (inPolygon && !pours)) {
                return false;
            }
            if (const auto* via = dynamic_cast<const standin::PcbVia*>(&object)) {
                return via->Data().startLayer <= layer && layer <= via->Data().stopLayer &&
                       via->Data().hole < via->Data().size;
            }
            if (const auto* region = dynamic_cast<const standin::PcbRegion*>(&object)) {
                return object.Common().layer == layer && region->Data().kind == eRegionKind_Copper;
            }
            if (const auto* pad = dynamic_cast<const standin::PcbPad*>(&object)) {
                const standin::PadCopper& copper = pad->Data().On(layer);
                const bool drilledAway = pad->Data().hole >= std::min(copper.width, copper.height);
                return !drilledAway && (object.Common().layer == layer || object.Common().layer == eV6_MultiLayer);
            }
            return object.Common().layer == layer;
        });
    }
};

}  // namespace quorvel::test
