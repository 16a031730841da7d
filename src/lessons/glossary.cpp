/*
 * Holds the glossary as two static tables: every definition line, and, for each screen with a
 * glossary box, its title, box style and listed terms. showGlossaryBox finds the screen's box,
 * turns each listed term into its full line through glossaryLine, pads it with the term's blanks,
 * and passes the lines, title and style to Desktop::messageBox. Both tables are function-local
 * statics built on first use, and every lookup is a linear search with exact, case- and
 * accent-sensitive matching. A term or screen that is not found throws std::logic_error, so a bad
 * list only fails when its box is opened.
 */
#include "lessons/glossary.h"

#include <stdexcept>
#include <vector>

namespace ondivar::lessons {

namespace {

// The titles of the glossary boxes.
constexpr const char* kDicoTitle = "Ondivar 96 v.1.00 {32 bits} - Dico.";
// Differs from kDicoTitle only by a second blank before the dash. The rect1, trap, trap1, triangl,
// triangl1, tri_rect, Tri_iso and Tri_equi boxes use it.
constexpr const char* kDicoTitleTwoBlanks = "Ondivar 96 v.1.00 {32 bits}  - Dico.";
// Used only by the Angles box.
constexpr const char* kDicoTitleEdition95 = "Ondivar 95 v.1.00 {32 bits} - Dico.";
// Used only by the EAO box.
constexpr const char* kDicoTitleExample = "Ondivar 95 v.1.00 {32 bits} - Aide - Dico (exemple).";

// A word of a box's list; the angles page's "Angle droit" carries blanks after its line.
struct ListTerm {
    // The constructor is not explicit and defaults blanks to 0. A bare string literal in a box's
    // braced list therefore converts to a ListTerm with no blanks, while {"Angle droit", 46} asks
    // for 46.
    constexpr ListTerm(const char* t, int blanks = 0) : term(t), trailingBlanks(blanks) {}
    const char* term;
    // The number of spaces glossaryLines appends after the term's line; 46 gives the line followed
    // by 46 blanks.
    int trailingBlanks;
};

struct GlossaryBox {
    const char* screen;
    const char* title;
    ui::BoxStyle style;  // information, with OK alone or OK and Cancel
    // Shown in this order, which need not be alphabetical: carre1 lists Triangle rectangle before
    // Segment. Each term must match the start of an entryLines line up to its " : ".
    std::vector<ListTerm> terms;
};

// Every glossary line, in the alphabetical order of the terms, accents folded.
// A line is its term, " : " and the definition, exactly as the boxes show it.
const std::vector<std::string>& entryLines() {
    // Built once, on the first call, and kept for the rest of the program, so the returned
    // reference stays valid.
    static const std::vector<std::string> table = {
        "Aigu : inférieur à 90°.",
        "Aire : nombre de la mesure d'une surface, la surface.",
        "Angle : figure formée par deux demi-doites qui se coupent.",
        "Angle droit : figure formée par deux demi-doites qui se coupent perpendiculairement, cet angle mesure 90°.",
        "Angle plat : figure formée par deux demi-doites qui se prolongent, cet angle mesure 180°.",
        "Arc : ensemble de points du cercle délimités par la corde.",
        "Base : côté particularisé d'un triangle.",
        "Bissectrice : demi-droite issue du sommet d'un angle et le divise en deux autres angles égaux.",
        "Carré : produit de deux nombres égaux.",
        "Centre : point tel que tous les autres sont symétriques par rapport à lui deux à deux.",
        "Cercle : courbe dont tous les points sont à égale distance du centre.",
        "Circonférence : c'est le périmètre du disque.",
        "Corde : segment dont les deux points extrêmes sont sur une courbe.",
        "Côté : chacun des segments d'un polygone, chacune des droites qui forment un angle.",
        "Degré : unité de mesure d'angle plan (symb. °) égal à 1/360 de la circonférence.",
        "Diagonale : droite qui joint deux sommets non consécutifs.",
        "Diamètre : droite qui passe par le centre.",
        "Disque : voir définition.",
        "Droite : courbe illimitée déterminée par deux points.",
        "Équilatéral : dont les côtés sont égaux.",
        "Hauteur : droite perpendiculaire entre deux côtés opposés ou entre un sommet et le côté opposé.",
        "Hypoténuse : côté opposé à l'angle droit.",
        "Isocèle : triangle dont deux de ses côtés sont égaux.",
        "Médiane : droite qui joint un sommet au milieu du côté opposé.",
        "Médiatrice : droite perpendiculaire au milieu du segment.",
        "Minute : unité de mesure d'angle plan (symb. ') égal à 1/60 de degré.",
        "Obtu : supérieur à 90°.",
        "Parallèle : droite coplanaire (à un même plan).",
        "Périmètre : longueur d'une courbe fermée.",
        "Perpendiculaire : qui forme un angle de 90° dans un plan.",
        "Pi : symbole du rapport constant de la circonférence avec le diamètre.",
        "Polygone : figure formée de segments consécutifs.",
        "Produit : résultat de la multiplication.",
        "Quadrilatère plan : polygone à quatre côtés.",
        "Rayon : segment du centre à un point du cercle.",
        "Seconde : unité de mesure d'angle plan (symb. '') égal à 1/60 de minute.",
        "Secteur circulaire : portion du disque délimitée par deux rayons.",
        "Segment : portion de droite limitée par deux points.",
        "Sommet : point commun à deux côtés consécutifs.",
        "Symbole : signe figuratif d'un concept et signe graphique d'un objet mathématique ou d'une opération logique.",
        "Symétrie : correspondance de position d'éléments par rapport à un point.",
        "Triangle : polygone à trois côtés.",
        "Triangle rectangle : dont deux côtés sont perpendiculaires.",
    };
    return table;
}

}  // namespace

std::string glossaryLine(std::string_view term) {
    for (const std::string& line : entryLines()) {
        // A line matches when it begins with the term, has " : " right after it, and has text
        // beyond that. For "Angle", "Angle droit : ..." fails because its characters at offset 5
        // are " dr", while "Angle : figure ..." matches. The first match in table order wins. An
        // empty term passes the prefix test but fails the " : " test on every line, so it throws.
        if (line.size() > term.size() + 3 && line.starts_with(term) && line.compare(term.size(), 3, " : ") == 0) {
            return line;
        }
    }
    throw std::logic_error("the glossary has no entry for \"" + std::string(term) + "\"");
}

namespace {

// The boxes of the seventeen lesson screens and of the angles page, and the
// lesson help page's example box.
const std::vector<GlossaryBox>& glossaryBoxes() {
    // Short local names for the two styles the table uses.
    constexpr ui::BoxStyle information = ui::BoxStyle::information;
    constexpr ui::BoxStyle informationOkCancel = ui::BoxStyle::informationOkCancel;
    // Built once like entryLines; glossaryBoxOf returns pointers into it.
    static const std::vector<GlossaryBox> table = {
        {"carre", kDicoTitle, information,
         {"Aire", "Angle droit", "Carré", "Côté", "Droite", "Parallèle", "Périmètre", "Perpendiculaire",
          "Polygone", "Produit", "Quadrilatère plan", "Segment"}},
        {"carre1", kDicoTitle, information,
         {"Angle droit", "Base", "Carré", "Centre", "Côté", "Diagonale", "Droite", "Hypoténuse", "Médiatrice",
          "Perpendiculaire", "Polygone", "Triangle", "Triangle rectangle", "Segment", "Sommet", "Symétrie"}},
        {"rect", kDicoTitle, information,
         {"Aire", "Angle droit", "Carré", "Côté", "Droite", "Parallèle", "Périmètre", "Perpendiculaire",
          "Polygone", "Produit", "Quadrilatère plan", "Segment"}},
        {"rect1", kDicoTitleTwoBlanks, information,
         {"Angle droit", "Carré", "Centre", "Côté", "Diagonale", "Hypoténuse", "Isocèle", "Médiatrice",
          "Polygone", "Triangle", "Triangle rectangle", "Segment", "Symétrie"}},
        {"los", kDicoTitle, information,
         {"Aigu", "Angle", "Côté", "Diagonale", "Obtu", "Parallèle", "Perpendiculaire", "Polygone",
          "Quadrilatère plan", "Segment", "Sommet"}},
        {"los1", kDicoTitle, information,
         {"Aire", "Base", "Côté", "Diagonale", "Droite", "Hauteur", "Isocèle", "Médiatrice", "Perpendiculaire",
          "Polygone", "Produit", "Segment", "Sommet", "Triangle", "Triangle rectangle"}},
        {"paral", kDicoTitle, information,
         {"Aigu", "Angle", "Côté", "Obtu", "Parallèle", "Périmètre", "Polygone", "Quadrilatère plan",
          "Segment"}},
        {"paral1", kDicoTitle, information,
         {"Aire", "Angle droit", "Base", "Centre", "Côté", "Diagonale", "Hauteur", "Médiatrice", "Polygone",
          "Produit", "Segment", "Triangle"}},
        {"trap", kDicoTitleTwoBlanks, information,
         {"Aigu", "Angle", "Côté", "Obtu", "Parallèle", "Périmètre", "Polygone", "Quadrilatère plan",
          "Segment"}},
        {"trap1", kDicoTitleTwoBlanks, information,
         {"Aire", "Angle droit", "Base", "Hauteur", "Perpendiculaire", "Produit"}},
        {"triangl", kDicoTitleTwoBlanks, informationOkCancel,
         {"Aigu", "Angle", "Côté", "Droite", "Médiane", "Médiatrice", "Obtu", "Perpendiculaire", "Polygone",
          "Segment", "Sommet"}},
        {"triangl1", kDicoTitleTwoBlanks, informationOkCancel,
         {"Aire", "Angle droit", "Base", "Centre", "Côté", "Diagonale", "Hauteur", "Médiatrice", "Polygone",
          "Produit", "Segment", "Triangle"}},
        {"tri_rect", kDicoTitleTwoBlanks, information,
         {"Angle droit", "Carré", "Côté", "Hauteur", "Hypoténuse", "Isocèle", "Médiane", "Médiatrice",
          "Polygone", "Triangle", "Triangle rectangle"}},
        {"Tri_iso", kDicoTitleTwoBlanks, information,
         {"Angle droit", "Base", "Côté", "Hauteur", "Isocèle", "Médiane", "Médiatrice", "Polygone", "Symétrie",
          "Triangle", "Triangle rectangle"}},
        {"Tri_equi", kDicoTitleTwoBlanks, information,
         {"Angle droit", "Base", "Côté", "Équilatéral", "Hauteur", "Médiane", "Médiatrice", "Polygone",
          "Symétrie", "Triangle", "Triangle rectangle"}},
        {"Cercle", kDicoTitle, information,
         {"Centre", "Cercle", "Circonférence", "Diamètre", "Disque", "Périmètre", "Pi", "Rayon", "Segment",
          "Symétrie"}},
        {"Disque", kDicoTitle, information,
         {"Aire", "Arc", "Carré", "Centre", "Cercle", "Circonférence", "Corde", "Diamètre", "Disque",
          "Périmètre", "Pi", "Produit", "Rayon", "Secteur circulaire", "Segment", "Symétrie"}},
        {"Angles", kDicoTitleEdition95, information,
         {"Aigu", "Angle", {"Angle droit", 46}, "Angle plat", "Bissectrice", "Côté", "Degré", "Minute", "Obtu",
          "Perpendiculaire", "Seconde", "Sommet", "Symbole"}},
        {"EAO", kDicoTitleExample, information, {"Aire", "Angle droit", "Carré", "Côté"}},
    };
    return table;
}

const GlossaryBox* glossaryBoxOf(std::string_view screen) {
    for (const GlossaryBox& box : glossaryBoxes()) {
        // box.screen converts to a string_view, so this compares characters, not pointers, and is
        // case-sensitive: "Tri_iso" is found, "tri_iso" is not.
        if (box.screen == screen) return &box;
    }
    return nullptr;
}

// The lines a box shows, one per term of its list, in order.
std::vector<std::string> glossaryLines(const GlossaryBox& box) {
    std::vector<std::string> lines;
    // Every line is built before any box is shown, so a term with no entry throws from
    // glossaryLine here and no box appears.
    for (const ListTerm& t : box.terms) lines.push_back(glossaryLine(t.term) + std::string(t.trailingBlanks, ' '));
    return lines;
}

}  // namespace

void showGlossaryBox(ui::Desktop& desktop, std::string_view screen) {
    const GlossaryBox* box = glossaryBoxOf(screen);
    // Checked before any line is built, so an unknown screen throws without looking up a single
    // term.
    if (box == nullptr) throw std::logic_error(std::string(screen) + " has no glossary box");
    desktop.messageBox(glossaryLines(*box), box->title, box->style);
}

}  // namespace ondivar::lessons
