#include "base/list.h"

#include <stdexcept>
#include <string>

namespace quorvel {

void ThrowIndexError(int index) {
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace quorvel
