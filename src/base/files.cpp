#include "base/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>
#include <utility>

#include "base/run_inputs.h"
#include "base/text/text.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

/// Gives the result of a system call, or throws its error.
template <typename Result>
Result Checked(Result result) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category());
    }
    return result;
}

/// As Checked, for a call that a signal can interrupt.
template <typename Call>
auto Retried(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    return Checked(result);
}

/// Runs `action` and turns a system error into a FileError about `path`.
template <typename Action>
auto Attempt(std::string_view what, const std::string& path, Action action) {
    try {
        return action();
    } catch (const std::system_error& error) {
        throw FileError(fmt::format("Cannot {} \"{}\": {}", what, path, error.code().message()));
    }
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags, mode_t mode = 0)
        : descriptor_(Retried([&] { return ::open(path.c_str(), flags | O_CLOEXEC, mode); })) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }

    OpenFile(OpenFile&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

    struct stat Status() const {
        struct stat status {};
        Checked(::fstat(descriptor_, &status));
        return status;
    }

    /// The rest of a regular file; one that grows past `limit` while it is read is refused.
    template <typename Container>
    Container ReadAll(std::uint64_t limit) {
        constexpr std::size_t kChunkSize = 16384;
        std::array<typename Container::value_type, kChunkSize> chunk{};
        Container content;
        content.reserve(static_cast<std::size_t>(Status().st_size));
        while (const auto count = Retried([&] { return ::read(descriptor_, chunk.data(), chunk.size()); })) {
            content.insert(content.end(), chunk.begin(), chunk.begin() + count);
            if (content.size() > limit) {
                throw std::system_error(EFBIG, std::generic_category());
            }
        }
        return content;
    }

    void Write(std::string_view bytes) {
        while (!bytes.empty()) {
            bytes.remove_prefix(Retried([&] { return ::write(descriptor_, bytes.data(), bytes.size()); }));
        }
    }

    void SetPermissions(fs::perms permissions) { Checked(::fchmod(descriptor_, static_cast<mode_t>(permissions))); }

    void FlushAndClose() {
        Retried([&] { return ::fsync(descriptor_); });
        Checked(::close(std::exchange(descriptor_, -1)));
    }

private:
    int descriptor_;
};

std::string SizeText(std::uint64_t bytes) {
    constexpr std::uint64_t kMegabyte = 1'000'000;
    return bytes < kMegabyte ? fmt::format("{} bytes", bytes) : fmt::format("{:.1f} MB", double(bytes) / kMegabyte);
}

/// "it holds SIZE, more than the LIMIT that are read", in bytes where megabytes would show the two alike.
std::string TooLargeText(std::uint64_t size, std::uint64_t limit) {
    std::string sizeText = SizeText(size);
    std::string limitText = SizeText(limit);
    if (sizeText == limitText) {
        sizeText = fmt::format("{} bytes", size);
        limitText = fmt::format("{} bytes", limit);
    }
    return fmt::format("it holds {}, more than the {} that are read", sizeText, limitText);
}

/// Opens a file for reading without waiting for a writer, so that a pipe is refused rather than hangs.
OpenFile OpenRegularFile(const std::string& path, std::uint64_t limit) {
    OpenFile file(path, O_RDONLY | O_NONBLOCK);
    const struct stat status = file.Status();
    if (S_ISDIR(status.st_mode)) {
        throw std::system_error(EISDIR, std::generic_category());
    }
    if (!S_ISREG(status.st_mode)) {
        throw FileError(fmt::format("Cannot read \"{}\": it is not a regular file", path));
    }
    if (static_cast<std::uint64_t>(status.st_size) > limit) {
        throw FileError(fmt::format("Cannot read \"{}\": {}", path,
                                    TooLargeText(static_cast<std::uint64_t>(status.st_size), limit)));
    }
    return file;
}

template <typename Container>
Container ReadWholeFile(const std::string& path, std::uint64_t limit) {
    return Attempt("read file", path, [&] { return OpenRegularFile(path, limit).ReadAll<Container>(limit); });
}

/// True for a name that leads through links to a stream of this process, such as `/dev/stdout`.
bool IsProcessStream(fs::path path) {
    while (fs::is_symlink(path)) {
        const fs::path folder = fs::canonical(fs::absolute(path).parent_path());
        if (folder.native().starts_with("/proc/")) {
            return true;
        }
        path = folder / fs::read_symlink(path);
    }
    return false;
}

/// The name to replace: the given one, also where it is a link. Nothing for what can only be written in place: a
/// device, a pipe, or a stream of the process that is redirected to a file.
std::optional<fs::path> ReplaceableName(const fs::path& path) {
    // This also throws for a loop of links.
    if (const fs::file_status status = fs::status(path); fs::exists(status) && !fs::is_regular_file(status)) {
        return std::nullopt;
    }
    if (IsProcessStream(path)) {
        return std::nullopt;
    }
    return path;
}

void ReplaceFile(const fs::path& target, const std::function<void(OpenFile&)>& write) {
    constexpr mode_t kNewFileMode = 0666;  // Less the process's mask.
    // A link is replaced as a new file: what it leads to is neither read nor changed.
    const fs::file_status old = fs::symlink_status(target);
    if (fs::is_regular_file(old)) {
        // Renaming alone would overwrite a read-only file.
        Checked(::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS));
    }

    std::random_device random;
    const fs::path temporary = target.parent_path() / fmt::format(".quorvel-{:08x}{:08x}.tmp", random(), random());
    OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL, fs::is_regular_file(old) ? S_IRUSR | S_IWUSR : kNewFileMode);
    try {
        write(file);
        if (fs::is_regular_file(old)) {
            file.SetPermissions(old.permissions() & fs::perms::all);
        }
        file.FlushAndClose();
        fs::rename(temporary, target);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

std::string Utf16BytesToUtf8(std::string_view bytes, bool bigEndian) {
    constexpr int kByteBits = 8;
    std::u16string text;
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
        const auto high = static_cast<unsigned char>(bytes[bigEndian ? 0 : 1]);
        const auto low = static_cast<unsigned char>(bytes[bigEndian ? 1 : 0]);
        text += static_cast<char16_t>(high << kByteBits | low);
    }
    return ToUtf8(bytes.empty() ? text : text + u'\uFFFD');
}

}  // namespace

bool FileExists(const std::string& path) {
    std::error_code ignored;
    const fs::file_status status = fs::status(path, ignored);
    return fs::exists(status) && !fs::is_directory(status);
}

bool DirectoryExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

TStringList SortedEntryNames(const std::string& folder) {
    namespace fs = std::filesystem;
    TStringList names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        names.Add(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

void ForceDirectories(const std::string& path) {
    Attempt("create folder", path, [&] { fs::create_directories(path); });
}

Bytes ReadFileBytes(const std::string& path, std::uint64_t limit) {
    return ReadWholeFile<Bytes>(path, limit);
}

std::string ReadFileText(const std::string& path, std::uint64_t limit) {
    return ReadWholeFile<std::string>(path, limit);
}

void RequireRegularFile(const std::string& path, std::uint64_t limit) {
    Attempt("read file", path, [&] { OpenRegularFile(path, limit); });
}

std::string LoadText(const std::string& path) {
    std::string content = ReadFileText(path);
    const std::string_view bytes = content;
    const bool bigEndian = bytes.starts_with(kUtf16BigEndianMark);
    if (bigEndian || bytes.starts_with(kUtf16LittleEndianMark)) {
        return Utf16BytesToUtf8(bytes.substr(kUtf16BigEndianMark.size()), bigEndian);
    }
    if (bytes.starts_with(kUtf8Mark)) {
        content.erase(0, kUtf8Mark.size());
    }
    return content;
}

TStringList LoadLines(const std::string& path) {
    return TextToLines(LoadText(path));
}

void WriteFileInPieces(const std::string& path, const std::function<void(const TextSink&)>& produce, WriteAs writer) {
    if (const std::optional<std::string> refusal = WriteRefusal(path, writer)) {
        throw OutputOverInput(*refusal);
    }
    const auto write = [&](OpenFile& file) { produce([&](std::string_view piece) { file.Write(piece); }); };
    Attempt("write file", path, [&] {
        if (const auto target = ReplaceableName(path)) {
            ReplaceFile(*target, write);
        } else {
            OpenFile stream(path, O_WRONLY | O_APPEND);
            write(stream);
        }
    });
}

void WriteFileBytes(const std::string& path, ByteView bytes, WriteAs writer) {
    WriteFileText(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, writer);
}

void WriteFileText(const std::string& path, std::string_view text, WriteAs writer) {
    WriteFileInPieces(
        path, [&](const TextSink& sink) { sink(text); }, writer);
}

void SaveLines(const std::string& path, const TStringList& lines) {
    WriteFileText(path, LinesToText(lines));
}

bool WrittenInPlace(const std::string& path) {
    return Attempt("write file", path, [&] { return !ReplaceableName(path); });
}

}  // namespace quorvel
