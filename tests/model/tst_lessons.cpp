// The lesson screens: their common frame, and the menu, partner and quiz
// buttons that move between them and into the question chains.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/recording_host.h"
#include "lessons_registry.h"

using namespace ondivar::ui;

namespace {

using Names = std::vector<std::string>;

// "Ondivar" is opened first so that closing lesson screens never leaves no screen open, which
// would end the program.
struct LessonsTest : ::testing::Test {
    Registry registry = lessonstest::lessonsRegistry();
    RecordingHost host;
    Desktop desktop{registry, host};

    void SetUp() override { desktop.open("Ondivar"); }

    // Opens in the given order, then clears the host so the test sees only what its own click
    // records.
    void openAll(const Names& names) {
        for (const auto& n : names) desktop.open(n);
        host.clear();
    }
};

// Every navigation handler: the screens open before the click, and what the
// click presents and dismisses, in order.
struct Navigation {
    const char* screen;
    const char* control;
    const char* caption;
    // Opened in this order after "Ondivar", before the click. The expected events are compared
    // whole, in order.
    Names openBefore;
    Names events;
};

// The caption is checked too, since a caption with "&" is also what gives a button its access key.
const std::vector<Navigation> kNavigation = {
    // Partner buttons: open the partner, stay open.
    {"carre", "Command2", "&Cours 2", {"carre"}, {"present carre1"}},
    {"carre1", "Command2", "&Cours 1", {"carre1"}, {"present carre"}},
    {"rect", "Command2", "Cours 2", {"rect"}, {"present rect1"}},
    {"rect1", "Command2", "Cours 1", {"rect1"}, {"present rect"}},
    {"los", "Command2", "&Cours 2", {"los"}, {"present los1"}},
    {"los1", "Command2", "&Cours 1", {"los1"}, {"present los"}},
    {"paral", "Command2", "&Cours 2", {"paral"}, {"present paral1"}},
    {"paral1", "Command2", "&Cours 1", {"paral1"}, {"present paral"}},
    {"trap", "Command2", "Cours 2", {"trap"}, {"present trap1"}},
    {"trap1", "Command2", "Cours 1", {"trap1"}, {"present trap"}},
    {"triangl", "Command2", "Cours 2", {"triangl"}, {"present triangl1"}},
    {"triangl1", "Command2", "Cours 1", {"triangl1"}, {"present triangl"}},
    {"Cercle", "Command2", "Disque", {"Cercle"}, {"present Disque"}},
    {"Disque", "Command2", "Cercle", {"Disque"}, {"present Cercle"}},
    // Menu buttons: the partner first, then the screen itself.
    {"carre", "Command1", "&Menu", {"carre1", "carre"}, {"dismiss carre1", "dismiss carre"}},
    {"carre1", "Command1", "&Menu", {"carre", "carre1"}, {"dismiss carre", "dismiss carre1"}},
    {"rect", "Command1", "Menu", {"rect1", "rect"}, {"dismiss rect1", "dismiss rect"}},
    {"rect1", "Command1", "Menu", {"rect", "rect1"}, {"dismiss rect", "dismiss rect1"}},
    {"los", "Command1", "&Menu", {"los1", "los"}, {"dismiss los1", "dismiss los"}},
    {"los1", "Command1", "&Menu", {"los", "los1"}, {"dismiss los", "dismiss los1"}},
    {"paral", "Command1", "&Menu", {"paral1", "paral"}, {"dismiss paral1", "dismiss paral"}},
    {"paral1", "Command1", "&Menu", {"paral", "paral1"}, {"dismiss paral", "dismiss paral1"}},
    {"trap", "Command1", "Menu", {"trap1", "trap"}, {"dismiss trap1", "dismiss trap"}},
    {"trap1", "Command1", "Menu", {"trap", "trap1"}, {"dismiss trap", "dismiss trap1"}},
    {"triangl", "Command1", "Menu", {"triangl1", "triangl"}, {"dismiss triangl1", "dismiss triangl"}},
    {"triangl1", "Command1", "Menu", {"triangl", "triangl1"}, {"dismiss triangl", "dismiss triangl1"}},
    {"Cercle", "Command1", "Menu", {"Disque", "Cercle"}, {"dismiss Disque", "dismiss Cercle"}},
    {"Disque", "Command1", "Menu", {"Cercle", "Disque"}, {"dismiss Cercle", "dismiss Disque"}},
    {"tri_rect", "Command1", "Menu", {"tri_rect"}, {"dismiss tri_rect"}},
    {"Tri_iso", "Command1", "Menu", {"Tri_iso"}, {"dismiss Tri_iso"}},
    {"Tri_equi", "Command1", "Menu", {"Tri_equi"}, {"dismiss Tri_equi"}},
    // Quiz buttons: the first question screen, then the first lesson screen, then the second.
    {"carre1", "Command3", "&Q.C.M.", {"carre", "carre1"}, {"present qcarre", "dismiss carre", "dismiss carre1"}},
    {"rect1", "Command3", "Q.C.M.", {"rect", "rect1"}, {"present qrect", "dismiss rect", "dismiss rect1"}},
    {"los1", "Command3", "&Q.C.M.", {"los", "los1"}, {"present qlos", "dismiss los", "dismiss los1"}},
    {"paral1", "Command3", "&Q.C.M.", {"paral", "paral1"}, {"present qparal", "dismiss paral", "dismiss paral1"}},
    {"trap1", "Command3", "Q.C.M.", {"trap", "trap1"}, {"present qtrap", "dismiss trap", "dismiss trap1"}},
    {"triangl1", "Command3", "Q.C.M.", {"triangl", "triangl1"},
     {"present Qtriangl", "dismiss triangl", "dismiss triangl1"}},
    {"Disque", "Command4", "Q.C.M.", {"Cercle", "Disque"}, {"present Qcercle", "dismiss Cercle", "dismiss Disque"}},
    {"tri_rect", "Command3", "Q.C.M.", {"tri_rect"}, {"present Qtr_rct", "dismiss tri_rect"}},
    {"Tri_iso", "Command3", "Q.C.M.", {"Tri_iso"}, {"present Qtri_iso", "dismiss Tri_iso"}},
    {"Tri_equi", "Command3", "Q.C.M.", {"Tri_equi"}, {"present Qtri_equ", "dismiss Tri_equi"}},
};

// Each row gets its own host and desktop, so no row sees screens left open by another. A
// navigation click must show no box.
TEST_F(LessonsTest, EveryNavigationButtonActsOnExactlyItsScreensInOrder) {
    for (const Navigation& n : kNavigation) {
        SCOPED_TRACE(std::string(n.screen) + "." + n.control);
        RecordingHost h;
        Desktop d{registry, h};
        d.open("Ondivar");
        for (const auto& s : n.openBefore) d.open(s);
        h.clear();
        const Control* button = d.screen(n.screen)->find(n.control);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->caption, n.caption);
        EXPECT_TRUE(d.click(n.screen, n.control));
        EXPECT_EQ(h.events, n.events);
        EXPECT_TRUE(h.boxes.empty());
    }
}

// The unrelated "rect" stays open whichever screen of the pair is clicked. It is closed at the end
// so the second pass starts with only "Ondivar".
TEST_F(LessonsTest, MenuOnEitherScreenOfAPairClosesBothAndLeavesOtherScreensOpen) {
    for (const char* clicked : {"carre", "carre1"}) {
        SCOPED_TRACE(clicked);
        openAll({"rect", "carre", "carre1"});
        EXPECT_TRUE(desktop.click(clicked, "Command1"));
        EXPECT_EQ(desktop.openScreens(), (Names{"Ondivar", "rect"}));
        desktop.close("rect");
    }
}

// The first screen is closed by its close box, brought back by "&Cours 1", then closed again. Menu
// must then dismiss only los1, since los is not open.
TEST_F(LessonsTest, MenuAfterThePartnerWasClosedByItsCloseBoxClosesOnlyItsScreen) {
    openAll({"los", "los1"});
    EXPECT_TRUE(desktop.requestClose("los"));
    EXPECT_TRUE(desktop.click("los1", "Command2"));  // "&Cours 1" brings the first back
    EXPECT_TRUE(desktop.isOpen("los"));
    EXPECT_TRUE(desktop.requestClose("los"));
    host.clear();
    EXPECT_TRUE(desktop.click("los1", "Command1"));
    EXPECT_EQ(host.events, Names{"dismiss los1"});
    EXPECT_EQ(desktop.openScreens(), Names{"Ondivar"});
}

// With carre not open, the quiz presents its questions and dismisses only carre1.
TEST_F(LessonsTest, QuizOnASecondScreenWhoseFirstIsClosedOpensTheQuestionsAndClosesIt) {
    openAll({"carre1"});
    EXPECT_TRUE(desktop.click("carre1", "Command3"));
    EXPECT_EQ(host.events, (Names{"present qcarre", "dismiss carre1"}));
    EXPECT_EQ(desktop.openScreens(), (Names{"Ondivar", "qcarre"}));
}

// The second press finds carre1 already open and only raises it, so the pair stays one screen
// each.
TEST_F(LessonsTest, PartnerPressedTwiceGivesOneScreenRaisedTheSecondTime) {
    openAll({"carre"});
    EXPECT_TRUE(desktop.click("carre", "Command2"));
    EXPECT_TRUE(desktop.click("carre", "Command2"));
    EXPECT_EQ(host.events, (Names{"present carre1", "raise carre1"}));
    EXPECT_EQ(desktop.openScreens(), (Names{"Ondivar", "carre", "carre1"}));
}

// Alt with a letter on the six screens whose buttons carry "&", and on two that do not.
struct AccessKey {
    // The screen the key is pressed on, and the letter, matched without regard to case.
    const char* screen;
    char letter;
    Names events;  // empty: the key presses nothing
};

TEST_F(LessonsTest, AccessKeysPressTheirButtons) {
    // The host's event for the glossary box titled kOne.
    const std::string dico = "box Ondivar 96 v.1.00 {32 bits} - Dico.";
    // The rows with no events are carre 'Q' (carre has no quiz button), rect1 'Q' ("Q.C.M." has no
    // "&") and Disque 'M' ("Menu" has no "&").
    const std::vector<AccessKey> cases = {
        {"carre", 'M', {"dismiss carre1", "dismiss carre"}},
        {"carre", 'C', {"present carre1"}},
        {"carre", 'D', {dico}},
        {"carre", 'Q', {}},
        {"carre1", 'M', {"dismiss carre", "dismiss carre1"}},
        {"carre1", 'C', {"present carre"}},
        {"carre1", 'D', {dico}},
        {"carre1", 'Q', {"present qcarre", "dismiss carre", "dismiss carre1"}},
        {"los", 'M', {"dismiss los1", "dismiss los"}},
        {"los", 'C', {"present los1"}},
        {"los", 'D', {dico}},
        {"los1", 'M', {"dismiss los", "dismiss los1"}},
        {"los1", 'c', {"present los"}},
        {"los1", 'D', {dico}},
        {"los1", 'Q', {"present qlos", "dismiss los", "dismiss los1"}},
        {"paral", 'M', {"dismiss paral1", "dismiss paral"}},
        {"paral", 'C', {"present paral1"}},
        {"paral", 'd', {dico}},
        {"paral1", 'm', {"dismiss paral", "dismiss paral1"}},
        {"paral1", 'C', {"present paral"}},
        {"paral1", 'D', {dico}},
        {"paral1", 'Q', {"present qparal", "dismiss paral", "dismiss paral1"}},
        {"rect1", 'Q', {}},
        {"Disque", 'M', {}},
    };
    // Each row gets a fresh desktop with "Ondivar" behind the screens, so closing the pair never
    // ends the program.
    for (const AccessKey& k : cases) {
        SCOPED_TRACE(std::string(k.screen) + " Alt+" + k.letter);
        RecordingHost h;
        Desktop d{registry, h};
        d.open("Ondivar");
        // Both screens of the pair open when the key closes them, only this one when it opens the partner.
        const std::string partner = ondivar::topics::partnerOf(k.screen);
        if (k.letter != 'C' && k.letter != 'c') d.open(partner);
        d.open(k.screen);
        h.clear();
        // The key must report a press exactly when it was expected to record something.
        EXPECT_EQ(d.pressAccessKey(k.screen, k.letter), !k.events.empty());
        EXPECT_EQ(h.events, k.events);
    }
}

// The frame of each screen.
struct Frame {
    const char* screen;
    const char* caption;
    Rect place;
    bool dialog;  // fixed dialog, not in the taskbar; else fixed single, in the taskbar
    // The panel's size is checked apart from the screen's place, and on several screens the two
    // differ.
    Twips panelWidth;
    Twips panelHeight;
    const char* icon;
    const char* topicIcon;
};

// Only carre, carre1 and Disque are fixed dialogs. Every other screen is a fixed single window
// shown in the taskbar.
const std::vector<Frame> kFrames = {
    {"carre", " Le carré (cours 1)", {1110, 1470, 9600, 6855}, true, 9615, 6855, "lesson", "topic.carre"},
    {"carre1", " Le carré (cours 2)", {1110, 1485, 9570, 6885}, true, 9555, 6885, "lesson", "topic.carre"},
    {"rect", " Le rectangle (cours 1)", {1095, 1485, 9780, 6945}, false, 9885, 7005, "lesson", "topic.rect"},
    {"rect1", " Le rectangle (cours 2)", {1110, 1485, 9705, 6990}, false, 9765, 7005, "program", "topic.rect"},
    {"los", " Le losange (cours 1)", {1095, 1485, 9510, 6765}, false, 9495, 6765, "lesson", "topic.los"},
    {"los1", " Le losange (cours 2)", {1095, 1485, 9540, 6765}, false, 9525, 6765, "lesson", "topic.los"},
    {"paral", " Le parallélogramme (cours 1)", {1095, 1485, 9540, 6765}, false, 9525, 6765, "lesson", "topic.paral"},
    {"paral1", " Le parallélogramme (cours 2)", {1095, 1485, 9510, 6780}, false, 9525, 6885, "lesson", "topic.paral"},
    {"trap", " Le trapèze (cours 1)", {1095, 1485, 9675, 6885}, false, 9765, 6885, "lesson", "topic.trap"},
    {"trap1", " Le trapèze (cours 2)", {1125, 1500, 9615, 6870}, false, 10005, 7245, "lesson", "topic.trap"},
    {"triangl", " Les triangles (cours 1)", {1095, 1485, 9630, 6900}, false, 9645, 7005, "lesson", "topic.triangl"},
    {"triangl1", " Les triangles (cours 2)", {1095, 1485, 9645, 6900}, false, 9645, 7005, "lesson", "topic.triangl"},
    {"tri_rect", " Le triangle rectangle (cours)", {1095, 1485, 9630, 6840}, false, 9645, 6885, "lesson",
     "topic.tri_rect"},
    {"Tri_iso", " Le triangle isocèle (cours)", {1095, 1485, 9645, 6795}, false, 9885, 6885, "lesson", "topic.tri_iso"},
    {"Tri_equi", " Le triangle équilatéral (cours)", {1095, 1485, 9660, 6765}, false, 9645, 7005, "lesson",
     "topic.tri_equi"},
    {"Cercle", " Le cercle (cours)", {1110, 1500, 9435, 6855}, false, 9435, 6855, "lesson", "topic.cercle"},
    {"Disque", " Le disque (cours)", {1125, 1500, 9405, 6885}, true, 9405, 6885, "lesson", "topic.disque"},
};

// Each screen is opened from the fixture's desktop and closed again at the end of the loop, so the
// rows do not affect each other.
TEST_F(LessonsTest, EveryScreenHasItsFrame) {
    for (const Frame& f : kFrames) {
        SCOPED_TRACE(f.screen);
        desktop.open(f.screen);
        const Screen* s = desktop.screen(f.screen);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->caption, f.caption);
        EXPECT_EQ(s->place, f.place);
        EXPECT_EQ(s->border, f.dialog ? Border::FixedDialog : Border::FixedSingle);
        EXPECT_EQ(s->inTaskbar, !f.dialog);
        EXPECT_FALSE(s->minButton);
        EXPECT_FALSE(s->maxButton);
        EXPECT_TRUE(s->controlBox);
        EXPECT_EQ(s->font, fonts::sansBold);
        ASSERT_TRUE(s->icon.has_value());
        EXPECT_EQ(s->icon->id, f.icon);

        // One grey panel at the top left holds everything, the topic icon first.
        ASSERT_EQ(s->controls.size(), 1u);
        // The panel is the screen's only top-level control, so every other control is reached
        // through its children.
        const Control& panel = s->controls.front();
        EXPECT_EQ(panel.fullName(), "Panel3D1");
        EXPECT_EQ(panel.kind, Kind::PictureBox);
        EXPECT_EQ(panel.rect, (Rect{0, 0, f.panelWidth, f.panelHeight}));
        EXPECT_EQ(panel.backColour, colours::lightGrey);
        EXPECT_TRUE(panel.isBordered);
        // At least the icon plus three more children, which the button loop below then walks.
        ASSERT_GE(panel.children.size(), 4u);
        const Control& picture = panel.children.front();
        EXPECT_EQ(picture.fullName(), "Picture1");
        EXPECT_EQ(picture.rect, (Rect{120, 120, 495, 495}));
        EXPECT_EQ(picture.backColour, colours::windowBackground);
        ASSERT_TRUE(picture.picture.has_value());
        EXPECT_EQ(picture.picture->id, f.topicIcon);

        // The button row follows the icon: every button on it, each with a handler.
        for (std::size_t i = 1; i < panel.children.size() && panel.children[i].kind == Kind::Button; ++i) {
            const Control& b = panel.children[i];
            SCOPED_TRACE(b.fullName());
            EXPECT_EQ(b.rect.top, 6120);
            EXPECT_EQ(b.rect.height, 375);
            EXPECT_TRUE(b.isEnabled && b.isVisible);
            EXPECT_NE(s->handlerFor(b.name), nullptr);
        }
        desktop.close(f.screen);
    }
}

// A perimeter of two pairs of equal sides is the sum of two sides, doubled:
// the formula shows the brackets that make it so.
TEST_F(LessonsTest, PerimeterFormulasOfTwoPairsOfSidesCarryTheirBrackets) {
    // A table of one row, kept so that other screens' formulas can be added beside it.
    struct Formula {
        const char* screen;
        const char* control;
        const char* text;
    };
    for (const Formula& f : {Formula{"paral", "Label16", "P = L + l + L' + l' = (L + l) × 2"}}) {
        SCOPED_TRACE(f.screen);
        desktop.open(f.screen);
        const Control* label = desktop.screen(f.screen)->find(f.control);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->caption, f.text);
    }
}

// fontOf resolves inherited fonts, so a button with no font of its own is checked against what the
// screen gives it.
TEST_F(LessonsTest, ButtonFontsAndColoursOfTheSquareRow) {
    openAll({"carre", "carre1"});
    struct Expect {
        const char* screen;
        const char* control;
        bool bold;
        Colour back;
    };
    // carre's Command3 alone has a dark grey back. The bold buttons are carre's Command3 and
    // carre1's Command3 and Command4.
    for (const Expect& e : {Expect{"carre", "Command3", true, colours::darkGrey},
                            Expect{"carre", "Command2", false, colours::windowBackground},
                            Expect{"carre", "Command1", false, colours::windowBackground},
                            Expect{"carre1", "Command4", true, colours::windowBackground},
                            Expect{"carre1", "Command3", true, colours::windowBackground},
                            Expect{"carre1", "Command2", false, colours::windowBackground}}) {
        SCOPED_TRACE(std::string(e.screen) + "." + e.control);
        const Screen* s = desktop.screen(e.screen);
        const Control* b = s->find(e.control);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(s->fontOf(*b), e.bold ? fonts::sansBold : fonts::sans);
        EXPECT_EQ(b->backColour, e.back);
    }
}

// The rectangle's perimeter is (L + l) × 2: without its brackets the formula
// would double the width alone.
TEST_F(LessonsTest, TheRectanglePerimeterFormulaCarriesItsBrackets) {
    // Checks the caption itself, not just that the brackets appear somewhere in it.
    openAll({"rect"});
    EXPECT_EQ(desktop.screen("rect")->find("Label16")->caption, "P = L + l + L' + l' = (L + l) × 2");
}

}  // namespace
