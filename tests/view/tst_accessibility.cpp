// What a screen reader gets of the screens: their accessible trees, walked
// as the platform's accessibility walks them.
#include <QAccessible>
#include <QTest>
#include <algorithm>

#include "screens.h"
#include "ui/qt/fonts.h"
#include "ui/qt/screen_window.h"
#include "ui/recording_host.h"
#include "../every_screen.h"
#include "places.h"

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

// Every interface under the node, depth first.
void collect(QAccessibleInterface* node, QList<QAccessibleInterface*>& found) {
    if (node == nullptr) return;
    found.append(node);
    for (int i = 0; i < node->childCount(); ++i) collect(node->child(i), found);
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
    // shows, every frame as a grouping named by its caption, at its place on
    // the screen (a hidden one as invisible, which screen readers pass
    // over), under the frame that holds it if any, whether a widget of its
    // own or the widget that holds it draws it.
    void every_label_and_frame_reads_its_shown_text() {
        testing_screens::forEveryScreen([](ui::Screen& screen, ui::Desktop& desktop) {
            const auto window = view::createWindow(screen, desktop);
            window->show();
            QList<QAccessibleInterface*> nodes;
            collect(QAccessible::queryAccessibleInterface(window.get()), nodes);
            const auto name = [&](const ui::Control& c) {
                const std::string caption = c.kind == ui::Kind::Frame ? ui::shownCaption(c.caption) : c.caption;
                return view::shownText(caption, screen.fontOf(c)).replace("\r\n", "\n");
            };
            screen.forEachControl([&](const ui::Control& c) {
                if (c.kind != ui::Kind::Label && c.kind != ui::Kind::Frame) return;
                const QAccessible::Role role = c.kind == ui::Kind::Label ? QAccessible::StaticText : QAccessible::Grouping;
                const QRect place = testing_places::placeInWindow(*window, screen, c);
                const QRect onScreen(window->mapToGlobal(place.topLeft()), place.size());
                const auto node = std::find_if(nodes.begin(), nodes.end(), [&](QAccessibleInterface* n) {
                    return n->role() == role && n->text(QAccessible::Name) == name(c) && n->rect() == onScreen;
                });
                const QString where = QString::fromStdString(screen.name + " " + c.fullName());
                QVERIFY2(node != nodes.end(), qPrintable(where));
                QCOMPARE((*node)->state().invisible, !screen.isShown(c));
                const ui::Control* frame = screen.containerOf(c);
                while (frame != nullptr && frame->kind != ui::Kind::Frame) frame = screen.containerOf(*frame);
                if (frame != nullptr) {
                    QAccessibleInterface* parent = (*node)->parent();
                    QVERIFY2(parent && parent->role() == QAccessible::Grouping &&
                                 parent->text(QAccessible::Name) == name(*frame) &&
                                 parent->indexOfChild(*node) >= 0,
                             qPrintable(where + " is not read under its frame"));
                }
                nodes.erase(node);
            });
            for (QAccessibleInterface* n : nodes) {
                QVERIFY2(n->role() != QAccessible::StaticText && n->role() != QAccessible::Grouping,
                         qPrintable(QString::fromStdString(screen.name) + ": text of no label: " + n->text(QAccessible::Name)));
            }
        });
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
