/*
 * Builds zip archives from texts with libzip and reads entry names and contents back. ZipWriter
 * collects producers; Commit wraps each in a ProducedSource, has libzip assemble the archive in a
 * memory buffer and hands the finished bytes to WriteFileBytes. The producers run inside
 * zip_close, not when they are added. Both reading functions go through OpenForReading. Ownership
 * of sources and archives passes to libzip at certain calls, so the order of creating, adding,
 * closing and releasing matters.
 */
#include "platform/archive/zip_archive.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <memory>

#include "base/files.h"

namespace quorvel {
namespace {

constexpr std::size_t kReadChunk = 64 * 1024;

std::string ErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to the error object and has to be copied before zip_error_fini releases it.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

struct ArchiveCloser {
    // Discards and does not close, since closing would write the archive. An exception halfway
    // through Commit thus drops the unfinished archive.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

/// The bytes of a source, which is open for reading only here.
Bytes ReadSource(zip_source_t* source) {
    zip_stat_t stat;
    if (zip_source_open(source) != 0) {
        throw ZipError(zip_error_strerror(zip_source_error(source)));
    }
    Bytes bytes;
    // A field of the stat holds a value only when its bit in `valid` is set.
    if (zip_source_stat(source, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) != 0) {
        bytes.resize(stat.size);
        const zip_int64_t read = zip_source_read(source, bytes.data(), bytes.size());
        bytes.resize(read < 0 ? 0 : static_cast<std::size_t>(read));
    }
    zip_source_close(source);
    return bytes;
}

/// True when what stands at `path` refuses to be replaced: a folder, or a file that may not be written. Whatever else
/// stops a write (a full disk, a size limit, a folder that may not be written) stops it before the target is touched.
bool RefusesReplacing(const std::string& path) {
    std::error_code ignored;
    // The link itself is examined and not what it points to, so a link counts as neither a folder
    // nor a regular file here, and a missing path does not refuse either.
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, ignored);
    return std::filesystem::is_directory(status) ||
           (std::filesystem::is_regular_file(status) && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0);
}

struct SourceFreer {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

/// Only a regular file is opened: libzip would wait on a pipe and read a device without end.
Archive OpenForReading(const std::string& path) {
    try {
        RequireRegularFile(path);  // libzip would wait on a pipe.
    } catch (const FileError& error) {
        // Turned into a ZipError so that callers of the reading functions have one type to catch.
        throw ZipError(error.what());
    }
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (archive == nullptr) {
        throw ZipError(path + ": " + ErrorText(code));
    }
    return Archive(archive);
}

/// A source that asks its producer for the content when libzip opens it.
class ProducedSource {
public:
    explicit ProducedSource(const ZipWriter::Producer& produce) : produce_(produce) { zip_error_init(&error_); }
    ~ProducedSource() { zip_error_fini(&error_); }
    // A copy would share the error's state and release it twice, and the object's life is tied to
    // the one source that holds its address.
    ProducedSource(const ProducedSource&) = delete;
    ProducedSource& operator=(const ProducedSource&) = delete;

    static zip_int64_t Call(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
        return static_cast<ProducedSource*>(state)->Handle(data, length, command);
    }

private:
    zip_int64_t Handle(void* data, zip_uint64_t length, zip_source_cmd_t command) {
        switch (command) {
        case ZIP_SOURCE_OPEN: return Produce();
        case ZIP_SOURCE_READ: {
            // Never more than what remains, and 0 at the end, which tells libzip that the content
            // is complete. With 100000 bytes and requests of 65536, the calls return 65536, 34464
            // and 0.
            const std::size_t count = std::min<std::size_t>(length, content_.size() - read_);
            std::memcpy(data, content_.data() + read_, count);
            read_ += count;
            return static_cast<zip_int64_t>(count);
        }
        // The text is dropped as soon as libzip is done with it. Opening again would call the
        // producer again and start from position 0.
        case ZIP_SOURCE_CLOSE: content_.clear(); return 0;
        case ZIP_SOURCE_STAT: {
            zip_stat_t* stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &error_);
            if (stat == nullptr) {
                return -1;
            }
            // Leaves every field marked as unknown: the size is not settled until the producer has
            // run, so libzip has to find it by reading to the end.
            zip_stat_init(stat);
            return 0;
        }
        case ZIP_SOURCE_ERROR: return zip_error_to_data(&error_, data, length);
        // The source owns this object, which therefore must come from new. No member may be
        // touched after this line.
        case ZIP_SOURCE_FREE: delete this; return 0;
        case ZIP_SOURCE_SUPPORTS:
            // Has to name the commands that the switch handles, with -1 closing the list; a case
            // added above needs an entry here as well.
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default: zip_error_set(&error_, ZIP_ER_OPNOTSUPP, 0); return -1;
        }
    }

    zip_int64_t Produce() {
        try {
            content_ = produce_();
            read_ = 0;
            return 0;
        } catch (...) {
            zip_error_set(&error_, ZIP_ER_READ, 0);
            return -1;
        }
    }

    ZipWriter::Producer produce_;
    std::string content_;
    std::size_t read_ = 0;
    zip_error_t error_;
};

void AddEntry(zip_t* archive, const std::string& name, const ZipWriter::Producer& produce) {
    auto* state = new ProducedSource(produce);
    zip_source_t* source = zip_source_function(archive, &ProducedSource::Call, state);
    if (source == nullptr) {
        // Until the source exists, nobody else owns the state. Afterwards freeing the source
        // deletes it through ZIP_SOURCE_FREE, so a second delete would be wrong.
        delete state;
        throw ZipError(zip_strerror(archive));
    }
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // The archive takes over the source only when adding succeeds; after a failure it is still
        // ours to free.
        zip_source_free(source);
        throw ZipError(name + ": " + zip_strerror(archive));
    }
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0);
}

}  // namespace

void ZipWriter::Open(std::string path) {
    path_ = std::move(path);
    entries_.clear();
}

void ZipWriter::Add(std::string name, std::string content) {
    // Wraps the text as a producer so that both kinds of entry take the same path. It returns a
    // copy, so the entry can be written more than once.
    AddProduced(std::move(name), [text = std::move(content)] { return text; });
}

void ZipWriter::AddProduced(std::string name, Producer produce) {
    // Names are compared byte by byte: a.txt and A.txt are two entries.
    if (std::ranges::any_of(entries_, [&](const Entry& entry) { return entry.name == name; })) {
        throw ZipError("The archive already has an entry " + name);
    }
    entries_.push_back({std::move(name), std::move(produce)});
}

void ZipWriter::Commit() {
    // Neither the path nor the entries are cleared by a commit, so a second one writes the same
    // entries anew until Open is called.
    if (!IsOpen() || entries_.empty()) {
        throw ZipError(path_ + ": an archive needs a file and at least one entry");
    }
    // The archive is made in memory and written as any other file, so that a link at the target is replaced and not
    // written through, and the file that was there stays until the whole archive is there.
    zip_error_t error;
    zip_error_init(&error);
    const std::unique_ptr<zip_source_t, SourceFreer> buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (buffer == nullptr) {
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw ZipError(path_ + ": " + reason);
    }
    zip_source_keep(buffer.get());  // The archive's close would free it.
    // ZIP_CREATE is needed because the empty buffer holds no archive yet. The archive is declared
    // after the buffer, so on an exception it is discarded while the buffer is still held.
    Archive archive(zip_open_from_source(buffer.get(), ZIP_CREATE | ZIP_TRUNCATE, &error));
    if (archive == nullptr) {
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw ZipError(path_ + ": " + reason);
    }
    zip_error_fini(&error);
    for (const Entry& entry : entries_) {
        AddEntry(archive.get(), entry.name, entry.produce);
    }
    // The actual work happens here: libzip calls the producers, compresses and fills the buffer.
    // On failure the archive stays allocated, so its error can still be read and the deleter still
    // has to discard it.
    if (zip_close(archive.get()) != 0) {
        throw ZipError(path_ + ": " + zip_strerror(archive.get()));
    }
    archive.release();  // zip_close has freed it.
    const Bytes bytes = ReadSource(buffer.get());
    try {
        WriteFileBytes(path_, bytes);
    } catch (const FileError& failure) {
        // Asked after the failure, merely to tell the caller whether the target itself was the
        // obstacle.
        throw ZipError(failure.what(), RefusesReplacing(path_));
    }
}

std::vector<std::string> ZipEntryNames(const std::string& path) {
    const Archive archive = OpenForReading(path);
    std::vector<std::string> names;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        // A missing name becomes an empty string and is not skipped, so positions in the result
        // match the entry indices. The copy is needed because libzip's pointer dies with the
        // archive.
        names.emplace_back(name == nullptr ? "" : name);
    }
    return names;
}

std::optional<std::string> ReadZipEntry(const std::string& path, std::string_view name) {
    const Archive archive = OpenForReading(path);
    const zip_int64_t index = zip_name_locate(archive.get(), std::string(name).c_str(), ZIP_FL_ENC_GUESS);
    if (index < 0) {
        return std::nullopt;
    }
    zip_stat_t stat;
    if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        (stat.valid & ZIP_STAT_SIZE) == 0) {
        throw ZipError(path + ": " + zip_strerror(archive.get()));
    }
    // Declared after the archive so that the entry is closed before the archive is discarded.
    const std::unique_ptr<zip_file_t, EntryCloser> file(
        zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(index), 0));
    if (file == nullptr) {
        throw ZipError(path + ", " + std::string(name) + ": " + zip_strerror(archive.get()));
    }
    std::string content;
    std::array<char, kReadChunk> chunk;
    // One read beyond the recorded size finds the end, where the CRC is checked, or a longer entry.
    while (true) {
        // With a recorded size of 100000 the requests are 65536, then 34465, which yields 34464,
        // then 1, which yields 0 and ends the loop. The subtraction cannot wrap, because content
        // beyond the recorded size throws below. An empty entry asks for 1 byte, gets 0 and
        // returns an empty string, which differs from the nothing of an absent entry.
        const std::size_t wanted = std::min<zip_uint64_t>(chunk.size(), stat.size - content.size() + 1);
        const zip_int64_t got = zip_fread(file.get(), chunk.data(), wanted);
        if (got < 0) {
            throw ZipError(path + ", " + std::string(name) + ": " + zip_file_strerror(file.get()));
        }
        if (got == 0) {
            break;
        }
        content.append(chunk.data(), static_cast<std::size_t>(got));
        // Checked after each piece, so an entry that unpacks to far more than it claims is stopped
        // one byte past its recorded size.
        if (content.size() > stat.size) {
            throw ZipError(path + ", " + std::string(name) + ": the entry is longer than its recorded size");
        }
    }
    if (content.size() != stat.size) {
        throw ZipError(path + ", " + std::string(name) + ": the entry is shorter than its recorded size");
    }
    return content;
}

}  // namespace quorvel
