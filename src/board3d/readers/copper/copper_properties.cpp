/*
 * Stamps a list with the name, offset and extrusion direction of its side and with the copper
 * thickness and colour shared by both sides.
 */
#include "board3d/readers/copper/copper_properties.h"

#include <string>

namespace quorvel {

void SetCopperProperties(const BoardReader& reader, bool top, std::string_view feature, TBoardOutlineObjectList& list) {
    // With `feature` "Pads" and `top` false the name is "BottomPads".
    list.fListName = std::string(top ? "Top" : "Bottom") + std::string(feature);
    list.fOffSet = top ? 0.0 : reader.thicknesses.fBoardThicknessInPcbUnits;
    list.fBodyHeight = reader.thicknesses.fCopperThickessInPcbUnits;
    list.fTop = top;
    list.fExtrudeSingleDir = false;
    list.fReverseExtrudeDir = !top;
    list.fAttributeName = "CopperColour";
    list.fColour = reader.colours.fCopperColour;
}

}  // namespace quorvel
