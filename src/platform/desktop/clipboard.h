// The clipboard that programs share.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/files.h"
#include "base/scope_exit.h"

namespace quorvel {

enum class ClipboardFormat {
    kText,              ///< UTF-8
    kBitmap,            ///< the bytes of a .bmp or .png file
    kMetafilePicture,   ///< the bytes of a .wmf file, whose placeable header carries the frame size
    kEnhancedMetafile,  ///< the bytes of an .emf file
};

/// The bytes of one thing in each of its formats.
using ClipboardContents = std::map<ClipboardFormat, Bytes>;

/// One thing in one or more formats. A clipboard that holds one metafile format offers the other too.
/// Any operation throws when the clipboard cannot be reached.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    bool HasFormat(ClipboardFormat format) const;
    /// Nothing when the format is not offered. Throws when a metafile is too damaged to convert.
    std::optional<Bytes> Get(ClipboardFormat format) const;

    /// Empty when there is no text.
    std::string GetText() const;
    /// Replaces the whole contents.
    void SetText(std::string_view text);

    virtual void Clear() = 0;
    /// Adds a format to those put since the last Clear.
    virtual void Put(ClipboardFormat format, ByteView bytes) = 0;
    /// Replaces the whole contents with one thing in these formats, or throws and holds what it held before. This
    /// one clears and puts; a clipboard whose Put can fail once it has been cleared overrides it.
    virtual void Replace(const ClipboardContents& contents);

    /// The data exactly as it was put, without conversion.
    virtual std::optional<Bytes> Held(ClipboardFormat format) const = 0;
    virtual bool Holds(ClipboardFormat format) const = 0;

private:
    friend class ClipboardScope;

    // For a clipboard that other programs could catch between two steps.
    virtual void Open() {}
    virtual void Close() {}
};

/// Keeps the clipboard open, so that the steps of one copy or paste do not mix with another program's.
/// Scopes do not nest. A clipboard that fails to close reports it as ScopeExit does: to the caller, unless another
/// error is already on its way.
class [[nodiscard]] ClipboardScope {
public:
    explicit ClipboardScope(Clipboard& clipboard) : close_(Open(clipboard)) {}

private:
    /// Gives what closes it, so that a clipboard that could not be opened is never closed.
    static std::function<void()> Open(Clipboard& clipboard) {
        clipboard.Open();
        return [&clipboard] { clipboard.Close(); };
    }

    ScopeExit<std::function<void()>> close_;
};

}  // namespace quorvel
