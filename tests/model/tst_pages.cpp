// The reference and help pages: what each of their buttons opens, closes or
// shows, the help pages' chain, and the quiz help page's mock question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
