#pragma once

#include <array>
#include <string>
#include <vector>

#include "topics/topics.h"
#include "ui/control.h"
#include "ui/screen.h"

// The multiple-choice screens: four answer buttons and a row of help, units,
// calculator and forward buttons. The rules of that button row live here once;
// each question screen only gives its content.
namespace ondivar::quizzes {

// The three ways the names Command5 to Command8 are given to the four roles of
// the button row (which reads help, units, calculator, forward on screen).
enum class RowLayout { CalculatorFirst, UnitsFirst, HelpFirst };

// The texts of the boxes a quiz shows.
struct QuizBoxes {
    std::array<std::string, 4> feedbackTitles;  // by answer button, 1 to 4
    std::string hintTitle;
    std::string reproach;  // first line of every wrong-answer box
    std::string praise;    // first line of the right-answer box
    std::string closing;   // last line of the right-answer box
    std::vector<std::string> hints;
};

// Everything the click steps of a quiz need.
struct QuizRules {
    RowLayout layout = RowLayout::CalculatorFirst;
    int answerKey = 1;  // the right answer button, 1 to 4
    QuizBoxes boxes;
    std::string next;  // what the forward button opens; empty: it only closes the screen
};

// Wires the eight buttons of a screen (Command1 to Command8) to the quiz steps:
// a wrong answer shows its box, enables help and disables itself; the right
// answer shows its box, enables forward and disables the three others; help
// shows the hint and disables itself; units opens the units table; the
// calculator button starts the calculator; forward opens the next screen, if
// any, then closes this one. The quiz help page uses it with its own texts.
void applyQuizRules(ui::Screen& screen, QuizRules rules);

// Whether the caption carries the screen's place in its chain: " Le carré
// (question 1)", or " Le cercle (question)".
enum class Caption { Numbered, Unnumbered };

// The caption with an access key on its first letter: "Calcul" -> "&Calcul".
ui::Control withAccessKey(ui::Control button);

// An answer button of the answer row: its control (Command1 to Command4), its
// caption, its left edge and width.
struct Answer {
    const char* control;
    std::string caption;
    ui::Twips left;
    ui::Twips width;
};

// A screen of a question chain: its caption, border, icon and font follow from
// its place in the topic table; it declares its own place, panel, buttons,
// figure and texts. The button builders check that each name is the one the
// screen's layout assignment gives the role, and put the button in the design
// state.
class QuestionScreen : public ui::Screen {
public:
    // The right answer's button, and the forward button it unlocks.
    std::string rightAnswerName() const;
    std::string forwardButtonName() const;

protected:
    QuestionScreen(ui::Desktop& desktop, std::string screenName, RowLayout layout,
                   Caption caption = Caption::Numbered);

    // The grey panel that covers the inside and holds every other control, in
    // layout order: the button row, the answer row, then the figure and texts.
    static ui::Control panel(ui::Twips width, ui::Twips height, std::vector<ui::Control> buttons,
                             std::vector<ui::Control> answers, std::vector<ui::Control> content);

    // The button row, at its top and height. The units and calculator buttons
    // drop the bold of the screen's font on the calculator-first and
    // units-first layouts.
    ui::Control helpButton(const char* control, ui::Twips left) const;  // "Au secours !", disabled
    ui::Control unitsButton(const char* control, ui::Twips left, ui::Twips width) const;       // "Unités"
    ui::Control calculatorButton(const char* control, ui::Twips left, ui::Twips width) const;  // "Calcul"
    ui::Control forwardButton(const char* control, ui::Twips left, ui::Twips width) const;     // "Question k+1" or "Menu", disabled
    // The four answer buttons at the row's top, in layout order.
    static std::vector<ui::Control> answerRow(ui::Twips top, std::vector<Answer> answers);

    // The question frame: a rounded rectangle around the question.
    static ui::Control questionFrame(std::string name, ui::Rect r);
    // The unit label under the question: on the panel's grey, centred.
    static ui::Control unitLabel(std::string name, ui::Rect r);

    // The answer key and the screen's own lines; wires the eight buttons.
    void ask(int answerKey, std::string reproach, std::string praise, std::vector<std::string> hints);

private:
    ui::Control rowButton(const std::string& role, const char* control, std::string caption, ui::Twips left,
                          ui::Twips width) const;

    RowLayout layout_;
    topics::ChainPosition position_;
    int answerKey_ = 0;
};

}  // namespace ondivar::quizzes
