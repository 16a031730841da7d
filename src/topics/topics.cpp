/*
 * Keeps the ten topics in one table built on first use and answers lookups about lesson and
 * question screens by scanning it in table order. topicOf finds the topic a screen belongs to,
 * from either lesson screen or from its question chain. topicTitle and partnerOf build on topicOf.
 * chainPosition locates a question screen within its chain, and ChainPosition::next steps forward
 * from there. Every returned Topic pointer points into the static table, so it stays valid for the
 * rest of the program.
 */
#include "topics/topics.h"

namespace ondivar::topics {

// The function-local static is built once, on the first call, and lives until the program ends,
// which keeps every pointer handed out by topicOf and chainPosition valid.
const std::vector<Topic>& all() {
    // Each row gives, in order: menu entry, its caption, title, first lesson, second lesson (empty
    // for a single-screen topic), question chain, and per-screen titles.
    static const std::vector<Topic> table = {
        {"MnuCarré", "Le carré", "Le carré", "carre", "carre1",
         {"qcarre", "qcarre1", "qcarre2", "qcarre3"}, {}},
        {"MnuRect", "Le rectangle", "Le rectangle", "rect", "rect1",
         {"qrect", "qrect1", "qrect2", "qrect3"}, {}},
        {"MnuLosan", "Le losange", "Le losange", "los", "los1",
         {"qlos", "qlos1", "qlos2", "qlos3"}, {}},
        {"MnuParallélo", "Le parallélogramme", "Le parallélogramme", "paral", "paral1",
         {"qparal", "qparal1"}, {}},
        {"MnuTrapèz", "Le trapèze", "Le trapèze", "trap", "trap1",
         {"qtrap", "qtrap1"}, {}},
        {"MnuTriangl", "Les triangles", "Les triangles", "triangl", "triangl1",
         {"Qtriangl", "Qtriang1"}, {}},
        {"MnuTriangl_Rect", "Le triangle rectangle", "Le triangle rectangle", "tri_rect", "",
         {"Qtr_rct"}, {}},
        {"MnuTriangl_Isocel", "Le triangle isocèle", "Le triangle isocèle", "Tri_iso", "",
         {"Qtri_iso"}, {}},
        {"MnuTriangl_equilat", "Le triangle équilatéral", "Le triangle équilatéral", "Tri_equi", "",
         {"Qtri_equ"}, {}},
        {"MnuCercle", "Le cercle, le disque", "Le cercle", "Cercle", "Disque",
         {"Qcercle", "Qdisque"},
         {{"Disque", "Le disque"}, {"Qdisque", "Le disque"}}},
    };
    return table;
}

const Topic* topicOf(const std::string& screen) {
    for (const Topic& t : all()) {
        // A lesson match is checked before the chain, and the first topic in table order that
        // matches wins.
        if (t.firstLesson == screen || t.secondLesson == screen) return &t;
        for (const std::string& link : t.chain) {
            if (link == screen) return &t;
        }
    }
    // Any screen not named in the table, such as the main window, gets null.
    return nullptr;
}

std::string topicTitle(const std::string& screen) {
    const Topic* t = topicOf(screen);
    // An unknown screen gets an empty title rather than a throw.
    if (t == nullptr) return {};
    auto own = t->ownTitles.find(screen);
    // A per-screen title wins over the topic's title: "Qdisque" gives "Le disque", while "Qcercle"
    // gives "Le cercle".
    return own != t->ownTitles.end() ? own->second : t->title;
}

std::optional<ChainPosition> chainPosition(const std::string& questionScreen) {
    for (const Topic& t : all()) {
        for (std::size_t i = 0; i < t.chain.size(); ++i) {
            if (t.chain[i] == questionScreen) {
                // k counts from 1: "qcarre2" is at index 2 of a four-screen chain, so k=3 and n=4.
                return ChainPosition{&t, static_cast<int>(i) + 1, static_cast<int>(t.chain.size())};
            }
        }
    }
    return std::nullopt;
}

std::string ChainPosition::next() const {
    // Because k is 1-based, chain[k] is the following screen: for "qcarre2" (k=3) it is chain[3],
    // "qcarre3". When k equals n, the test returns empty before the index would run past the end.
    return isLast() ? std::string() : topic->chain[static_cast<std::size_t>(k)];
}

std::string partnerOf(const std::string& lessonScreen) {
    const Topic* t = topicOf(lessonScreen);
    // Returns empty both for screens outside the table and for topics taught on one screen.
    if (t == nullptr || !t->isPair()) return {};
    if (t->firstLesson == lessonScreen) return t->secondLesson;
    if (t->secondLesson == lessonScreen) return t->firstLesson;
    // Reached when the screen is a question screen of a pair topic, which has no partner.
    return {};
}

}  // namespace ondivar::topics
