// Run by the build: paints the program icon at the given sizes in pixels (the
// sizes of the desktop's icon themes), as FOLDER/<size>.png, for the installed
// icons and the window icon of the boxes (embedded as resources).
//
//   ondivar96-paint-icons FOLDER SIZE...
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>

#include "pictures/pictures.h"
#include "ui/qt/drawing/fonts.h"
#include "ui/qt/painters/painting.h"

using namespace ondivar;

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: ondivar96-paint-icons FOLDER SIZE...\n");
        return 2;
    }
    view::installFonts();  // the only part of the view's set-up that painting needs
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const ui::Picture icon = pictures::programIcon();
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        QImage image = painters::painting::paintPicture(icon, qreal(size) / icon.width);
        image.setDevicePixelRatio(1);
        const QString path = folder.absoluteFilePath(QStringLiteral("%1.png").arg(size));
        if (image.size() != QSize(size, size) || !image.save(path)) {
            std::fprintf(stderr, "cannot paint %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
