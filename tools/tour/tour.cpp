// The screen tour: every screen of the tutor as it first shows, as a picture
// (<name>.png) and as a description (<name>.json) of its window, its controls
// in layout order and what a click on each of its buttons and menu entries
// does (on a lesson screen of a pair also with the partner open; on a question
// screen also the help button after a wrong answer, which shows the hint box,
// and the forward button after the right answer). Lets anyone look over all
// the screens at once, and compare them with their layouts without starting
// the tutor. The description is written by description.cpp, what the clicks
// do is recorded by clicks.cpp.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "screens.h"
#include "topics/topics.h"
#include "ui/desktop.h"
#include "ui/qt/screen_window.h"
#include "ui/qt/set_up.h"
#include "ui/recording_host.h"
#include "clicks.h"
#include "description.h"

namespace {

using namespace ondivar;

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(bytes) == bytes.size();
}

// The screen as it first shows, drawn by its Qt window.
QImage screenPicture(ui::Screen& screen, ui::Desktop& desktop) {
    auto window = view::createWindow(screen, desktop);
    window->show();
    QApplication::processEvents();
    QImage picture = window->grab().toImage();
    window->close();
    return picture;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The view set up as the tutor's, so that texts wrap where they do there.
    view::setUp();
    const QStringList args = QApplication::arguments();
    static const char usage[] =
        "usage: ondivar96-tour OUTPUT_FOLDER\n"
        "Writes NAME.png (the screen as it first shows) and NAME.json (its window, its controls in\n"
        "layout order, and what each click does) for every screen of the tutor into OUTPUT_FOLDER.\n";
    if (args.size() == 2 && (args.at(1) == QLatin1String("--help") || args.at(1) == QLatin1String("-h"))) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (args.size() != 2 || args.at(1).startsWith(QLatin1Char('-'))) {
        std::fputs(usage, stderr);
        return 2;
    }
    const QDir out(args.at(1));
    if (!QDir().mkpath(out.absolutePath())) {
        std::fprintf(stderr, "ondivar96-tour: cannot create %s\n", qPrintable(out.absolutePath()));
        return 1;
    }

    int failures = 0;
    for (const std::string& name : allScreens().names()) {
        ui::RecordingHost host;
        ui::Desktop desktop(allScreens(), host);
        desktop.open(name);
        ui::Screen* screen = desktop.screen(name);
        if (screen == nullptr) {
            std::fprintf(stderr, "ondivar96-tour: %s does not stay open\n", name.c_str());
            ++failures;
            continue;
        }

        QJsonObject description = tour::windowJson(*screen);
        description["clicks"] = tour::clicksJson(*screen);
        tour::questionClicksJson(*screen, description);
        const std::string partner = topics::partnerOf(name);
        if (!partner.empty()) {
            description["clicksWithPartnerOpen"] =
                tour::clicksJson(*screen, [&](ui::Desktop& d) { d.open(partner); });
        }
        const QString base = out.filePath(QString::fromStdString(name));
        if (!writeFile(base + ".json", QJsonDocument(description).toJson(QJsonDocument::Indented))) {
            std::fprintf(stderr, "ondivar96-tour: cannot write %s.json\n", qPrintable(base));
            ++failures;
        }
        if (!screenPicture(*screen, desktop).save(base + ".png")) {
            std::fprintf(stderr, "ondivar96-tour: cannot write %s.png\n", qPrintable(base));
            ++failures;
        }
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
