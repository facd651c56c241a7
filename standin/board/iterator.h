// The iterators of boards, groups and libraries.
#pragma once

#include <memory>

#include "standin/board/objects/object.h"

namespace quorvel::standin {

// Objects may be added and removed during a walk: it gives none that was added or removed after it began.
IteratorPtr IterateList(std::shared_ptr<const ObjectList> list);
/// An area filter goes through the board's spatial index.
IteratorPtr IterateBoard(const std::shared_ptr<const PcbBoard>& board);

}  // namespace quorvel::standin
