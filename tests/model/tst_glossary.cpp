// The glossary boxes behind the "Dico" buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "lessons/glossary.h"
#include "lessons_registry.h"
#include "screens.h"
#include "ui/recording_host.h"

using namespace ondivar::ui;
using ondivar::lessons::glossaryLine;

namespace {

using Names = std::vector<std::string>;

// The two glossary titles differ only in the double space before the dash, and the table below
// says which screen shows which.
const std::string kOne = "Ondivar 96 v.1.00 {32 bits} - Dico.";
const std::string kTwo = "Ondivar 96 v.1.00 {32 bits}  - Dico.";

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx), so an accented letter such
// as "é" counts once, not twice.
std::size_t codePoints(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Uses the lesson screens' registry, so only the lesson screens can be opened here.
struct GlossaryTest : ::testing::Test {
    Registry registry = lessonstest::lessonsRegistry();
    RecordingHost host;
    Desktop desktop{registry, host};

    // Clicks a screen's glossary button and returns the box it showed.
    MessageBox boxOf(const std::string& screen, const std::string& button) {
        // The host is cleared after opening, so the expectations below see only what the click
        // itself did.
        desktop.open(screen);
        host.clear();
        EXPECT_TRUE(desktop.click(screen, button));
        EXPECT_EQ(host.boxes.size(), 1u);
        // When no box showed, a placeholder critical box is returned, so the caller's checks fail
        // and report instead of reading an empty list.
        return host.boxes.empty() ? MessageBox{"no box", "", BoxStyle::critical} : host.boxes.back();
    }
};

// One glossary button: its screen and button, the box's title and style, its number of lines, and
// the terms of its first and last lines.
struct Box {
    const char* screen;
    const char* button;
    std::string title;
    BoxStyle style;
    std::size_t lines;
    const char* first;
    const char* last;
};

// Second-course screens and the single-course triangle screens use Command4 for the glossary. The
// others use Command3.
const std::vector<Box> kBoxes = {
    {"carre", "Command3", kOne, BoxStyle::information, 12, "Aire", "Segment"},
    {"carre1", "Command4", kOne, BoxStyle::information, 16, "Angle droit", "Symétrie"},
    {"rect", "Command3", kOne, BoxStyle::information, 12, "Aire", "Segment"},
    {"rect1", "Command4", kTwo, BoxStyle::information, 13, "Angle droit", "Symétrie"},
    {"los", "Command3", kOne, BoxStyle::information, 11, "Aigu", "Sommet"},
    {"los1", "Command4", kOne, BoxStyle::information, 15, "Aire", "Triangle rectangle"},
    {"paral", "Command3", kOne, BoxStyle::information, 9, "Aigu", "Segment"},
    {"paral1", "Command4", kOne, BoxStyle::information, 12, "Aire", "Triangle"},
    {"trap", "Command3", kTwo, BoxStyle::information, 9, "Aigu", "Segment"},
    {"trap1", "Command4", kTwo, BoxStyle::information, 6, "Aire", "Produit"},
    {"triangl", "Command3", kTwo, BoxStyle::informationOkCancel, 11, "Aigu", "Sommet"},
    {"triangl1", "Command4", kTwo, BoxStyle::informationOkCancel, 12, "Aire", "Triangle"},
    {"tri_rect", "Command4", kTwo, BoxStyle::information, 11, "Angle droit", "Triangle rectangle"},
    {"Tri_iso", "Command4", kTwo, BoxStyle::information, 11, "Angle droit", "Triangle rectangle"},
    {"Tri_equi", "Command4", kTwo, BoxStyle::information, 11, "Angle droit", "Triangle rectangle"},
    {"Cercle", "Command3", kOne, BoxStyle::information, 10, "Centre", "Symétrie"},
    {"Disque", "Command3", kOne, BoxStyle::information, 16, "Aire", "Symétrie"},
};

// "Aire : nombre ..." is the line of "Aire".
bool isLineOf(const std::string& line, const std::string& term) { return line.starts_with(term + " : "); }

// Each click must record just one "box <title>" event and leave its screen open. Both styles carry
// the Information icon, and every line has the " : " that separates term from text. The screen is
// closed at the end of each row, so the next row's open starts it afresh.
TEST_F(GlossaryTest, EveryGlossaryButtonShowsItsBoxAndNothingElse) {
    for (const Box& b : kBoxes) {
        SCOPED_TRACE(b.screen);
        const MessageBox box = boxOf(b.screen, b.button);
        EXPECT_EQ(host.events, Names{"box " + b.title}) << "the button opens or closes nothing";
        EXPECT_TRUE(desktop.isOpen(b.screen));
        EXPECT_EQ(box.title, b.title);
        EXPECT_EQ(box.style, b.style);
        EXPECT_EQ(box.icon(), BoxIcon::Information);
        EXPECT_EQ(box.hasCancel(), b.style == BoxStyle::informationOkCancel);
        EXPECT_FALSE(box.prompt.ends_with("\n")) << "no CR LF after the last line";
        EXPECT_FALSE(box.prompt.starts_with("\r"));
        const auto lines = box.lines();
        ASSERT_EQ(lines.size(), b.lines);
        EXPECT_TRUE(isLineOf(lines.front(), b.first)) << lines.front();
        EXPECT_TRUE(isLineOf(lines.back(), b.last)) << lines.back();
        for (const auto& line : lines) EXPECT_NE(line.find(" : "), std::string::npos) << line;
        desktop.close(b.screen);
    }
}

// A second click on the same button shows a box equal to the first in every field.
TEST_F(GlossaryTest, ClickingAgainShowsTheSameBoxAgain) {
    const MessageBox first = boxOf("triangl", "Command3");
    EXPECT_TRUE(desktop.click("triangl", "Command3"));
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes.back(), first);
}

// Maps each term, the text before " : ", to every distinct line shown for it. Exactly 37 terms,
// each with a single line, means no screen words a term differently from another.
TEST_F(GlossaryTest, ATermShowsTheSameLineOnEveryScreenThatListsIt) {
    std::map<std::string, std::set<std::string>> linesOfTerm;
    for (const Box& b : kBoxes) {
        for (const auto& line : boxOf(b.screen, b.button).lines()) {
            linesOfTerm[line.substr(0, line.find(" : "))].insert(line);
        }
    }
    EXPECT_EQ(linesOfTerm.size(), 37u) << "words shown on the lesson screens";
    for (const auto& [term, lines] : linesOfTerm) EXPECT_EQ(lines.size(), 1u) << term;
    EXPECT_EQ(linesOfTerm["Côté"],
              std::set<std::string>{
                  "Côté : chacun des segments d'un polygone, chacune des droites qui forment un angle."});
}

// glossaryLine returns each line exactly as stored, with its spellings and its degree and prime
// signs.
TEST_F(GlossaryTest, LinesKeepTheirOddSpellingsAndSigns) {
    const std::vector<std::string> lines = {
        "Angle : figure formée par deux demi-doites qui se coupent.",
        "Angle droit : figure formée par deux demi-doites qui se coupent perpendiculairement, cet angle mesure 90°.",
        "Obtu : supérieur à 90°.",
        "Équilatéral : dont les côtés sont égaux.",
        "Degré : unité de mesure d'angle plan (symb. °) égal à 1/360 de la circonférence.",
        "Minute : unité de mesure d'angle plan (symb. ') égal à 1/60 de degré.",
        "Seconde : unité de mesure d'angle plan (symb. '') égal à 1/60 de minute.",
        "Quadrilatère plan : polygone à quatre côtés.",
    };
    for (const auto& line : lines) {
        EXPECT_EQ(glossaryLine(line.substr(0, line.find(" : "))), line);
    }
}

// A term that a list misspells has no line to show: it is refused, never shown
// as an empty line.
TEST_F(GlossaryTest, ATermWithoutAnEntryIsRefused) {
    // Lookup is exact: a plural, a cut-short term, a lowercase letter, a trailing blank or colon,
    // a missing accent and the empty string all throw.
    for (const char* term : {"Angles", "Angle droi", "aire", "Aire ", "Aire :", "Cote", ""}) {
        EXPECT_THROW(glossaryLine(term), std::logic_error) << '"' << term << '"';
    }
}

// The circle lessons compute C = D × Pi: Pi is the ratio of the
// circumference to the diameter (to the radius it would be 2 Pi).
TEST_F(GlossaryTest, PiIsTheRatioOfTheCircumferenceToTheDiameter) {
    // Pi must appear once on each of the two circle screens, with this exact wording.
    const std::string pi = "Pi : symbole du rapport constant de la circonférence avec le diamètre.";
    EXPECT_EQ(glossaryLine("Pi"), pi);
    for (const char* screen : {"Cercle", "Disque"}) {
        const auto lines = boxOf(screen, "Command3").lines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), pi), 1) << screen;
    }
}

// Uses the whole program's screens, since "Angles" is not in the lesson registry. This page's
// title carries 95, not 96.
TEST_F(GlossaryTest, TheAnglesPageListCarriesAngleDroitWithItsTrailingBlanks) {
    RecordingHost pageHost;
    Desktop program{ondivar::allScreens(), pageHost};
    program.open("Angles");
    ASSERT_TRUE(program.click("Angles", "Command2"));
    ASSERT_EQ(pageHost.boxes.size(), 1u);
    const MessageBox& angles = pageHost.boxes[0];
    EXPECT_EQ(angles.title, "Ondivar 95 v.1.00 {32 bits} - Dico.");
    EXPECT_EQ(angles.style, BoxStyle::information);
    const auto lines = angles.lines();
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_TRUE(isLineOf(lines.front(), "Aigu"));
    EXPECT_TRUE(isLineOf(lines.back(), "Symbole"));
    const std::string lesson = glossaryLine("Angle droit");
    EXPECT_TRUE(lesson.ends_with("90°."));
    // The third line is the lesson's "Angle droit" line followed by 46 blanks. At 152 code points
    // in all, the line without its blanks is 106 code points long.
    EXPECT_EQ(lines[2], lesson + std::string(46, ' '));
    EXPECT_EQ(codePoints(lines[2]), 152u);
    for (const auto& line : lines) EXPECT_NE(line, "") << "every term of the page has its line";

    // Opened on the fixture's desktop, separate from the program above. The lesson screen shows
    // the same line with no blanks after it.
    const MessageBox carre = boxOf("carre", "Command3");
    EXPECT_EQ(carre.lines()[1], lesson) << "the lesson screens show it without blanks";
}

// carre and rect give equal boxes in title, style and prompt. paral and trap share prompt and
// style but not title (kOne against kTwo). paral1 and triangl1 share only their prompt.
TEST_F(GlossaryTest, ScreensWithEqualListsDifferOnlyWhereTheirTitlesAndStylesDo) {
    const MessageBox carre = boxOf("carre", "Command3");
    const MessageBox rect = boxOf("rect", "Command3");
    EXPECT_EQ(carre, rect);

    const MessageBox paral = boxOf("paral", "Command3");
    const MessageBox trap = boxOf("trap", "Command3");
    EXPECT_EQ(paral.prompt, trap.prompt);
    EXPECT_EQ(paral.style, trap.style);
    EXPECT_NE(paral.title, trap.title);

    const MessageBox paral1 = boxOf("paral1", "Command4");
    const MessageBox triangl1 = boxOf("triangl1", "Command4");
    EXPECT_EQ(paral1.prompt, triangl1.prompt);
    EXPECT_EQ(paral1.title, kOne);
    EXPECT_EQ(triangl1.title, kTwo);
    EXPECT_EQ(paral1.style, BoxStyle::information);
    EXPECT_EQ(triangl1.style, BoxStyle::informationOkCancel);
}

// With 16 lines, indexes 11 to 15 are the last five terms, so the two triangle terms come before
// Segment.
TEST_F(GlossaryTest, TheSquareListsPutTheTrianglesBeforeSegment) {
    const auto lines = boxOf("carre1", "Command4").lines();
    ASSERT_EQ(lines.size(), 16u);
    const std::vector<std::string> tail = {"Triangle", "Triangle rectangle", "Segment", "Sommet", "Symétrie"};
    for (std::size_t i = 0; i < tail.size(); ++i) EXPECT_TRUE(isLineOf(lines[11 + i], tail[i])) << lines[11 + i];
}

}  // namespace
