#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/desktop.h"

// The glossary ("Dico"): one line per geometry word, and for every screen with
// a glossary button the words its box lists, in a fixed order.
namespace ondivar::lessons {

// The titles of the glossary boxes.
inline constexpr const char* kDicoTitle = "Ondivar 96 v.1.00 {32 bits} - Dico.";
inline constexpr const char* kDicoTitleTwoBlanks = "Ondivar 96 v.1.00 {32 bits}  - Dico.";
inline constexpr const char* kDicoTitleEdition95 = "Ondivar 95 v.1.00 {32 bits} - Dico.";
inline constexpr const char* kDicoTitleExample = "Ondivar 95 v.1.00 {32 bits} - Aide - Dico (exemple).";

// A word of a box's list; the angles page's "Angle droit" carries blanks after its line.
struct ListTerm {
    constexpr ListTerm(const char* t, int blanks = 0) : term(t), trailingBlanks(blanks) {}
    const char* term;
    int trailingBlanks;
};

struct GlossaryBox {
    const char* screen;
    const char* title;
    ui::BoxStyle style;  // information, with OK alone or OK and Cancel
    std::vector<ListTerm> terms;
};

// The line of a term, "Aire : nombre de la mesure ...". A word with no entry
// (a list's misspelt term) throws std::logic_error.
std::string glossaryLine(std::string_view term);

// The boxes of the seventeen lesson screens and of the angles page, and the
// lesson help page's example box.
const std::vector<GlossaryBox>& glossaryBoxes();
const GlossaryBox* glossaryBoxOf(std::string_view screen);
// The lines a box shows, one per term of its list, in order.
std::vector<std::string> glossaryLines(const GlossaryBox& box);

// Shows a screen's glossary box and returns once it is closed; nothing follows.
void showGlossaryBox(ui::Desktop& desktop, std::string_view screen);

}  // namespace ondivar::lessons
