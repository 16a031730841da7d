#include "ui/qt/application.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

namespace ondivar::view {

void identifyProgram() {
    QCoreApplication::setOrganizationName(QStringLiteral("Brelune"));
    QGuiApplication::setDesktopFileName(QStringLiteral("ondivar96"));
    // The icons the build paints, as resources named after their size: 16.png ...
    QIcon icon;
    for (const QFileInfo& file : QDir(QStringLiteral(":/icons")).entryInfoList({QStringLiteral("*.png")})) {
        const int size = file.baseName().toInt();
        icon.addFile(file.filePath(), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
}

}  // namespace ondivar::view
