// The units table: three tables of the metric units, one below the other.
#include <gtest/gtest.h>

#include <algorithm>

#include "shell_registry.h"
#include "ui/recording_host.h"

using namespace ondivar;
using namespace ondivar::ui;

namespace {

// Each test gets its own registry, recording host and desktop, and the units page is opened before
// the test body runs. The desktop is declared after the other two members, so they are built
// before it uses them.
struct UnitsTableTest : ::testing::Test {
    Registry registry = shelltest::shellRegistry();
    RecordingHost host;
    Desktop desktop{registry, host};

    void SetUp() override { desktop.open("Unites"); }
    // This dereferences without a check, so it relies on the page that SetUp opened still being
    // open.
    Screen& page() { return *desktop.screen("Unites"); }
};

// Each cell label: its column (0 km to 6 mm), its row, and its text in the
// lengths, areas and volumes tables.
struct CellRow {
    const char* control;
    int column;
    // A true value marks the power and zero labels. Those sit in the grid's second row, in red and
    // right-aligned; the unit names sit in the first row, centred.
    bool digit;
    // The texts are given in table order: index 0 is lengths, 1 is areas and 2 is volumes,
    // matching the control index that find takes.
    const char* texts[3];
};

// Only columns 3 to 6 have a digit label.
const CellRow kCells[] = {
    {"Label2", 0, false, {"km", "km²", "km³"}},
    {"Label3", 1, false, {"hm", "hm²", "hm³"}},
    {"Label4", 2, false, {"dam", "dam²", "dam³"}},
    {"Label5", 3, false, {"m", "m²", "m³"}},
    {"Label6", 4, false, {"dm", "dm²", "dm³"}},
    {"Label7", 5, false, {"cm", "cm²", "cm³"}},
    {"Label8", 6, false, {"mm", "mm²", "mm³"}},
    {"Label12", 3, true, {"2", "2", "2"}},
    {"Label11", 4, true, {"0", "00", "000"}},
    {"Label10", 5, true, {"0", "00", "000"}},
    {"Label9", 6, true, {"0", "00", "000"}},
};

TEST_F(UnitsTableTest, EachTableShowsItsUnitsAndZerosInItsGridCells) {
    const char* const titles[] = {"Unités  métriques", "Unités  d'aires", "Unités  de volumes"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Each table lies 1440 twips below the one before it, so all three are checked against
        // table 0 plus this offset.
        const Twips down = 1440 * i;
        ASSERT_NE(page().find("Label1", i), nullptr);
        EXPECT_EQ(page().find("Label1", i)->caption, titles[i]);
        EXPECT_EQ(page().placeOf("Label1", i), (Rect{2640, 120 + down, 2055, 255}));
        for (const CellRow& cell : kCells) {
            SCOPED_TRACE(cell.control);
            const Control* c = page().find(cell.control, i);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->caption, cell.texts[i]);
            // 120 twips inside the top-left corner of its cell of 840x480.
            EXPECT_EQ(c->rect, (Rect{840 + 840 * cell.column, (cell.digit ? 1080 : 600) + down, 615, 255}));
            EXPECT_EQ(c->backColour, cell.digit ? colours::red : colours::windowBackground);
            EXPECT_EQ(c->alignment, cell.digit ? Align::Right : Align::Centre);
        }
    }
}

TEST_F(UnitsTableTest, ElevenLinesDrawEachSevenByTwoGrid) {
    // Horizontal lines top to bottom, then vertical lines left to right.
    const char* const across[] = {"Line1", "Line11", "Line9"};
    // The vertical lines are not in numeric name order. Position k in this list sets the line's x:
    // 720+840k.
    const char* const down[] = {"Line4", "Line5", "Line6", "Line7", "Line3", "Line2", "Line8", "Line10"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Each grid starts 480 twips below its title. Its two rows of 480 make the 960-twip height
        // of the vertical lines.
        const Twips top = 480 + 1440 * i;
        for (int k = 0; k < 3; ++k) {
            const Control* l = page().find(across[k], i);
            ASSERT_NE(l, nullptr) << across[k];
            EXPECT_EQ(l->from, (Point{720, top + 480 * k})) << across[k];
            EXPECT_EQ(l->to, (Point{6600, top + 480 * k})) << across[k];
        }
        for (int k = 0; k < 8; ++k) {
            const Control* l = page().find(down[k], i);
            ASSERT_NE(l, nullptr) << down[k];
            EXPECT_EQ(l->from, (Point{720 + 840 * k, top})) << down[k];
            // The eighth line, k=7, sits at x=6600, which is where the horizontal lines end,
            // closing the grid.
            EXPECT_EQ(l->to, (Point{720 + 840 * k, top + 960})) << down[k];
        }
    }
}

bool overlaps(const Rect& a, const Rect& b) {
    // Rectangles that only share an edge do not count as overlapping.
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

bool crosses(const Control& line, const Rect& r) {
    const Twips x0 = std::min(line.from.x, line.to.x), x1 = std::max(line.from.x, line.to.x);
    const Twips y0 = std::min(line.from.y, line.to.y), y1 = std::max(line.from.y, line.to.y);
    // A line has no width, so one is added to its far end to make it inclusive. For example, a
    // vertical line at x=720 crosses any rect with left at most 720 and right above 720.
    return x0 < r.right() && r.left < x1 + 1 && y0 < r.bottom() && r.top < y1 + 1;
}

TEST_F(UnitsTableTest, NoLabelOrButtonOverlapsAnotherControl) {
    std::vector<const Control*> boxes, lines;
    // Every control that is not a line is treated as a box, so frames and pictures are checked
    // too, not only labels and buttons.
    page().forEachControl([&](const Control& c) { (c.kind == Kind::Line ? lines : boxes).push_back(&c); });
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        EXPECT_LE(boxes[a]->rect.bottom(), page().place.height) << boxes[a]->fullName();
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            EXPECT_FALSE(overlaps(boxes[a]->rect, boxes[b]->rect))
                << boxes[a]->fullName() << " and " << boxes[b]->fullName();
        }
        for (const Control* l : lines) {
            EXPECT_FALSE(crosses(*l, boxes[a]->rect)) << l->fullName() << " over " << boxes[a]->fullName();
        }
    }
}

TEST_F(UnitsTableTest, LayoutOrderIsTableTwoThenTableOneReversedThenTableZero) {
    std::vector<std::string> t0, t1, t2;
    ASSERT_EQ(page().controls.front().name, "Command1");
    // Indices may only fall from one control to the next. This forces all index 2 controls first,
    // then index 1, then index 0.
    int lastIndex = 2;
    for (const Control& c : page().controls) {
        if (c.name == "Command1") continue;
        EXPECT_LE(c.index, lastIndex) << c.fullName() << " breaks the order of the tables";
        lastIndex = c.index;
        (c.index == 0 ? t0 : c.index == 1 ? t1 : t2).push_back(c.name);
    }
    // Tables 0 and 2 list their controls in the same name order; table 1 lists them in exactly the
    // reverse order.
    EXPECT_EQ(t0, t2);
    std::reverse(t1.begin(), t1.end());
    EXPECT_EQ(t1, t2);
}

TEST_F(UnitsTableTest, FermerClosesOnlyThePage) {
    // The main window is opened first, so that closing the page can be seen to leave only it open.
    desktop.open("Ondivar");
    EXPECT_TRUE(desktop.click("Unites", "Command1"));
    EXPECT_EQ(desktop.openScreens(), (std::vector<std::string>{"Ondivar"}));
    desktop.open("Unites");
    EXPECT_TRUE(desktop.requestClose("Unites")) << "the page has a close box";
    EXPECT_FALSE(desktop.isOpen("Unites"));
}

TEST_F(UnitsTableTest, MayBeMinimisedButNotMaximisedOrResized) {
    EXPECT_TRUE(page().minButton);
    EXPECT_FALSE(page().maxButton);
    EXPECT_EQ(page().border, Border::FixedSingle);
    EXPECT_EQ(page().caption, " Ondivar 96 - Unités.");
}

}  // namespace
