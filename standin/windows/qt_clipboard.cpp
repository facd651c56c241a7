/*
 * Puts several formats on the desktop's clipboard, one call at a time, and reads them back. Put
 * collects the formats in offered_ and hands Qt the whole set, while Held and Holds ask the
 * desktop, so they also see what other programs put there. offered_ is the mark of ownership as
 * well: a change signal empties it and Put fills it.
 */
#include "standin/windows/qt_clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace quorvel::standin {
namespace {

using enum ClipboardFormat;

QString MetafileType(ClipboardFormat format) {
    return format == kEnhancedMetafile ? "image/x-emf" : "image/x-wmf";
}

// save opens the buffer itself. A null image writes nothing and gives an empty array.
QByteArray AsPng(const QImage& image) {
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

}  // namespace

QtClipboard::QtClipboard() {
    // QClipboard::ownsClipboard stays true when the next owner empties the clipboard before it fills it.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { offered_.clear(); });
}

void QtClipboard::Clear() {
    // X11 refuses a change that is stamped earlier than the last one, and Qt learns the time from its events.
    QGuiApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    offered_.clear();
    QGuiApplication::clipboard()->clear();
}

void QtClipboard::Put(ClipboardFormat format, ByteView bytes) {
    // setMimeData can raise dataChanged, whose handler empties offered_. The set is therefore
    // built in a copy and stored after that call.
    auto offer = offered_;
    offer[format].assign(bytes.begin(), bytes.end());
    auto* const contents = new QMimeData;
    for (const auto& [offeredFormat, offeredBytes] : offer) {
        const QByteArray data(reinterpret_cast<const char*>(offeredBytes.data()), std::ssize(offeredBytes));
        if (offeredFormat == kText) {
            contents->setText(QString::fromUtf8(data));
        } else if (offeredFormat == kBitmap) {
            contents->setImageData(QImage::fromData(data));
        } else {
            contents->setData(MetafileType(offeredFormat), data);
        }
    }
    // The clipboard takes ownership of contents.
    QGuiApplication::clipboard()->setMimeData(contents);
    offered_ = std::move(offer);
}

std::optional<Bytes> QtClipboard::Held(ClipboardFormat format) const {
    if (!Holds(format)) {
        return std::nullopt;
    }
    const QClipboard& clipboard = *QGuiApplication::clipboard();
    // Holds has already ruled out null contents, which the last branch would dereference.
    const QByteArray data = format == kText     ? clipboard.text().toUtf8()
                            : format == kBitmap ? AsPng(clipboard.image())
                                                : clipboard.mimeData()->data(MetafileType(format));
    return Bytes(data.begin(), data.end());
}

bool QtClipboard::Holds(ClipboardFormat format) const {
    const QMimeData* const contents = QGuiApplication::clipboard()->mimeData();
    if (!contents) {
        return false;
    }
    return format == kText     ? contents->hasText()
           : format == kBitmap ? contents->hasImage()
                               : contents->hasFormat(MetafileType(format));
}

}  // namespace quorvel::standin
