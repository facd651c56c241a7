// The names under which the commands' settings are stored.
#pragma once

namespace quorvel::setting {

inline constexpr char kHiRes[] = "HiRes";
inline constexpr char kIncludeBoardShape[] = "IncludeBoardShape";
inline constexpr char kPlaceGraphicMode[] = "PlaceGraphicMode";
inline constexpr char kPcbScaleFactor[] = "PcbScaleFactor";
inline constexpr char kCreateGraphicAsComponent[] = "CreateGraphicAsComponent";
inline constexpr char kOptimise[] = "Optimise";
inline constexpr char kReplaceFillsWithTracks[] = "ReplaceFillsWithTracks";
inline constexpr char kMinFillHeight[] = "MinFillHeight";
inline constexpr char kUseRegion[] = "UseRegion";
inline constexpr char kUseRegionsWithVoids[] = "UseRegionsWithVoids";
inline constexpr char kPixelColourFlag[] = "PixelColourFlag";
inline constexpr char kGraphicPath[] = "GraphicPath";
inline constexpr char kGraphicExtension[] = "GraphicExtension";

}  // namespace quorvel::setting
