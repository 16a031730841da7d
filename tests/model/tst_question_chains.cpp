// Every question chain, screen by screen: each one walked through its wrong
// answers, its hint, its right answer and its forward button; each chain from
// its first question to "Menu"; the access keys of the first square question.
//
// One row per question screen, the chains one after the other, each in its
// order; a chain's last row has no next screen.
#include <gtest/gtest.h>

#include "quiz_fixtures.h"

using namespace ondivar::ui;
using quiztest::enabledStates;

namespace {

struct QuestionRow {
    const char* screen;
    const char* caption;
    const char* titlePrefix;  // of the feedback boxes, before the answer's number
    int answerKey;
    const char* rightCaption;
    const char* reproach;
    const char* praise;
    const char* closing;
    const char* hintTitle;
    std::vector<std::string> hints;
    const char* help;
    const char* forward;
    const char* forwardCaption;
    const char* next;
    Border border = Border::FixedSingle;
    bool inTaskbar = true;
};

const QuestionRow kChains[] = {
    // The square.
    {"qcarre", " Le carré (question 1)", "QCM 1/4. Le carré - réponse ", 2, "1,500 6 dm²",
     "Erreur, c'est totalement faux, réfléchis un peu !", "Bravo, c'est totalement vrai, c'est très bien.",
     "Tu peux passer à la question 2.", "Aide QCM. Le carré - question 1.",
     {"Pour t'aider, l'aire du carré est égale au carré d'un côté : A = c².",
      "Les unités de surface sont exprimées en centaine (00).", "Refais le calcul, regarde les unités."},
     "Command8", "Command6", "&Question 2", "qcarre1", Border::FixedDialog, false},
    {"qcarre1", " Le carré (question 2)", "QCM 2/4. Le carré - réponse ", 3, "2,728 m",
     "Mais non, réponse fausse, c'est nul !", "Ta réponse est juste, c'est super !", "Tu peux passer à la question 3.",
     "Aide QCM. Le carré - question 2.",
     {"Pour t'aider, le périmètre du carré est égale à un côté multiplié par 4 : P = c × 4.",
      "Les unités de longueurs sont exprimées en dizaine (0).", "Refais le calcul, regarde les unités."},
     "Command8", "Command6", "Question 3", "qcarre2"},
    {"qcarre2", " Le carré (question 3)", "QCM 3/4. Le carré - réponse ", 4, "360°",
     "N'importe quoi, tu ne réfléchis pas !", "Ta réponse est vraie, c'est extra !", "Tu peux passer à la question 4.",
     "Aide QCM. Le carré - question 3.",
     {"Pour t'aider, les angles formés à l'intersection des diagonales ou des médiatrices d'un carré sont tous "
      "droits. Ils mesurent tous 90°. Comme il y en a quatre !",
      "Simple, non ?"},
     "Command8", "Command7", "Question 4", "qcarre3"},
    {"qcarre3", " Le carré (question 4)", "QCM 4/4. Le carré - réponse ", 1, "45°",
     "Non, c'est pas ça, tu es piégé !", "Réponse correcte, c'est très bien !", "Tu peux revenir aux cours.",
     "Aide QCM. Le carré - question 4.",
     {"Pour t'aider, les angles formés par les côtés d'un carré sont tous droits. Ils mesurent tous 90°.",
      "Comme la diagonale coupe l'angle en deux !", "Plus facile, y'a pas !"},
     "Command8", "Command7", "Menu", ""},
};

// The main window stays open behind the questions, as in the program.
struct ChainTest : ::testing::Test {
    Registry registry = quiztest::quizRegistry();
    RecordingHost host;
    Desktop desktop{registry, host};
    void SetUp() override { desktop.open("Ondivar"); }
};

TEST_F(ChainTest, EachScreenWalkedThroughItsBoxesAndOnward) {
    for (const QuestionRow& row : kChains) {
        SCOPED_TRACE(row.screen);
        desktop.open(row.screen);
        host.clear();
        const Screen& s = *desktop.screen(row.screen);
        EXPECT_EQ(s.caption, row.caption);
        EXPECT_EQ(s.border, row.border);
        EXPECT_EQ(s.inTaskbar, row.inTaskbar);
        EXPECT_EQ(s.find(row.forward)->caption, row.forwardCaption);
        EXPECT_EQ(s.find("Command" + std::to_string(row.answerKey))->caption, row.rightCaption);

        for (int i = 1; i <= 4; ++i) {
            if (i == row.answerKey) continue;
            SCOPED_TRACE(i);
            ASSERT_TRUE(desktop.click(row.screen, "Command" + std::to_string(i)));
            const MessageBox& wrong = host.boxes.back();
            EXPECT_EQ(wrong.title, row.titlePrefix + std::to_string(i) + ".");
            EXPECT_EQ(wrong.style, 16);
            const std::string stars(static_cast<std::size_t>(i), '*');
            EXPECT_EQ(wrong.lines(),
                      (std::vector<std::string>{row.reproach, stars, "Refais le calcul, regarde les unités."}));
            ASSERT_TRUE(desktop.click(row.screen, row.help));
            const MessageBox& hint = host.boxes.back();
            EXPECT_EQ(hint.title, row.hintTitle);
            EXPECT_EQ(hint.style, 32);
            EXPECT_EQ(hint.lines(), row.hints);
        }

        const std::string key = std::to_string(row.answerKey);
        ASSERT_TRUE(desktop.click(row.screen, "Command" + key));
        const MessageBox& right = host.boxes.back();
        EXPECT_EQ(right.title, row.titlePrefix + key + ".");
        EXPECT_EQ(right.style, 48);
        std::string marks;
        for (int m = 0; m < row.answerKey; ++m) marks += "¤";
        EXPECT_EQ(right.lines(), (std::vector<std::string>{row.praise, marks, row.closing}));

        ASSERT_TRUE(desktop.click(row.screen, row.forward));
        EXPECT_FALSE(desktop.isOpen(row.screen));
        if (*row.next == '\0') {
            EXPECT_EQ(desktop.openScreens(), std::vector<std::string>{"Ondivar"});
        } else {
            EXPECT_EQ(desktop.openScreens(), (std::vector<std::string>{"Ondivar", row.next}));
            desktop.close(row.next);
        }
    }
}

// Each chain opened at its first question and run by its forward buttons
// alone: only the next screen opens, and "Menu" leaves the main window.
TEST_F(ChainTest, EachChainRunsFromItsFirstQuestionToMenu) {
    std::string expected;  // the screen the last forward button opened
    for (const QuestionRow& row : kChains) {
        SCOPED_TRACE(row.screen);
        if (expected.empty()) desktop.open(row.screen);  // the first question of a chain
        else ASSERT_EQ(expected, row.screen) << "the rows of a chain follow its order";
        ASSERT_EQ(desktop.openScreens(), (std::vector<std::string>{"Ondivar", row.screen}));
        EXPECT_FALSE(desktop.click(row.screen, row.forward)) << "forward before the right answer";
        desktop.click(row.screen, "Command" + std::to_string(row.answerKey));
        EXPECT_TRUE(desktop.click(row.screen, row.forward));
        expected = row.next;
        if (expected.empty()) {
            EXPECT_EQ(desktop.openScreens(), std::vector<std::string>{"Ondivar"});
            EXPECT_EQ(host.events.back(), "dismiss " + std::string(row.screen));
        }
    }
    EXPECT_TRUE(expected.empty()) << "the last row ends its chain";
}

TEST_F(ChainTest, AccessKeysWorkOnTheFirstQuestionOnly) {
    desktop.open("qcarre");
    EXPECT_FALSE(desktop.pressAccessKey("qcarre", 'A')) << "help is disabled at first";
    EXPECT_FALSE(desktop.pressAccessKey("qcarre", 'Q')) << "forward is disabled at first";
    EXPECT_TRUE(desktop.pressAccessKey("qcarre", 'C'));
    EXPECT_EQ(host.calculatorLaunches, 1);
    EXPECT_TRUE(desktop.pressAccessKey("qcarre", 'U'));
    EXPECT_TRUE(desktop.isOpen("Unites"));

    desktop.click("qcarre", "Command3");
    host.clear();
    EXPECT_TRUE(desktop.pressAccessKey("qcarre", 'a'));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, "Aide QCM. Le carré - question 1.");
    EXPECT_EQ(enabledStates(*desktop.screen("qcarre"), {"Command8"}), "0");

    desktop.click("qcarre", "Command2");
    EXPECT_TRUE(desktop.pressAccessKey("qcarre", 'Q'));
    EXPECT_TRUE(desktop.isOpen("qcarre1"));
    EXPECT_FALSE(desktop.isOpen("qcarre"));
    for (char key : {'A', 'U', 'C', 'Q'}) EXPECT_FALSE(desktop.pressAccessKey("qcarre1", key)) << key;
}

}  // namespace
