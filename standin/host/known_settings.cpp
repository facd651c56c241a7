#include "standin/host/known_settings.h"

#include <fmt/core.h>

#include <optional>

#include "base/text/number_text.h"
#include "base/text/string_list.h"
#include "standin/host/options.h"

namespace quorvel::standin {
namespace {

struct Kind {
    std::string_view description;
    std::optional<SettingValue> (*parse)(std::string_view text);
};

std::optional<SettingValue> ParseBoolean(std::string_view text) {
    const int index = IndexOfText({"false", "true", "off", "on", "0", "1"}, text);
    return index == kNotFound ? std::nullopt : std::optional(index % 2);
}

constexpr Kind kBoolean = {"true or false", ParseBoolean};
constexpr Kind kInteger = {"a whole number", [](auto text) { return std::optional<SettingValue>(TryStrToInt(text)); }};
constexpr Kind kReal = {"a number", [](auto text) { return std::optional<SettingValue>(TryStrToFloat(text)); }};
constexpr Kind kText = {"a text", [](auto text) { return std::optional<SettingValue>(std::string(text)); }};

struct Names {
    Kind kind;
    /// Separated by blanks.
    std::string_view names;
};

constexpr Names kKnownSettings[] = {
    // The commands.
    {kBoolean,
     "CreateGraphicAsComponent HiRes IncludeBoardShape Optimise ReplaceFillsWithTracks UseRegion UseRegionsWithVoids"},
    {kInteger, "MinFillHeight PixelColourFlag PlaceGraphicMode PrefsHeight PrefsLeft PrefsTop PrefsWidth"},
    {kReal, "PcbScaleFactor"},
    {kText, "GraphicExtension GraphicPath"},
    // The 3-D board data.
    {kBoolean,
     "AssemblyPathFromPcb BoardOutlineFromTopFace ClearMessagePanel CombineConductorFeatures "
     "CopyPartsForPdmSupport CreatePartsFromEmbeddedStepModels CreateRigidFlexAssembly DoAllPadHoles DoAllViaHoles "
     "DoAssemblyLayerGraphics DoAssemblyLayerText DoCompOutlines DoCutOuts DoHeightRules DoKeepouts DoOverlayText "
     "DoOverlays DoPads DoPadsWithTracks DoPlanes DoPolygons DoRooms DoSolderMask DoTracks DoVias "
     "DocNamesFromVudedoProject ExcludeElementsOutsideBoardArea FormatDesList KeepTempPcb LargeDesignMode "
     "MergeConductorFeatures MultiLayerBoardAsAssembly MultiLayerMode OptimiseTTFonts OutlinePads "
     "PadAndViaHolesViaSketch PartXrefIncludePath PdmSupport RaisePinAndViaPads ReUseCreatedParts ReUsePcbPart "
     "RetractTraces RunRemote "
     "SearchSubDirectories SketchOnly SolderMaskUseBoardShapeAndCutOutExpansionRules StrokeTtFonts "
     "UseAutoPartsOnly UseBodiesForAutoParts UsePartConfigs UsePdmWorksVault UseSketchText UseSolidBodies "
     "UseVudedoViewConfigs"},
    {kInteger,
     "BoardThickness CompOutlineLayer CopperThickness OutliningMethodIndex PartSelectionIndex ShapesPerFeature "
     "SolderMaskPullback"},
    {kReal, "SolderMaskOpacity"},
    {kText,
     "CheckedComponentsOnPanel "
     "AssemblyFolder AssemblyLayerColour BoardOutlineLayer BottomAssemblyLayerName ColourList "
     "ConvertedStepPartFolder CopperColour FlexPcbColour FontData FontScaleFactorData FootprintXrefFile "
     "KeepoutColour LocalLibraryPath LocalLibrarySearchPath MountingHolePrefix PartConfigParameterName "
     "PartNameParmeterName PcbColour "
     "PrePregColour RemoteAssemblyPath RemoteComputerName RemoteLibraryPath RemoteLibrarySearchPath RulesColour "
     "SelectedDocParameters SelectedSchParameters SilkScreenColour SolderMaskColour StepModelFolder "
     "TopAssemblyLayerName"},
};

}  // namespace

Setting ParseSetting(std::string_view assignment) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        throw UsageError(fmt::format("--set takes NAME=VALUE, not \"{}\"", assignment));
    }
    const std::string_view name = assignment.substr(0, equals);
    const std::string_view text = assignment.substr(equals + 1);
    for (const auto& [kind, spacedNames] : kKnownSettings) {
        const TStringList names = Split(spacedNames, ' ');
        if (const int index = IndexOfText(names, name); index != kNotFound) {
            if (const std::optional<SettingValue> value = kind.parse(text)) {
                return {names[index], *value};
            }
            throw UsageError(fmt::format("the setting {} takes {}, not \"{}\"", names[index], kind.description, text));
        }
    }
    throw UsageError(fmt::format("unknown setting \"{}\"", name));
}

}  // namespace quorvel::standin
