// Ondivar 96: opens the title screen and hands the rest to the screens.
#include <QApplication>
#include <QCommandLineParser>

#include <cstring>

#include "screens.h"
#include "ui/desktop.h"
#include "ui/qt/application.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/set_up.h"
#include "ui/qt/translation.h"

namespace {

// The tutor takes nothing from its command line but --help and --version
// (and Qt's own options); anything else is refused with the usage. Qt's own
// words (the usage, an unknown option) are in French, as the boxes are: the
// French translation is installed before.
void processOptions(QCoreApplication& app) {
    QCoreApplication::setApplicationName(QStringLiteral("Ondivar 96"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ONDIVAR_VERSION));
    QCommandLineParser options;
    options.setApplicationDescription(
        QStringLiteral("Ondivar 96 : un tutoriel de géométrie plane, du carré au cercle."));
    options.addHelpOption();
    options.addVersionOption();
    options.process(app);
}

// --help and --version answer without a display.
bool asksForTextOnly(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-h", "-?", "--help", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0) return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (asksForTextOnly(argc, argv)) {
        QCoreApplication text(argc, argv);
        ondivar::view::installFrenchTranslation();
        processOptions(text);  // prints and exits
    }
    ondivar::view::sayWhenNoDisplay();
    QApplication app(argc, argv);
    ondivar::view::setUp();  // French first: the options read next are refused in French
    processOptions(app);
    // The screens decide when the program ends, not the last window.
    QApplication::setQuitOnLastWindowClosed(false);

    ondivar::view::QtHost host;
    ondivar::ui::Desktop desktop(ondivar::allScreens(), host);
    desktop.open("Animat");
    if (desktop.openScreens().empty()) return 0;
    const int status = QApplication::exec();
    // Windows of screens closed last are still waiting for their deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
