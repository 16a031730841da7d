// The title screen: its load, the spinning name, the bouncing heart and its two modes.
#include <gtest/gtest.h>

#include "pictures/pictures.h"
#include "shell/animat.h"
#include "ui/recording_host.h"
#include "shell_registry.h"

using namespace ondivar;
using namespace ondivar::ui;

namespace {

struct TitleScreenTest : ::testing::Test {
    Registry registry = shelltest::shellRegistry();
    RecordingHost host;
    Desktop desktop{registry, host};

    void SetUp() override { desktop.open("Animat"); }
    shell::Animat& title() { return static_cast<shell::Animat&>(*desktop.screen("Animat")); }
    Picture cell(int n) { return clipCell(*title().find("PictureClip1"), n); }
    Rect heart() { return title().placeOf("Picture2"); }
    bool shown(const char* control) { return title().find(control)->isVisible; }
};

TEST_F(TitleScreenTest, LoadShowsTheLastCellAndStartsTheHeart) {
    EXPECT_EQ(title().find("Picture1")->picture, cell(23));
    EXPECT_EQ(cell(23), (Picture{"frames", 64, 64, 448, 128})) << "cell 23 is the last of 3 rows of 8";
    // The animation box takes the cell's size plus its border.
    const Twips side = 64 * kTwipsPerPixel + 2 * kPictureBoxBorder;
    EXPECT_EQ(title().placeOf("Picture1"), (Rect{5880, 120, side, side}));
    EXPECT_EQ(title().find("Timer2")->interval, 100);
    EXPECT_EQ(title().find("Timer1")->interval, 150);
    EXPECT_EQ(host.events, (std::vector<std::string>{"present Animat"}));
    ASSERT_TRUE(desktop.tick("Animat", "Timer2"));
    EXPECT_EQ(heart(), (Rect{6220, 220, 480, 480})) << "the first step goes right and down";
}

TEST_F(TitleScreenTest, TheCellsCycleFromZeroToTwentyThreeAndBack) {
    for (int expected : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 0, 1}) {
        ASSERT_TRUE(desktop.tick("Animat", "Timer1"));
        EXPECT_EQ(title().find("Picture1")->picture, cell(expected)) << "after showing cell " << expected;
    }
}

// The heart starts a tick at (left, top) with the given step signs; after the
// tick it stands one step further, and the next tick takes it the expected
// steps on. Its field is 4650 to 7020 across and 0 to 1200 down, the heart 480x480.
struct BounceCase {
    const char* what;
    int dxBefore, dyBefore;
    Twips left, top;
    int dxAfter, dyAfter;
};

TEST_F(TitleScreenTest, TheHeartTurnsBackOnlyBeyondAnEdgeOfItsField) {
    const BounceCase cases[] = {
        {"inside", 100, 100, 5000, 300, 100, 100},
        {"touching the right edge", 100, 100, 6440, 300, 100, 100},
        {"beyond the right edge", 100, 100, 6441, 300, -100, 100},
        {"touching the bottom edge", 100, 100, 5000, 620, 100, 100},
        {"beyond the bottom edge", 100, 100, 5000, 621, 100, -100},
        {"touching the left edge", -100, -100, 4750, 300, -100, -100},
        {"beyond the left edge", -100, -100, 4749, 300, 100, -100},
        {"touching the top edge", -100, -100, 5000, 100, -100, -100},
        {"beyond the top edge", -100, -100, 5000, 99, -100, 100},
        {"beyond the bottom right corner", 100, 100, 6441, 621, -100, -100},
        {"beyond the top left corner", -100, -100, 4749, 99, 100, 100},
    };
    for (const BounceCase& c : cases) {
        SCOPED_TRACE(c.what);
        desktop.close("Animat");
        desktop.open("Animat");
        // Turn the steps the way the case needs by throwing the heart out once.
        if (c.dxBefore < 0 || c.dyBefore < 0) {
            title().move("Picture2", c.dxBefore < 0 ? 7020 : 5000, c.dyBefore < 0 ? 4905 : 300);
            desktop.tick("Animat", "Timer2");
        }
        title().move("Picture2", c.left, c.top);
        ASSERT_TRUE(desktop.tick("Animat", "Timer2"));
        const Rect after = heart();
        ASSERT_EQ(after, (Rect{c.left + c.dxBefore, c.top + c.dyBefore, 480, 480}));
        ASSERT_TRUE(desktop.tick("Animat", "Timer2"));
        EXPECT_EQ(heart(), (Rect{after.left + c.dxAfter, after.top + c.dyAfter, 480, 480}));
    }
}

TEST_F(TitleScreenTest, WhereBothRulesOfAnAxisHoldTheLaterOneWins) {
    // A field narrower and lower than the heart: it is beyond both edges of each axis at once.
    title().heartField = {0, 0, 400, 400};
    title().move("Picture2", -150, -150);
    desktop.tick("Animat", "Timer2");
    ASSERT_EQ(heart(), (Rect{-50, -50, 480, 480}));
    desktop.tick("Animat", "Timer2");
    EXPECT_EQ(heart(), (Rect{-150, -150, 480, 480})) << "both steps turned back";
}

// Bouncing in its field, a step beyond it at most, the heart never lies over
// a button. (That it hides no text is probed in the pixels of the screen.)
TEST_F(TitleScreenTest, TheHeartBouncesInItsFieldAwayFromTheButtons) {
    const Rect field = title().heartField;
    bool turnedX = false, turnedY = false;
    for (int i = 0; i < 500; ++i) {
        const Rect was = heart();
        desktop.tick("Animat", "Timer2");
        const Rect r = heart();
        ASSERT_GE(r.left, field.left - 100) << "tick " << i;
        ASSERT_GE(r.top, field.top - 100) << "tick " << i;
        ASSERT_LE(r.right(), field.left + field.width + 100) << "tick " << i;
        ASSERT_LE(r.bottom(), field.top + field.height + 100) << "tick " << i;
        for (const char* button : {"onoff", "Command1"}) {
            const Rect b = title().placeOf(button);
            const bool apart = r.right() <= b.left || b.right() <= r.left || r.bottom() <= b.top || b.bottom() <= r.top;
            ASSERT_TRUE(apart) << "tick " << i << ": the heart lies over " << button;
        }
        turnedX = turnedX || r.left < was.left;
        turnedY = turnedY || r.top < was.top;
    }
    EXPECT_TRUE(turnedX && turnedY);
}

TEST_F(TitleScreenTest, OpeningModeOpensTheMainWindowByOuvrirAndIgnoresF) {
    EXPECT_TRUE(shown("onoff"));
    EXPECT_TRUE(shown("Label5"));
    EXPECT_FALSE(shown("Command1"));
    EXPECT_FALSE(shown("Label2"));
    EXPECT_FALSE(desktop.pressAccessKey("Animat", 'F'));
    EXPECT_FALSE(desktop.ended());
    EXPECT_TRUE(desktop.pressAccessKey("Animat", 'O'));
    EXPECT_EQ(desktop.openScreens(), (std::vector<std::string>{"Ondivar"}));
    EXPECT_EQ(host.events, (std::vector<std::string>{"present Animat", "dismiss Animat", "present Ondivar"}))
        << "the title screen is gone before the main window shows";
}

TEST_F(TitleScreenTest, ExitModeEndsTheProgramByFermerAndIgnoresO) {
    desktop.click("Animat", "onoff");
    ASSERT_TRUE(desktop.requestClose("Ondivar"));
    EXPECT_FALSE(shown("onoff"));
    EXPECT_FALSE(shown("Label5"));
    EXPECT_TRUE(shown("Command1"));
    EXPECT_TRUE(shown("Label2"));
    EXPECT_FALSE(desktop.pressAccessKey("Animat", 'O'));
    EXPECT_FALSE(desktop.isOpen("Ondivar"));
    EXPECT_TRUE(desktop.pressAccessKey("Animat", 'F'));
    EXPECT_TRUE(desktop.ended());
    EXPECT_TRUE(host.quitCalled);
}

TEST_F(TitleScreenTest, HasNoCloseBox) {
    EXPECT_FALSE(desktop.requestClose("Animat"));
    EXPECT_TRUE(desktop.isOpen("Animat"));
}

}  // namespace
