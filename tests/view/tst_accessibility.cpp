// What a screen reader gets of the screens: their accessible trees, walked
// as the platform's accessibility walks them.
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "screens.h"
#include "ui/qt/drawing/fonts.h"
#include "ui/qt/message_dialog.h"
#include "ui/qt/screen_window.h"
#include "ui/qt/set_up.h"
#include "ui/recording_host.h"
#include "../every_screen.h"
#include "places.h"

using namespace ondivar;

Q_DECLARE_METATYPE(ondivar::ui::BoxStyle)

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

// What a screen reader can do with a node: press it, show its menu...
QStringList actionsOf(QAccessibleInterface* node) {
    QAccessibleActionInterface* actions = node->actionInterface();
    return actions != nullptr ? actions->actionNames() : QStringList();
}

// The names of a node's children, in the order a screen reader reads them.
QStringList childNames(QAccessibleInterface* node) {
    QStringList names;
    for (int i = 0; i < node->childCount(); ++i) names << node->child(i)->text(QAccessible::Name);
    return names;
}

// The buttons of a window in the order Tab goes round them, from this one.
QList<QObject*> inTabOrder(QWidget& window, QObject* first) {
    QList<QObject*> buttons;
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
        if (qobject_cast<QPushButton*>(w) != nullptr) buttons << w;
    }
    const qsizetype from = buttons.indexOf(first);
    return from < 0 ? buttons : buttons.mid(from) + buttons.first(from);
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
    void initTestCase() { view::setUp(); }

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
        // No caption, no title bar: named by the program its picture shows.
        QTest::newRow("the title screen") << "Animat" << QAccessible::Window << "Ondivar 96";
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

    // The title screen's children, top to bottom and left to right, as
    // they lie (their widgets and drawing were made in another order):
    // the hidden line over the title, the edition, the request, the two
    // buttons at one place, the two badges' captions.
    void a_screen_reads_its_controls_in_reading_order() {
        std::unique_ptr<QWidget> window;
        tree("Animat", window);
        QAccessibleInterface* title = QAccessible::queryAccessibleInterface(window.get());
        QCOMPARE(childNames(title), QStringList({QString::fromUtf8("vous a présenté"), "1993/97",
                                                 QString::fromUtf8("En priorité, veuillez lire tout le menu «A propos», merci. "),
                                                 "Ouvrir", "Fermer", "Membre de l'", "Membre du"}));
    }

    // Within a frame too: the note at the top right, level with the figure's
    // top corners, after them; the given fact below.
    void a_frame_reads_its_controls_in_reading_order() {
        std::unique_ptr<QWidget> window;
        tree("Parodie", window);
        QList<QAccessibleInterface*> nodes;
        collect(QAccessible::queryAccessibleInterface(window.get()), nodes);
        const auto frame = std::find_if(nodes.begin(), nodes.end(), [](QAccessibleInterface* n) {
            return n->role() == QAccessible::Grouping && n->text(QAccessible::Name) == "Figure";
        });
        QVERIFY(frame != nodes.end());
        QCOMPARE(childNames(*frame),
                 QStringList({"B", "C", QString::fromUtf8("D'après un sujet du brevet des collèges, tiré d'un manuel de troisième."),
                              QString::fromUtf8("Donnée :  â = ê = î"), QString::fromUtf8("ê"), "A", QString::fromUtf8("â"), "O",
                              QString::fromUtf8("î"), "D"}));
    }

    // On every screen a screen reader meets the buttons in the order Tab goes
    // round them, and reads a name for everything it can press; every window
    // has a name.
    void every_screen_reads_its_buttons_in_tab_order_and_names_what_it_can_press() {
        testing_screens::forEveryScreen([](ui::Screen& screen, ui::Desktop& desktop) {
            const auto window = view::createWindow(screen, desktop);
            window->show();
            QList<QAccessibleInterface*> nodes;
            collect(QAccessible::queryAccessibleInterface(window.get()), nodes);
            const QString where = QString::fromStdString(screen.name);
            QVERIFY2(!nodes.first()->text(QAccessible::Name).isEmpty(), qPrintable(where + ": a window without a name"));
            QList<QObject*> buttons;
            for (QAccessibleInterface* n : nodes) {
                if (n->role() == QAccessible::PushButton) buttons << n->object();
                if (!actionsOf(n).isEmpty() && !n->state().invisible) {
                    QVERIFY2(!n->text(QAccessible::Name).isEmpty(),
                             qPrintable(where + ": " + actionsOf(n).join(',') + " with no name"));
                }
            }
            if (!buttons.isEmpty()) QCOMPARE(buttons, inTabOrder(*window, buttons.first()));
        });
    }

    // The main window's menu bar, first of the window as it lies above the
    // inside: its seven empty slots between the entries read as separators,
    // with nothing to press, each where it lies on the bar.
    void the_menu_bars_empty_slots_read_as_separators() {
        std::unique_ptr<QWidget> window;
        tree("Ondivar", window);
        QAccessibleInterface* main = QAccessible::queryAccessibleInterface(window.get());
        QAccessibleInterface* bar = main->child(0);
        QCOMPARE(bar->role(), QAccessible::MenuBar);
        QCOMPARE(main->child(1)->role(), QAccessible::Client);
        QStringList read;
        int separators = 0;
        for (int i = 0; i < bar->childCount(); ++i) {
            QAccessibleInterface* entry = bar->child(i);
            QCOMPARE(bar->indexOfChild(entry), i);
            QCOMPARE(entry->parent(), bar);
            QVERIFY(!entry->state().invisible);
            QVERIFY(bar->rect().contains(entry->rect()) && !entry->rect().isEmpty());
            if (entry->role() == QAccessible::Separator) {
                ++separators;
                QVERIFY(actionsOf(entry).isEmpty());
                QCOMPARE(entry->text(QAccessible::Name), QString());
                QCOMPARE(bar->childAt(entry->rect().center().x(), entry->rect().center().y()), entry);
            } else {
                read << entry->text(QAccessible::Name);
            }
        }
        QCOMPARE(separators, 7);
        QCOMPARE(read, QStringList({"Sujets", "Calcul", QString::fromUtf8("Unités"), "Volumes", "A propos", "Aide",
                                    "Extra", "?"}));
    }

    // A box's icon reads the kind of box it shows.
    void a_boxs_icon_reads_its_kind_data() {
        QTest::addColumn<ui::BoxStyle>("style");
        QTest::addColumn<QString>("name");
        QTest::newRow("critical") << ui::BoxStyle::critical << "Erreur";
        QTest::newRow("question") << ui::BoxStyle::question << "Question";
        QTest::newRow("exclamation") << ui::BoxStyle::exclamation << "Avertissement";
        QTest::newRow("information") << ui::BoxStyle::information << "Information";
        QTest::newRow("information, OK and Cancel") << ui::BoxStyle::informationOkCancel << "Information";
    }
    void a_boxs_icon_reads_its_kind() {
        QFETCH(ui::BoxStyle, style);
        QFETCH(QString, name);
        const auto box = view::makeMessageBox({"Ondivar 96 - Dico.", "Un texte.", style});
        box->show();
        // The box itself reads as Qt's own boxes do: an alert named by its title, its text as its value.
        QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(box.get());
        QCOMPARE(alert->role(), QAccessible::AlertMessage);
        QCOMPARE(alert->text(QAccessible::Name), QStringLiteral("Ondivar 96 - Dico."));
        QCOMPARE(alert->text(QAccessible::Value), QStringLiteral("Un texte."));
        QList<Node> nodes;
        walk(alert, nodes);
        QVERIFY(has(nodes, QAccessible::Graphic, name));
        QVERIFY(has(nodes, QAccessible::StaticText, QStringLiteral("Un texte.")));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
