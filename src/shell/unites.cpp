#include "shell/unites.h"

#include <algorithm>
#include <string>
#include <vector>

#include "pictures/pictures.h"
#include "ui/desktop.h"

namespace ondivar::shell {

using namespace ui;

namespace {

constexpr int kTables = 3;           // lengths, areas, volumes
constexpr Twips kTableSpacing = 1440;  // each table lies this far below the one before

struct TableTexts {
    std::string title;
    std::string suffix;  // after each unit: none, "²" or "³"
    std::string zeros;   // what each step right of the metre adds
};

const TableTexts kTexts[kTables] = {
    {"Unités  métriques", "", "0"},
    {"Unités  d'aires", "²", "00"},
    {"Unités  de volumes", "³", "000"},
};

// Table i: table 0's controls moved down by i tables, listed digit cells,
// headers, lines, title. Cells are 840 wide and 480 high; each cell label sits
// 120 twips inside its cell's top-left corner.
std::vector<Control> table(int i) {
    const TableTexts& t = kTexts[i];
    const auto y = [i](Twips top) { return top + kTableSpacing * i; };
    const auto column = [](int c) { return Twips{840 + 840 * c}; };
    const auto digit = [&](const char* name, int c, const std::string& text) {
        return label(name, {column(c), y(1080), 615, 255}).at(i).opaque(colours::red).colour(colours::white)
            .rightAligned().text(text);
    };
    const auto header = [&](const char* name, int c, const char* unit) {
        return label(name, {column(c), y(600), 615, 255}).at(i).opaque(colours::windowBackground).centred()
            .text(unit + t.suffix);
    };
    const auto across = [&](const char* name, Twips top) {
        return line(name, {720, y(top)}, {6600, y(top)}).at(i);
    };
    const auto down = [&](const char* name, int k) {
        return line(name, {720 + 840 * k, y(480)}, {720 + 840 * k, y(1440)}).at(i);
    };
    return {
        digit("Label12", 3, "2"),
        digit("Label11", 4, t.zeros),
        digit("Label10", 5, t.zeros),
        digit("Label9", 6, t.zeros),
        header("Label2", 0, "km"),
        header("Label3", 1, "hm"),
        header("Label4", 2, "dam"),
        header("Label5", 3, "m"),
        header("Label6", 4, "dm"),
        header("Label7", 5, "cm"),
        header("Label8", 6, "mm"),
        across("Line1", 480),
        across("Line11", 960),
        across("Line9", 1440),
        down("Line4", 0),
        down("Line5", 1),
        down("Line6", 2),
        down("Line7", 3),
        down("Line3", 4),
        down("Line2", 5),
        down("Line8", 6),
        down("Line10", 7),
        label("Label1", {2640, y(120), 2055, 255}).at(i).opaque(colours::teal).centred().font(fonts::timesBold12)
            .text(t.title),
    };
}

}  // namespace

Unites::Unites(Desktop& desktop, std::string screenName) : Screen(desktop, std::move(screenName)) {
    caption = " Ondivar 96 - Unités.";
    place = {2040, 1020, 7365, 5055};
    border = Border::FixedSingle;
    maxButton = false;
    backColour = colours::teal;
    icon = pictures::pagesIcon();

    controls = {button("Command1", "Fermer", {3240, 4560, 855, 375}).back(colours::windowBackground)};
    // Front to back: table 2, then table 1 listed the other way round, then table 0.
    for (int i : {2, 1, 0}) {
        std::vector<Control> t = table(i);
        if (i == 1) std::reverse(t.begin(), t.end());
        controls.insert(controls.end(), t.begin(), t.end());
    }

    on("Command1", [this] { this->desktop().close(name); });
}

}  // namespace ondivar::shell
