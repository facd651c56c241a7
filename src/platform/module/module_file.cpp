/*
 * Finds the file that this code was loaded from, and reads the date and the embedded version of
 * such files. The version is found by walking the ELF section headers and comparing names, without
 * loading the file.
 */
#include "platform/module/module_file.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <sys/stat.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace quorvel {
namespace {

// The array includes the closing zero, so comparing all 14 bytes matches the whole name and not
// just a beginning. Its address also serves ThisModulePath as a place inside this module.
constexpr auto kVersionSection = std::to_array(".file_version");

template <typename Record>
std::optional<Record> ReadAt(std::ifstream& file, std::uint64_t offset) {
    Record record{};
    // An earlier read past the end leaves the stream failed, and seeking would then fail as well.
    file.clear();
    file.seekg(static_cast<std::streamoff>(offset));
    return file.read(reinterpret_cast<char*>(&record), sizeof record) ? std::optional(record) : std::nullopt;
}

}  // namespace

std::string ThisModulePath() {
    Dl_info symbol{};
    void* module = nullptr;
    dladdr1(&kVersionSection, &symbol, &module, RTLD_DL_LINKMAP);
    const char* const loadedName = module ? static_cast<const link_map*>(module)->l_name : "";
    // The loader keeps no name for the program itself.
    return *loadedName ? std::filesystem::absolute(loadedName) : std::filesystem::read_symlink("/proc/self/exe");
}

std::optional<TDateTime> FileAge(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? std::optional(FromUnixTime(status.st_mtime)) : std::nullopt;
}

std::optional<FileVersion> ReadFileVersion(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const auto header = ReadAt<Elf64_Ehdr>(file, 0);
    if (!header || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 || header->e_ident[EI_CLASS] != ELFCLASS64) {
        return std::nullopt;
    }
    const auto sectionAt = [&](unsigned index) {
        return ReadAt<Elf64_Shdr>(file, header->e_shoff + index * sizeof(Elf64_Shdr));
    };
    // Section names are offsets into this string section, so it must be found first.
    const auto names = sectionAt(header->e_shstrndx);
    for (unsigned index = 0; names && index < header->e_shnum; ++index) {
        const auto section = sectionAt(index);
        // A smaller section cannot hold a whole version; reading on would pick up the bytes behind
        // it.
        if (section && section->sh_size >= sizeof(FileVersion) &&
            ReadAt<std::array<char, kVersionSection.size()>>(file, names->sh_offset + section->sh_name) ==
                kVersionSection) {
            return ReadAt<FileVersion>(file, section->sh_offset);
        }
    }
    return std::nullopt;
}

}  // namespace quorvel
