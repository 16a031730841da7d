// The screen model on its own: opening and closing, events, boxes, controls.
#include <gtest/gtest.h>

#include "ui/desktop.h"
#include "ui/recording_host.h"

using namespace ondivar::ui;

namespace {

// A small screen with a button row: "&Go" opens "other", "Hide" hides the
// label, "Off" disables itself, "Close" closes this very screen.
class Sample : public Screen {
public:
    // Builds the controls first and then wires a handler to each by name. Command5 is hidden and
    // Timer1 has interval 0, and both of their handlers fail the test if they ever run, so any
    // path that lets a refused event through shows up as a failure.
    Sample(Desktop& d, std::string n) : Screen(d, std::move(n)) {
        caption = " Sample";
        place = {0, 0, 3000, 2000};
        // Command6 sits inside Picture1, so hiding the picture box must also make the inner button
        // refuse clicks and access keys. Clip1 cuts a 512 by 192 picture into 3 rows of 8 cells.
        controls = {
            button("Command1", "&Go", {0, 0, 900, 375}),
            button("Command2", "Hide", {900, 0, 900, 375}),
            button("Command3", "Off", {1800, 0, 900, 375}),
            button("Command4", "&Close", {0, 400, 900, 375}),
            button("Command5", "Ghost", {0, 800, 900, 375}).hidden(),
            pictureBox("Picture1", {0, 1200, 600, 600}).holding({
                button("Command6", "&Inner", {0, 0, 300, 300}),
            }),
            label("Label1", {900, 400, 900, 255}).text("x"),
            timer("Timer1", 0),
            timer("Timer2", 100),
            pictureClip("Clip1", 3, 8, Picture{"frames", 512, 192}),
        };
        // Opens by registry name, so the click adds "other" beside this screen rather than
        // replacing it.
        on("Command1", [this] { desktop().open("other"); });
        on("Command2", [this] { setVisible("Label1", false); });
        on("Command3", [this] { setEnabled("Command3", false); });
        // Closes by the name this screen is registered under. When "sample" is the only screen
        // open, this leaves none, and the program ends.
        on("Command4", [this] {
            desktop().close("sample");
            // The handler still runs on its (closed) screen to its end.
            setVisible("Label1", false);
        });
        on("Command5", [] { ADD_FAILURE() << "a hidden button took a click"; });
        // The only handler that shows a box, so an empty host.boxes proves Command6 never ran.
        on("Command6", [this] { desktop().messageBox({"inner"}, "t", BoxStyle::information); });
        on("Timer1", [] { ADD_FAILURE() << "a timer with interval 0 ticked"; });
        // Counts on this instance so the timer test can check exactly one tick reached the
        // handler.
        on("Timer2", [this] { ++ticks; });
    }
    int ticks = 0;
};

// Only these two names can be opened. "other" is a bare Screen with no controls or handlers.
Registry sampleRegistry() {
    Registry r;
    r.add<Sample>("sample");
    r.add<Screen>("other");
    return r;
}

// Each test builds its own registry, host and desktop. The desktop reports what it presents,
// dismisses, raises and boxes to the host, which the tests read. sample() dereferences what
// desktop.screen returns, so call it only while "sample" is open.
struct DesktopTest : ::testing::Test {
    Registry registry = sampleRegistry();
    RecordingHost host;
    Desktop desktop{registry, host};
    Sample& sample() { return static_cast<Sample&>(*desktop.screen("sample")); }
};

// The second open must reuse the same screen: Label1, hidden by Command2, stays hidden, and the
// host records a raise, not a second present.
TEST_F(DesktopTest, OpeningAnOpenScreenOnlyRaisesIt) {
    desktop.open("sample");
    desktop.click("sample", "Command2");
    desktop.open("sample");
    EXPECT_FALSE(sample().find("Label1")->isVisible) << "state must survive a second opening";
    EXPECT_EQ(host.events, (std::vector<std::string>{"present sample", "raise sample"}));
}

// Closing a screen that was never opened records nothing, and a second close after a close adds no
// second dismiss. Command3 is enabled again after reopening, so the disabled state did not carry
// over.
TEST_F(DesktopTest, ClosingAClosedScreenDoesNothingAndReopeningStartsAfresh) {
    desktop.close("sample");
    EXPECT_TRUE(host.events.empty());
    desktop.open("sample");
    desktop.click("sample", "Command3");
    desktop.close("sample");
    desktop.close("sample");
    desktop.open("sample");
    EXPECT_TRUE(sample().find("Command3")->isEnabled);
    EXPECT_EQ(host.events, (std::vector<std::string>{"present sample", "dismiss sample", "present sample"}));
}

// The refusal throws before anything is opened or told to the host.
TEST_F(DesktopTest, OpeningAnUnknownNameIsRefused) {
    EXPECT_THROW(desktop.open("nowhere"), std::logic_error);
    EXPECT_TRUE(desktop.openScreens().empty());
    EXPECT_TRUE(host.events.empty());
}

// Command3's first click runs and disables itself, so the same click then returns false. The
// picture box is hidden through the screen, and that must stop Command6 for both a click and its
// access key.
TEST_F(DesktopTest, DisabledHiddenAndHeldInHiddenContainerTakeNoClick) {
    desktop.open("sample");
    EXPECT_TRUE(desktop.click("sample", "Command3"));
    EXPECT_FALSE(desktop.click("sample", "Command3"));
    EXPECT_FALSE(desktop.click("sample", "Command5"));
    sample().setVisible("Picture1", false);
    EXPECT_FALSE(desktop.click("sample", "Command6"));
    EXPECT_FALSE(desktop.pressAccessKey("sample", 'i'));
    EXPECT_TRUE(host.boxes.empty());
}

// Letters match regardless of case: 'g' reaches "&Go" and 'I' reaches "&Inner", inside Picture1.
// The key search therefore covers controls held in a container, and the single box shows
// Command6's handler ran once.
TEST_F(DesktopTest, AccessKeyPressesTheButtonWithThatLetter) {
    desktop.open("sample");
    EXPECT_TRUE(desktop.pressAccessKey("sample", 'g'));
    EXPECT_TRUE(desktop.isOpen("other"));
    EXPECT_FALSE(desktop.pressAccessKey("sample", 'h')) << "\"Hide\" has no access key";
    EXPECT_TRUE(desktop.pressAccessKey("sample", 'I'));
    ASSERT_EQ(host.boxes.size(), 1u);
}

// With "other" still open, closing "sample" from its own handler leaves one screen, so the program
// goes on.
TEST_F(DesktopTest, AHandlerMayCloseItsOwnScreen) {
    desktop.open("other");
    desktop.open("sample");
    EXPECT_TRUE(desktop.pressAccessKey("sample", 'C'));
    EXPECT_FALSE(desktop.isOpen("sample"));
    EXPECT_EQ(host.events.back(), "dismiss sample");
    EXPECT_FALSE(desktop.ended());
}

// As when the pupil closes the last window: the program would linger unseen.
TEST_F(DesktopTest, AnEventThatLeavesNoScreenOpenEndsTheProgram) {
    // Closing the last screen from a handler records its dismiss, then "quit".
    desktop.open("sample");
    EXPECT_TRUE(desktop.pressAccessKey("sample", 'C'));
    EXPECT_EQ(host.events, (std::vector<std::string>{"present sample", "dismiss sample", "quit"}));
    EXPECT_TRUE(desktop.ended());

    // A separate desktop shows that the close box of the only window also ends the program.
    RecordingHost h;
    Desktop d{registry, h};
    d.open("sample");
    EXPECT_TRUE(d.requestClose("sample"));
    EXPECT_TRUE(d.ended()) << "the close box of the last window";

    // Closing and opening between events, as the program does at start, is no event.
    RecordingHost h2;
    // Opened and closed directly, not through an event, so the moment with no screen open does not
    // end it.
    Desktop d2{registry, h2};
    d2.open("sample");
    d2.close("sample");
    d2.open("other");
    EXPECT_FALSE(d2.ended());
}

// Ticking a closed screen, a zero-interval timer, or a timer set to 0 afterwards all return false.
// Only the single live tick reaches Timer2's counter.
TEST_F(DesktopTest, TimersTickOnlyWhileOpenAndAboveZero) {
    EXPECT_FALSE(desktop.tick("sample", "Timer2"));
    desktop.open("sample");
    EXPECT_FALSE(desktop.tick("sample", "Timer1"));
    EXPECT_TRUE(desktop.tick("sample", "Timer2"));
    EXPECT_EQ(sample().ticks, 1);
    sample().setInterval("Timer2", 0);
    EXPECT_FALSE(desktop.tick("sample", "Timer2"));
}

// After endProgram the host saw quit, no screen is left, and a later open is ignored rather than
// presenting anything.
TEST_F(DesktopTest, EndingTheProgramDropsEveryScreenAndIgnoresLaterEvents) {
    desktop.open("sample");
    desktop.open("other");
    desktop.endProgram();
    EXPECT_TRUE(host.quitCalled);
    EXPECT_TRUE(desktop.openScreens().empty());
    desktop.open("sample");
    EXPECT_FALSE(desktop.isOpen("sample"));
}

// The host decides whether the calculator starts. Only a failed start shows a box, with the
// exclamation icon, and the open screen stays open.
TEST_F(DesktopTest, AFailedCalculatorLaunchIsToldInABox) {
    desktop.open("sample");
    desktop.launchCalculator();
    EXPECT_TRUE(host.boxes.empty());
    host.calculatorStarts = false;
    desktop.launchCalculator();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].icon(), BoxIcon::Exclamation);
    EXPECT_TRUE(desktop.isOpen("sample"));
}

// joinLines({"a", "", "b  "}) gives "a\r\n\r\nb  ": CR LF only between lines, with empty lines and
// trailing blanks kept. lines() splits the same way, so a leading CR LF yields an empty first
// line.
TEST(MessageBoxTest, PromptLinesJoinWithCrLfAndNoneAfterTheLast) {
    EXPECT_EQ(joinLines({"a", "", "b  "}), "a\r\n\r\nb  ");
    const MessageBox box{"t", "\r\nfirst\r\nlast", BoxStyle::information};
    EXPECT_EQ(box.lines(), (std::vector<std::string>{"", "first", "last"}));
}

// The informationOkCancel style is the only row with Cancel. It shares the Information icon with
// plain information.
TEST(MessageBoxTest, EachStyleHasItsIconAndButtons) {
    const struct {
        const char* name;
        BoxStyle style;
        BoxIcon icon;
        bool cancel;
    } styles[] = {
        {"critical", BoxStyle::critical, BoxIcon::Critical, false},
        {"question", BoxStyle::question, BoxIcon::Question, false},
        {"exclamation", BoxStyle::exclamation, BoxIcon::Exclamation, false},
        {"information", BoxStyle::information, BoxIcon::Information, false},
        {"information, OK and Cancel", BoxStyle::informationOkCancel, BoxIcon::Information, true},
    };
    for (const auto& s : styles) {
        SCOPED_TRACE(s.name);
        const MessageBox box{"", "", s.style};
        EXPECT_EQ(box.icon(), s.icon);
        EXPECT_EQ(box.hasCancel(), s.cancel);
    }
}

// A single '&' marks the next letter as the key, as written ('O'). "&&" is a literal ampersand,
// which shownCaption turns into "&". The clip's cells are 512/8 = 64 wide and 192/3 = 64 high,
// counted row by row: cell 9 is row 1, column 1, at (64, 64), and cell 23 is row 2, column 7, at
// (448, 128).
TEST(ControlTest, CaptionsAccessKeysAndClipCells) {
    EXPECT_EQ(accessKey("&Ouvrir"), 'O');
    EXPECT_EQ(accessKey("Q.C.M."), 0);
    EXPECT_EQ(accessKey("A && B"), 0);
    EXPECT_EQ(shownCaption("A && &B"), "A & B");
    const Control clip = pictureClip("Clip", 3, 8, Picture{"frames", 512, 192});
    EXPECT_EQ(clipCell(clip, 0), (Picture{"frames", 64, 64, 0, 0}));
    EXPECT_EQ(clipCell(clip, 9), (Picture{"frames", 64, 64, 64, 64}));
    EXPECT_EQ(clipCell(clip, 23), (Picture{"frames", 64, 64, 448, 128}));
}

// Command6 has no font of its own and takes Picture1's. Label1 has none either and falls back to
// the screen font. With autoSize set, the box takes its picture's size: 64 pixels times 15 twips =
// 960, plus a border on each side.
TEST_F(DesktopTest, FontsAreInheritedAndAutoSizedBoxesTakeTheirPicture) {
    desktop.open("sample");
    Screen& s = sample();
    s.find("Picture1")->ownFont = Font{"Times New Roman", 12, true};
    EXPECT_EQ(s.fontOf(*s.find("Command6")).face, "Times New Roman");
    EXPECT_EQ(s.fontOf(*s.find("Label1")), s.font);
    s.find("Picture1")->autoSize = true;
    s.setPicture("Picture1", Picture{"x", 64, 64});
    EXPECT_EQ(s.placeOf("Picture1").width, 64 * 15 + 2 * kPictureBoxBorder);
}

}  // namespace
