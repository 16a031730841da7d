#include "ui/qt/drawing/font_faces.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QRawFont>
#include <cstdio>
#include <cstring>

#include <fontconfig/fontconfig.h>

namespace ondivar::view {

namespace {

// The faces the screens are drawn in, from the files of fonts-liberation2.
const char kFontFolder[] = "/usr/share/fonts/truetype/liberation2";
struct Face {
    const char* file;
    const char* family;
    bool bold;
    bool italic;
};
const Face kFaces[] = {
    {"LiberationSans-Regular.ttf", "Liberation Sans", false, false},
    {"LiberationSans-Bold.ttf", "Liberation Sans", true, false},
    {"LiberationSerif-Regular.ttf", "Liberation Serif", false, false},
    {"LiberationSerif-Bold.ttf", "Liberation Serif", true, false},
    {"LiberationSerif-Italic.ttf", "Liberation Serif", false, true},
    {"LiberationSerif-BoldItalic.ttf", "Liberation Serif", true, true},
};

// Whether a face that could not be loaded from its file is there all the
// same, from the desktop's own font configuration, instead of another face.
bool foundElsewhere(const Face& face) {
    QFont f(QString::fromLatin1(face.family));
    f.setBold(face.bold);
    f.setItalic(face.italic);
    const QFontInfo info(f);
    return info.family() == QLatin1String(face.family) && info.bold() == face.bold && info.italic() == face.italic;
}

QString faceName(const Face& face) {
    QString name = QString::fromLatin1(face.family);
    if (face.bold) name += QStringLiteral(" gras");
    if (face.italic) name += QStringLiteral(" italique");
    return name;
}

// What the desktop's font configuration, which Qt's font database reads at
// its start, holds of a face: that very file (Qt knows its faces then, and
// adding it again would only read it again), and how many fonts of the face.
struct OnTheDesktop {
    bool file = false;
    int fonts = 0;
};
OnTheDesktop onTheDesktop(const Face& face, const char* file) {
    OnTheDesktop found;
    const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        const FcPattern* font = fonts->fonts[i];
        FcChar8* path = nullptr;
        if (FcPatternGetString(font, FC_FILE, 0, &path) == FcResultMatch &&
            std::strcmp(reinterpret_cast<const char*>(path), file) == 0) {
            found.file = true;
        }
        bool named = false;
        FcChar8* family = nullptr;
        for (int n = 0; !named && FcPatternGetString(font, FC_FAMILY, n, &family) == FcResultMatch; ++n) {
            named = std::strcmp(reinterpret_cast<const char*>(family), face.family) == 0;
        }
        int weight = FC_WEIGHT_REGULAR;
        int slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(font, FC_SLANT, 0, &slant);
        if (named && (weight >= FC_WEIGHT_DEMIBOLD) == face.bold && (slant != FC_SLANT_ROMAN) == face.italic) {
            ++found.fonts;
        }
    }
    return found;
}

// The file that alone gives Qt each face, where one does: the face's tables
// are read from it, with no font of Qt's made for that.
QHash<QString, QString>& soleFiles() {
    static QHash<QString, QString> files;
    return files;
}
QString faceKey(const QString& family, bool bold, bool italic) {
    return family + (bold ? QStringLiteral(" bold") : QString()) + (italic ? QStringLiteral(" italic") : QString());
}

// A face as the cache of its tables knows it: a family in a weight, upright or italic.
struct FaceKey {
    QString family;
    int weight;
    bool italic;
    friend bool operator==(const FaceKey&, const FaceKey&) = default;
};
size_t qHash(const FaceKey& k, size_t seed = 0) { return qHashMulti(seed, k.family, k.weight, k.italic); }

}  // namespace

QString loadFaces(const QString& folder) {
    QStringList missing;
    for (const Face& face : kFaces) {
        const QString file = QDir(folder).filePath(QString::fromLatin1(face.file));
        const QString key = faceKey(QString::fromLatin1(face.family), face.bold, face.italic);
        soleFiles().remove(key);
        const OnTheDesktop desktop = onTheDesktop(face, file.toLocal8Bit().constData());
        if (desktop.file) {
            if (desktop.fonts == 1) soleFiles().insert(key, file);
            continue;
        }
        const int id = QFontDatabase::addApplicationFont(file);
        const bool loaded = id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(face.family));
        if (loaded && desktop.fonts == 0) soleFiles().insert(key, file);
        if (!loaded && !foundElsewhere(face)) missing << faceName(face);
    }
    if (missing.isEmpty()) return {};
    return QStringLiteral("Ondivar 96 : polices introuvables dans %1 : %2. Les textes seront dessinés dans une "
                          "autre police et des lignes pourront être coupées. Installez le paquet fonts-liberation2 "
                          "(apt-get install fonts-liberation2).")
        .arg(folder, missing.join(QStringLiteral(", ")));
}

void installFonts() {
    const QString warning = loadFaces(QString::fromLatin1(kFontFolder));
    if (!warning.isEmpty()) std::fprintf(stderr, "%s\n", warning.toLocal8Bit().constData());
}

const FaceTables& faceTables(const QFont& font) {
    static QHash<FaceKey, FaceTables> cache;
    const FaceKey face{font.family(), font.weight(), font.italic()};
    if (auto it = cache.constFind(face); it != cache.constEnd()) return *it;
    static const std::vector<QByteArray> tags = {"head", "OS/2", "gasp"};
    FontTables tables;
    if (const QString file = soleFiles().value(faceKey(font.family(), font.bold(), font.italic())); !file.isEmpty()) {
        tables = tablesOfFile(file, tags);
    }
    if (tables.empty()) {
        const QRawFont raw = QRawFont::fromFont(font);
        for (const QByteArray& tag : tags) tables[tag] = raw.fontTable(tag.constData());
    }
    return *cache.insert(face, readFaceTables(tables));
}

}  // namespace ondivar::view
