#include "transfer/paste/placing.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "base/paths.h"
#include "board/access/changes.h"
#include "board/access/current.h"
#include "host/client/session.h"
#include "host/pcb/pcb.h"
#include "platform/metafile/conversion.h"
#include "platform/metafile/reader.h"
#include "shell/messages/boxes.h"
#include "shell/messages/message_panel.h"
#include "shell/messages/message_texts.h"
#include "transfer/refusals.h"

namespace quorvel {
namespace {

/// Each gives the new object, or null when the editor makes none.
struct ObjectMaker {
    PrimitivePtr operator()(const TrackProperties& track) const { return CreateTrackOnBoard(board, track); }
    PrimitivePtr operator()(const ArcProperties& arc) const { return CreateArcOnBoard(board, arc); }
    PrimitivePtr operator()(const PadProperties& pad) const { return CreatePadOnBoard(board, pad); }
    PrimitivePtr operator()(const FillProperties& fill) const { return CreateFillOnBoard(board, fill); }
    PrimitivePtr operator()(const TextProperties& text) const { return CreateTextOnBoard(board, text); }

    PrimitivePtr operator()(const RegionProperties& properties) const {
        const RegionPtr region = As<IPCB_Region>(NewBoardObject(eRegionObject));
        if (!region) {
            return nullptr;
        }
        region->SetState_Kind(eRegionKind_Copper);
        region->SetState_V7Layer(properties.layer);
        const ContourPtr contour = region->MainContour();
        const int count = static_cast<int>(properties.contour.size());
        contour->SetState_Count(count);
        for (int i = 0; i <= count; ++i) {
            const TCoordPoint point = properties.contour[i % count];
            contour->SetState_PointX(i, point.X);
            contour->SetState_PointY(i, point.Y);
        }
        board->AddPCBObject(region);
        return region;
    }

    const BoardPtr& board;
};

constexpr int kStatusImage = 3;

/// "3 curves, 1 path": each count that is not 0 with its name, in their order.
template <typename Count, std::size_t kKinds>
std::string DescribeCounts(const std::array<Count, kKinds>& counts, const std::array<const char*, kKinds>& names) {
    TStringList described;
    for (std::size_t kind = 0; kind < kKinds; ++kind) {
        if (counts[kind] > 0) {
            described.Add(fmt::format("{} {}{}", counts[kind], names[kind], counts[kind] == 1 ? "" : "s"));
        }
    }
    return Join(described, ", ");
}

/// By UnreadKind, or nothing when every drawing record was read.
std::string DescribeUnread(const UnreadCounts& unread) {
    static constexpr std::array<const char*, kUnreadKinds> kNames{"curve",  "polyline",  "path",         "poly-polygon",
                                                                  "bitmap", "ANSI text", "other drawing"};
    return DescribeCounts(unread, kNames);
}

/// "3 tracks, 1 region".
std::string DescribeObjects(const ObjectTally& objects) {
    static constexpr std::array<const char*, std::tuple_size_v<ObjectTally>> kNames{"track", "arc",  "pad",
                                                                                    "fill",  "text", "region"};
    return DescribeCounts(objects, kNames);
}

/// Throws MetafileError for a picture of more objects than a board can take from one picture, which the count
/// stopped at.
void CheckObjectCount(const MetafileCount& count) {
    if (count.stopped) {
        throw MetafileError(fmt::format(
            "The picture would make {} objects or more ({}), and Quorvel places at most {} from one picture: use a "
            "picture with fewer details",
            Total(count.objects), DescribeObjects(count.objects), kMostPictureObjects));
    }
}

/// One status line in the Messages panel, when some drawing records were not read.
void ReportUnread(const UnreadCounts& unread, const std::string& source) {
    if (const std::string counts = DescribeUnread(unread); !counts.empty()) {
        TMessagePanelList messages;
        messages.AddEntry(msg::kStatus, source, kStatusImage, "Not read from the picture: " + counts);
        messages.WriteToPanel();
    }
}

/// The drawing records of a 16-bit metafile that its conversion passes over.
UnreadCounts UnreadInWmf(ByteView wmf) {
    UnreadCounts unread{};
    ReadWmfRecords(wmf, [&](const MetafileRecord& record) {
        if (const auto* passed = std::get_if<UnreadRecord>(&record)) {
            ++CountOf(unread, passed->kind);
        }
    });
    return unread;
}

/// A metafile in the enhanced format, with what was passed over on the way there.
struct Loaded {
    Bytes emf;
    UnreadCounts unread{};
};

Loaded FromWmf(ByteView wmf) {
    return {WmfToEmf(wmf), UnreadInWmf(wmf)};
}

MetafilePlacement PlacementOn(const IPCB_Board& board, int scale) {
    return {.origin = {board.GetState_XOrigin(), board.GetState_YOrigin()},
            .scale = scale,
            .layer = board.GetState_CurrentLayerV7()};
}

/// The enhanced metafile that `load` gives, once a dry run has shown that all of it can be placed and that it
/// makes at least one object and at most kMostPictureObjects. Otherwise nothing, after an error or information box.
/// Either way, when it can be read and is not refused for its count, a status line from `source` counts what it holds
/// that is not read.
std::optional<Bytes> LoadPlaceable(const BoardPtr& board, int scale, MetafileDrawingState& state,
                                   const std::string& source, const std::function<Loaded()>& load) {
    if (!RequireBoard(board)) {
        return std::nullopt;
    }
    try {
        Loaded loaded = load();
        const MetafileCount count =
            CountMetafileObjects(loaded.emf, PlacementOn(*board, scale), state, kMostPictureObjects);
        const Interpretation& dryRun = count.interpretation;
        if (dryRun.fontFailed) {
            ShowError("Get Text Height Failed");
        }
        CheckObjectCount(count);
        ReportUnread(Sum(loaded.unread, dryRun.unread), source);
        if (Total(count.objects) == 0) {
            state = dryRun.state;  // its tools serve the next metafile, as those of any other would
            ShowNothingToPlace(kNoDrawing);
            return std::nullopt;
        }
        return std::move(loaded.emf);
    } catch (const MetafileError& error) {
        ShowNothingPlaced(error);
        return std::nullopt;
    }
}

PrimitiveList CreateObjects(const BoardPtr& board, ByteView emf, int scale, MetafileDrawingState& state) {
    PrimitiveList created;
    const auto create = [&](const MetafileObject& object) {
        if (PrimitivePtr primitive = std::visit(ObjectMaker{board}, object)) {
            created.Add(std::move(primitive));
        }
    };
    state = InterpretMetafile(emf, PlacementOn(*board, scale), state, create, kMostPictureObjects).state;
    return created;
}

void SelectCreatedObjects(const PrimitiveList& created) {
    for (const PrimitivePtr& primitive : created) {
        primitive->SetState_Selected(true);
    }
}

}  // namespace

void PasteMetafileFromClipboard(const BoardPtr& board, int scale, MetafileDrawingState& state) {
    const auto emf = LoadPlaceable(board, scale, state, "Clipboard", [] {
        const Clipboard& clipboard = Desktop().GetClipboard();
        if (std::optional<Bytes> held = clipboard.Held(ClipboardFormat::kEnhancedMetafile)) {
            return Loaded{std::move(*held)};
        }
        const std::optional<Bytes> wmf = clipboard.Held(ClipboardFormat::kMetafilePicture);
        return wmf ? FromWmf(*wmf) : Loaded{};
    });
    if (emf) {
        const ChangeBracket bracket;
        SelectCreatedObjects(CreateObjects(board, *emf, scale, state));
        board->ViewManager_FullUpdate();
    }
}

void PlaceMetafileFile(const BoardPtr& board, const std::string& fileName, int scale, MetafileDrawingState& state) {
    const auto emf = LoadPlaceable(board, scale, state, ExtractFileName(fileName), [&] {
        Bytes file = ReadFileBytes(fileName, kMetafileFileLimit);
        return IsEmf(file) ? Loaded{std::move(file)} : FromWmf(file);
    });
    if (emf) {
        CreateObjects(board, *emf, scale, state);
    }
}

}  // namespace quorvel
