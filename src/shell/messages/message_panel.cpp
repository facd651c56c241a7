#include "shell/messages/message_panel.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "base/files.h"
#include "base/paths.h"
#include "base/scope_exit.h"
#include "base/text/number_text.h"
#include "base/text/text.h"
#include "host/client/schematic.h"
#include "host/client/session.h"
#include "host/pcb/board.h"
#include "shell/messages/message_texts.h"
#include "shell/workspace/documents.h"

namespace quorvel {
namespace {

constexpr int kUsualImage = 3;
constexpr int kErrorImage = 4;
/// For an entry whose image was set to kDefaultImage after it was made.
constexpr int kFallbackImage = 54;
constexpr int kLastImage = 300;

constexpr TCoord kUsualZoomBorder = 200 * kCoordsPerMil;
constexpr char kSchZoomProcess[] = "Sch:Zoom";
constexpr char kPcbZoomProcess[] = "PCB:Zoom";

TCoord BorderOr(TCoord border, TCoord usual) {
    return border == kDefaultZoomBorder ? usual : border;
}

Box Around(Point centre, TCoord size) {
    return Grown(BoxAround(centre, centre), size);
}

Box BoxOf(TCoordRect rect) {
    return {1.0 * rect.Left, 1.0 * rect.Bottom, 1.0 * rect.Right, 1.0 * rect.Top};
}

std::string ZoomParameters(Box area, std::string_view lowCorner, std::string_view highCorner) {
    return fmt::format("Object=Window|Action=Area|{0}.X={2}|{0}.Y={3}|{1}.X={4}|{1}.Y={5}", lowCorner, highCorner,
                       FloatToStr(area.xl), FloatToStr(area.yl), FloatToStr(area.xh), FloatToStr(area.yh));
}

double InUnit(TUnit unit, double length) {
    // A zoom that reaches beyond the editor's coordinates stops at their edge.
    using Limits = std::numeric_limits<TCoord>;
    const TCoord coord = RoundToCoord(std::clamp<double>(length, Limits::min(), Limits::max()));
    return unit == eMetric ? CoordToMMs(coord) : CoordToMils(coord);
}

/// Relative to the origin and in the unit.
Box AsDisplayed(const IPCB_Board& board, TUnit unit, Box area) {
    const TCoord x = board.GetState_XOrigin();
    const TCoord y = board.GetState_YOrigin();
    return {InUnit(unit, area.xl - x), InUnit(unit, area.yl - y), InUnit(unit, area.xh - x), InUnit(unit, area.yh - y)};
}

TMessagePanelObject OpeningEntry(const std::string& messageClass, const std::string& path, const std::string& source,
                                 const std::string& text, int imageIndex) {
    TMessagePanelObject entry(messageClass, ExtractFileName(path), source, text, imageIndex);
    if (const auto parameters = NavigateParameters(path)) {
        entry.Process = kNavigateProcess;
        entry.Parameters = *parameters;
    }
    return entry;
}

MessagesManagerPtr MessagesManager() {
    const WorkspacePtr workspace = GetWorkspace();
    return workspace ? workspace->DM_MessagesManager() : nullptr;
}

std::string ReportLine(TStringList fields) {
    for (std::string& field : fields) {
        field = ReplaceCharacters(field, "\t\r\n", ' ');
    }
    return Join(fields, "\t");
}

}  // namespace

TMessagePanelObject::TMessagePanelObject(std::string messageClass, std::string document, std::string source,
                                         std::string text, int imageIndex)
    : PanelMessage{.Class = std::move(messageClass),
                   .Document = std::move(document),
                   .Source = std::move(source),
                   .MessageText = std::move(text),
                   .ImageIndex = imageIndex == kDefaultImage ? kUsualImage : imageIndex} {}

void TMessagePanelObject::AddWithSchZoom(Box area, TCoord border) {
    const Box zoom = Grown(area, BorderOr(border, kUsualZoomBorder));
    Process = kSchZoomProcess;
    Parameters =
        ZoomParameters({RoundHalfEven(zoom.xl), RoundHalfEven(zoom.yl), RoundHalfEven(zoom.xh), RoundHalfEven(zoom.yh)},
                       "Location", "Corner");
}

void TMessagePanelObject::AddSchCompZoom(const std::shared_ptr<ISch_Component>& component, TCoord border) {
    if (component) {
        AddWithSchZoom(BoxOf(component->BoundingRectangle()), border);
        Document = ExtractFileName(component->GetOwnerDocumentName());
    }
}

void TMessagePanelObject::AddWithPcbZoom(Box area, TCoord border) {
    if (const BoardPtr board = PcbServer() ? PcbServer()->GetCurrentPCBBoard() : nullptr) {
        Process = kPcbZoomProcess;
        UpdateObjectWithZoom(
            AsDisplayed(*board, board->GetState_DisplayUnit(), Grown(area, BorderOr(border, kUsualZoomBorder))), 0.0);
    }
}

void TMessagePanelObject::UpdateObjectWithZoom(Box area, double border) {
    Parameters = ZoomParameters(Grown(area, border), "Location1", "Location2");
}

void TMessagePanelObject::UpdateObjectWithPcbZoom(const PrimitivePtr& primitive, TCoord border,
                                                  std::optional<TUnit> unit) {
    if (const BoardPtr board = primitive ? primitive->Board() : nullptr) {
        Process = kPcbZoomProcess;
        const TUnit shown = unit ? *unit : board->GetState_DisplayUnit();
        UpdateObjectWithZoom(AsDisplayed(*board, shown, BoxOf(primitive->BoundingRectangle())), InUnit(shown, border));
    }
}

int TMessagePanelList::AddEntry(const std::string& messageClass, const std::string& source, int imageIndex,
                                const std::string& text) {
    return Add({messageClass, {}, source, text, imageIndex});
}

void TMessagePanelList::InsertEntry(const std::string& messageClass, const std::string& source, int imageIndex,
                                    const std::string& text) {
    InsertFromStringList(messageClass, source, imageIndex, {text});
}

void TMessagePanelList::AddFromStringList(const std::string& messageClass, const std::string& source, int imageIndex,
                                          const TStringList& lines) {
    for (const std::string& line : lines) {
        AddEntry(messageClass, source, imageIndex, line);
    }
}

void TMessagePanelList::InsertFromStringList(const std::string& messageClass, const std::string& source, int imageIndex,
                                             const TStringList& lines) {
    const int earlier = Count();
    AddFromStringList(messageClass, source, imageIndex, lines);
    std::rotate(begin(), begin() + earlier, end());
}

void TMessagePanelList::AddErrorsFromStringList(const std::string& source, const TStringList& lines) {
    AddFromStringList(msg::kError, source, kErrorImage, lines);
}

int TMessagePanelList::AddWithSchZoom(const std::string& messageClass, const std::string& document,
                                      const std::string& source, const std::string& text, int imageIndex,
                                      const std::shared_ptr<ISch_Component>& component, TCoord zoomBorder) {
    const int index = Add({messageClass, document, source, text, imageIndex});
    Last().AddSchCompZoom(component, zoomBorder);
    return index;
}

int TMessagePanelList::AddWithSchParamZoom(const std::string& messageClass, const std::string& source,
                                           const std::string& text, int imageIndex,
                                           const std::shared_ptr<ISch_Parameter>& parameter, TCoord zoomBorder) {
    const int index = AddEntry(messageClass, source, imageIndex, text);
    if (parameter) {
        const auto [x, y] = parameter->GetState_Location();
        Last().AddWithSchZoom(BoxOf({x, y, x, y}), zoomBorder);
        Last().Document = ExtractFileName(parameter->GetOwnerDocumentName());
    }
    return index;
}

int TMessagePanelList::AddWithGenericZoom(const std::string& messageClass, const std::string& document,
                                          const std::string& source, const std::string& text, int imageIndex,
                                          Point centre, TCoord size) {
    const int index = Add({messageClass, document, source, text, imageIndex});
    Last().AddWithSchZoom(Around(centre, size), 0);
    return index;
}

int TMessagePanelList::AddWithPcbZoom(const std::string& messageClass, const std::string& document,
                                      const std::string& source, const std::string& text, int imageIndex, Point centre,
                                      TCoord size) {
    const int index = Add({messageClass, document, source, text, imageIndex});
    Last().AddWithPcbZoom(Around(centre, size), 0);
    return index;
}

int TMessagePanelList::AddWithPcbObjectZoom(const std::string& messageClass, const std::string& source,
                                            const std::string& text, int imageIndex, const PrimitivePtr& primitive,
                                            TCoord zoomBorder) {
    if (!primitive) {
        return kNotFound;
    }
    const BoardPtr board = primitive->Board();
    const std::string document = board ? ExtractFileName(board->GetState_FileName()) : std::string();
    const int index = Add({messageClass, document, source, text, imageIndex});
    Last().UpdateObjectWithPcbZoom(primitive, BorderOr(zoomBorder, CommonZoomBorder));
    return index;
}

int TMessagePanelList::AddWithOpenTextDocument(const std::string& messageClass, const std::string& fileName,
                                               const std::string& source, const std::string& text, int imageIndex) {
    return FileExists(fileName) ? Add(OpeningEntry(messageClass, fileName, source, text, imageIndex)) : kNotFound;
}

int TMessagePanelList::AddWithOpenFolder(const std::string& messageClass, const std::string& folder,
                                         const std::string& source, const std::string& text, int imageIndex) {
    return DirectoryExists(folder) ? Add(OpeningEntry(messageClass, folder, source, text, imageIndex)) : kNotFound;
}

void TMessagePanelList::PopulateWithImages() {
    for (int image = 0; image <= kLastImage; ++image) {
        AddEntry(std::to_string(image), {}, image, {});
    }
}

void TMessagePanelList::WriteToPanel() const {
    const MessagesManagerPtr manager = MessagesManager();
    if (!manager) {
        return;
    }
    manager->BeginUpdate();
    const ScopeExit show([&] {
        manager->EndUpdate();
        GetWorkspace()->DM_ShowMessageView();
    });
    for (PanelMessage message : *this) {
        if (message.ImageIndex == kDefaultImage) {
            message.ImageIndex = kFallbackImage;
        }
        manager->AddMessage(message);
    }
}

void ClearMessagePanel() {
    if (const MessagesManagerPtr manager = MessagesManager()) {
        manager->ClearMessages();
    }
}

bool CreateMessagePanelReport(const std::string& fileName) {
    const MessagesManagerPtr manager = MessagesManager();
    const int count = manager ? manager->MessagesCount() : 0;
    if (count == 0) {
        return false;
    }
    TStringList lines = {ReportLine({"Class", "Document", "Source", "Message", "Date", "Time", "No."})};
    for (int index = 0; index < count; ++index) {
        const MessageItem item = manager->Messages(index);
        lines.Add(ReportLine({item.Class, item.Document, item.Source, item.MessageText, DateToStr(item.DateTime),
                              TimeToStr(item.DateTime), std::to_string(index)}));
    }
    SaveLines(fileName, lines);
    return true;
}

}  // namespace quorvel
