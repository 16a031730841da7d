#pragma once

#include <string>
#include <vector>

#include "ui/desktop.h"
#include "ui/screen.h"

// The frame every lesson screen shares: the grey panel that fills the screen,
// the topic icon at its top left, and the button row at its bottom with the
// glossary, menu, partner and quiz buttons. Each screen is one row of the
// frame table; a screen's content goes after the frame, inside the panel.
namespace ondivar::lessons {

enum class ButtonRole { Glossary, Menu, Partner, Quiz };

// What the caption adds to the topic title: "(cours 1)", "(cours 2)", "(cours)".
enum class Course { First, Second, Single };

// A button of the row: its role, control, caption, left edge and width; the
// bold font of the screen and a white face unless it says otherwise.
struct RowButton {
    ButtonRole role;
    const char* control;
    const char* caption;
    ui::Twips left;
    ui::Twips width;
    bool plainFont = false;  // "MS Sans Serif" 8.25, not bold
    ui::Colour backColour = ui::colours::windowBackground;

    RowButton& plain() { plainFont = true; return *this; }
    RowButton& back(ui::Colour c) { backColour = c; return *this; }
};

struct PanelSize {
    ui::Twips width;
    ui::Twips height;
};

struct LessonFrame {
    const char* screen;
    Course course;
    ui::Rect place;
    bool dialog = false;       // fixed dialog border, not shown in the taskbar
    bool programIcon = false;  // the program icon in place of the lesson icon
    const char* topicIcon;
    PanelSize panel;
    std::vector<RowButton> buttons;  // in layout order
};

// The row of one lesson screen; null for any other name.
const LessonFrame* frameOf(const std::string& screen);

// A lesson screen: its frame built from its row and its four kinds of buttons
// wired. Content files derive from it and add their controls with addContent.
// A name without a row in the frame table throws std::logic_error.
class LessonScreen : public ui::Screen {
public:
    LessonScreen(ui::Desktop& desktop, std::string screenName);

protected:
    // Appends controls to the panel, after the topic icon and the button row,
    // so they lie behind them; the first control given lies in front of the rest.
    void addContent(std::vector<ui::Control> content);

private:
    void wire(const RowButton& button);
};

}  // namespace ondivar::lessons
