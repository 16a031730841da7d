// The main window: every entry of its menu bar, the visited marks, and the
// hand-over to the title screen when it closes.
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/animat.h"
#include "shell_registry.h"
#include "ui/recording_host.h"

using namespace ondivar;
using namespace ondivar::ui;

namespace {

// The ten topic entries under "MnuOndi", the only ones that can carry a visited mark;
// markedEntries walks them in this order, so the expected lists in the tests follow menu order.
const char* const kTopicEntries[] = {"MnuCarré", "MnuRect", "MnuLosan", "MnuParallélo", "MnuTrapèz",
                                     "MnuTriangl", "MnuTriangl_Rect", "MnuTriangl_Isocel", "MnuTriangl_equilat",
                                     "MnuCercle"};

// A question screen stand-in with a units button, to ask for the units table
// from somewhere else than the menu.
class QuestionStandIn : public Screen {
public:
    // Its "Command7" opens "Unites", the same screen name the "MnuUnité" row targets, so the units
    // test can reach the table by a second route.
    QuestionStandIn(Desktop& d, std::string n) : Screen(d, std::move(n)) {
        controls = {button("Command7", "&Unités", {0, 0, 900, 375})};
        on("Command7", [this] { desktop().open("Unites"); });
    }
};

struct MainWindowTest : ::testing::Test {
    Registry registry = [] {
        Registry r = shelltest::shellRegistry();
        r.add<QuestionStandIn>("qcarre");
        return r;
    }();
    RecordingHost host;
    Desktop desktop{registry, host};

    // The program's start, then "&Ouvrir".
    void SetUp() override {
        // Clicking "onoff" on the title screen is what brings up "Ondivar", which main() later
        // dereferences without a check; clearing the host afterwards leaves each test only its own
        // events.
        desktop.open("Animat");
        desktop.click("Animat", "onoff");
        host.clear();
    }
    Screen& main() { return *desktop.screen("Ondivar"); }
    // Reads the entry's isChecked flag, the visited mark the tests compare.
    bool marked(const char* entry) { return main().find(entry)->isChecked; }
    std::vector<std::string> markedEntries() {
        std::vector<std::string> on;
        for (const char* e : kTopicEntries) {
            if (marked(e)) on.push_back(e);
        }
        return on;
    }
    shell::Animat& title() { return static_cast<shell::Animat&>(*desktop.screen("Animat")); }
};

// What one click on an entry causes; Nothing is the only effect for which click reports the entry
// as unhandled.
enum class Effect { Nothing, Opens, Box, Calculator, Ends };

// The box an entry shows: its title, style, number of lines and which of
// them (from 0) are empty.
struct BoxFacts {
    const char* title = "";
    BoxStyle style = BoxStyle::information;
    std::size_t lines = 0;
    std::vector<std::size_t> empty;
};

// One expected entry; target is read only for Opens rows and box only for Box rows, so other rows
// leave them at their defaults.
struct MenuRow {
    const char* menu;  // "" on the bar itself
    const char* entry;
    const char* caption;
    Effect effect;
    const char* target = "";  // the screen it opens
    BoxFacts box = {};
};

// Every entry, left to right and top to bottom.
const MenuRow kMenu[] = {
    {"", "MnuOndi", "Sujets", Effect::Nothing},
    {"MnuOndi", "MnuCarré", "Le carré", Effect::Opens, "carre"},
    {"MnuOndi", "MnuRect", "Le rectangle", Effect::Opens, "rect"},
    {"MnuOndi", "MnuLosan", "Le losange", Effect::Opens, "los"},
    {"MnuOndi", "MnuParallélo", "Le parallélogramme", Effect::Opens, "paral"},
    {"MnuOndi", "MnuTrapèz", "Le trapèze", Effect::Opens, "trap"},
    {"MnuOndi", "MnuTriangl", "Les triangles", Effect::Opens, "triangl"},
    {"MnuOndi", "MnuTriangl_Rect", "Le triangle rectangle", Effect::Opens, "tri_rect"},
    {"MnuOndi", "MnuTriangl_Isocel", "Le triangle isocèle", Effect::Opens, "Tri_iso"},
    {"MnuOndi", "MnuTriangl_equilat", "Le triangle équilatéral", Effect::Opens, "Tri_equi"},
    {"MnuOndi", "MnuCercle", "Le cercle, le disque", Effect::Opens, "Cercle"},
    {"MnuOndi", "MnuQuit", "-", Effect::Nothing},
    {"MnuOndi", "MnuQuitter", "Quitter", Effect::Ends},
    {"", "Mnusepar", "", Effect::Nothing},
    {"", "MnuCalc", "Calcul", Effect::Calculator},
    {"", "Mnusepara", "", Effect::Nothing},
    {"", "MnuUnité", "Unités", Effect::Opens, "Unites"},
    {"", "Mnuseparat", "", Effect::Nothing},
    {"", "MnuVolum", "Volumes", Effect::Opens, "Volumes"},
    {"", "Mnuseparati", "", Effect::Nothing},
    {"", "MnuApropo", "A propos", Effect::Nothing},
    {"MnuApropo", "MnuProg", "Programme",
     Effect::Box, "", {"Ondivar 96 v. 1.00 {32 bits}.", BoxStyle::information, 10, {2, 4, 6, 8}}},
    {"MnuApropo", "MnuContenu", "Contenu",
     Effect::Box, "", {"Ondivar 96 v. 1.00. - Contenu.", BoxStyle::information, 11, {2, 5, 9}}},
    {"MnuApropo", "MnuBrelune", "Brelune",
     Effect::Box, "", {" Ondivar 96 v. 1.00. - Brelune.", BoxStyle::information, 7, {1}}},
    {"MnuApropo", "MnuCopyrit", "Droits d'auteur",
     Effect::Box, "", {" Ondivar 96 v. 1.00. - Droits d'auteur.", BoxStyle::information, 9, {3, 7}}},
    {"MnuApropo", "MnuAuteur", "Auteur", Effect::Opens, "Auteur"},
    {"", "Mnuseparatio", "", Effect::Nothing},
    {"", "MnuAide", "Aide", Effect::Nothing},
    {"MnuAide", "MnuConvent", "Convention",
     Effect::Box, "", {"Ondivar 96 v. 1.00. - Convention.", BoxStyle::exclamation, 11, {4}}},
    {"MnuAide", "MnuHlpSujet", "Menu", Effect::Opens, "Sujet"},
    {"MnuAide", "MnuEAO", "EAO", Effect::Opens, "EAO"},
    {"MnuAide", "MnuQCM", "QCM", Effect::Opens, "QCM"},
    {"", "Mnuseparation", "", Effect::Nothing},
    {"", "MnuExtra", "Extra", Effect::Nothing},
    {"MnuExtra", "MnuAngle", "Angles", Effect::Opens, "Angles"},
    {"MnuExtra", "MnuParodie", "Parodie", Effect::Opens, "Parodie"},
    {"", "MnuX", "", Effect::Nothing},
    {"", "MnuIntero", "?", Effect::Nothing},
    {"MnuIntero", "MnuOrvane", "L'Orvane",
     Effect::Box, "", {" Ondivar 96 v. 1.00. - L'Orvane.", BoxStyle::information, 3, {1}}},
    {"MnuIntero", "MnuBelmor", "Le Belmor",
     Effect::Box, "", {" Ondivar 96 v. 1.00. - Le «Belmor».", BoxStyle::information, 3, {1}}},
};

// Every control met must be a menu entry, so the bar holds nothing else; containerOf giving null
// means the entry sits on the bar, which is compared as the empty string against row.menu.
TEST_F(MainWindowTest, TheMenuBarHoldsTheseEntriesInThisOrder) {
    std::vector<std::string> inLayout;
    main().forEachControl([&](const Control& c) {
        EXPECT_EQ(c.kind, Kind::MenuEntry) << c.name;
        inLayout.push_back(c.name);
    });
    std::vector<std::string> expected;
    for (const MenuRow& row : kMenu) {
        SCOPED_TRACE(row.entry);
        expected.push_back(row.entry);
        const Control* c = main().find(row.entry);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->caption, row.caption);
        const Control* menu = main().containerOf(*c);
        EXPECT_EQ(menu ? menu->name : std::string(), row.menu);
        EXPECT_TRUE(c->isEnabled && c->isVisible && !c->isChecked);
    }
    EXPECT_EQ(inLayout, expected);
}

// Each row gets its own registry, host and desktop, so a mark or box left by one row cannot reach
// the next; "Ondivar" is opened directly, without the title screen.
TEST(MainWindowMenu, EveryEntryDoesWhatItsRowSays) {
    for (const MenuRow& row : kMenu) {
        SCOPED_TRACE(row.entry);
        const Registry registry = shelltest::shellRegistry();
        RecordingHost host;
        Desktop desktop{registry, host};
        desktop.open("Ondivar");
        host.clear();

        const bool handled = desktop.click("Ondivar", row.entry);
        // Separators and menu headers such as "MnuOndi" and "MnuApropo" are the Nothing rows, so
        // their click returns false.
        EXPECT_EQ(handled, row.effect != Effect::Nothing);
        EXPECT_EQ(desktop.ended(), row.effect == Effect::Ends);
        EXPECT_EQ(host.calculatorLaunches, row.effect == Effect::Calculator ? 1 : 0);
        switch (row.effect) {
        case Effect::Nothing:
        case Effect::Calculator:
            EXPECT_EQ(desktop.openScreens(), (std::vector<std::string>{"Ondivar"}));
            EXPECT_TRUE(host.boxes.empty());
            break;
        case Effect::Opens:
            EXPECT_EQ(desktop.openScreens(), (std::vector<std::string>{"Ondivar", row.target}));
            // The host must see exactly one event, the target's presentation, and nothing else.
            EXPECT_EQ(host.events, (std::vector<std::string>{std::string("present ") + row.target}));
            break;
        case Effect::Box: {
            EXPECT_EQ(desktop.openScreens(), (std::vector<std::string>{"Ondivar"}));
            ASSERT_EQ(host.boxes.size(), 1u);
            const MessageBox box = host.boxes[0];
            EXPECT_EQ(box.title, row.box.title);
            EXPECT_EQ(box.style, row.box.style);
            const std::vector<std::string> lines = box.lines();
            ASSERT_EQ(lines.size(), row.box.lines);
            std::vector<std::size_t> empty;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (lines[i].empty()) empty.push_back(i);
            }
            EXPECT_EQ(empty, row.box.empty);
            // Chosen again, the same box again.
            EXPECT_TRUE(desktop.click("Ondivar", row.entry));
            ASSERT_EQ(host.boxes.size(), 2u);
            EXPECT_EQ(host.boxes[1], box);
            break;
        }
        case Effect::Ends:
            EXPECT_TRUE(desktop.openScreens().empty());
            EXPECT_EQ(host.events, (std::vector<std::string>{"quit"}));
            break;
        }
        // After Quitter no screen remains to inspect; otherwise only a topic entry under "MnuOndi"
        // that opens a screen gets marked, so "MnuUnité" opens "Unites" yet stays unmarked.
        if (!desktop.ended()) {
            const Screen& main = *desktop.screen("Ondivar");
            main.forEachControl([&](const Control& c) {
                EXPECT_EQ(c.isChecked, c.name == row.entry && row.menu == std::string("MnuOndi") &&
                                           row.effect == Effect::Opens)
                    << "mark of " << c.name;
            });
        }
    }
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which gives one count per
// code point: "carré" is 6 bytes but 5 code points, since 0xA9 & 0xC0 is 0x80.
std::size_t codePoints(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}

// The blanks and signs of the boxes that a careless copy would lose.
TEST_F(MainWindowTest, TheBoxesKeepTheirBlanksAndSigns) {
    // Convention is clicked first, so boxes[0] is its box and boxes[1] the program box.
    desktop.click("Ondivar", "MnuConvent");
    desktop.click("Ondivar", "MnuProg");
    ASSERT_EQ(host.boxes.size(), 2u);
    const std::vector<std::string> convention = host.boxes[0].lines();
    const std::string ticks = convention[3];
    EXPECT_TRUE(ticks.ends_with("traits." + std::string(65, ' '))) << "65 blanks after the line";
    // The fourth line is counted in characters, not bytes, so the accented letters in it count
    // once each.
    EXPECT_EQ(codePoints(ticks), 139u);
    EXPECT_EQ(convention[1], "Le signe «×» remplace le signe équivalent «·».");
    const std::string owner = host.boxes[1].lines().back();
    EXPECT_EQ(owner.find_first_not_of(' '), 19u) << "the owner line is indented by 19 blanks";
}

TEST_F(MainWindowTest, VisitedMarksComeOnlyFromTheEntrysOwnClickAndStay) {
    desktop.click("Ondivar", "MnuRect");
    // A screen opened by name, not through its entry, must leave "MnuCarré" unmarked.
    desktop.open("carre");  // reached otherwise than by its entry: no mark
    desktop.click("Ondivar", "MnuUnité");
    desktop.click("Ondivar", "MnuCalc");
    // With the launch made to fail, the second Calcul click shows a box instead, and still marks
    // nothing.
    host.calculatorStarts = false;
    desktop.click("Ondivar", "MnuCalc");
    desktop.click("Ondivar", "MnuVolum");
    EXPECT_EQ(markedEntries(), (std::vector<std::string>{"MnuRect"}));

    // Chosen again while its screen is open: the screen only comes to the front, the mark stays on.
    desktop.click("Ondivar", "MnuCarré");
    desktop.click("Ondivar", "MnuRect");
    // Closing the screens takes no mark off.
    desktop.close("rect");
    // Command1 of the units table closes it, the same as the close test below expects.
    desktop.click("Unites", "Command1");
    EXPECT_EQ(markedEntries(), (std::vector<std::string>{"MnuCarré", "MnuRect"}));
    EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "raise rect"), 1);
    EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "raise carre"), 1);
}

TEST_F(MainWindowTest, TheCircleEntryOpensTheCircleScreenOnly) {
    desktop.click("Ondivar", "MnuCercle");
    EXPECT_TRUE(desktop.isOpen("Cercle"));
    EXPECT_FALSE(desktop.isOpen("Disque"));
    EXPECT_EQ(markedEntries(), (std::vector<std::string>{"MnuCercle"}));
}

// requestClose on the main window must succeed and leave the other pages open, with the title
// screen reopened and placed last in the list.
TEST_F(MainWindowTest, ClosingBringsTheTitleScreenBackAfreshInExitMode) {
    desktop.click("Ondivar", "MnuCarré");
    desktop.click("Ondivar", "MnuUnité");
    ASSERT_TRUE(desktop.requestClose("Ondivar"));

    EXPECT_EQ(desktop.openScreens(), (std::vector<std::string>{"carre", "Unites", "Animat"}));
    shell::Animat& t = title();
    // The title screen comes back with cell 23 of its picture clip shown and the heart at
    // 6120,120.
    EXPECT_EQ(t.find("Picture1")->picture, clipCell(*t.find("PictureClip1"), 23));
    EXPECT_EQ(t.placeOf("Picture2"), (Rect{6120, 120, 480, 480}));
    // Exit mode hides "onoff" and shows Command1, the close button, along with Label2.
    EXPECT_EQ(t.find("Timer2")->interval, 100);
    EXPECT_FALSE(t.find("onoff")->isVisible);
    EXPECT_TRUE(t.find("Command1")->isVisible);
    EXPECT_TRUE(t.find("Label2")->isVisible);
    EXPECT_FALSE(t.find("Label5")->isVisible);
    ASSERT_TRUE(desktop.tick("Animat", "Timer2"));
    // One Timer2 tick moves the heart 100 right and 100 down: 6120 to 6220 and 120 to 220.
    EXPECT_EQ(t.placeOf("Picture2"), (Rect{6220, 220, 480, 480})) << "the heart starts again right and down";

    // The screens left open stay usable beside it; "&Fermer" then ends them all.
    EXPECT_TRUE(desktop.click("Unites", "Command1"));
    EXPECT_FALSE(desktop.isOpen("Unites"));
    // Command1 on the title screen ends the desktop, closing every remaining screen and calling
    // quit on the host.
    EXPECT_TRUE(desktop.click("Animat", "Command1"));
    EXPECT_TRUE(desktop.ended());
    EXPECT_TRUE(desktop.openScreens().empty());
    EXPECT_TRUE(host.quitCalled);
}

// Clearing the host first means the only event must be "quit", with no return of the title screen.
TEST_F(MainWindowTest, QuitterEndsAtOnceWithoutTheTitleScreen) {
    desktop.click("Ondivar", "MnuCarré");
    desktop.click("Ondivar", "MnuUnité");
    host.clear();
    EXPECT_TRUE(desktop.click("Ondivar", "MnuQuitter"));
    EXPECT_TRUE(desktop.ended());
    EXPECT_TRUE(desktop.openScreens().empty());
    EXPECT_EQ(host.events, (std::vector<std::string>{"quit"}));
}

TEST_F(MainWindowTest, TheUnitsTableIsOnePageWhoeverAsksForIt) {
    desktop.click("Ondivar", "MnuUnité");
    desktop.open("qcarre");
    desktop.click("qcarre", "Command7");
    desktop.click("Ondivar", "MnuUnité");
    EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "present Unites"), 1);
    EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "raise Unites"), 2);
    // Closing the screen that asked for it leaves it open.
    desktop.requestClose("qcarre");
    EXPECT_EQ(desktop.openScreens(), (std::vector<std::string>{"Ondivar", "Unites"}));
}

// Each successful launch adds one to calculatorLaunches and shows no box.
TEST_F(MainWindowTest, EveryCalculClickStartsOneMoreAndAFailureOnlyTellsThePupil) {
    desktop.click("Ondivar", "MnuCalc");
    desktop.click("Ondivar", "MnuCalc");
    EXPECT_EQ(host.calculatorLaunches, 2);
    EXPECT_TRUE(host.boxes.empty());

    host.calculatorStarts = false;
    // A failed launch is still a handled click; it only shows an exclamation box with a non-empty
    // prompt, and the main window keeps answering clicks after it.
    EXPECT_TRUE(desktop.click("Ondivar", "MnuCalc"));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].icon(), BoxIcon::Exclamation);
    EXPECT_FALSE(host.boxes[0].prompt.empty());
    EXPECT_FALSE(desktop.ended());
    EXPECT_EQ(desktop.openScreens(), (std::vector<std::string>{"Ondivar"}));
    EXPECT_TRUE(desktop.click("Ondivar", "MnuCarré")) << "the tutor goes on after the box";
}

}  // namespace
