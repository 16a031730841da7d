#pragma once

#include <array>
#include <string>
#include <vector>

#include "shell/topics.h"
#include "ui/control.h"
#include "ui/screen.h"

// The multiple-choice screens: four answer buttons and a row of help, units,
// calculator and forward buttons. The rules of that button row live here once;
// each question screen only gives its content.
namespace ondivar::quizzes {

// The three ways the names Command5 to Command8 are given to the four roles of
// the button row (which reads help, units, calculator, forward on screen).
enum class RowLayout { CalculatorFirst, UnitsFirst, HelpFirst };

struct ButtonRoles {
    std::string help;
    std::string units;
    std::string calculator;
    std::string forward;
};
ButtonRoles rolesOf(RowLayout layout);

// The name of answer button i (1 to 4).
std::string answerButtonName(int i);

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

// The wrong-answer and right-answer boxes' prompts for answer button i.
std::vector<std::string> wrongAnswerLines(const std::string& reproach, int i);
std::vector<std::string> rightAnswerLines(const std::string& praise, int i, const std::string& closing);

// Texts built from a screen's place k in its chain of n and its topic title.
std::string feedbackTitle(const std::string& topicTitle, int k, int n, int answer);
std::string hintTitle(const std::string& topicTitle, int k, int n);
std::string closingLine(int k, int n);
std::string forwardCaption(int k, int n);
std::string questionCaption(const std::string& questionScreen);

// The caption with an access key on its first letter: "Calcul" -> "&Calcul".
ui::Control withAccessKey(ui::Control button);

// A screen of a question chain: its caption, border, icon and font follow from
// its place in the topic table; the button builders name each role after the
// screen's layout assignment and put it in the design state.
class QuestionScreen : public ui::Screen {
protected:
    QuestionScreen(ui::Desktop& desktop, const std::string& screenName, RowLayout layout);

    // The grey panel that covers the inside and holds every control: the
    // button row first, then the rest in layout order.
    static ui::Control panel(ui::Twips width, ui::Twips height, std::vector<ui::Control> buttons,
                             std::vector<ui::Control> content);

    ui::Control helpButton(ui::Rect r) const;        // "Au secours !", disabled
    ui::Control unitsButton(ui::Rect r) const;       // "Unités"
    ui::Control calculatorButton(ui::Rect r) const;  // "Calcul"
    ui::Control forwardButton(ui::Rect r) const;     // "Question k+1" or "Menu", disabled
    static ui::Control answerButton(int i, std::string caption, ui::Rect r);

    // The answer key and the screen's own lines; wires the eight buttons.
    void ask(int answerKey, std::string reproach, std::string praise, std::vector<std::string> hints);

    const shell::ChainPosition& position() const { return position_; }

private:
    bool plainRowFont() const;

    RowLayout layout_;
    shell::ChainPosition position_;
};

}  // namespace ondivar::quizzes
