// The window library's one export.
#include "standin/windows/qt_desktop.h"

extern "C" [[gnu::visibility("default")]] quorvel::standin::WindowDesktopFactory CreateWindowDesktop;

quorvel::standin::IWindowDesktop* CreateWindowDesktop() {
    return new quorvel::standin::QtDesktop;
}
