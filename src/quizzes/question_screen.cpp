/*
 * Builds what every quiz question screen shares and wires up its buttons. The QuestionScreen
 * constructor finds the screen's place k of n in its chain, throwing std::logic_error if it has
 * none, and sets the caption and window style. Subclasses then lay out their row and answer
 * buttons through helpers that check each control name against the row layout, and finish with
 * ask. ask turns k and n into box titles and a closing line, packs them into a QuizRules and hands
 * it to applyQuizRules, which attaches the click handlers that enable and disable buttons as
 * answers are tried.
 */
#include "quizzes/question_screen.h"

#include <stdexcept>

#include "pictures/pictures.h"
#include "ui/desktop.h"

namespace ondivar::quizzes {

using ui::Control;
using ui::Rect;

namespace {

// The button row's top and the height of every button of a question screen.
constexpr ui::Twips kButtonRowTop = 6120;
constexpr ui::Twips kButtonHeight = 375;
// The width of every help button.
constexpr ui::Twips kHelpButtonWidth = 1335;

struct ButtonRoles {
    std::string help;
    std::string units;
    std::string calculator;
    std::string forward;
};

// Maps each layout to the control names of its four row buttons; with CalculatorFirst, for
// instance, help is Command8, units Command7, calculator Command5 and forward Command6.
ButtonRoles rolesOf(RowLayout layout) {
    switch (layout) {
    case RowLayout::CalculatorFirst: return {"Command8", "Command7", "Command5", "Command6"};
    case RowLayout::UnitsFirst: return {"Command8", "Command5", "Command6", "Command7"};
    case RowLayout::HelpFirst: return {"Command5", "Command6", "Command7", "Command8"};
    }
    throw std::logic_error("unknown row layout");
}

// The name of answer button i (1 to 4).
std::string answerButtonName(int i) { return "Command" + std::to_string(i); }

// The wrong-answer and right-answer boxes' prompts for answer button i.
std::vector<std::string> wrongAnswerLines(const std::string& reproach, int i) {
    // For i = 3 the lines are the reproach, "***" and the fixed retry line.
    return {reproach, std::string(static_cast<std::size_t>(i), '*'), "Refais le calcul, regarde les unités."};
}

std::vector<std::string> rightAnswerLines(const std::string& praise, int i, const std::string& closing) {
    std::string marks;
    // The mark is appended as a string i times, so it works whatever number of bytes the literal
    // takes.
    for (int m = 0; m < i; ++m) marks += "¤";
    return {praise, marks, closing};
}

}  // namespace

void applyQuizRules(ui::Screen& screen, QuizRules rules) {
    // This is checked before any handler is attached, so a bad key leaves the screen without
    // handlers.
    if (rules.answerKey < 1 || rules.answerKey > 4) {
        throw std::logic_error(screen.name + ": the answer key must be a button from 1 to 4");
    }
    const ButtonRoles roles = rolesOf(rules.layout);
    // The handlers capture this pointer, not a copy of the screen, so they act on the screen they
    // were attached to.
    ui::Screen* s = &screen;
    for (int i = 1; i <= 4; ++i) {
        const std::string title = rules.boxes.feedbackTitles[static_cast<std::size_t>(i - 1)];
        if (i == rules.answerKey) {
            const auto lines = rightAnswerLines(rules.boxes.praise, i, rules.boxes.closing);
            // The right answer shows an exclamation box, enables forward and disables the other
            // three answers, leaving itself enabled.
            s->on(answerButtonName(i), [s, i, lines, title, roles] {
                s->desktop().messageBox(lines, title, ui::BoxStyle::exclamation);
                s->setEnabled(roles.forward, true);
                for (int other = 1; other <= 4; ++other) {
                    if (other != i) s->setEnabled(answerButtonName(other), false);
                }
            });
        } else {
            const auto lines = wrongAnswerLines(rules.boxes.reproach, i);
            // A wrong answer shows a critical box, enables help and disables only itself, so after
            // three wrong tries the right button is the only answer left.
            s->on(answerButtonName(i), [s, i, lines, title, roles] {
                s->desktop().messageBox(lines, title, ui::BoxStyle::critical);
                s->setEnabled(roles.help, true);
                s->setEnabled(answerButtonName(i), false);
            });
        }
    }
    // Help shows the hints and then disables itself until the next wrong answer enables it again.
    s->on(roles.help, [s, roles, hints = rules.boxes.hints, title = rules.boxes.hintTitle] {
        s->desktop().messageBox(hints, title, ui::BoxStyle::question);
        s->setEnabled(roles.help, false);
    });
    s->on(roles.units, [s] { s->desktop().open("Unites"); });
    s->on(roles.calculator, [s] { s->desktop().launchCalculator(); });
    // Opens the next screen when there is one, then closes this screen by name in either case.
    s->on(roles.forward, [s, next = rules.next] {
        if (!next.empty()) s->desktop().open(next);
        s->desktop().close(s->name);
    });
}

namespace {

// Texts built from a screen's place k in its chain of n and its topic title.
std::string feedbackTitle(const std::string& topicTitle, int k, int n, int answer) {
    // For topic T, k = 1, n = 2 and answer 3, this gives "QCM 1/2. T - réponse 3."
    return "QCM " + std::to_string(k) + "/" + std::to_string(n) + ". " + topicTitle + " - réponse " +
           std::to_string(answer) + ".";
}

std::string hintTitle(const std::string& topicTitle, int k, int n) {
    // A chain of one drops the number and gives "Aide QCM. T - question.", where k = 2 of a longer
    // chain gives "Aide QCM. T - question 2."
    return "Aide QCM. " + topicTitle + " - question" + (n == 1 ? std::string() : std::string(" ").append(std::to_string(k))) + ".";
}

std::string closingLine(int k, int n) {
    return k < n ? "Tu peux passer à la question " + std::to_string(k + 1) + "." : "Tu peux revenir aux cours.";
}

// The caption is "Question k + 1" before the last screen and "Menu" on it; for k = 1 of 2 it is
// "Question 2".
std::string forwardCaption(int k, int n) { return k < n ? "Question " + std::to_string(k + 1) : "Menu"; }

topics::ChainPosition requirePosition(const std::string& screen) {
    auto position = topics::chainPosition(screen);
    if (!position) throw std::logic_error(screen + " is in no question chain");
    return *position;
}

std::string questionCaption(const std::string& questionScreen, Caption caption) {
    const topics::ChainPosition position = requirePosition(questionScreen);
    // Caption::Numbered gives " T (question 2)" for k = 2, and Unnumbered gives " T (question)".
    const std::string number = caption == Caption::Numbered ? std::string(" ").append(std::to_string(position.k)) : "";
    return std::string(" ").append(topics::topicTitle(questionScreen)).append(" (question").append(number).append(")");
}

}  // namespace

Control withAccessKey(Control button) {
    button.caption = "&" + button.caption;
    return button;
}

QuestionScreen::QuestionScreen(ui::Desktop& desktop, std::string screenName, RowLayout layout, Caption numbering)
    : ui::Screen(desktop, std::move(screenName)), layout_(layout), position_(requirePosition(name)) {
    caption = questionCaption(name, numbering);
    border = ui::Border::FixedSingle;
    minButton = false;
    maxButton = false;
    font = ui::fonts::sansBold;
    icon = pictures::quizIcon();
}

// answerKey_ is set only by ask, so this name is meaningful only after ask has run.
std::string QuestionScreen::rightAnswerName() const { return answerButtonName(answerKey_); }

std::string QuestionScreen::forwardButtonName() const { return rolesOf(layout_).forward; }

Control QuestionScreen::panel(ui::Twips width, ui::Twips height, std::vector<Control> buttons,
                              std::vector<Control> answers, std::vector<Control> content) {
    // The answers and then the content are moved in after the row buttons, so the controls appear
    // in that order inside the picture box.
    for (auto* part : {&answers, &content}) {
        buttons.insert(buttons.end(), std::make_move_iterator(part->begin()), std::make_move_iterator(part->end()));
    }
    return ui::pictureBox("Panel3D1", {0, 0, width, height}).back(ui::colours::lightGrey).holding(std::move(buttons));
}

Control QuestionScreen::rowButton(const std::string& role, const char* control, std::string caption, ui::Twips left,
                                  ui::Twips width) const {
    // With HelpFirst, helpButton("Command8") throws here, because that layout gives help to
    // Command5.
    if (role != control) {
        throw std::logic_error(name + ": " + control + " is not the button that its row layout gives " + caption);
    }
    return ui::button(control, std::move(caption), {left, kButtonRowTop, width, kButtonHeight})
        .back(ui::colours::windowBackground);
}

Control QuestionScreen::helpButton(const char* control, ui::Twips left) const {
    return rowButton(rolesOf(layout_).help, control, "Au secours !", left, kHelpButtonWidth).disabled();
}

Control QuestionScreen::unitsButton(const char* control, ui::Twips left, ui::Twips width) const {
    Control c = rowButton(rolesOf(layout_).units, control, "Unités", left, width);
    // Only the other layouts set the plain sans font here; HelpFirst leaves the font unset.
    if (layout_ != RowLayout::HelpFirst) c.font(ui::fonts::sans);
    return c;
}

Control QuestionScreen::calculatorButton(const char* control, ui::Twips left, ui::Twips width) const {
    Control c = rowButton(rolesOf(layout_).calculator, control, "Calcul", left, width);
    if (layout_ != RowLayout::HelpFirst) c.font(ui::fonts::sans);
    return c;
}

Control QuestionScreen::forwardButton(const char* control, ui::Twips left, ui::Twips width) const {
    // Forward starts disabled and is enabled only by the right answer.
    return rowButton(rolesOf(layout_).forward, control, forwardCaption(position_.k, position_.n), left, width)
        .disabled();
}

std::vector<Control> QuestionScreen::answerRow(ui::Twips top, std::vector<Answer> answers) {
    std::vector<Control> row;
    for (Answer& a : answers) {
        // Answer buttons get no role check; their names should be Command1 to Command4, since
        // applyQuizRules attaches its handlers by those names.
        row.push_back(ui::button(a.control, std::move(a.caption), {a.left, top, a.width, kButtonHeight})
                          .back(ui::colours::windowBackground));
    }
    return row;
}

Control QuestionScreen::questionFrame(std::string name, Rect r) {
    return ui::shape(std::move(name), r).kindOf(ui::ShapeKind::RoundedRectangle);
}

Control QuestionScreen::unitLabel(std::string name, Rect r) {
    return ui::panelLabel(std::move(name), r).centred();
}

void QuestionScreen::ask(int answerKey, std::string reproach, std::string praise, std::vector<std::string> hints) {
    answerKey_ = answerKey;
    const std::string title = topics::topicTitle(name);
    QuizRules rules;
    rules.layout = layout_;
    rules.answerKey = answerKey;
    for (int i = 1; i <= 4; ++i) {
        rules.boxes.feedbackTitles[static_cast<std::size_t>(i - 1)] = feedbackTitle(title, position_.k, position_.n, i);
    }
    rules.boxes.hintTitle = hintTitle(title, position_.k, position_.n);
    rules.boxes.reproach = std::move(reproach);
    rules.boxes.praise = std::move(praise);
    rules.boxes.closing = closingLine(position_.k, position_.n);
    rules.boxes.hints = std::move(hints);
    rules.next = position_.next();
    applyQuizRules(*this, std::move(rules));
}

}  // namespace ondivar::quizzes
