/*
 * Matches each call of an interface method against the armed faults, by searching the compiler's
 * function signature for the method's name.
 */
#include "standin/board/faults.h"

#include <string_view>

namespace quorvel::standin {

Fault::Fault(const std::string& method, FaultTiming timing, bool throws)
    : pattern_("::" + method + '('), timing_(timing), throws_(throws) {
    armed_.push_back(this);
}

Fault::~Fault() {
    std::erase(armed_, this);
}

bool Fault::StrikesArmed(std::source_location method) {
    const std::string_view signature = method.function_name();
    for (const Fault* fault : armed_) {
        if (signature.find(fault->pattern_) == std::string_view::npos) {
            continue;
        }
        // With `after` 2 and `times` 1, the first two calls give -2 and -1 and pass, the third
        // gives 0 and fails, the fourth passes.
        const int failure = fault->calls_++ - fault->timing_.after;
        if (failure >= 0 && failure < fault->timing_.times) {
            if (fault->throws_) {
                throw EditorError("Injected fault");
            }
            return true;
        }
    }
    return false;
}

}  // namespace quorvel::standin
