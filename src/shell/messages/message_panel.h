// Entries for the editor's Messages panel, gathered in memory and written in one batch.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/numbers.h"
#include "base/text/string_list.h"
#include "geometry/point.h"
#include "host/client/messages.h"
#include "host/pcb/types.h"

namespace quorvel {

class IPCB_Primitive;
class ISch_Component;
class ISch_Parameter;

/// As an image index or a zoom border: take the usual one.
inline constexpr int kDefaultImage = -1;
inline constexpr TCoord kDefaultZoomBorder = -1;

/// One entry. Areas and borders are in editor units unless said otherwise; the default border is 200 mil.
struct TMessagePanelObject : PanelMessage {
    TMessagePanelObject(std::string messageClass, std::string document, std::string source, std::string text,
                        int imageIndex);

    /// A double-click zooms the schematic editor onto the area.
    void AddWithSchZoom(Box area, TCoord border);
    /// The same for a component, whose sheet becomes the entry's document. Null changes nothing.
    void AddSchCompZoom(const std::shared_ptr<ISch_Component>& component, TCoord border);

    /// A double-click zooms onto an area of the current board. Without a board nothing changes.
    void AddWithPcbZoom(Box area, TCoord border);
    /// Sets only the parameters of a board zoom, from values in the display unit and relative to the origin.
    void UpdateObjectWithZoom(Box area, double border);
    /// A double-click zooms onto the object; `border` has no default here. Without object or board nothing changes.
    /// Without a `unit` the zoom is stated in that of the object's board.
    void UpdateObjectWithPcbZoom(const std::shared_ptr<IPCB_Primitive>& primitive, TCoord border,
                                 std::optional<TUnit> unit = {});
};

/// The adders give the new entry's index, or kNotFound when they add nothing.
class TMessagePanelList : public List<TMessagePanelObject> {
public:
    explicit TMessagePanelList(TCoord commonZoomBorder = 0) : CommonZoomBorder(commonZoomBorder) {}

    TMessagePanelObject& GetObject(int index) { return (*this)[index]; }

    int AddEntry(const std::string& messageClass, const std::string& source, int imageIndex, const std::string& text);
    /// At the front.
    void InsertEntry(const std::string& messageClass, const std::string& source, int imageIndex,
                     const std::string& text);
    void AddFromStringList(const std::string& messageClass, const std::string& source, int imageIndex,
                           const TStringList& lines);
    /// At the front, in the lines' order.
    void InsertFromStringList(const std::string& messageClass, const std::string& source, int imageIndex,
                              const TStringList& lines);
    void AddErrorsFromStringList(const std::string& source, const TStringList& lines);
    int AddFromObject(const TMessagePanelObject& entry) { return Add(entry); }
    void AddFromList(const TMessagePanelList& other) { Append(other); }

    int AddWithSchZoom(const std::string& messageClass, const std::string& document, const std::string& source,
                       const std::string& text, int imageIndex, const std::shared_ptr<ISch_Component>& component,
                       TCoord zoomBorder);
    /// Without a parameter the entry has no zoom.
    int AddWithSchParamZoom(const std::string& messageClass, const std::string& source, const std::string& text,
                            int imageIndex, const std::shared_ptr<ISch_Parameter>& parameter, TCoord zoomBorder);
    /// Zooms the schematic editor onto `size` on each side of `centre`.
    int AddWithGenericZoom(const std::string& messageClass, const std::string& document, const std::string& source,
                           const std::string& text, int imageIndex, Point centre, TCoord size);
    /// The same on the current board.
    int AddWithPcbZoom(const std::string& messageClass, const std::string& document, const std::string& source,
                       const std::string& text, int imageIndex, Point centre, TCoord size);
    /// The document is the object's board. Adds nothing without an object.
    int AddWithPcbObjectZoom(const std::string& messageClass, const std::string& source, const std::string& text,
                             int imageIndex, const std::shared_ptr<IPCB_Primitive>& primitive, TCoord zoomBorder);

    // A double-click opens the file or folder, unless its path holds a "|". One that is missing adds nothing.
    int AddWithOpenTextDocument(const std::string& messageClass, const std::string& fileName, const std::string& source,
                                const std::string& text, int imageIndex);
    int AddWithOpenFolder(const std::string& messageClass, const std::string& folder, const std::string& source,
                          const std::string& text, int imageIndex);

    /// Adds one entry for each of the panel's images, with its index as the class.
    void PopulateWithImages();

    /// Adds the entries to the panel and shows it; the list keeps them. Does nothing when the editor has no panel.
    void WriteToPanel() const;

    /// What AddWithPcbObjectZoom takes for kDefaultZoomBorder.
    TCoord CommonZoomBorder;
};

void ClearMessagePanel();

/// Saves the panel's messages as tab-separated text. False, and no file, when there are none.
bool CreateMessagePanelReport(const std::string& fileName);

}  // namespace quorvel
