// What a screen reader gets of the screens: their accessible trees, walked
// as the platform's accessibility walks them.
#include <QAccessible>
#include <QTest>

#include "screens.h"
#include "ui/qt/control_widgets.h"
#include "ui/qt/fonts.h"
#include "ui/qt/screen_window.h"
#include "ui/recording_host.h"
#include "../every_screen.h"

using namespace ondivar;

namespace {

struct Node {
    QAccessible::Role role;
    QString name;
    bool invisible;
};

// Every node under the interface, depth first.
void walk(QAccessibleInterface* node, QList<Node>& nodes) {
    if (node == nullptr) return;
    nodes.append({node->role(), node->text(QAccessible::Name), node->state().invisible != 0});
    for (int i = 0; i < node->childCount(); ++i) walk(node->child(i), nodes);
}

bool has(const QList<Node>& nodes, QAccessible::Role role, const QString& name) {
    return std::any_of(nodes.begin(), nodes.end(),
                       [&](const Node& n) { return n.role == role && n.name == name && !n.invisible; });
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

    ui::RecordingHost host;
    ui::Desktop desktop{allScreens(), host};

    // The screen's window and the nodes of its accessible tree, the window first.
    QList<Node> tree(const std::string& screen, std::unique_ptr<QWidget>& window) {
        desktop.open(screen);
        window = view::createWindow(*desktop.screen(screen), desktop);
        window->show();
        QList<Node> nodes;
        walk(QAccessible::queryAccessibleInterface(window.get()), nodes);
        return nodes;
    }

private slots:
    void initTestCase() { view::installFonts(); }

    void a_lesson_reads_its_definition_and_its_buttons() {
        std::unique_ptr<QWidget> window;
        const QList<Node> nodes = tree("carre", window);
        QCOMPARE(nodes.first().role, QAccessible::Dialog);  // kept out of the taskbar, over the main window
        QCOMPARE(nodes.first().name, QString::fromUtf8(" Le carré (cours 1)"));
        QVERIFY(has(nodes, QAccessible::StaticText,
                    QString::fromUtf8("Définition : Le carré est un «quadrilatère plan» dont les quatre «côtés» sont "
                                      "égaux et dont les quatre «angles» sont «droits».")));
        QVERIFY(has(nodes, QAccessible::StaticText, QString::fromUtf8("â = ê = î = ô = 90° ; somme 360°")));
        for (const char* button : {"Dico", "Menu", "Cours 2"}) QVERIFY2(has(nodes, QAccessible::Button, button), button);
    }

    void a_question_reads_its_text_and_its_answers() {
        std::unique_ptr<QWidget> window;
        const QList<Node> nodes = tree("qcarre", window);
        QVERIFY(has(nodes, QAccessible::StaticText,
                    QString::fromUtf8("Le côté b mesure 12,25 cm, quel est l'aire de ce carré ?")));
        QVERIFY(has(nodes, QAccessible::StaticText, QString::fromUtf8("Résultat en dm².")));
        QVERIFY(has(nodes, QAccessible::Button, QString::fromUtf8("1,500 6 dm²")));
    }

    void windows_read_as_windows_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("the main window") << "Ondivar" << QAccessible::Window << " Ondivar 96";
        QTest::newRow("a screen with a taskbar button") << "Unites" << QAccessible::Window
                                                        << QString::fromUtf8(" Ondivar 96 - Unités.");
    }
    void windows_read_as_windows() {
        QFETCH(QString, screen);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        std::unique_ptr<QWidget> window;
        const QList<Node> nodes = tree(screen.toStdString(), window);
        QCOMPARE(nodes.first().role, role);
        QCOMPARE(nodes.first().name, name);
    }

    // Every label of every screen reads as static text named by the text it
    // shows (a hidden one as invisible, which screen readers pass over).
    void every_label_is_static_text_with_its_shown_text() {
        testing_screens::forEveryScreen([](ui::Screen& screen, ui::Desktop& desktop) {
            const auto window = view::createWindow(screen, desktop);
            window->show();
            for (const view::LabelWidget* label : window->findChildren<view::LabelWidget*>()) {
                const ui::Control& c = label->control();
                QAccessibleInterface* node = QAccessible::queryAccessibleInterface(const_cast<view::LabelWidget*>(label));
                const QString where = QString::fromStdString(screen.name + " " + c.fullName());
                QVERIFY2(node != nullptr, qPrintable(where));
                QCOMPARE(node->role(), QAccessible::StaticText);
                QCOMPARE(node->text(QAccessible::Name),
                         view::shownText(c.caption, screen.fontOf(c)).replace("\r\n", "\n"));
                QCOMPARE(node->state().invisible, !label->isVisibleTo(window.get()));
            }
        });
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
