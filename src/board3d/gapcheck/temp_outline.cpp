/*
 * Reads a temporary outline board back into file names and a list of outline elements. The single
 * label text is found first, its path is checked and stored in the output names, and its feature
 * part is decoded; then the lines of the outline layer are captured and given the feature's
 * properties. An early stop keeps what was written before it.
 */
#include "board3d/gapcheck/temp_outline.h"

#include "base/paths.h"
#include "base/text/fields.h"
#include "board/access/current.h"
#include "board/access/gather.h"
#include "board/capture/objects.h"
#include "board3d/gapcheck/outline_text.h"
#include "host/pcb/figures.h"

namespace quorvel {
namespace {

constexpr char kNotAnOutlinePcb[] = "the Current PCB is not an Outline PCB";
/// How much higher than the copper a silkscreen feature is extruded.
constexpr double kSilkScreenExtraHeight = 5000.0;

/// The one label text of the board, or empty when it has none, more than one, or one without "=".
std::string LabelText(const BoardPtr& board) {
    const auto texts = ObjectsAs<IPCB_Text>(GetBoardObjectsOnLayer(board, {eTextObject}, eV6_TopLayer));
    if (texts.Count() != 1) {
        return {};
    }
    std::string text = texts[0]->GetState_Text();
    return text.find('=') == std::string::npos ? std::string() : text;
}

void TakeFileNames(const std::string& boardPartFile, OutputNames& names) {
    names.FBoardPartFileName = boardPartFile;
    names.FOutlinePartPath = IncludeTrailingPathDelimiter(ExtractFilePath(boardPartFile));
    names.FPcbAssemblyPath = names.FOutlinePartPath;
    names.FOutlinePartName = ChangeFileExt(ExtractFileName(boardPartFile), "");
}

/// What the label says of the feature.
struct Feature {
    std::string name;
    std::string coreName;
    bool top = false;
    bool silkScreen = false;
};

Feature DecodeLabel(const std::string& label, bool multiLayer) {
    Feature feature;
    // The mode must match the way the label was written: in normal mode a "|" and the core name
    // after it are searched for side and kind too.
    feature.name = multiLayer ? GetMlDataFromOutlineText(label, feature.top, feature.silkScreen, feature.coreName)
                              : GetNormalDataFromOutlineText(label, feature.top, feature.silkScreen);
    return feature;
}

void SetFeatureProperties(const Feature& feature, double copperThickness, TBoardOutlineObjectList& list) {
    list.fListName = feature.name;
    // With a copper thickness of 1400 the height is 1400 for copper and 6400 for silkscreen.
    list.fBodyHeight = copperThickness + (feature.silkScreen ? kSilkScreenExtraHeight : 0.0);
    list.fAttributeName = feature.silkScreen ? "SilkScreenColour" : "CopperColour";
    list.fMlBaseFeatureAttributeName = feature.coreName + "_Attribute";
    list.fTop = feature.top;
    list.fExtrudeSingleDir = false;
}

}  // namespace

void GetDataFromTempOutlinePcb(Board3DSettings& settings, OutputNames& names, Board3DReports& reports,
                               TBoardOutlineObjectList& lineList) {
    const BoardPtr board = GetCurrentBoard();
    if (!board) {
        return;
    }
    const std::string label = LabelText(board);
    const std::string boardPartFile = GetDataFromNameValueDelimitedString(label, "=", true);
    if (label.empty() || !IsSafeBoardPartFileName(boardPartFile)) {
        reports.FErrorReportList.Add(kNotAnOutlinePcb);
        return;
    }
    TakeFileNames(boardPartFile, names);
    const Feature feature = DecodeLabel(label, settings.FMultiLayerMode);
    if (feature.name.empty()) {
        return;
    }
    // The default is written back to the settings, so later users of FOutlineLayer get the same
    // layer.
    if (settings.FOutlineLayer == TV7_Layer{}) {
        settings.FOutlineLayer = MechanicalLayer(1);
    }
    const PrimitiveList lines = GetBoardObjectsOnLayer(board, kTracksAndArcs, settings.FOutlineLayer);
    if (!lines.empty()) {
        CaptureTracksAndArcsFromOrigin(board, lines, lineList);
    }
    // The test is on the whole list: elements that the caller had already put in also get the
    // feature's properties.
    if (!lineList.empty()) {
        SetFeatureProperties(feature, settings.FCopperThickness, lineList);
    }
}

}  // namespace quorvel
