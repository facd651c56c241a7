/*
 * Loads shared libraries with dlopen and calls the factory that each exports; the plug-in's module
 * is also registered with the editor, with a server record filled from its file.
 */
#include "standin/host/libraries.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <algorithm>

#include "base/files.h"
#include "platform/module/module_file.h"

namespace quorvel::standin {
namespace {

template <typename Function>
Function& LoadFunction(const std::string& path, const char* name) {
    // The handle is not closed, because the returned function has its code in the library.
    void* const library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* const function = library ? dlsym(library, name) : nullptr;
    if (!function) {
        // dlerror gives the latest failure, whether the library or the function was missing, so no
        // other dl call may come between.
        throw FileError(fmt::format("Cannot load {}", dlerror()));
    }
    return *reinterpret_cast<Function*>(function);
}

std::string DayMonthYear(TDateTime date) {
    TStringList fields = Split(DateToStr(date, '-'), '-');
    std::ranges::reverse(fields);
    return Join(fields, "-");
}

}  // namespace

ServerModulePtr LoadPlugin(Editor& editor, const std::string& path) {
    ServerModulePtr module;
    // The factory must both report success and fill the pointer; otherwise this function adds
    // neither module nor record to the editor.
    if (LoadFunction<TPluginFactory>(path, kPluginFactoryName)(&editor, &module) != kFactoryOk || !module) {
        throw FileError(fmt::format("The plug-in \"{}\" failed to start", path));
    }
    editor.AddModule(module);

    // A real editor's installer writes the record; the stand-in takes it from the file.
    ServerRecord& record = editor.AddServerRecord(module->GetModuleName());
    const FileVersion version = ReadFileVersion(path).value_or(FileVersion());
    record.version = fmt::format("{}.{}.{}.{}", version.major, version.minor, version.release, version.build);
    record.date = DayMonthYear(FileAge(path).value_or(Now()));
    record.copyright = "Copyright Brenmoor";
    return module;
}

std::unique_ptr<IWindowDesktop> LoadWindowDesktop(const std::string& path) {
    return std::unique_ptr<IWindowDesktop>(LoadFunction<WindowDesktopFactory>(path, kWindowDesktopFactoryName)());
}

}  // namespace quorvel::standin
