/*
 * Builds the common frame of every lesson screen from a table keyed by screen name. LessonScreen's
 * constructor looks up its row, sets the window's caption, place, border and icon, and makes a
 * grey panel, holding the topic picture and the row's buttons, the single top-level control.
 * Subclasses then append their drawings into that panel with addContent, after the buttons. wire
 * gives each button a handler by its role, reading the topic and partner screen from topics, and
 * the handlers open and close screens by name through the Desktop.
 */
#include "lessons/lesson_frame.h"

#include "lessons/glossary.h"
#include "pictures/pictures.h"
#include "topics/topics.h"

#include <stdexcept>

namespace ondivar::lessons {

using namespace ui;
using enum ButtonRole;

namespace {

// The four helpers differ only in the ButtonRole they put first; wire later picks each button's
// handler from that role.
RowButton glossary(const char* control, const char* caption, Twips left, Twips width) {
    return {Glossary, control, caption, left, width};
}
RowButton menu(const char* control, const char* caption, Twips left, Twips width) {
    return {Menu, control, caption, left, width};
}
RowButton partner(const char* control, const char* caption, Twips left, Twips width) {
    return {Partner, control, caption, left, width};
}
RowButton quiz(const char* control, const char* caption, Twips left, Twips width) {
    return {Quiz, control, caption, left, width};
}

// The top of the button row and the height of its buttons.
constexpr Twips kButtonRowTop = 6120;
constexpr Twips kButtonHeight = 375;

// The seventeen lesson screens, in the order of the topic menu.
const std::vector<LessonFrame>& lessonFrames() {
    // Built once on first call; frameOf returns pointers into it. Designated fields left out of a
    // row, such as dialog and programIcon, take LessonFrame's defaults: only carre, carre1 and
    // Disque set dialog, and only rect1 sets programIcon. A row's button order is both the order
    // in which the buttons join the panel and the order in which wire runs; the Disque row lists
    // its quiz button first. topicIcon is a separate key in lower case, as with Tri_iso's
    // "tri_iso".
    static const std::vector<LessonFrame> table = {
        {.screen = "carre", .course = Course::First, .place = {1110, 1470, 9600, 6855}, .dialog = true,
         .topicIcon = "carre", .panel = {9615, 6855},
         .buttons = {glossary("Command3", "&Dico", 480, 735).back(colours::darkGrey),
                     partner("Command2", "&Cours 2", 5280, 975).plain(),
                     menu("Command1", "&Menu", 3600, 975).plain()}},
        {.screen = "carre1", .course = Course::Second, .place = {1110, 1485, 9570, 6885}, .dialog = true,
         .topicIcon = "carre", .panel = {9555, 6885},
         .buttons = {glossary("Command4", "&Dico", 480, 735),
                     quiz("Command3", "&Q.C.M.", 6360, 975),
                     partner("Command2", "&Cours 1", 4320, 975).plain(),
                     menu("Command1", "&Menu", 2880, 975).plain()}},
        {.screen = "rect", .course = Course::First, .place = {1095, 1485, 9780, 6945},
         .topicIcon = "rect", .panel = {9885, 7005},
         .buttons = {glossary("Command3", "Dico", 480, 615),
                     partner("Command2", "Cours 2", 5280, 975),
                     menu("Command1", "Menu", 3600, 975)}},
        {.screen = "rect1", .course = Course::Second, .place = {1110, 1485, 9705, 6990}, .programIcon = true,
         .topicIcon = "rect", .panel = {9765, 7005},
         .buttons = {glossary("Command4", "Dico", 480, 615),
                     quiz("Command3", "Q.C.M.", 6720, 975),
                     partner("Command2", "Cours 1", 4680, 975),
                     menu("Command1", "Menu", 3240, 975)}},
        {.screen = "los", .course = Course::First, .place = {1095, 1485, 9510, 6765},
         .topicIcon = "los", .panel = {9495, 6765},
         .buttons = {glossary("Command3", "&Dico", 480, 615),
                     partner("Command2", "&Cours 2", 5280, 975).plain(),
                     menu("Command1", "&Menu", 3360, 975).plain()}},
        {.screen = "los1", .course = Course::Second, .place = {1095, 1485, 9540, 6765},
         .topicIcon = "los", .panel = {9525, 6765},
         .buttons = {glossary("Command4", "&Dico", 480, 615),
                     quiz("Command3", "&Q.C.M.", 7200, 975),
                     partner("Command2", "&Cours 1", 4680, 975).plain(),
                     menu("Command1", "&Menu", 3360, 975).plain()}},
        {.screen = "paral", .course = Course::First, .place = {1095, 1485, 9540, 6765},
         .topicIcon = "paral", .panel = {9525, 6765},
         .buttons = {glossary("Command3", "&Dico", 480, 735),
                     partner("Command2", "&Cours 2", 5280, 975).plain(),
                     menu("Command1", "&Menu", 3600, 975).plain()}},
        {.screen = "paral1", .course = Course::Second, .place = {1095, 1485, 9510, 6780},
         .topicIcon = "paral", .panel = {9525, 6885},
         .buttons = {glossary("Command4", "&Dico", 480, 735),
                     quiz("Command3", "&Q.C.M.", 6960, 975),
                     partner("Command2", "&Cours 1", 4800, 975).plain(),
                     menu("Command1", "&Menu", 3240, 975).plain()}},
        {.screen = "trap", .course = Course::First, .place = {1095, 1485, 9675, 6885},
         .topicIcon = "trap", .panel = {9765, 6885},
         .buttons = {glossary("Command3", "Dico", 480, 615),
                     partner("Command2", "Cours 2", 5280, 975),
                     menu("Command1", "Menu", 3600, 975)}},
        {.screen = "trap1", .course = Course::Second, .place = {1125, 1500, 9615, 6870},
         .topicIcon = "trap", .panel = {10005, 7245},
         .buttons = {glossary("Command4", "Dico", 480, 615),
                     quiz("Command3", "Q.C.M.", 7080, 855),
                     partner("Command2", "Cours 1", 5040, 975),
                     menu("Command1", "Menu", 3480, 975)}},
        {.screen = "triangl", .course = Course::First, .place = {1095, 1485, 9630, 6900},
         .topicIcon = "triangl", .panel = {9645, 7005},
         .buttons = {glossary("Command3", "Dico", 480, 615),
                     partner("Command2", "Cours 2", 5280, 975),
                     menu("Command1", "Menu", 3360, 975)}},
        {.screen = "triangl1", .course = Course::Second, .place = {1095, 1485, 9645, 6900},
         .topicIcon = "triangl", .panel = {9645, 7005},
         .buttons = {glossary("Command4", "Dico", 480, 615),
                     quiz("Command3", "Q.C.M.", 7200, 855),
                     partner("Command2", "Cours 1", 4920, 975),
                     menu("Command1", "Menu", 3480, 975)}},
        {.screen = "tri_rect", .course = Course::Single, .place = {1095, 1485, 9630, 6840},
         .topicIcon = "tri_rect", .panel = {9645, 6885},
         .buttons = {glossary("Command4", "Dico", 480, 615),
                     quiz("Command3", "Q.C.M.", 5400, 855),
                     menu("Command1", "Menu", 3600, 975)}},
        {.screen = "Tri_iso", .course = Course::Single, .place = {1095, 1485, 9645, 6795},
         .topicIcon = "tri_iso", .panel = {9885, 6885},
         .buttons = {glossary("Command4", "Dico", 480, 615),
                     quiz("Command3", "Q.C.M.", 5280, 855),
                     menu("Command1", "Menu", 3480, 975)}},
        {.screen = "Tri_equi", .course = Course::Single, .place = {1095, 1485, 9660, 6765},
         .topicIcon = "tri_equi", .panel = {9645, 7005},
         .buttons = {glossary("Command4", "Dico", 480, 615),
                     quiz("Command3", "Q.C.M.", 5280, 855),
                     menu("Command1", "Menu", 3480, 975)}},
        {.screen = "Cercle", .course = Course::Single, .place = {1110, 1500, 9435, 6855},
         .topicIcon = "cercle", .panel = {9435, 6855},
         .buttons = {glossary("Command3", "Dico", 480, 615),
                     partner("Command2", "Disque", 5280, 975).plain(),
                     menu("Command1", "Menu", 3600, 975).plain()}},
        {.screen = "Disque", .course = Course::Single, .place = {1125, 1500, 9405, 6885}, .dialog = true,
         .topicIcon = "disque", .panel = {9405, 6885},
         .buttons = {quiz("Command4", "Q.C.M.", 7080, 855),
                     glossary("Command3", "Dico", 480, 615),
                     partner("Command2", "Cercle", 5040, 975).plain(),
                     menu("Command1", "Menu", 3480, 975).plain()}},
    };
    return table;
}

}  // namespace

// A linear search comparing the name's characters with each row's screen, case-sensitive. It
// returns a pointer into the static table, or nullptr when no row matches.
const LessonFrame* frameOf(const std::string& screen) {
    for (const LessonFrame& f : lessonFrames()) {
        if (screen == f.screen) return &f;
    }
    return nullptr;
}

namespace {

const char* courseText(Course c) {
    switch (c) {
    case Course::First: return "(cours 1)";
    case Course::Second: return "(cours 2)";
    case Course::Single: return "(cours)";
    }
    // Reached only for a value outside the three enumerators, which gives an empty suffix.
    return "";
}

}  // namespace

LessonScreen::LessonScreen(Desktop& desktop, std::string screenName) : Screen(desktop, std::move(screenName)) {
    // Uses the base's name, since screenName was moved from when the base was built.
    const LessonFrame* row = frameOf(name);
    if (row == nullptr) throw std::logic_error(name + " has no row in the lesson frame table");

    // The caption is a leading blank, the topic title, a blank and the course suffix; a
    // Course::Single row gives " <title> (cours)".
    caption = std::string(" ").append(topics::topicTitle(name)).append(" ").append(courseText(row->course));
    place = row->place;
    // A dialog row gets the fixed dialog border and no taskbar entry; any other row gets a fixed
    // single border and a taskbar entry.
    border = row->dialog ? Border::FixedDialog : Border::FixedSingle;
    inTaskbar = !row->dialog;
    minButton = false;
    maxButton = false;
    icon = row->programIcon ? pictures::programIcon() : pictures::lessonIcon();

    std::vector<Control> inPanel;
    // The topic picture is always the panel's first child, at (120, 120) and 495 square.
    inPanel.push_back(pictureBox("Picture1", {120, 120, 495, 495})
                          .back(colours::windowBackground)
                          .showing(pictures::topicIcon(row->topicIcon)));
    for (const RowButton& b : row->buttons) {
        // Each button's box is its row's left and width, with the shared top 6120 and height 375.
        // A plainFont button then gets fonts::sans, after its back colour is set.
        Control c = button(b.control, b.caption, {b.left, kButtonRowTop, b.width, kButtonHeight}).back(b.backColour);
        if (b.plainFont) c.font(fonts::sans);
        inPanel.push_back(std::move(c));
    }
    // The panel is the only top-level control, so addContent can find it as controls.front().
    controls = {
        pictureBox("Panel3D1", {0, 0, row->panel.width, row->panel.height})
            .back(colours::lightGrey)
            .holding(std::move(inPanel)),
    };
    // Wiring comes after the panel is built: one handler per button, in row order.
    for (const RowButton& b : row->buttons) wire(b);
}

void LessonScreen::addContent(std::vector<Control> content) {
    // Appends after the picture and buttons, keeping the given order, and moves each control out
    // of content.
    auto& inPanel = controls.front().children;
    for (Control& c : content) inPanel.push_back(std::move(c));
}

void LessonScreen::wire(const RowButton& b) {
    // self and partner are copied into the handlers by value; the handlers also capture this, to
    // reach desktop() when clicked.
    const std::string self = name;
    const topics::Topic* topic = topics::topicOf(self);
    // Checked while the screen is built, so a frame row whose screen belongs to no topic throws at
    // construction rather than at a click.
    if (topic == nullptr) throw std::logic_error(self + " is a lesson screen of no topic");
    // May be empty for a screen with no partner; only the Menu handler tests for that.
    const std::string partner = topics::partnerOf(self);
    switch (b.role) {
    case Glossary:
        // Passes the screen's own name, which is also the key of its glossary box, so every lesson
        // name needs a row in the glossary box table too.
        on(b.control, [this, self] { showGlossaryBox(desktop(), self); });
        break;
    case Menu:
        // The partner first, then this screen; closing a closed partner does nothing.
        on(b.control, [this, self, partner] {
            Desktop& d = desktop();
            if (!partner.empty()) d.close(partner);
            d.close(self);
        });
        break;
    case Partner:
        // Opens the partner screen by name and leaves this screen open, unlike the Menu and Quiz
        // handlers.
        on(b.control, [this, partner] { desktop().open(partner); });
        break;
    case Quiz:
        // The question screen first, so that it shows in front; then the
        // lesson screens, the first of a pair before the second.
        on(b.control, [this, topic] {
            Desktop& d = desktop();
            // The topic's chain is read at click time, through the pointer captured when the
            // button was wired.
            d.open(topic->chain.front());
            d.close(topic->firstLesson);
            if (topic->isPair()) d.close(topic->secondLesson);
        });
        break;
    }
}

}  // namespace ondivar::lessons
