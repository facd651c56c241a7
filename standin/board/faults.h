// Failures that a test can put into the editor's calls.
#pragma once

#include <limits>
#include <source_location>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorvel::standin {

/// What the editor throws when it cannot do what it is asked.
struct EditorError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct FaultTiming {
    int after = 0;                                ///< This many calls succeed first.
    int times = std::numeric_limits<int>::max();  ///< Then this many fail.
};

/// While it lives, an interface method fails. The method goes by its name, "AddPCBObject", or with its class,
/// "PcbBoard::AddPCBObject":
///
///     const Fault fault = Fault::Throw("SetState_Width", {.after = 2});
class [[nodiscard]] Fault {
public:
    /// The method throws EditorError("Injected fault") before it does anything.
    static Fault Throw(const std::string& method, FaultTiming timing = {}) { return {method, timing, true}; }
    /// The method, a factory or another that gives a handle, gives null.
    static Fault YieldNothing(const std::string& method, FaultTiming timing = {}) { return {method, timing, false}; }

    Fault(const Fault&) = delete;
    Fault& operator=(const Fault&) = delete;
    ~Fault();

    /// Every interface method starts here. Throws as a fault asks; true when the method is to yield nothing.
    static bool Strikes(std::source_location method = std::source_location::current()) {
        return !armed_.empty() && StrikesArmed(method);
    }

private:
    Fault(const std::string& method, FaultTiming timing, bool throws);
    static bool StrikesArmed(std::source_location method);

    static inline std::vector<const Fault*> armed_;

    std::string pattern_;
    FaultTiming timing_;
    bool throws_;
    mutable int calls_ = 0;
};

}  // namespace quorvel::standin
