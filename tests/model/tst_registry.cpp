// Every screen of the program is registered and builds, and a mistake in a
// declaration fails loudly, at once, instead of leaving a screen quietly empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "lessons/lesson_frame.h"
#include "pictures/pictures.h"
#include "quizzes/question_screen.h"
#include "screens.h"
#include "ui/recording_host.h"

using namespace ondivar;
using namespace ondivar::ui;

namespace {

// The names the program must offer. The first test checks them in both directions: each must be
// registered, and any registered name missing from this list fails the test.
const std::vector<std::string> kProgram = {
    "Animat",  "Ondivar",  "Unites",   "carre",    "carre1",   "rect",     "rect1",    "los",      "los1",
    "paral",   "paral1",   "trap",     "trap1",    "triangl",  "triangl1", "tri_rect", "Tri_iso",  "Tri_equi",
    "Cercle",  "Disque",   "qcarre",   "qcarre1",  "qcarre2",  "qcarre3",  "qrect",    "qrect1",   "qrect2",
    "qrect3",  "qlos",     "qlos1",    "qlos2",    "qlos3",    "qparal",   "qparal1",  "qtrap",    "qtrap1",
    "Qtriangl", "Qtriang1", "Qtr_rct", "Qtri_iso", "Qtri_equ", "Qcercle",  "Qdisque",  "Angles",   "Volumes",
    "Parodie", "Auteur",   "Sujet",    "EAO",      "QCM",
};

TEST(Registry, EveryScreenOfTheProgramIsRegisteredAndBuilds) {
    const Registry& registry = allScreens();
    std::vector<std::string> registered = registry.names();
    // Each name gets its own host and desktop, so nothing opened for one name is still open for
    // the next.
    for (const std::string& name : kProgram) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(registry.has(name)) << "a screen of the program that nothing registers";
        RecordingHost host;
        Desktop desktop{registry, host};
        // Every screen but "Animat" is opened with "Ondivar" already open, and is then expected to
        // be open itself.
        if (name != "Animat") desktop.open("Ondivar");
        desktop.open(name);
        EXPECT_TRUE(desktop.isOpen(name));
        // std::erase removes every copy of the name, so after the loop `registered` holds only the
        // names that the list lacks.
        std::erase(registered, name);
    }
    // gtest streams the message only when the check fails, so front() is reached only when at
    // least one name is left.
    EXPECT_TRUE(registered.empty()) << "registered, but no screen of the program: " << registered.front();
}

// A screen that declares whatever a case gives it.
class Declared : public Screen {
public:
    // The base layout is a known button "Command1" and label "Label1". Each case's declare runs
    // after them, so it can point at them or collide with them.
    Declared(Desktop& d, std::string n, const std::function<void(Screen&)>& declare) : Screen(d, std::move(n)) {
        place = {0, 0, 3000, 2000};
        controls = {button("Command1", "Go", {0, 0, 900, 375}), label("Label1", {0, 400, 900, 255}).text("x")};
        declare(*this);
    }
};

struct Faulty {
    const char* fault;
    std::function<void(Screen&)> declare;
};

// Each entry breaks one rule of a declaration. The last two entries break it only through the
// picture check that the test attaches to the registry.
const Faulty kFaults[] = {
    {"a handler for a control the layout does not have", [](Screen& s) { s.on("Comand1", [] {}); }},
    {"a handler for a label", [](Screen& s) { s.on("Label1", [] {}); }},
    {"two handlers for one button",
     [](Screen& s) {
         s.on("Command1", [] {});
         s.on("Command1", [] {});
     }},
    {"two controls with one name",
     [](Screen& s) { s.controls.push_back(pictureBox("Picture1", {0, 0, 90, 90}).holding({label("Label1", {})})); }},
    {"a picture the tutor does not carry",
     [](Screen& s) { s.controls.push_back(image("Image1", {0, 0, 90, 90}).showing(Picture{"skyline", 32, 32})); }},
    {"a window icon the tutor does not carry", [](Screen& s) { s.icon = Picture{"topic.kite", 32, 32}; }},
};

TEST(Registry, AFaultyDeclarationFailsWhenTheScreenIsBuilt) {
    for (const Faulty& f : kFaults) {
        SCOPED_TRACE(f.fault);
        Registry registry;
        // The factory captures f by reference, which holds because kFaults outlives each registry
        // built in the loop.
        registry.add("faulty", [&f](Desktop& d, const std::string& n) {
            return std::make_unique<Declared>(d, n, f.declare);
        });
        registry.checkEveryScreenWith(checkPictures);
        RecordingHost host;
        Desktop desktop{registry, host};
        // The fault must surface when the screen is opened, and the failed open must leave no
        // screen of that name open.
        EXPECT_THROW(desktop.open("faulty"), std::logic_error);
        EXPECT_FALSE(desktop.isOpen("faulty"));
    }
}

// Registering "carre" twice throws at once. The mismatch of "los" building a screen named "los1"
// is caught only when "los" is opened.
TEST(Registry, ANameRegisteredTwiceOrBuiltUnderAnotherNameIsRefused) {
    Registry registry;
    registry.add<Screen>("carre");
    EXPECT_THROW(registry.add<Screen>("carre"), std::logic_error);
    registry.add("los", [](Desktop& d, const std::string&) { return std::make_unique<Screen>(d, "los1"); });
    // The lesson frame knows its screens by name.
    registry.add<lessons::LessonScreen>("carre2");
    RecordingHost host;
    Desktop desktop{registry, host};
    EXPECT_THROW(desktop.open("los"), std::logic_error);
    // "carre2" registers without complaint and is refused only when it is opened.
    EXPECT_THROW(desktop.open("carre2"), std::logic_error);
}

// A question screen that names a button of its row after another layout.
class MisnamedRow : public quizzes::QuestionScreen {
public:
    MisnamedRow(Desktop& d, std::string n) : QuestionScreen(d, std::move(n), quizzes::RowLayout::HelpFirst) {
        // Chainless declares the same panel under the same HelpFirst layout with "Command5", and
        // it builds as "Qtri_iso". So the name "Command8" here is what makes the open throw.
        controls = {panel(9645, 6885, {helpButton("Command8", 600)}, {}, {})};
    }
};

TEST(Registry, AQuestionButtonNamedAgainstItsRowLayoutIsRefused) {
    Registry registry;
    registry.add<MisnamedRow>("Qtri_iso");
    RecordingHost host;
    Desktop desktop{registry, host};
    EXPECT_THROW(desktop.open("Qtri_iso"), std::logic_error);
}

// A question screen well declared, but registered under a name that no
// question chain holds: it has no place to number its caption and boxes by.
class Chainless : public quizzes::QuestionScreen {
public:
    Chainless(Desktop& d, std::string n) : QuestionScreen(d, std::move(n), quizzes::RowLayout::HelpFirst) {
        controls = {panel(9645, 6885, {helpButton("Command5", 600)}, {}, {})};
    }
};

TEST(Registry, AQuestionScreenInNoChainIsRefused) {
    Registry registry;
    // The same class is registered under two names, so whether it builds can depend only on the
    // name. "Qtri_iso" opens and "carre1" throws.
    registry.add<Chainless>("carre1");
    registry.add<Chainless>("Qtri_iso");
    RecordingHost host;
    Desktop desktop{registry, host};
    EXPECT_THROW(desktop.open("carre1"), std::logic_error);
    EXPECT_FALSE(desktop.isOpen("carre1"));
    desktop.open("Qtri_iso");
    EXPECT_TRUE(desktop.isOpen("Qtri_iso")) << "the same screen in a chain builds";
}

TEST(Registry, EveryPictureOfTheTutorHasAnIdOfItsOwnAndASize) {
    std::set<std::string> ids;
    for (const Picture& p : pictures::allPictures()) {
        // set::insert returns false in .second for an id already present, which flags a duplicate.
        EXPECT_TRUE(ids.insert(p.id).second) << "twice: " << p.id;
        EXPECT_GT(p.width, 0) << p.id;
        EXPECT_GT(p.height, 0) << p.id;
    }
}

}  // namespace
