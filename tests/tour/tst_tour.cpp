// The screen tour, run once into a temporary folder: a picture and a readable
// description for every registered screen, the controls complete and nested,
// and the clicks recorded from each screen's first state.
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <string>

#include "screens.h"
#include "ui/recording_host.h"

using namespace ondivar;

namespace {

// "Label9(1)" from a control's description, or "Command3" from a click's.
QString fullName(const QJsonObject& control, const char* key = "name") {
    const QString name = control[key].toString();
    return control["index"].isNull() ? name : QStringLiteral("%1(%2)").arg(name).arg(control["index"].toInt());
}

// Every control of a description, depth first, as the layout lists them.
void walk(const QJsonArray& controls, const std::function<void(const QJsonObject&)>& visit) {
    for (const QJsonValue& v : controls) {
        const QJsonObject c = v.toObject();
        visit(c);
        walk(c["controls"].toArray(), visit);
        walk(c["items"].toArray(), visit);
    }
}

}  // namespace

class TourTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir out_;

    QJsonObject description(const QString& screen) {
        QFile file(QDir(out_.path()).filePath(screen + ".json"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    QJsonObject click(const QString& screen, const QString& control) {
        for (const QJsonValue& v : description(screen)["clicks"].toArray()) {
            if (v.toObject()["control"].toString() == control) return v.toObject();
        }
        return {};
    }

private slots:
    void initTestCase() {
        QVERIFY(out_.isValid());
        QProcess tour;
        tour.start(QStringLiteral(ONDIVAR_TOUR), {out_.path()});
        QVERIFY2(tour.waitForFinished(300000), "the tour did not finish");
        QVERIFY2(tour.exitStatus() == QProcess::NormalExit && tour.exitCode() == 0, tour.readAllStandardError().constData());
    }

    void everyScreen_data() {
        QTest::addColumn<QString>("screen");
        for (const std::string& name : allScreens().names()) {
            QTest::newRow(name.c_str()) << QString::fromStdString(name);
        }
    }

    // The picture is the window's inside; the description names the screen,
    // lists every control in layout order with what it holds, writes every
    // colour as the layouts do, and records a click for every button and
    // menu entry.
    void everyScreen() {
        QFETCH(QString, screen);
        const QDir dir(out_.path());

        ui::RecordingHost host;
        ui::Desktop desktop(allScreens(), host);
        desktop.open(screen.toStdString());
        const ui::Screen* layout = desktop.screen(screen.toStdString());
        QVERIFY(layout != nullptr);

        const QImage picture(dir.filePath(screen + ".png"));
        QVERIFY2(!picture.isNull(), "no picture");
        if (!layout->maximised) {
            QVERIFY(qAbs(picture.width() - layout->place.width / ui::kTwipsPerPixel) <= 1);
            QVERIFY(qAbs(picture.height() - layout->place.height / ui::kTwipsPerPixel) <= 1);
        }

        QFile file(dir.filePath(screen + ".json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
        const QJsonObject json = doc.object();
        QCOMPARE(json["name"].toString(), screen);
        QCOMPARE(json["caption"].toString(), QString::fromStdString(layout->caption));

        QStringList expected, expectedClicks;
        layout->forEachControl([&](const ui::Control& c) {
            expected << QString::fromStdString(c.fullName());
            if (c.kind == ui::Kind::Button || c.kind == ui::Kind::MenuEntry) {
                expectedClicks << QString::fromStdString(c.fullName());
            }
        });
        QStringList written;
        const QRegularExpression colour(QStringLiteral("^&H[0-9A-F]{8}&$"));
        walk(json["controls"].toArray(), [&](const QJsonObject& c) {
            written << fullName(c);
            for (const char* key : {"foreColour", "backColour", "fillColour"}) {
                if (c.contains(key)) QVERIFY2(colour.match(c[key].toString()).hasMatch(), qPrintable(fullName(c)));
            }
        });
        QCOMPARE(written, expected);
        QVERIFY(colour.match(json["backColour"].toString()).hasMatch());

        QStringList clicked;
        for (const QJsonValue& v : json["clicks"].toArray()) clicked << fullName(v.toObject(), "control");
        QCOMPARE(clicked, expectedClicks);
    }

    // The descriptions match the snapshot kept in the repository: a change that
    // moves, recolours or rewords a control, or changes what a click does, is
    // deliberate only when the snapshot changes with it.
    void matchesTheSnapshot() {
        const QDir fresh(out_.path());
        const QDir kept(QStringLiteral(ONDIVAR_TOUR_SNAPSHOT));
        const QStringList json{QStringLiteral("*.json")};
        QCOMPARE(fresh.entryList(json, QDir::Files, QDir::Name), kept.entryList(json, QDir::Files, QDir::Name));
        QStringList differ;
        for (const QString& name : kept.entryList(json, QDir::Files, QDir::Name)) {
            QFile a(fresh.filePath(name)), b(kept.filePath(name));
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            const QList<QByteArray> now = a.readAll().split('\n'), was = b.readAll().split('\n');
            for (qsizetype i = 0; i < std::max(now.size(), was.size()); ++i) {
                const QByteArray n = i < now.size() ? now[i] : QByteArray("(end)");
                const QByteArray w = i < was.size() ? was[i] : QByteArray("(end)");
                if (n == w) continue;
                differ << QStringLiteral("%1 line %2: now %3, snapshot %4")
                              .arg(name)
                              .arg(i + 1)
                              .arg(QString::fromUtf8(n.trimmed()), QString::fromUtf8(w.trimmed()));
                break;
            }
        }
        QVERIFY2(differ.isEmpty(),
                 qPrintable(differ.join(u'\n') +
                            QStringLiteral("\nIf the change is deliberate, run tools/update-tour-snapshot.sh and "
                                           "commit tests/tour/snapshot with it.")));
    }

    void clicks_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("closed");
        QTest::addColumn<bool>("ended");
        // The main window's load closes the title screen that opened it.
        QTest::newRow("open button") << "Animat" << "onoff" << true << QStringList{"Ondivar"} << QStringList{"Animat"}
                                     << false;
        // Hidden while the title screen is in its opening mode.
        QTest::newRow("hidden close button") << "Animat" << "Command1" << false << QStringList{} << QStringList{} << false;
        QTest::newRow("quit entry") << "Ondivar" << "MnuQuitter" << true << QStringList{} << QStringList{} << true;
    }

    // Clicks are recorded from the screen's first state on a fresh desktop.
    void clicks() {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(bool, handled);
        QFETCH(QStringList, opened);
        QFETCH(QStringList, closed);
        QFETCH(bool, ended);
        if (!allScreens().has(screen.toStdString())) QSKIP("screen not registered yet");

        const QJsonObject c = click(screen, control);
        QVERIFY2(!c.isEmpty(), "no click recorded");
        QCOMPARE(c["handled"].toBool(), handled);
        QCOMPARE(c["opened"].toVariant().toStringList(), opened);
        QCOMPARE(c["closed"].toVariant().toStringList(), closed);
        QCOMPARE(c["ended"].toBool(), ended);
    }
};

QTEST_GUILESS_MAIN(TourTest)
#include "tst_tour.moc"
