#pragma once

#include <string>
#include <string_view>

#include "ui/desktop.h"

// The glossary ("Dico"): one line per geometry word, and for every screen with
// a glossary button the words its box lists, in a fixed order.
namespace ondivar::lessons {

// The line of a term, "Aire : nombre de la mesure ...". A word with no entry
// (a list's misspelt term) throws std::logic_error.
std::string glossaryLine(std::string_view term);

// Shows a screen's glossary box (the seventeen lesson screens', the angles
// page's, and the lesson help page's example box) and returns once it is
// closed; nothing follows. A screen without a box throws std::logic_error.
void showGlossaryBox(ui::Desktop& desktop, std::string_view screen);

}  // namespace ondivar::lessons
