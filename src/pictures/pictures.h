#pragma once

#include <string>
#include <vector>

#include "ui/picture.h"

// The embedded pictures, by name and size. Their pixels are painted by code in
// the view (ui/qt/painters); the model only names them.
namespace ondivar::pictures {

using ui::Picture;

inline Picture titleBitmap() { return {"title", 468, 287}; }
inline Picture frameStrip() { return {"frames", 512, 192}; }  // 3 rows of 8 cells of 64x64
inline Picture emblemIcon() { return {"emblem", 32, 32}; }    // red globe in a ring
inline Picture programIcon() { return {"program", 32, 32}; }  // monitor showing "Ondi" and 96
inline Picture heart() { return {"heart", 32, 32}; }          // the bouncing icon
inline Picture belmorBadge() { return {"badge.belmor", 96, 33}; }
inline Picture orvaneBadge() { return {"badge.orvane", 32, 32}; }
inline Picture lessonIcon() { return {"lesson", 32, 32}; }  // monitor showing E, A, O
inline Picture quizIcon() { return {"quiz", 32, 32}; }      // monitor showing Q, C, M
inline Picture pagesIcon() { return {"pages", 32, 32}; }    // monitor showing a small figure
inline Picture eyeIcon() { return {"eye", 32, 32}; }        // a wide-open eye: the help pages
inline Picture menuPicture() { return {"menu", 540, 260}; }  // the menu bar, its menus open, and notes
inline Picture volumesChart() { return {"volumes", 640, 350}; }  // six solids and their volumes
inline Picture grinningFace() { return {"face", 32, 32}; }        // pink, cyan eyes, red nose
inline Picture authorPortrait() { return {"portrait", 184, 242}; }  // a neutral drawn portrait
inline Picture skierIcon() { return {"skier", 32, 32}; }    // a skier going down a snowy slope

// The topic icons of the lesson screens: "carre", "rect", "los", "paral",
// "trap", "triangl", "tri_rect", "tri_iso", "tri_equi", "cercle", "disque".
inline Picture topicIcon(const char* topic) { return {std::string("topic.") + topic, 32, 32}; }

// Every embedded picture, whole. The painter paints exactly these, and a
// screen that names a picture not in this list fails to build.
const std::vector<Picture>& allPictures();
// The whole picture of that id; null when the tutor carries no such picture.
const Picture* findPicture(const std::string& id);

}  // namespace ondivar::pictures
