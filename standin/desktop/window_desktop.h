// The desktop with real windows. It is a library of its own (standin/windows/), so that only --desktop loads Qt.
#pragma once

#include "platform/desktop/desktop.h"

namespace quorvel::standin {

class IWindowDesktop : public IDesktop {
public:
    /// True while the clipboard's contents are this program's, which must keep running for others to paste them.
    virtual bool OwnsClipboard() const = 0;
    /// Answers other programs' requests until one of them takes the clipboard over.
    virtual void ServeClipboard() = 0;
};

inline constexpr char kWindowLibrary[] = "libquorvel-windows.so";

// The library's one export. The caller owns the result; there can be one at a time.
inline constexpr char kWindowDesktopFactoryName[] = "CreateWindowDesktop";
using WindowDesktopFactory = IWindowDesktop*();

}  // namespace quorvel::standin
