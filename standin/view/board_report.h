// A board told in lines of text: what it holds and where, and what a command changed on it.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "base/text/string_list.h"
#include "standin/board/board.h"

namespace quorvel::standin {

/// The board's origin, its current layer, its extent in mils from the origin, each layer that holds objects with
/// their number by kind, and each component with its place.
TStringList BoardInfo(const PcbBoard& board);

/// Whether the object is a text whose bounds reach the end of the range of coordinates, as they do where its
/// lettering passes it. It cannot be drawn there, so the view and the extent leave it out.
bool PassesCoordinateRange(const PcbObject& object, const TCoordRect& bounds);

/// "The text "Rev B" at 100, 20 mil from the origin on Top Overlay reaches beyond the board's coordinate range", for
/// such an object.
std::string BeyondCoordinatesNote(const PcbBoard& board, const PcbObject& object);

/// Every object of a board and the state it had when this was made, and the board's shape.
class BoardSnapshot {
public:
    explicit BoardSnapshot(const PcbBoard& board);

    /// "added 805 fills on Top Overlay; removed 2 tracks on Top Layer": objects by kind and layer, added, changed and
    /// removed since `before`, with "the board shape" first among those changed when it was. Empty when none was.
    /// An object is the one it was when it is the same object; of the others, one that has its kind, layer and state
    /// stands for one that had them, so that a board that was closed and opened again, or an object removed and
    /// made again as it was, is no change. A unique id that was given in between is no change either.
    std::string ChangesSince(const BoardSnapshot& before) const;

private:
    struct Entry {
        ObjectPtr object;  ///< Kept, so that no other object takes its address.
        TObjectId kind;
        TV7_Layer layer;
        std::size_t state;  ///< A hash of its text in the board file.

        auto Key() const { return std::tuple(kind, layer.ID, state); }
    };
    using Objects = std::vector<std::pair<TObjectId, TV7_Layer>>;

    const PcbBoard* board_;
    std::vector<Entry> entries_;
    std::map<const PcbObject*, std::size_t> indices_;
    PolygonData shape_;
};

}  // namespace quorvel::standin
