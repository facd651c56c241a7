// The little that the plug-in sees of the schematic editor: where an object lies, and on which sheet.
#pragma once

#include <string>

#include "host/pcb/types.h"

namespace quorvel {

class ISch_GraphicalObject {
public:
    virtual ~ISch_GraphicalObject() = default;

    /// The full path of the sheet that holds the object.
    virtual std::string GetOwnerDocumentName() const = 0;
};

class ISch_Component : public ISch_GraphicalObject {
public:
    virtual TCoordRect BoundingRectangle() const = 0;
};

class ISch_Parameter : public ISch_GraphicalObject {
public:
    virtual TCoordPoint GetState_Location() const = 0;
};

}  // namespace quorvel
