// The placement record of one component. Its operations are free functions, one header of this folder per family.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "geometry/list/outline_list.h"
#include "placement/record/shared_bytes.h"
#include "placement/record/shared_lines.h"

namespace quorvel {

/// What to do with a component after two lists have been compared.
enum class TPlacementUpdateAction : std::uint8_t {
    uaNONE,
    uaMOVE,
    uaPLACE,
    uaDELETE,
    uaCHANGEPART,
    uaMOVEDINASSEMBLY,
    uaMOVEDINPCB,
    uaCHANGESIDE,
    uaCHANGEDES,
};
using enum TPlacementUpdateAction;

enum class TCompareStatus : std::uint8_t {
    csNONE,
    csMOVEDINOTHERLIST,
    csMISSINGFROMTHISLIST,
    csMISSINGFROMOTHERLIST,
    csCHANGEDINOTHERLIST,
};
using enum TCompareStatus;

/// The program that made a STEP model.
enum class TStepModelSource : std::uint8_t { ssUNKNOWN, ssVUDEDO, ssPADS, ssOPENCASCADE, ssEWDRAW };
using enum TStepModelSource;

struct NamedOutline {
    std::string name;
    TBoardOutlineObjectList outline;
};

/// Lengths are in the caller's unit, which is the editor's for a record made from a board. Angles are degrees.
struct TIdfPartPlacementObject {
    TIdfPartPlacementObject() = default;
    /// The footprint is the package too. A negative rotation gains one turn, and 360 becomes 0.
    TIdfPartPlacementObject(std::string des, std::string packageName, std::string comment, Point position,
                            double rotation, bool top);

    /// Every field but the designator, package, comment, place, rotation and side takes its default again, and the
    /// footprint is the package. The constructor with values ends with it.
    void InitObject();

    /// "Top" or "Bottom". Setting ignores case, and takes any other text for the bottom.
    std::string TopAsString() const;
    void SetTopAsString(std::string_view text);
    /// "Electrical" or "Mechanical", likewise.
    std::string IsElectricalAsString() const;
    void SetIsElectricalAsString(std::string_view text);

    // The component.
    std::string Des;
    std::string PackageName;
    std::string Comment;  ///< The package's part number.
    std::string DisplayName;
    std::string Footprint;
    std::string UniquePackageName;  ///< After a comparison that finds uaCHANGEDES, the new designator.
    std::string UniqueId;
    std::string SourceUniqueId;  ///< In the schematic: a path of identifiers joined by backslashes.
    std::string SourceSchematicName;
    std::string SchParams;  ///< name=value entries joined by "|".
    std::string BomData;
    TStringList IdfProperties;
    bool IsElectrical = true;

    // Its place.
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    double Rotation = 0.0;
    double Height = 0.0;
    double IdfOffset = 0.0;  ///< Above the board's surface.
    bool Top = false;
    bool Placed = true;
    std::string BoardRegion;  ///< Of a rigid-flex board.

    // The mechanical part that stands for it.
    std::string PartFolder;
    std::string PartName;
    std::string PartExt;
    std::string PartConfig;
    std::string PdmKey;
    std::string AttributeName;
    std::string ActualPart;  ///< The full name of the file that is used.
    TColor PartColour = 0;
    bool AutoPart = false;  ///< Made from the outlines, not taken from a file.
    bool HasCoordSys = false;

    // Its shapes.
    TBoardOutlineObjectList OutlineList;
    TShapeList Bodies;
    TBoardOutlineObjectList SilkScreen = EmptyListLike({.fListName = "SilkScreen"});
    TBoardOutlineObjectList SilkScreenBottom = EmptyListLike({.fListName = "BottomSilkScreen", .fTop = false});
    List<NamedOutline> AssemblyData;
    TBoardOutlineObjectList TopAssemblyElements;
    TBoardOutlineObjectList BottomAssemblyElements;
    TOutlineObject DesText{etText, {}, {}};  ///< The template for the designator's text.

    // Its STEP model.
    std::string StepFileName;
    SharedBytes StepModel;  ///< The model file's bytes.
    TStepModelSource StepModelSource = ssUNKNOWN;
    bool HasStepModel = false;
    bool HasRotationsOrOffsets = false;
    bool IsOffset = false;  ///< AddOffsetData has been called.
    double StepOriginOffsetX = 0.0;
    double StepOriginOffsetY = 0.0;
    double XOffset = 0.0;
    double YOffset = 0.0;
    double ZOffset = 0.0;
    double XRot = 0.0;
    double YRot = 0.0;
    double ZRot = 0.0;

    // What operations on its list have found.
    TPlacementUpdateAction UpdateAction = uaNONE;
    TCompareStatus CompareStatus = csNONE;
    int PlaceSectionIndex = 0;
    int SubAssyIndex = 0;  ///< From 1; 0 for none.
    SharedLines DesListByComment;
    SharedLines DesListByFootprint;
    SharedLines DesListByParameter;
};

/// Takes over `source`. The outline is replaced; the other lists and the model's lines are appended to. These stay:
/// UniquePackageName, the two schematic sources, IsOffset, BoardRegion, Placed, the bottom silkscreen and all that
/// belongs to the assembly drawing. Does nothing when the two are one record.
void UpdateFromObject(TIdfPartPlacementObject& record, const TIdfPartPlacementObject& source);

/// A new record after UpdateFromObject, so less than a plain copy.
TIdfPartPlacementObject CreateFromObject(const TIdfPartPlacementObject& source);

/// "designator_package".
void AssignPartAttributeName(TIdfPartPlacementObject& record);
void ExchangePackageNameAndPartNumber(TIdfPartPlacementObject& record);

/// Gives up the bodies for their bounding rectangle, appended to the outline, and their greatest height.
void PopulateOutlineFromBodies(TIdfPartPlacementObject& record);

/// The last identifier of a path such as SourceUniqueId: what follows its last backslash or colon.
std::string_view LastIdOf(std::string_view path);

// SchParams is read by FromDelimitedText, so a blank outside quotes ends a value. Names ignore case.

/// Empty when there is no such parameter.
std::string GetParamValue(const TIdfPartPlacementObject& record, std::string_view name);
/// True when the parameter exists and has this value, ignoring case.
bool CheckForParameter(const TIdfPartPlacementObject& record, std::string_view name, std::string_view value);

}  // namespace quorvel
