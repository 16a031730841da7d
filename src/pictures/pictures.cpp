/*
 * Holds the single list of every embedded picture, built from the inline makers on first call, and
 * finds a picture in it by id.
 */
#include "pictures/pictures.h"

namespace ondivar::pictures {

const std::vector<Picture>& allPictures() {
    static const std::vector<Picture> list = {
        titleBitmap(),         frameStrip(),          emblemIcon(),          programIcon(),
        heart(),               belmorBadge(),         orvaneBadge(),         lessonIcon(),
        quizIcon(),            pagesIcon(),           topicIcon("carre"),    topicIcon("rect"),
        topicIcon("los"),      topicIcon("paral"),    topicIcon("trap"),     topicIcon("triangl"),
        topicIcon("tri_rect"), topicIcon("tri_iso"), topicIcon("tri_equi"), topicIcon("cercle"),
        topicIcon("disque"),   skierIcon(),           eyeIcon(),
        menuPicture(),         volumesChart(),        grinningFace(),        authorPortrait(),
    };
    return list;
}

// Scans the 27 entries in order, so the first match wins. The pointer stays valid for the
// program's life, since the static const list never changes.
const Picture* findPicture(const std::string& id) {
    for (const Picture& p : allPictures()) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

}  // namespace ondivar::pictures
