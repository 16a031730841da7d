// The calculator launch, with fake calculators on PATH: no display needed.
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ui/qt/calculator.h"

using ondivar::view::startCalculator;

// Each test starts with PATH holding only the temporary folder and XDG_CURRENT_DESKTOP unset, so
// the launch can find no program but the fakes a test adds; cleanup restores both and empties the
// folder before the next test.
class TestCalculator : public QObject {
    Q_OBJECT

private:
    QTemporaryDir bin;  // the only folder on PATH
    // Restored by cleanup, so later tests and the process keep the caller's environment.
    QByteArray savedPath;
    QByteArray savedDesktop;

    // Each fake's log sits in the same folder; it is a file, not a program, so the launch cannot
    // pick it up from PATH.
    QString logOf(const QString& name) const { return bin.filePath(name + QStringLiteral(".log")); }

    // A calculator that notes each start in its log, then stays up a while.
    void addFake(const QString& name, bool startable = true) {
        QFile script(bin.filePath(name));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // A shebang naming a missing interpreter makes the exec itself fail, so the script's body
        // never runs and its log is never written.
        const QByteArray shebang = startable ? "#!/bin/sh\n" : "#!/nonexistent/interpreter\n";
        // The absolute path to sleep is needed because PATH holds only the fake folder; the
        // 3-second sleep keeps each fake running longer than the 2000 ms bound that
        // everyCallStartsOneMoreWithoutWaiting checks.
        script.write(shebang + "echo started >> '" + logOf(name).toUtf8() + "'\nexec /bin/sleep 3\n");
        script.close();
        // Without the owner's execute bit a PATH lookup would pass the fake over.
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    int startsOf(const QString& name) const {
        QFile log(logOf(name));
        if (!log.open(QIODevice::ReadOnly)) return 0;
        // One line per start, so the line count is the number of starts; no log at all counts as
        // none.
        return log.readAll().count('\n');
    }

private slots:
    void init() {
        QVERIFY(bin.isValid());
        savedPath = qgetenv("PATH");
        savedDesktop = qgetenv("XDG_CURRENT_DESKTOP");
        qputenv("PATH", QFile::encodeName(bin.path()));
        qunsetenv("XDG_CURRENT_DESKTOP");
    }
    void cleanup() {
        qputenv("PATH", savedPath);
        qputenv("XDG_CURRENT_DESKTOP", savedDesktop);
        // Removing and then recreating the same path empties it while leaving the QTemporaryDir
        // still valid for the next init's check.
        QDir(bin.path()).removeRecursively();
        QDir().mkpath(bin.path());
    }

    void everyCallStartsOneMoreWithoutWaiting() {
        addFake(QStringLiteral("galculator"));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(startCalculator());
        QVERIFY(startCalculator());
        // Two launches of a fake that sleeps 3 s finishing under 2 s shows that neither one waited
        // for its calculator.
        QVERIFY2(clock.elapsed() < 2000, "the launch waited for the calculator");
        // The fakes write their logs on their own time after the launch returns, so the count is
        // polled rather than read once.
        QTRY_COMPARE_WITH_TIMEOUT(startsOf(QStringLiteral("galculator")), 2, 5000);
    }

    void noCalculatorOnPathIsAFailure() {
        QVERIFY(!startCalculator());
    }

    void aCalculatorThatWillNotStartGivesWayToTheNext() {
        addFake(QStringLiteral("gnome-calculator"), false);
        addFake(QStringLiteral("xcalc"));
        QVERIFY(startCalculator());
        QTRY_COMPARE_WITH_TIMEOUT(startsOf(QStringLiteral("xcalc")), 1, 5000);
        QCOMPARE(startsOf(QStringLiteral("gnome-calculator")), 0);
    }

    void theDesktopsOwnCalculatorComesFirst_data() {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("started");
        QTest::newRow("no desktop named") << QString() << QStringLiteral("gnome-calculator");
        QTest::newRow("KDE") << QStringLiteral("KDE") << QStringLiteral("kcalc");
        QTest::newRow("MATE") << QStringLiteral("MATE") << QStringLiteral("mate-calc");
        QTest::newRow("Xfce") << QStringLiteral("XFCE") << QStringLiteral("galculator");
        // The variable is a colon-separated list: "ubuntu" is not known, so the next name, MATE,
        // decides.
        QTest::newRow("a list of desktops") << QStringLiteral("ubuntu:MATE") << QStringLiteral("mate-calc");
        QTest::newRow("the first known desktop of a list") << QStringLiteral("KDE:MATE") << QStringLiteral("kcalc");
        QTest::newRow("unknown desktop") << QStringLiteral("Sway") << QStringLiteral("gnome-calculator");
    }
    void theDesktopsOwnCalculatorComesFirst() {
        QFETCH(QString, desktop);
        QFETCH(QString, started);
        const QStringList all = {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                 QStringLiteral("mate-calc"), QStringLiteral("galculator"),
                                 QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")};
        for (const QString& name : all) addFake(name);
        // The row with no desktop leaves the variable unset, as init left it.
        if (!desktop.isEmpty()) qputenv("XDG_CURRENT_DESKTOP", desktop.toUtf8());
        QVERIFY(startCalculator());
        QTRY_COMPARE_WITH_TIMEOUT(startsOf(started), 1, 5000);
        QTest::qWait(200);  // time for a wrong second start to show
        for (const QString& name : all) QCOMPARE(startsOf(name), name == started ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TestCalculator)
#include "tst_calculator.moc"
