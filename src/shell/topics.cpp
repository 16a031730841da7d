/*
 * Holds the table of ten topics and the lookups that read it: which topic a lesson or question
 * screen belongs to, the title a screen shows, a question screen's place in its chain and the next
 * screen, and a lesson's paired lesson. Each lookup scans the table in order and returns the first
 * match.
 */
#include "shell/topics.h"

namespace ondivar::shell {

const std::vector<Topic>& topics() {
    // Only the circle topic gives screens their own titles: its second lesson and second question
    // show "Le disque" instead of "Le cercle".
    static const std::vector<Topic> table = {
        {"MnuCarré", "Le carré", "Le carré", "carre", "carre1", "Command3",
         {{"qcarre", "Command6"}, {"qcarre1", "Command6"}, {"qcarre2", "Command7"}, {"qcarre3", "Command7"}}, {}},
        {"MnuRect", "Le rectangle", "Le rectangle", "rect", "rect1", "Command3",
         {{"qrect", "Command6"}, {"qrect1", "Command6"}, {"qrect2", "Command7"}, {"qrect3", "Command7"}}, {}},
        {"MnuLosan", "Le losange", "Le losange", "los", "los1", "Command3",
         {{"qlos", "Command6"}, {"qlos1", "Command6"}, {"qlos2", "Command6"}, {"qlos3", "Command6"}}, {}},
        {"MnuParallélo", "Le parallélogramme", "Le parallélogramme", "paral", "paral1", "Command3",
         {{"qparal", "Command6"}, {"qparal1", "Command6"}}, {}},
        {"MnuTrapèz", "Le trapèze", "Le trapèze", "trap", "trap1", "Command3",
         {{"qtrap", "Command8"}, {"qtrap1", "Command8"}}, {}},
        {"MnuTriangl", "Les triangles", "Les triangles", "triangl", "triangl1", "Command3",
         {{"Qtriangl", "Command8"}, {"Qtriang1", "Command8"}}, {}},
        {"MnuTriangl_Rect", "Le triangle rectangle", "Le triangle rectangle", "tri_rect", "", "Command3",
         {{"Qtr_rct", "Command8"}}, {}},
        {"MnuTriangl_Isocel", "Le triangle isocèle", "Le triangle isocèle", "Tri_iso", "", "Command3",
         {{"Qtri_iso", "Command8"}}, {}},
        {"MnuTriangl_equilat", "Le triangle équilatéral", "Le triangle équilatéral", "Tri_equi", "", "Command3",
         {{"Qtri_equ", "Command8"}}, {}},
        {"MnuCercle", "Le cercle, le disque", "Le cercle", "Cercle", "Disque", "Command4",
         {{"Qcercle", "Command8"}, {"Qdisque", "Command8"}},
         {{"Disque", "Le disque"}, {"Qdisque", "Le disque"}}},
    };
    return table;
}

const Topic* topicOf(const std::string& screen) {
    for (const Topic& t : topics()) {
        if (t.firstLesson == screen || t.secondLesson == screen) return &t;
        for (const ChainLink& link : t.chain) {
            if (link.screen == screen) return &t;
        }
    }
    return nullptr;
}

std::string topicTitle(const std::string& screen) {
    const Topic* t = topicOf(screen);
    if (t == nullptr) return {};
    auto own = t->ownTitles.find(screen);
    // Example: "Qdisque" finds the circle topic and its own title "Le disque"; "Qcercle" gets the
    // topic title "Le cercle"; an unknown screen gets an empty string.
    return own != t->ownTitles.end() ? own->second : t->title;
}

std::optional<ChainPosition> chainPosition(const std::string& questionScreen) {
    for (const Topic& t : topics()) {
        for (std::size_t i = 0; i < t.chain.size(); ++i) {
            if (t.chain[i].screen == questionScreen) {
                // k is one-based: "qcarre2", found at index 2, gives k = 3 of n = 4.
                return ChainPosition{&t, static_cast<int>(i) + 1, static_cast<int>(t.chain.size())};
            }
        }
    }
    return std::nullopt;
}

std::string ChainPosition::next() const {
    // Since k is one-based, chain[k] is the following link: k = 3 of 4 reads "qcarre3"; when
    // isLast holds, the result is empty.
    return isLast() ? std::string() : topic->chain[static_cast<std::size_t>(k)].screen;
}

std::string partnerOf(const std::string& lessonScreen) {
    const Topic* t = topicOf(lessonScreen);
    // A question screen of a paired topic matches neither lesson and also gets an empty string.
    if (t == nullptr || !t->isPair()) return {};
    if (t->firstLesson == lessonScreen) return t->secondLesson;
    if (t->secondLesson == lessonScreen) return t->firstLesson;
    return {};
}

}  // namespace ondivar::shell
