/*
 * Paints embedded pictures on demand. image() finds the paint function for a picture's id in a
 * table built once from the title, icon and page families. It paints the whole picture at the
 * asked device pixel ratio into a mutex-guarded cache shared by all callers, then cuts out the
 * asked part.
 */
#include "assets/painter.h"

#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <cstdio>
#include <cstdlib>
#include <map>

#include "assets/painting.h"

namespace ondivar::assets {

namespace {

// Every family's painters by picture id. A painter for a picture that the
// list of embedded pictures does not hold, or two for one picture, is a
// mistake of the tutor's own: it stops at once.
const std::map<std::string, painting::PaintFunction>& painters() {
    static const std::map<std::string, painting::PaintFunction> table = [] {
        std::map<std::string, painting::PaintFunction> t;
        for (const auto& family : {painting::titlePictures(), painting::iconPictures(), painting::pagePictures()}) {
            for (const painting::Painter& painter : family) {
                // emplace gives false when the id is already in the table, so a repeated id,
                // within a family or across families, aborts just as an id missing from the
                // picture list does; this check runs on the first call of painters().
                if (findPicture(painter.id) == nullptr || !t.emplace(painter.id, painter.paint).second) {
                    std::fprintf(stderr, "A painter for \"%s\" is not in the list of pictures or is there twice\n",
                                 painter.id.c_str());
                    std::abort();
                }
            }
        }
        return t;
    }();
    return table;
}

QImage paintWhole(const ui::Picture& whole, painting::PaintFunction paint, qreal ratio) {
    // Canvas pixels scale with the ratio: a 32×32 picture at ratio 1.5 gets a 48×48 canvas, while
    // setDevicePixelRatio keeps the painter in 1x units, so paint functions still draw in 32×32
    // coordinates.
    const QSize size(qRound(whole.width * ratio), qRound(whole.height * ratio));
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    canvas.setDevicePixelRatio(ratio);
    QPainter p(&canvas);
    paint(p);
    p.end();
    return canvas;
}

}  // namespace

QImage image(const ui::Picture& picture, qreal devicePixelRatio) {
    // Text needs the application's font database.
    if (QGuiApplication::instance() == nullptr) return {};
    const ui::Picture* full = findPicture(picture.id);
    const auto found = painters().find(picture.id);
    if (full == nullptr || found == painters().end()) return {};
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;

    static QMutex mutex;
    static QHash<QPair<QString, qreal>, QImage> cache;
    QImage whole;
    {
        QMutexLocker lock(&mutex);
        const auto key = qMakePair(QString::fromStdString(picture.id), ratio);
        auto it = cache.find(key);
        if (it == cache.end()) it = cache.insert(key, paintWhole(*full, found->second, ratio));
        whole = it.value();
    }

    // A width or height of zero or less means up to the full picture's edge: with a full width of
    // 540 and sourceX 100, the part is 440 wide.
    const int width = picture.width > 0 ? picture.width : full->width - picture.sourceX;
    const int height = picture.height > 0 ? picture.height : full->height - picture.sourceY;
    if (picture.sourceX == 0 && picture.sourceY == 0 && width == full->width && height == full->height) return whole;
    if (width <= 0 || height <= 0) return {};
    const QRect part(qRound(picture.sourceX * ratio), qRound(picture.sourceY * ratio), qRound(width * ratio),
                     qRound(height * ratio));
    QImage cut = whole.copy(part);
    cut.setDevicePixelRatio(ratio);
    return cut;
}

}  // namespace ondivar::assets
