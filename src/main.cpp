// Ondivar 96: opens the title screen and hands the rest to the screens.
#include <QApplication>

#include "screens.h"
#include "ui/desktop.h"
#include "ui/qt/fonts.h"
#include "ui/qt/message_dialog.h"
#include "ui/qt/qt_host.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ondivar 96"));
    QApplication::setApplicationVersion(QStringLiteral("1.00.0016"));
    // The screens decide when the program ends, not the last window.
    QApplication::setQuitOnLastWindowClosed(false);

    // The tutor speaks French, its message boxes' buttons too.
    ondivar::view::installFrenchTranslation();
    ondivar::view::installFonts();

    ondivar::view::QtHost host;
    ondivar::ui::Desktop desktop(ondivar::allScreens(), host);
    desktop.open("Animat");
    if (desktop.openScreens().empty()) return 0;
    const int status = QApplication::exec();
    // Windows of screens closed last are still waiting for their deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
