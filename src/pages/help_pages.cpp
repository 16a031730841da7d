// The menu help page, one picture of the menu bar with its menus open and
// notes on what each does, and the lesson help page, a mock lesson screen
// whose boxes stand where a lesson screen has its texts and figure. Each
// leads on to the next help page and closes itself.
#include "lessons/glossary.h"
#include "pages/pages.h"
#include "pictures/pictures.h"

namespace ondivar::pages {

using namespace ui;
using namespace ui::colours;

namespace {

// A page drawn almost wholly by its background picture, the menu bar with its menus open and the
// notes beside it; its only controls are two buttons.
class MenuHelp : public Screen {
public:
    // It has a fixed single border and no minimise or maximise button; unlike the angles page, it
    // leaves inTaskbar at its default.
    MenuHelp(Desktop& d, std::string screenName) : Screen(d, std::move(screenName)) {
        caption = " Ondivar 96 - Aide - Menu.";
        place = {765, 1755, 8115, 3915};
        border = Border::FixedSingle;
        minButton = false;
        maxButton = false;
        backColour = windowBackground;
        icon = pictures::eyeIcon();
        // The menu picture is set as the page's own picture, not as a picture box among the
        // controls.
        picture = pictures::menuPicture();
        controls = {
            button("Command2", "Fermer", {6720, 3240, 975, 375}).back(windowBackground),
            button("Command1", "EAO", {6840, 2640, 855, 375}).back(windowBackground),
        };

        on("Command2", [this] { desktop().close(name); });
        // Closes this page first, then opens the page registered as "EAO", which is the lesson
        // help below, so the reader moves on to it.
        on("Command1", [this] {
            desktop().close(name);
            desktop().open("EAO");
        });
    }
};

class LessonHelp : public Screen {
public:
    LessonHelp(Desktop& d, std::string screenName) : Screen(d, std::move(screenName)) {
        caption = " Ondivar 96 - Aide - EAO.";
        place = {1905, 1515, 8325, 5040};
        border = Border::FixedSingle;
        minButton = false;
        maxButton = false;
        icon = pictures::eyeIcon();
        // Controls that share a name, such as the three Label3 boxes, are told apart by their at()
        // index, as in a control array; the four buttons share the row at 4560.
        controls = {
            button("Command4", "&QCM (cours 2)", {6600, 4560, 1455, 255}).back(windowBackground),
            button("Command3", "&Cours 1 ou 2", {4680, 4560, 1335, 255}).back(windowBackground).font(fonts::sans),
            button("Command2", "&Menu (cours 1 et 2)", {2520, 4560, 1815, 255}).back(windowBackground)
                .font(fonts::sans),
            button("Command1", "&Dico (cours 1 et 2)", {240, 4560, 1815, 255}).back(windowBackground),
            // The mock lesson: a box where each part of a lesson screen stands.
            pictureBox("Picture1", {0, 0, 495, 495}).bordered(false).back(lightGrey).showing(pictures::lessonIcon()),
            label("Label2", {3120, 3120, 1935, 375}).at(1).opaque(white).colour(red).bordered().centred()
                .font(fonts::timesBoldItalic975).text("A retenir (cours 1 et 2)"),
            shape("Shape2", {1080, 2880, 6255, 855}).kindOf(ShapeKind::RoundedRectangle).colour(white).back(teal)
                .filled(teal, FillStyle::Transparent),
            label("Label3", {6240, 1680, 1335, 615}).at(2).opaque(windowBackground).colour(black).bordered()
                .centred().font(fonts::timesBold975).text("Remarques (cours 1 et 2)"),
            label("Label3", {6120, 360, 1575, 615}).at(1).opaque(blue).colour(cyan).bordered().centred()
                .font(fonts::timesBold975).text("Commentaires  (cours 1 et 2)"),
            label("Label3", {480, 1800, 1695, 615}).at(0).opaque(black).colour(green).bordered().centred()
                .font(fonts::timesBold975).text("Commentaires  (cours 1 et 2)"),
            label("Label2", {480, 600, 1935, 615}).at(0).opaque(green).colour(red).bordered().centred()
                .font(fonts::timesBoldItalic975).text("Définition du sujet (cours 1)"),
            label("Label1", {3360, 1080, 1575, 615}).opaque(yellow).colour(blue).bordered().centred()
                .font(fonts::timesBoldItalic975).text("Figure du sujet (cours 1 et 2)"),
            shape("Shape1", {3000, 360, 2295, 2175}).colour(red).width(2),
        };

        // "&Cours 1 ou 2" answers nothing.
        on("Command4", [this] {
            // Opens the quiz help page, registered as "QCM" in quiz_help.cpp, before closing this
            // one; MenuHelp closes first and opens second.
            desktop().open("QCM");
            desktop().close(name);
        });
        // The Menu button only closes this page and opens nothing.
        on("Command2", [this] { desktop().close(name); });
        // The glossary box is given the desktop and this page's name.
        on("Command1", [this] { lessons::showGlossaryBox(desktop(), name); });
    }
};

}  // namespace

// These names chain the help pages: "Sujet" opens "EAO", and "EAO" opens "QCM", the quiz help page
// registered in quiz_help.cpp.
void registerHelpPages(Registry& registry) {
    registry.add<MenuHelp>("Sujet");
    registry.add<LessonHelp>("EAO");
}

}  // namespace ondivar::pages
