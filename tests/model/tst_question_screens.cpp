// The rules every question screen follows: the click steps and the state of
// the button row, the texts built from the place in the chain, and the common
// layout of every registered question screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "quizzes/question_screen.h"
#include "topics/topics.h"
#include "quiz_fixtures.h"

using namespace ondivar;
using namespace ondivar::ui;
using quizzes::RowLayout;
using quiztest::enabledStates;

namespace {

// Which of Command5 to Command8 plays which role, as the three layouts give them.
struct RowNames {
    // The control name of each role for one layout; the buttons' left-to-right order on screen is
    // the same in every layout.
    std::string help;
    std::string units;
    std::string calculator;
    std::string forward;
};

// CalculatorFirst puts the calculator on Command5, forward on Command6, units on Command7 and help
// on Command8; each other case shifts the names the same way.
RowNames rowNamesOf(RowLayout layout) {
    switch (layout) {
    case RowLayout::CalculatorFirst: return {"Command8", "Command7", "Command5", "Command6"};
    case RowLayout::UnitsFirst: return {"Command8", "Command5", "Command6", "Command7"};
    case RowLayout::HelpFirst: return {"Command5", "Command6", "Command7", "Command8"};
    }
    // Reached only for a value outside the three enumerators; it gives four empty names.
    return {};
}

// A question screen with plain content, under the name of a real chain screen
// so that its caption and box texts come from the topic table. Answer 3 is right.
struct FixtureFacts {
    const char* screen;
    RowLayout layout;
    // Numbered captions carry the question's number; the unnumbered ones end in " (question)".
    quizzes::Caption caption;
};

// A question screen built through QuestionScreen's helpers, with the same geometry under each
// layout's names; its caption, titles, closing line and forward caption come from the topic table
// by screen name.
class Fixture : public quizzes::QuestionScreen {
public:
    Fixture(Desktop& d, std::string screenName, const FixtureFacts& facts)
        : QuestionScreen(d, std::move(screenName), facts.layout, facts.caption) {
        place = {1095, 1500, 9645, 6885};
        // The layout decides which Command name each role button gets, so one fixture body serves
        // all three layouts.
        const RowNames roles = rowNamesOf(facts.layout);
        // The answer row is listed from Command4 down, yet the lefts ascend with the number: 1800,
        // 3360, 5040, 6600.
        controls = {panel(9645, 6885,
                          {
                              helpButton(roles.help.c_str(), 600),
                              unitsButton(roles.units.c_str(), 3600, 1095),
                              calculatorButton(roles.calculator.c_str(), 5040, 1095),
                              forwardButton(roles.forward.c_str(), 7560, 1215),
                          },
                          answerRow(4680, {
                              {"Command4", "r4", 6600, 1215},
                              {"Command3", "r3", 5040, 1215},
                              {"Command2", "r2", 3360, 1215},
                              {"Command1", "r1", 1800, 1215},
                          }),
                          {label("Label1", {1800, 3720, 5000, 255}).text("question")})};
        // Answer 3 is right; the empty middle hint shows as a blank line, checked as "indice
        // 1\r\n\r\nindice 3" in the click-step test.
        ask(3, "reproche", "bravo", {"indice 1", "", "indice 3"});
    }
};

// Each layout appears at least once, and the unnumbered captions match the topics whose real
// captions end in " (question)".
const FixtureFacts kFixtures[] = {
    {"qrect2", RowLayout::UnitsFirst, quizzes::Caption::Numbered},
    {"qrect3", RowLayout::UnitsFirst, quizzes::Caption::Numbered},
    {"qlos3", RowLayout::CalculatorFirst, quizzes::Caption::Numbered},
    {"qparal", RowLayout::CalculatorFirst, quizzes::Caption::Numbered},
    {"qparal1", RowLayout::CalculatorFirst, quizzes::Caption::Numbered},
    {"Qtriang1", RowLayout::HelpFirst, quizzes::Caption::Numbered},
    {"Qtri_iso", RowLayout::HelpFirst, quizzes::Caption::Unnumbered},
    {"Qcercle", RowLayout::HelpFirst, quizzes::Caption::Unnumbered},
    {"Qdisque", RowLayout::HelpFirst, quizzes::Caption::Unnumbered},
};

// The fixtures alone, with a plain units table and main window.
Registry fixtureRegistry() {
    // Unites is registered because the units button opens it, and Ondivar because each test's
    // set-up opens it first.
    Registry r;
    r.add<Screen>("Unites");
    r.add<Screen>("Ondivar");
    for (const FixtureFacts& f : kFixtures) {
        // f refers to an element of kFixtures, which has static storage duration, so the captured
        // reference stays valid whenever the registry builds a screen.
        r.add(f.screen, [&f](Desktop& d, const std::string& n) { return std::make_unique<Fixture>(d, n, f); });
    }
    return r;
}

// The main window stays open behind the questions, as in the program.
struct QuizTest : ::testing::Test {
    Registry registry = fixtureRegistry();
    // This host records boxes, events and calculator launches, which the click-step and order
    // tests read.
    quiztest::StepHost host;
    Desktop desktop{registry, host};
    void SetUp() override { desktop.open("Ondivar"); }
};

// A screen of each layout.
struct LayoutCase {
    const char* screen;
    RowLayout layout;
};
// One screen per layout, so each scenario runs under all three namings of Command5 to Command8.
const LayoutCase kLayouts[] = {
    {"qparal", RowLayout::CalculatorFirst},
    {"qrect2", RowLayout::UnitsFirst},
    {"Qtri_iso", RowLayout::HelpFirst},
};

// None: the click is taken but shows no box, as units and calculator do; Refused: the click
// returns false.
enum class Box { None, Refused, Wrong, Right, Hint };

struct Step {
    const char* click;  // "1" to "4", "help", "units", "calc", "forward"
    Box box;            // the box it shows; Refused: the button takes no click
    // Six digits, 1 for enabled: Command1 to Command4, then help, then forward; the design state
    // is "111100".
    const char* after;  // enabled: answers 1 to 4, help, forward
};

struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

// Traced from "111100": a wrong answer turns itself off and help on; the hint turns help off; the
// right answer turns the other answers off and forward on, leaving help as it was.
const Scenario kScenarios[] = {
    {"wrong 1, help, wrong 2",
     {{"1", Box::Wrong, "011110"}, {"help", Box::Hint, "011100"}, {"2", Box::Wrong, "001110"}}},
    {"right answer first", {{"3", Box::Right, "001001"}}},
    {"wrong, then right without the hint, then the hint once",
     {{"4", Box::Wrong, "111010"},
      {"3", Box::Right, "001011"},
      {"help", Box::Hint, "001001"},
      {"help", Box::Refused, "001001"}}},
    {"all three wrong, then right",
     {{"1", Box::Wrong, "011110"}, {"2", Box::Wrong, "001110"}, {"4", Box::Wrong, "001010"},
      {"3", Box::Right, "001011"}}},
    {"right twice", {{"3", Box::Right, "001001"}, {"3", Box::Right, "001001"}}},
    {"units and calculator leave the buttons as they were",
     {{"calc", Box::None, "111100"}, {"units", Box::None, "111100"}, {"2", Box::Wrong, "101110"},
      {"calc", Box::None, "101110"}, {"units", Box::None, "101110"}}},
    {"disabled buttons take no click",
     {{"help", Box::Refused, "111100"}, {"forward", Box::Refused, "111100"}, {"1", Box::Wrong, "011110"},
      {"1", Box::Refused, "011110"}}},
};

// Runs every scenario on one screen of each layout, checking after each step the click's result,
// the button states, the calculator count and the box shown.
TEST_F(QuizTest, ClickStepsLeadTheButtonRowThroughItsStates) {
    for (const LayoutCase& layout : kLayouts) {
        const RowNames roles = rowNamesOf(layout.layout);
        for (const Scenario& scenario : kScenarios) {
            SCOPED_TRACE(std::string(layout.screen) + ": " + scenario.name);
            // Closing both screens first makes each scenario start from the design state, and
            // stops a units table left open by an earlier scenario from passing the units check.
            desktop.close(layout.screen);
            desktop.close("Unites");
            desktop.open(layout.screen);
            host.clear();
            for (const Step& step : scenario.steps) {
                SCOPED_TRACE(step.click);
                const std::string click = step.click;
                // Maps the step's word to the control name the layout gives that role; digits
                // become Command1 to Command4.
                const std::string control = click == "help"      ? roles.help
                                            : click == "units"   ? roles.units
                                            : click == "calc"    ? roles.calculator
                                            : click == "forward" ? roles.forward
                                                                 : "Command" + click;
                const std::size_t boxesBefore = host.boxes.size();
                const int launchesBefore = host.calculatorLaunches;
                EXPECT_EQ(desktop.click(layout.screen, control), step.box != Box::Refused);
                const Screen* s = desktop.screen(layout.screen);
                ASSERT_NE(s, nullptr);
                EXPECT_EQ(enabledStates(*s, {"Command1", "Command2", "Command3", "Command4", roles.help, roles.forward}),
                          step.after);
                // Units and calculator stay enabled through every step.
                EXPECT_EQ(enabledStates(*s, {roles.units, roles.calculator}), "11");
                EXPECT_EQ(host.calculatorLaunches - launchesBefore, click == "calc" ? 1 : 0);
                if (click == "units") {
                    EXPECT_TRUE(desktop.isOpen("Unites"));
                }

                const bool shows = step.box == Box::Wrong || step.box == Box::Right || step.box == Box::Hint;
                // Only a wrong, right or hint box adds exactly one box; None and Refused add none.
                ASSERT_EQ(host.boxes.size(), boxesBefore + (shows ? 1 : 0));
                if (!shows) continue;
                const MessageBox& box = host.boxes.back();
                // A hint has no answer number, so 0 stands in and stoi is never called on "help".
                const int i = step.box == Box::Hint ? 0 : std::stoi(click);
                const std::string answer = " - réponse " + std::to_string(i) + ".";
                switch (step.box) {
                case Box::Wrong:
                    EXPECT_EQ(box.style, BoxStyle::critical);
                    EXPECT_TRUE(box.title.ends_with(answer)) << box.title;
                    EXPECT_EQ(box.lines(), (std::vector<std::string>{"reproche", std::string(static_cast<std::size_t>(i), '*'),
                                                                     "Refais le calcul, regarde les unités."}));
                    break;
                case Box::Right: {
                    EXPECT_EQ(box.style, BoxStyle::exclamation);
                    EXPECT_TRUE(box.title.ends_with(answer)) << box.title;
                    ASSERT_EQ(box.lines().size(), 3u);
                    EXPECT_EQ(box.lines()[0], "bravo");
                    // Three marks because answer 3 is right on every fixture.
                    EXPECT_EQ(box.lines()[1], "¤¤¤");
                    break;
                }
                default:
                    EXPECT_EQ(box.style, BoxStyle::question);
                    EXPECT_TRUE(box.title.starts_with("Aide QCM. ")) << box.title;
                    // The hint lines are joined with CRLF in one prompt, the empty line kept.
                    EXPECT_EQ(box.prompt, "indice 1\r\n\r\nindice 3");
                }
            }
        }
    }
}

// The host sees the box first, then the buttons turned on, then those turned off in ascending name
// order.
TEST_F(QuizTest, ButtonsChangeOnlyAfterTheBoxAndInAscendingOrder) {
    desktop.open("qparal");
    host.clear();
    desktop.click("qparal", "Command2");
    EXPECT_EQ(host.events,
              (std::vector<std::string>{"box QCM 1/2. Le parallélogramme - réponse 2.", "Command8 on", "Command2 off"}));
    host.clear();
    desktop.click("qparal", "Command3");
    EXPECT_EQ(host.events, (std::vector<std::string>{"box QCM 1/2. Le parallélogramme - réponse 3.", "Command6 on",
                                                     "Command1 off", "Command2 off", "Command4 off"}));
    host.clear();
    desktop.click("qparal", "Command8");
    EXPECT_EQ(host.events, (std::vector<std::string>{"box Aide QCM. Le parallélogramme - question 1.", "Command8 off"}));
}

// Caption, box titles, closing line and forward button, from the screen's place
// k in its chain of n and its topic title. Answer 1 is wrong, answer 3 right.
// The units and calculator buttons keep the screen's bold on the help-first
// layout.
struct ChainTexts {
    // The texts a fixture screen shows, derived from its place in its chain, for comparison with
    // the topic table's results.
    const char* screen;
    const char* caption;
    const char* wrongTitle;
    const char* hintTitle;
    const char* closing;
    const char* forward;
    const char* next;  // empty: forward only closes
    bool boldUnitsAndCalculator;
};

const ChainTexts kChainTexts[] = {
    {"qrect2", " Le rectangle (question 3)", "QCM 3/4. Le rectangle - réponse 1.", "Aide QCM. Le rectangle - question 3.",
     "Tu peux passer à la question 4.", "Question 4", "qrect3", false},
    {"qlos3", " Le losange (question 4)", "QCM 4/4. Le losange - réponse 1.", "Aide QCM. Le losange - question 4.",
     "Tu peux revenir aux cours.", "Menu", "", false},
    {"qparal", " Le parallélogramme (question 1)", "QCM 1/2. Le parallélogramme - réponse 1.",
     "Aide QCM. Le parallélogramme - question 1.", "Tu peux passer à la question 2.", "Question 2", "qparal1", false},
    {"Qtriang1", " Les triangles (question 2)", "QCM 2/2. Les triangles - réponse 1.",
     "Aide QCM. Les triangles - question 2.", "Tu peux revenir aux cours.", "Menu", "", true},
    {"Qtri_iso", " Le triangle isocèle (question)", "QCM 1/1. Le triangle isocèle - réponse 1.",
     "Aide QCM. Le triangle isocèle - question.", "Tu peux revenir aux cours.", "Menu", "", true},
    {"Qcercle", " Le cercle (question)", "QCM 1/2. Le cercle - réponse 1.", "Aide QCM. Le cercle - question 1.",
     "Tu peux passer à la question 2.", "Question 2", "Qdisque", true},
    {"Qdisque", " Le disque (question)", "QCM 2/2. Le disque - réponse 1.", "Aide QCM. Le disque - question 2.",
     "Tu peux revenir aux cours.", "Menu", "", true},
};

TEST_F(QuizTest, TextsFollowFromThePlaceInTheChain) {
    for (const ChainTexts& row : kChainTexts) {
        SCOPED_TRACE(row.screen);
        // The screen must have a place in a chain; without one the texts below have no source.
        const auto position = topics::chainPosition(row.screen);
        ASSERT_TRUE(position);
        // The fixture's layout gives the names of the forward, help, units and calculator buttons
        // for this screen.
        const auto fixture = std::find_if(std::begin(kFixtures), std::end(kFixtures),
                                          [&](const auto& f) { return std::string(f.screen) == row.screen; });
        const RowNames roles = rowNamesOf(fixture->layout);
        const std::string forward = roles.forward;

        desktop.open(row.screen);
        host.clear();
        const Screen& s = *desktop.screen(row.screen);
        EXPECT_EQ(s.caption, row.caption);
        EXPECT_EQ(s.find(forward)->caption, row.forward);
        for (const std::string& name : {roles.units, roles.calculator}) {
            const Control* c = s.find(name);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(s.fontOf(*c), row.boldUnitsAndCalculator ? fonts::sansBold : fonts::sans) << name;
        }

        // A wrong then a right click gives exactly two boxes, in that order.
        desktop.click(row.screen, "Command1");
        desktop.click(row.screen, "Command3");
        ASSERT_EQ(host.boxes.size(), 2u);
        EXPECT_EQ(host.boxes[0].title, row.wrongTitle);
        std::string rightTitle = row.wrongTitle;
        // Replaces the answer digit just before the final "." with 3: "… réponse 1." becomes "…
        // réponse 3."; this holds because the answer numbers have one digit.
        rightTitle.replace(rightTitle.size() - 2, 1, "3");
        EXPECT_EQ(host.boxes[1].title, rightTitle);
        EXPECT_EQ(host.boxes[1].lines().back(), row.closing);
        // Help is enabled here because the wrong answer came before it.
        desktop.click(row.screen, roles.help);
        ASSERT_EQ(host.boxes.size(), 3u);
        EXPECT_EQ(host.boxes[2].title, row.hintTitle);

        EXPECT_TRUE(desktop.click(row.screen, forward));
        EXPECT_FALSE(desktop.isOpen(row.screen));
        // The last screen of a chain leaves only the main window; otherwise the next screen is
        // open and is closed for the next row.
        if (*row.next == '\0') {
            EXPECT_EQ(desktop.openScreens(), std::vector<std::string>{"Ondivar"});
        } else {
            EXPECT_TRUE(desktop.isOpen(row.next));
            desktop.close(row.next);
        }
    }
}

// When the next screen is already open, forward raises it with the state it had and then dismisses
// this screen, in that order.
TEST_F(QuizTest, ForwardRaisesAnOpenNextScreenWithItsStateAndClosesThisOne) {
    desktop.open("qparal1");
    desktop.click("qparal1", "Command1");
    desktop.open("qparal");
    desktop.click("qparal", "Command3");
    host.clear();
    EXPECT_TRUE(desktop.click("qparal", "Command6"));
    EXPECT_EQ(host.events, (std::vector<std::string>{"raise qparal1", "dismiss qparal"}));
    EXPECT_EQ(desktop.openScreens(), (std::vector<std::string>{"Ondivar", "qparal1"}));
    // qparal1 keeps its wrong click: Command1 off, help (Command8) on, forward (Command6) off.
    EXPECT_EQ(enabledStates(*desktop.screen("qparal1"), {"Command1", "Command8", "Command6"}), "010");
}

// Closing by the close box discards the screen's state, so reopening it shows the design state
// again.
TEST_F(QuizTest, ClosedByItsCloseBoxAndOpenedAgainItStartsFromTheDesignState) {
    desktop.open("Qcercle");
    desktop.click("Qcercle", "Command2");
    desktop.click("Qcercle", "Command3");
    EXPECT_TRUE(desktop.requestClose("Qcercle"));
    EXPECT_FALSE(desktop.isOpen("Qcercle"));
    desktop.open("Qcercle");
    // Qcercle is help-first: answers on, help Command5 off, units Command6 and calculator Command7
    // on, forward Command8 off, giving "11110110".
    EXPECT_EQ(enabledStates(*desktop.screen("Qcercle"),
                            {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7", "Command8"}),
              "11110110");
}

// The units button brings an already open units table to the front instead of opening another, and
// the table keeps its place in the open list.
TEST_F(QuizTest, UnitsButtonRaisesAnOpenUnitsTable) {
    desktop.open("Unites");
    desktop.open("qrect2");
    desktop.click("qrect2", "Command1");
    host.clear();
    EXPECT_TRUE(desktop.click("qrect2", "Command5"));
    EXPECT_EQ(host.events, (std::vector<std::string>{"raise Unites"}));
    EXPECT_EQ(desktop.openScreens(), (std::vector<std::string>{"Ondivar", "Unites", "qrect2"}));
    // The units table outlives the question that opened it.
    desktop.click("qrect2", "Command3");
    // On the units-first layout Command7 is forward; qrect3 replaces qrect2 while the units table
    // stays open.
    desktop.click("qrect2", "Command7");
    EXPECT_EQ(desktop.openScreens(), (std::vector<std::string>{"Ondivar", "Unites", "qrect3"}));
}

// Every question screen the tutor registers: the panel, the answer row and the
// button row in their design state, in their places, and the roles of
// Command5 to Command8 consistent with the topic table's forward button.
TEST(QuestionScreenLayouts, EveryRegisteredQuestionScreenKeepsTheCommonLayout) {
    // Uses the real registry, not the fixtures, so every question screen the tutor ships is
    // checked.
    const Registry registry = quiztest::quizRegistry();
    RecordingHost host;
    Desktop desktop{registry, host};
    // The square chain is checked by name first, so the loop below cannot pass with none of those
    // screens registered.
    for (const char* square : {"qcarre", "qcarre1", "qcarre2", "qcarre3"}) ASSERT_TRUE(registry.has(square));
    for (const std::string& name : registry.names()) {
        const auto position = topics::chainPosition(name);
        // chainPosition gives no value for screens outside the chains, which are skipped.
        if (!position) continue;
        SCOPED_TRACE(name);
        desktop.open(name);
        const Screen& s = *desktop.screen(name);
        EXPECT_EQ(s.icon.has_value(), true);
        EXPECT_FALSE(s.minButton || s.maxButton);
        EXPECT_TRUE(s.controlBox);
        EXPECT_EQ(s.font, fonts::sansBold);

        ASSERT_EQ(s.controls.size(), 1u) << "everything lies on the panel";
        const Control& panel = s.controls.front();
        EXPECT_EQ(panel.name, "Panel3D1");
        EXPECT_EQ(panel.kind, Kind::PictureBox);
        EXPECT_EQ(panel.backColour, colours::lightGrey);
        EXPECT_EQ((std::pair{panel.rect.left, panel.rect.top}), (std::pair{0, 0}));
        // The panel covers the inside (qcarre2's is one pixel narrower than it).
        EXPECT_GE(panel.rect.width + kTwipsPerPixel, s.place.width);
        EXPECT_GE(panel.rect.height + kTwipsPerPixel, s.place.height);

        std::vector<std::string> seen;
        // Every control's full name must appear only once on the screen.
        s.forEachControl([&](const Control& c) {
            EXPECT_TRUE(std::find(seen.begin(), seen.end(), c.fullName()) == seen.end()) << "twice: " << c.fullName();
            seen.push_back(c.fullName());
        });

        // The answer row: one row, numbered from left to right, all enabled.
        for (int i = 1; i <= 4; ++i) {
            const Control* c = s.find("Command" + std::to_string(i));
            ASSERT_NE(c, nullptr);
            EXPECT_TRUE(c->isEnabled);
            EXPECT_EQ(c->rect.top, s.find("Command1")->rect.top);
            EXPECT_EQ(c->backColour, colours::windowBackground);
            if (i > 1) {
                // Each answer starts right of where the one before it ends, so they sit in one row
                // without overlapping.
                EXPECT_GT(c->rect.left, s.find("Command" + std::to_string(i - 1))->rect.right());
            }
        }

        // The button row reads help, units, calculator, forward from left to right.
        const std::string forwardCaption = position->isLast() ? "Menu" : "Question " + std::to_string(position->k + 1);
        const Control *help = nullptr, *units = nullptr, *calculator = nullptr, *forward = nullptr;
        for (int i = 5; i <= 8; ++i) {
            const Control* c = s.find("Command" + std::to_string(i));
            ASSERT_NE(c, nullptr);
            const std::string shown = shownCaption(c->caption);
            if (shown == "Au secours !") help = c;
            // Both spellings of the units caption are accepted.
            if (shown == "Unités" || shown == "Unites") units = c;
            if (shown == "Calcul") calculator = c;
            if (shown == forwardCaption) forward = c;
        }
        // Each of the four roles must be found among Command5 to Command8.
        ASSERT_TRUE(help && units && calculator && forward);
        EXPECT_LT(help->rect.right(), units->rect.left);
        EXPECT_LT(units->rect.right(), calculator->rect.left);
        EXPECT_LT(calculator->rect.right(), forward->rect.left);
        // In the design state help and forward are off and units and calculator are on.
        EXPECT_FALSE(help->isEnabled);
        EXPECT_FALSE(forward->isEnabled);
        EXPECT_TRUE(units->isEnabled && calculator->isEnabled);
        for (const Control* c : {help, units, calculator, forward}) EXPECT_EQ(c->rect.top, 6120);

        // Units and calculator do what their captions say.
        host.clear();
        desktop.click(name, calculator->name);
        EXPECT_EQ(host.calculatorLaunches, 1);
        desktop.click(name, units->name);
        EXPECT_TRUE(desktop.isOpen("Unites"));
        // Closing the units table and the screen leaves only the main window open for the next
        // screen checked.
        desktop.close("Unites");
        desktop.close(name);
    }
}

}  // namespace
