// Opening and closing screens leaves the heap as it was: every built screen,
// opened with its real windows as the tutor opens it, painted and closed, a
// few hundred times over. The first rounds fill the caches the style and the
// fonts keep; after them the live heap (glibc's count of bytes in use) must
// not grow.
#include <QTest>
#include <QWidget>
#include <malloc.h>

#include "screens.h"
#include "ui/desktop.h"
#include "ui/qt/set_up.h"
#include "ui/qt/qt_host.h"

using namespace ondivar;

namespace {

constexpr int kWarmUpRounds = 50;
constexpr int kRounds = 200;
// What the heap may still move by after the warm-up: allocator noise. A
// leak of a few hundred bytes per opening runs to megabytes.
constexpr long kAllowedGrowth = 64 * 1024;

long liveHeap() { return static_cast<long>(mallinfo2().uordblks); }

// The screen opened as the tutor opens it, with whatever its opening opens,
// every window painted, then the program ended and its windows deleted.
void openPaintAndClose(const std::string& screen) {
    view::QtHost host;
    ui::Desktop desktop(allScreens(), host);
    desktop.open(screen);
    for (const std::string& name : desktop.openScreens()) {
        if (QWidget* window = host.window(name)) window->grab();
    }
    desktop.endProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The offscreen platform warns at every raise; thousands of times here.
void quietRaise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("does not support"))) return;
    qt_message_output(type, context, message);
}

}  // namespace

class TestMemory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        qInstallMessageHandler(quietRaise);
        view::setUp();
    }

    void heap_stays_flat_however_often_screens_open() {
        const auto& names = allScreens().names();
        QVERIFY(!names.empty());
        long before = 0;
        for (int round = 0; round < kRounds; ++round) {
            if (round == kWarmUpRounds) before = liveHeap();
            for (const std::string& name : names) openPaintAndClose(name);
        }
        const long growth = liveHeap() - before;
        const long openings = static_cast<long>(kRounds - kWarmUpRounds) * static_cast<long>(names.size());
        QVERIFY2(growth <= kAllowedGrowth,
                 qPrintable(QStringLiteral("the live heap grew by %1 bytes over %2 openings (%3 an opening)")
                                .arg(growth)
                                .arg(openings)
                                .arg(static_cast<double>(growth) / static_cast<double>(openings), 0, 'f', 1)));
    }
};

QTEST_MAIN(TestMemory)
#include "tst_memory.moc"
