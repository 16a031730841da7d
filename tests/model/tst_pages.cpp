// The reference and help pages: what each of their buttons opens, closes or
// shows, the help pages' chain, and the quiz help page's mock question.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "lessons/glossary.h"
#include "quiz_fixtures.h"
#include "screens.h"
#include "ui/recording_host.h"

using namespace ondivar;
using namespace ondivar::ui;

namespace {

using Events = std::vector<std::string>;

struct PagesTest : ::testing::Test {
    RecordingHost host;
    Desktop desktop{allScreens(), host};
    // The main window stays open behind the pages, as in the program.
    void SetUp() override { desktop.open("Ondivar"); }
    // The quiz help page's answers 1 to 4, help and forward: '1' enabled.
    std::string mockStates() {
        return quiztest::enabledStates(*desktop.screen("QCM"),
                                       {"Command1", "Command2", "Command3", "Command4", "Command5", "Command8"});
    }
};

// A click on a page's button, with another screen open beforehand or not, and
// what the windows see, in order ("box ..." names a box by its title).
struct ButtonRow {
    const char* screen;
    const char* button;
    const char* openBefore;  // "" for none
    Events events;           // none: the button has no handler
};

const ButtonRow kButtons[] = {
    {"Angles", "Command2", "", {"box Ondivar 95 v.1.00 {32 bits} - Dico."}},
    {"Angles", "Command1", "", {"dismiss Angles"}},
    {"Sujet", "Command2", "", {"dismiss Sujet"}},
    {"Sujet", "Command1", "", {"dismiss Sujet", "present EAO"}},
    {"Sujet", "Command1", "EAO", {"dismiss Sujet", "raise EAO"}},
    {"EAO", "Command1", "", {"box Ondivar 95 v.1.00 {32 bits} - Aide - Dico (exemple)."}},
    {"EAO", "Command2", "", {"dismiss EAO"}},
    {"EAO", "Command3", "", {}},
    {"EAO", "Command4", "", {"present QCM", "dismiss EAO"}},
    {"EAO", "Command4", "QCM", {"raise QCM", "dismiss EAO"}},
    {"Volumes", "Command1", "", {"dismiss Volumes"}},
    {"Parodie", "Command1", "", {"dismiss Parodie"}},
    {"Auteur", "Command1", "", {"dismiss Auteur"}},
};

TEST_F(PagesTest, EveryButtonOfThePagesOpensClosesOrShowsWhatItsRowSays) {
    for (const ButtonRow& row : kButtons) {
        SCOPED_TRACE(std::string(row.screen) + " " + row.button + " with [" + row.openBefore + "] open");
        for (const std::string& name : desktop.openScreens()) {
            if (name != "Ondivar") desktop.close(name);
        }
        if (*row.openBefore != '\0') desktop.open(row.openBefore);
        desktop.open(row.screen);
        host.clear();
        EXPECT_EQ(desktop.click(row.screen, row.button), !row.events.empty());
        EXPECT_EQ(host.events, row.events);
        EXPECT_FALSE(desktop.ended());
    }
}

TEST_F(PagesTest, TheLessonHelpExampleBoxShowsTheLessonScreensOwnGlossaryLines) {
    desktop.open("EAO");
    desktop.click("EAO", "Command1");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].style, BoxStyle::information);
    EXPECT_EQ(host.boxes[0].lines(), (std::vector<std::string>{lessons::glossaryLine("Aire"),
                                                               lessons::glossaryLine("Angle droit"),
                                                               lessons::glossaryLine("Carré"),
                                                               lessons::glossaryLine("Côté")}));
}

// The way through the help pages, from the menu to the quiz help page's last
// button, still works once the main window is closed; a page already open is
// brought to the front with its state.
TEST_F(PagesTest, TheHelpPagesLeadOnPageByPageEvenWithTheMainWindowClosed) {
    EXPECT_TRUE(desktop.click("Ondivar", "MnuHlpSujet"));
    EXPECT_TRUE(desktop.requestClose("Ondivar"));
    EXPECT_EQ(desktop.openScreens(), (Events{"Sujet", "Animat"}));

    EXPECT_TRUE(desktop.click("Sujet", "Command1"));
    EXPECT_EQ(desktop.openScreens(), (Events{"Animat", "EAO"}));
    EXPECT_TRUE(desktop.click("EAO", "Command4"));
    EXPECT_EQ(desktop.openScreens(), (Events{"Animat", "QCM"}));
    EXPECT_TRUE(desktop.click("QCM", "Command1"));

    // Back to the lesson help page while the quiz help page is open.
    desktop.open("EAO");
    EXPECT_TRUE(desktop.click("EAO", "Command4"));
    EXPECT_EQ(mockStates(), "011110") << "the open page keeps its state";
    EXPECT_TRUE(desktop.click("QCM", "Command3"));
    EXPECT_TRUE(desktop.click("QCM", "Command8"));
    EXPECT_EQ(desktop.openScreens(), (Events{"Animat"}));
    EXPECT_FALSE(desktop.ended());
}

// One click on the quiz help page: the box it shows (none: no box) and the
// enabled states after it, of answers 1 to 4, help and forward.
struct MockStep {
    const char* click;
    const char* title;
    std::optional<BoxStyle> style;
    std::vector<std::string> lines;
    const char* after;
};

const std::string kReproach = "Non, c'est pas ça, tu t'es fais eu !";
const std::string kRetry = "Refais le calcul, regarde les unités.";

TEST_F(PagesTest, TheQuizHelpPageAnswersAsAQuestionScreenWithItsOwnTexts) {
    const std::vector<MockStep> steps = {
        {"Command2", "QCM 2/4. Le carré - réponse 2.", BoxStyle::critical, {kReproach, "**", kRetry}, "101110"},
        {"Command5", "Aide QCM. Le carré - question 1.", BoxStyle::question,
         {"Pour t'aider, les angles formés par les côtés d'un carré sont tous droits. Ils mesurent tous 90°.",
          "Le reste, tu le sauras au prochain épisode...", "C'est pas drôle, ça ?"},
         "101100"},
        {"Command4", "QCM 1/4. Le carré - réponse 4.", BoxStyle::critical, {kReproach, "****", kRetry}, "101010"},
        {"Command1", "QCM 1/4. Le carré - réponse 1.", BoxStyle::critical, {kReproach, "*", kRetry}, "001010"},
        {"Command3", "QCM 4/4. Le carré - réponse 3.", BoxStyle::exclamation,
         {"Au troisième coup, c'est le bon !", "¤¤¤", "Tu peux revenir aux cours."}, "001011"},
        {"Command6", "", {}, {}, "001011"},
        {"Command7", "", {}, {}, "001011"},
    };
    desktop.open("QCM");
    for (const MockStep& step : steps) {
        SCOPED_TRACE(step.click);
        host.clear();
        EXPECT_TRUE(desktop.click("QCM", step.click));
        if (*step.title == '\0') {
            EXPECT_TRUE(host.boxes.empty());
        } else {
            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_EQ(host.boxes[0].title, step.title);
            EXPECT_EQ(host.boxes[0].style, step.style);
            EXPECT_EQ(host.boxes[0].lines(), step.lines);
        }
        EXPECT_EQ(mockStates(), step.after);
    }
    EXPECT_TRUE(desktop.isOpen("Unites")) << "Tableau des Unités";
    EXPECT_EQ(host.calculatorLaunches, 1) << "Calculatrice";

    // "Question 2 à 4 et Menu" only closes the page, whatever its caption says;
    // opened again, the page starts afresh.
    host.clear();
    EXPECT_TRUE(desktop.click("QCM", "Command8"));
    EXPECT_EQ(host.events, Events{"dismiss QCM"});
    desktop.open("QCM");
    EXPECT_EQ(mockStates(), "111100");
    // The right answer first: forward unlocked, no hint to be had.
    desktop.click("QCM", "Command3");
    EXPECT_EQ(mockStates(), "001001");
}

}  // namespace
