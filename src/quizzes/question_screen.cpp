#include "quizzes/question_screen.h"

#include <algorithm>
#include <stdexcept>

#include "assets/pictures.h"
#include "ui/desktop.h"

namespace ondivar::quizzes {

using ui::Control;
using ui::Rect;

ButtonRoles rolesOf(RowLayout layout) {
    switch (layout) {
    case RowLayout::CalculatorFirst: return {"Command8", "Command7", "Command5", "Command6"};
    case RowLayout::UnitsFirst: return {"Command8", "Command5", "Command6", "Command7"};
    case RowLayout::HelpFirst: return {"Command5", "Command6", "Command7", "Command8"};
    }
    throw std::logic_error("unknown row layout");
}

std::string answerButtonName(int i) { return "Command" + std::to_string(i); }

std::vector<std::string> wrongAnswerLines(const std::string& reproach, int i) {
    return {reproach, std::string(static_cast<std::size_t>(i), '*'), "Refais le calcul, regarde les unités."};
}

std::vector<std::string> rightAnswerLines(const std::string& praise, int i, const std::string& closing) {
    std::string marks;
    for (int m = 0; m < i; ++m) marks += "¤";
    return {praise, marks, closing};
}

void applyQuizRules(ui::Screen& screen, QuizRules rules) {
    const ButtonRoles roles = rolesOf(rules.layout);
    ui::Screen* s = &screen;
    for (int i = 1; i <= 4; ++i) {
        const std::string title = rules.boxes.feedbackTitles[static_cast<std::size_t>(i - 1)];
        if (i == rules.answerKey) {
            const auto lines = rightAnswerLines(rules.boxes.praise, i, rules.boxes.closing);
            s->on(answerButtonName(i), [s, i, lines, title, roles] {
                s->desktop().messageBox(lines, title, 48);
                s->setEnabled(roles.forward, true);
                for (int other = 1; other <= 4; ++other) {
                    if (other != i) s->setEnabled(answerButtonName(other), false);
                }
            });
        } else {
            const auto lines = wrongAnswerLines(rules.boxes.reproach, i);
            s->on(answerButtonName(i), [s, i, lines, title, roles] {
                s->desktop().messageBox(lines, title, 16);
                s->setEnabled(roles.help, true);
                s->setEnabled(answerButtonName(i), false);
            });
        }
    }
    s->on(roles.help, [s, roles, hints = rules.boxes.hints, title = rules.boxes.hintTitle] {
        s->desktop().messageBox(hints, title, 32);
        s->setEnabled(roles.help, false);
    });
    s->on(roles.units, [s] { s->desktop().open("Unites"); });
    s->on(roles.calculator, [s] { s->desktop().launchCalculator(); });
    s->on(roles.forward, [s, next = rules.next] {
        if (!next.empty()) s->desktop().open(next);
        s->desktop().close(s->name);
    });
}

std::string feedbackTitle(const std::string& topicTitle, int k, int n, int answer) {
    return "QCM " + std::to_string(k) + "/" + std::to_string(n) + ". " + topicTitle + " - réponse " +
           std::to_string(answer) + ".";
}

std::string hintTitle(const std::string& topicTitle, int k, int n) {
    return "Aide QCM. " + topicTitle + " - question" + (n == 1 ? std::string() : " " + std::to_string(k)) + ".";
}

std::string closingLine(int k, int n) {
    return k < n ? "Tu peux passer à la question " + std::to_string(k + 1) + "." : "Tu peux revenir aux cours.";
}

std::string forwardCaption(int k, int n) { return k < n ? "Question " + std::to_string(k + 1) : "Menu"; }

namespace {

// The question screens whose caption carries no number: the chains of one, and
// the circle and disc pair, which carry "Le cercle" and "Le disque" instead.
bool captionIsNumbered(const std::string& screen) {
    static const char* const unnumbered[] = {"Qtr_rct", "Qtri_iso", "Qtri_equ", "Qcercle", "Qdisque"};
    return std::none_of(std::begin(unnumbered), std::end(unnumbered),
                        [&](const char* name) { return screen == name; });
}

shell::ChainPosition requirePosition(const std::string& screen) {
    auto position = shell::chainPosition(screen);
    if (!position) throw std::logic_error(screen + " is in no question chain");
    return *position;
}

}  // namespace

std::string questionCaption(const std::string& questionScreen) {
    const shell::ChainPosition position = requirePosition(questionScreen);
    const std::string number = captionIsNumbered(questionScreen) ? " " + std::to_string(position.k) : "";
    return " " + shell::topicTitle(questionScreen) + " (question" + number + ")";
}

Control withAccessKey(Control button) {
    button.caption = "&" + button.caption;
    return button;
}

QuestionScreen::QuestionScreen(ui::Desktop& desktop, const std::string& screenName, RowLayout layout)
    : ui::Screen(desktop), layout_(layout), position_(requirePosition(screenName)) {
    name = screenName;
    caption = questionCaption(screenName);
    border = ui::Border::FixedSingle;
    minButton = false;
    maxButton = false;
    inTaskbar = true;
    font = ui::fonts::sansBold;
    icon = assets::quizIcon();
}

Control QuestionScreen::panel(ui::Twips width, ui::Twips height, std::vector<Control> buttons,
                              std::vector<Control> content) {
    buttons.insert(buttons.end(), std::make_move_iterator(content.begin()), std::make_move_iterator(content.end()));
    return ui::pictureBox("Panel3D1", {0, 0, width, height}).back(ui::colours::lightGrey).holding(std::move(buttons));
}

namespace {

Control rowButton(const std::string& name, std::string caption, Rect r) {
    return ui::button(name, std::move(caption), r).back(ui::colours::windowBackground);
}

}  // namespace

Control QuestionScreen::helpButton(Rect r) const {
    return rowButton(rolesOf(layout_).help, "Au secours !", r).disabled();
}

// The units and calculator buttons drop the bold of the screen's font on the
// calculator-first and units-first layouts, and on the circle and disc
// questions; the other help-first screens keep it.
bool QuestionScreen::plainRowFont() const {
    return layout_ != RowLayout::HelpFirst || name == "Qcercle" || name == "Qdisque";
}

Control QuestionScreen::unitsButton(Rect r) const {
    Control c = rowButton(rolesOf(layout_).units, "Unités", r);
    if (plainRowFont()) c.font(ui::fonts::sans);
    return c;
}

Control QuestionScreen::calculatorButton(Rect r) const {
    Control c = rowButton(rolesOf(layout_).calculator, "Calcul", r);
    if (plainRowFont()) c.font(ui::fonts::sans);
    return c;
}

Control QuestionScreen::forwardButton(Rect r) const {
    return rowButton(rolesOf(layout_).forward, forwardCaption(position_.k, position_.n), r).disabled();
}

Control QuestionScreen::answerButton(int i, std::string caption, Rect r) {
    return rowButton(answerButtonName(i), std::move(caption), r);
}

void QuestionScreen::ask(int answerKey, std::string reproach, std::string praise, std::vector<std::string> hints) {
    const std::string title = shell::topicTitle(name);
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
