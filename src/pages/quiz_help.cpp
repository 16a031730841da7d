// The quiz help page: a working mock question screen. Its figure and question
// are placeholders that name the parts of a question screen; its answers, hint
// and forward button follow the question screens' own rules, with texts of
// its own; two notes say when help and forward become available.
#include "pages/pages.h"
#include "pictures/pictures.h"
#include "quizzes/question_screen.h"

namespace ondivar::pages {

using namespace ui;
using namespace ui::colours;

namespace {

class QuizHelp : public Screen {
public:
    QuizHelp(Desktop& d, std::string screenName) : Screen(d, std::move(screenName)) {
        caption = " Ondivar 96 - Aide - QCM.";
        place = {1875, 1530, 8325, 5040};
        border = Border::FixedSingle;
        minButton = false;
        maxButton = false;
        icon = pictures::eyeIcon();
        controls = {
            pictureBox("Picture1", {0, 0, 495, 495}).bordered(false).back(lightGrey).showing(pictures::quizIcon()),
            button("Command8", "Question 2 à 4 et Menu", {5760, 4560, 2295, 255}).back(windowBackground).disabled(),
            button("Command7", "Calculatrice", {4200, 4560, 1215, 255}).back(windowBackground).font(fonts::sans),
            button("Command6", "Tableau des Unités", {2040, 4560, 1935, 255}).back(windowBackground).font(fonts::sans),
            button("Command5", "Au secours !", {240, 4560, 1215, 255}).back(windowBackground).disabled(),
            button("Command4", "Réponse 4", {6120, 3720, 1335, 255}).back(windowBackground),
            button("Command3", "Réponse 3", {4440, 3720, 1335, 255}).back(windowBackground),
            button("Command2", "Réponse 2", {2640, 3720, 1335, 255}).back(windowBackground),
            button("Command1", "Réponse 1", {960, 3720, 1335, 255}).back(windowBackground),
            // The right bubble points at the forward button, the left one at the help button.
            line("Line2", {7800, 4560}, {7560, 2160}).colour(red).style(BorderStyle::DashDot),
            label("Label4", {6360, 1200, 1335, 855}).at(1).opaque(white).colour(red).centred()
                .text("Disponible qu'après avoir répondu correctement."),
            shape("Shape3", {6120, 960, 1815, 1335}).at(1).kindOf(ShapeKind::Oval).colour(white).opaque(white),
            label("Label4", {360, 1200, 1335, 855}).at(0).opaque(white).colour(red).centred()
                .text("Disponible qu'après avoir répondu une fois."),
            shape("Shape3", {120, 960, 1815, 1335}).at(0).kindOf(ShapeKind::Oval).colour(white).opaque(white),
            line("Line1", {720, 2040}, {480, 4560}).colour(red).style(BorderStyle::DashDot),
            // The places of the question and of the figure.
            label("Label2", {3120, 2880, 1935, 375}).at(1).opaque(white).colour(black).bordered().centred()
                .font(fonts::timesBoldItalic975).text("Question (QCM 1 à 4)"),
            shape("Shape2", {1080, 2640, 6255, 855}).kindOf(ShapeKind::RoundedRectangle).colour(white),
            label("Label1", {3360, 1080, 1575, 615}).opaque(yellow).colour(blue).bordered().centred()
                .font(fonts::timesBoldItalic975).text("Figure du sujet (QCM 1 à 4)"),
            shape("Shape1", {3000, 240, 2295, 2175}).colour(red).width(2),
        };

        // The titles are those of the square's questions; the lines are the page's own.
        quizzes::QuizRules rules;
        rules.layout = quizzes::RowLayout::HelpFirst;
        rules.answerKey = 3;
        rules.boxes.feedbackTitles = {
            "QCM 1/4. Le carré - réponse 1.",
            "QCM 2/4. Le carré - réponse 2.",
            "QCM 4/4. Le carré - réponse 3.",
            "QCM 1/4. Le carré - réponse 4.",
        };
        rules.boxes.hintTitle = "Aide QCM. Le carré - question 1.";
        rules.boxes.reproach = "Non, c'est pas ça, tu t'es fais eu !";
        rules.boxes.praise = "Au troisième coup, c'est le bon !";
        rules.boxes.closing = "Tu peux revenir aux cours.";
        rules.boxes.hints = {
            "Pour t'aider, les angles formés par les côtés d'un carré sont tous droits. Ils mesurent tous 90°.",
            "Le reste, tu le sauras au prochain épisode...",
            "C'est pas drôle, ça ?",
        };
        quizzes::applyQuizRules(*this, std::move(rules));  // its forward button only closes the page
    }
};

}  // namespace

void registerQuizHelpPage(Registry& registry) {
    registry.add<QuizHelp>("QCM");
}

}  // namespace ondivar::pages
