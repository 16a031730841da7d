#include "lessons/lesson_frame.h"

#include "assets/pictures.h"
#include "lessons/glossary.h"
#include "shell/topics.h"

namespace ondivar::lessons {

using namespace ui;
using enum ButtonRole;

namespace {
constexpr bool n = true;  // a button in "MS Sans Serif" 8.25, not bold
}

const std::vector<LessonFrame>& lessonFrames() {
    static const std::vector<LessonFrame> table = {
        {"carre", Course::First, {1110, 1470, 9600, 6855}, true, "carre", 9615, 6855,
         {{Glossary, "Command3", "&Dico", 480, 735, false, colours::darkGrey},
          {Partner, "Command2", "&Cours 2", 5280, 975, n},
          {Menu, "Command1", "&Menu", 3600, 975, n}}},
        {"carre1", Course::Second, {1110, 1485, 9570, 6885}, true, "carre", 9555, 6885,
         {{Glossary, "Command4", "&Dico", 480, 735},
          {Quiz, "Command3", "&Q.C.M.", 6360, 975},
          {Partner, "Command2", "&Cours 1", 4320, 975, n},
          {Menu, "Command1", "&Menu", 2880, 975, n}}},
        {"rect", Course::First, {1095, 1485, 9780, 6945}, false, "rect", 9885, 7005,
         {{Glossary, "Command3", "Dico", 480, 615},
          {Partner, "Command2", "Cours 2", 5280, 975},
          {Menu, "Command1", "Menu", 3600, 975}}},
        {"rect1", Course::Second, {1110, 1485, 9705, 6990}, false, "rect", 9765, 7005,
         {{Glossary, "Command4", "Dico", 480, 615},
          {Quiz, "Command3", "Q.C.M.", 6720, 975},
          {Partner, "Command2", "Cours 1", 4680, 975},
          {Menu, "Command1", "Menu", 3240, 975}},
         true},
        {"los", Course::First, {1095, 1485, 9510, 6765}, false, "los", 9495, 6765,
         {{Glossary, "Command3", "&Dico", 480, 615},
          {Partner, "Command2", "&Cours 2", 5280, 975, n},
          {Menu, "Command1", "&Menu", 3360, 975, n}}},
        {"los1", Course::Second, {1095, 1485, 9540, 6765}, false, "los", 9525, 6765,
         {{Glossary, "Command4", "&Dico", 480, 615},
          {Quiz, "Command3", "&Q.C.M.", 7200, 975},
          {Partner, "Command2", "&Cours 1", 4680, 975, n},
          {Menu, "Command1", "&Menu", 3360, 975, n}}},
        {"paral", Course::First, {1095, 1485, 9540, 6765}, false, "paral", 9525, 6765,
         {{Glossary, "Command3", "&Dico", 480, 735},
          {Partner, "Command2", "&Cours 2", 5280, 975, n},
          {Menu, "Command1", "&Menu", 3600, 975, n}}},
        {"paral1", Course::Second, {1095, 1485, 9510, 6780}, false, "paral", 9525, 6885,
         {{Glossary, "Command4", "&Dico", 480, 735},
          {Quiz, "Command3", "&Q.C.M.", 6960, 975},
          {Partner, "Command2", "&Cours 1", 4800, 975, n},
          {Menu, "Command1", "&Menu", 3240, 975, n}}},
        {"trap", Course::First, {1095, 1485, 9675, 6885}, false, "trap", 9765, 6885,
         {{Glossary, "Command3", "Dico", 480, 615},
          {Partner, "Command2", "Cours 2", 5280, 975},
          {Menu, "Command1", "Menu", 3600, 975}}},
        {"trap1", Course::Second, {1125, 1500, 9615, 6870}, false, "trap", 10005, 7245,
         {{Glossary, "Command4", "Dico", 480, 615},
          {Quiz, "Command3", "Q.C.M.", 7080, 855},
          {Partner, "Command2", "Cours 1", 5040, 975},
          {Menu, "Command1", "Menu", 3480, 975}}},
        {"triangl", Course::First, {1095, 1485, 9630, 6900}, false, "triangl", 9645, 7005,
         {{Glossary, "Command3", "Dico", 480, 615},
          {Partner, "Command2", "Cours 2", 5280, 975},
          {Menu, "Command1", "Menu", 3360, 975}}},
        {"triangl1", Course::Second, {1095, 1485, 9645, 6900}, false, "triangl", 9645, 7005,
         {{Glossary, "Command4", "Dico", 480, 615},
          {Quiz, "Command3", "Q.C.M.", 7200, 855},
          {Partner, "Command2", "Cours 1", 4920, 975},
          {Menu, "Command1", "Menu", 3480, 975}}},
        {"tri_rect", Course::Single, {1095, 1485, 9630, 6840}, false, "tri_rect", 9645, 6885,
         {{Glossary, "Command4", "Dico", 480, 615},
          {Quiz, "Command3", "Q.C.M.", 5400, 855},
          {Menu, "Command1", "Menu", 3600, 975}}},
        {"Tri_iso", Course::Single, {1095, 1485, 9645, 6795}, false, "tri_iso", 9885, 6885,
         {{Glossary, "Command4", "Dico", 480, 615},
          {Quiz, "Command3", "Q.C.M.", 5280, 855},
          {Menu, "Command1", "Menu", 3480, 975}}},
        {"Tri_equi", Course::Single, {1095, 1485, 9660, 6765}, false, "tri_equi", 9645, 7005,
         {{Glossary, "Command4", "Dico", 480, 615},
          {Quiz, "Command3", "Q.C.M.", 5280, 855},
          {Menu, "Command1", "Menu", 3480, 975}}},
        {"Cercle", Course::Single, {1110, 1500, 9435, 6855}, false, "cercle", 9435, 6855,
         {{Glossary, "Command3", "Dico", 480, 615},
          {Partner, "Command2", "Disque", 5280, 975, n},
          {Menu, "Command1", "Menu", 3600, 975, n}}},
        {"Disque", Course::Single, {1125, 1500, 9405, 6885}, true, "disque", 9405, 6885,
         {{Quiz, "Command4", "Q.C.M.", 7080, 855},
          {Glossary, "Command3", "Dico", 480, 615},
          {Partner, "Command2", "Cercle", 5040, 975, n},
          {Menu, "Command1", "Menu", 3480, 975, n}}},
    };
    return table;
}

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
    return "";
}

}  // namespace

Control lessonLabel(std::string name, Rect r) {
    return label(std::move(name), r).back(colours::lightGrey);
}

LessonScreen::LessonScreen(Desktop& desktop, const std::string& screenName) : Screen(desktop) {
    const LessonFrame* row = frameOf(screenName);
    name = screenName;
    if (row == nullptr) return;

    caption = " " + shell::topicTitle(screenName) + " " + courseText(row->course);
    place = row->place;
    border = row->dialog ? Border::FixedDialog : Border::FixedSingle;
    inTaskbar = !row->dialog;
    minButton = false;
    maxButton = false;
    icon = row->programIcon ? assets::programIcon() : assets::lessonIcon();

    std::vector<Control> inPanel;
    inPanel.push_back(pictureBox("Picture1", {120, 120, 495, 495})
                          .back(colours::windowBackground)
                          .showing(assets::topicIcon(row->topicIcon)));
    for (const RowButton& b : row->buttons) {
        Control c = button(b.control, b.caption, {b.left, kButtonRowTop, b.width, kButtonHeight}).back(b.back);
        if (b.plainFont) c.font(fonts::sans);
        inPanel.push_back(std::move(c));
        wire(b);
    }
    controls = {
        pictureBox("Panel3D1", {0, 0, row->panelWidth, row->panelHeight})
            .back(colours::lightGrey)
            .holding(std::move(inPanel)),
    };
}

void LessonScreen::addContent(std::vector<Control> content) {
    if (controls.empty()) return;
    auto& inPanel = controls.front().children;
    for (Control& c : content) inPanel.push_back(std::move(c));
}

void LessonScreen::wire(const RowButton& b) {
    const std::string self = name;
    const shell::Topic* topic = shell::topicOf(self);
    if (topic == nullptr) return;
    const std::string partner = shell::partnerOf(self);
    switch (b.role) {
    case Glossary:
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
        on(b.control, [this, partner] { desktop().open(partner); });
        break;
    case Quiz:
        // The question screen first, so that it shows in front; then the
        // lesson screens, the first of a pair before the second.
        on(b.control, [this, topic] {
            Desktop& d = desktop();
            d.open(topic->chain.front().screen);
            d.close(topic->firstLesson);
            if (topic->isPair()) d.close(topic->secondLesson);
        });
        break;
    }
}

}  // namespace ondivar::lessons
