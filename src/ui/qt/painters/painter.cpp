/*
 * Hands out a picture, or a rectangular part of it, as a QImage at a device pixel ratio. image()
 * looks the full picture up by id, then takes the whole image from a cache that every caller
 * shares under one mutex. On a miss, wholePicture wraps the build's embedded pixels when an entry
 * matches both id and ratio, or else paints the picture if an application exists. The part is then
 * cut from the whole, with its rectangle scaled by the ratio.
 */
#include "ui/qt/painters/painter.h"

#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include "ui/qt/painters/embedded_pictures.h"
#include "ui/qt/painters/painting.h"

namespace ondivar::painters {

namespace {

// The whole picture: at ratios 1 and 2 the pixels the build painted, in
// place; at any other ratio painted now.
QImage wholePicture(const ui::Picture& whole, qreal ratio) {
    for (const EmbeddedPicture& embedded : embeddedPictures()) {
        if (embedded.ratio == ratio && whole.id == embedded.id) {
            // This constructor uses the embedded bytes in place, without copying them. Rows are
            // width * 4 bytes with no padding, which is how ondivar96-paint-pictures writes them.
            QImage image(embedded.pixels, embedded.width, embedded.height, embedded.width * 4,
                         QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            return image;
        }
    }
    // Text needs the application's font database.
    if (QGuiApplication::instance() == nullptr) return {};
    return painting::paintPicture(whole, ratio);
}

}  // namespace

QImage image(const ui::Picture& picture, qreal devicePixelRatio) {
    const ui::Picture* full = pictures::findPicture(picture.id);
    if (full == nullptr) return {};
    // A ratio of zero or below falls back to 1.
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;

    static QMutex mutex;
    static QHash<QPair<QString, qreal>, QImage> cache;
    QImage whole;
    {
        QMutexLocker lock(&mutex);
        // The key holds both id and ratio, so ratios 1.5 and 2 are kept apart. Only whole pictures
        // are cached; parts are cut again on each call.
        const auto key = qMakePair(QString::fromStdString(picture.id), ratio);
        whole = cache.value(key);
        if (whole.isNull()) {
            whole = wholePicture(*full, ratio);
            // Returning here releases the lock through the locker, and the failure is not cached.
            if (whole.isNull()) return {};
            cache.insert(key, whole);
        }
    }

    // A width of 0 runs to the edge. For example, full width 100 and sourceX 30 give 70.
    const int width = picture.width > 0 ? picture.width : full->width - picture.sourceX;
    const int height = picture.height > 0 ? picture.height : full->height - picture.sourceY;
    if (picture.sourceX == 0 && picture.sourceY == 0 && width == full->width && height == full->height) return whole;
    if (width <= 0 || height <= 0) return {};
    // At ratio 2, sourceX 30 and width 70 give x 60 and width 140. QImage::copy fills any area
    // outside the image with zeros, which is transparent in this format.
    const QRect part(qRound(picture.sourceX * ratio), qRound(picture.sourceY * ratio), qRound(width * ratio),
                     qRound(height * ratio));
    QImage cut = whole.copy(part);
    cut.setDevicePixelRatio(ratio);
    return cut;
}

}  // namespace ondivar::painters
