// The two libraries that the host loads: the plug-in and the window desktop. Both stay loaded until the program ends.
#pragma once

#include <memory>
#include <string>

#include "standin/client/editor.h"
#include "standin/desktop/window_desktop.h"

namespace quorvel::standin {

/// Gives the editor the plug-in's module and a server record for it. Throws FileError.
ServerModulePtr LoadPlugin(Editor& editor, const std::string& path);

/// Throws FileError.
std::unique_ptr<IWindowDesktop> LoadWindowDesktop(const std::string& path);

}  // namespace quorvel::standin
