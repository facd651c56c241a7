#include "placement/update/models/library_models.h"

#include "board/access/current.h"
#include "board/access/gather.h"
#include "board/capture/contours.h"
#include "host/pcb/areas.h"
#include "host/pcb/board.h"
#include "host/pcb/components.h"
#include "shell/messages/report_text.h"

namespace quorvel {
namespace {

/// Status lines from what geometry has to say.
class StatusLineSink final : public ReportSink {
public:
    explicit StatusLineSink(Board3DReports& reports) : reports_(reports) {}

    void ShowMessage(std::string_view text) override { reports_.FStatusReportList.Add(std::string(text)); }
    void ShowError(std::string_view text) override { reports_.FErrorReportList.Add(std::string(text)); }
    void ShowReport(const TStringList& lines) override { reports_.FStatusReportList.Append(lines); }

private:
    Board3DReports& reports_;
};

std::string ModelTypeText(T3DModelType type) {
    switch (type) {
    case e3DModelType_Extruded: return "Extruded";
    case e3DModelType_Generic: return "Generic";
    case e3DModelType_Cylinder: return "Cylinder";
    case e3DModelType_Sphere: return "Sphere";
    }
    return {};
}

std::string BodyKindText(TRegionKind kind) {
    switch (kind) {
    case eRegionKind_Copper: return "Copper";
    case eRegionKind_Cutout: return "Cutout";
    case eRegionKind_NamedRegion: return "Named region";
    case eRegionKind_BoardCutout: return "Board CutOut";
    }
    return {};
}

}  // namespace

void LoadStepFileIntoLibComponent(Board3DReports& reports) {
    const LibraryPtr library = GetCurrentLibrary();
    const LibComponentPtr footprint = library ? library->GetState_CurrentComponent() : nullptr;
    if (!footprint || !LibComponentHasGenericBody(footprint)) {
        return;
    }
    const BoardPtr board = library->Board();
    const Point origin =
        board ? Point{-static_cast<double>(board->GetState_XOrigin()), -static_cast<double>(board->GetState_YOrigin())}
              : Point{};
    StatusLineSink sink(reports);
    for (const ComponentBodyPtr& body : ObjectsAs<IPCB_ComponentBody>(GetLibComponentBodies(footprint))) {
        const ModelPtr model = body->Model();
        if (!model) {
            continue;
        }
        const ContourPtr contour = body->MainContour();
        reports.FStatusReportList.Add(model->GetFileName() + " | " + (model->GetEmbed() ? "Embedded" : "Not_Embedded") +
                                      " | " + ModelTypeText(model->GetState_ModelType()));
        reports.FStatusReportList.Add("Body Name : " + body->GetState_Name() + " | " +
                                      BodyKindText(body->GetState_Kind()) + " | " + (contour ? "1" : "0"));
        if (contour) {
            ReportContourAsOutlineList(*contour, origin, sink);
        }
    }
}

std::string GetActiveComponentInPcbLib() {
    const LibraryPtr library = GetCurrentLibrary();
    const LibComponentPtr footprint = library ? library->GetState_CurrentComponent() : nullptr;
    return footprint ? footprint->GetState_Pattern() : std::string();
}

void GetRegionsFromSolidPolygons(const BoardPtr& board, TV7_Layer Layer, TBoardOutlineObjectList& List) {
    for (const RegionPtr& region : ObjectsAs<IPCB_Region>(GetBoardObjectsOnLayer(board, {eRegionObject}, Layer))) {
        if (region->Polygon()) {
            AddRegionToOutlineList(*region, List);
        }
    }
}

void AddElapsedTimeToStatusReportExt(Board3DReports& reports, const std::string& aComment, TDateTime aStartTime,
                                     TDateTime aEndTime) {
    reports.FStatusReportList.Add("Time for : " + FormatElapsedTime(aComment, aStartTime, aEndTime));
}

}  // namespace quorvel
