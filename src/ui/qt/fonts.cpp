#include "ui/qt/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QRawFont>
#include <QtEndian>
#include <cmath>

namespace ondivar::view {

namespace {

const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSerif-Italic.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSerif-BoldItalic.ttf",
};

QString familyFor(const std::string& face) {
    if (face == "MS Sans Serif") return QStringLiteral("Liberation Sans");
    if (face == "Times New Roman" || face == "Symbol") return QStringLiteral("Liberation Serif");
    return QString::fromStdString(face);
}

// The Symbol font's letters: a b c ... z and A B C ... Z.
const char16_t kSymbolSmall[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
const char16_t kSymbolCapital[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";

}  // namespace

void installFonts() {
    static const bool installed = [] {
        for (const char* file : kFontFiles) QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        return true;
    }();
    (void)installed;
}

QFont toQFont(const ui::Font& font) {
    QFont f(familyFor(font.face));
    f.setPixelSize(static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setKerning(false);
    return f;
}

QString shownText(const std::string& text, const ui::Font& font) {
    QString shown = QString::fromStdString(text);
    if (font.face != "Symbol") return shown;
    for (QChar& c : shown) {
        const char16_t u = c.unicode();
        if (u >= 'a' && u <= 'z') c = QChar(kSymbolSmall[u - 'a']);
        else if (u >= 'A' && u <= 'Z') c = QChar(kSymbolCapital[u - 'A']);
    }
    return shown;
}

LineMetrics lineMetrics(const QFont& font) {
    static QHash<QString, LineMetrics> cache;
    const QString key = font.key();
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;

    const QFontMetrics fm(font);
    LineMetrics m{fm.ascent(), fm.descent()};
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray head = raw.fontTable("head");
    const QByteArray os2 = raw.fontTable("OS/2");
    if (head.size() >= 20 && os2.size() >= 78) {
        const int unitsPerEm = qFromBigEndian<quint16>(head.constData() + 18);
        const int winAscent = qFromBigEndian<quint16>(os2.constData() + 74);
        const int winDescent = qFromBigEndian<quint16>(os2.constData() + 76);
        if (unitsPerEm > 0) {
            const double px = font.pixelSize() > 0 ? font.pixelSize() : fm.height();
            m.ascent = static_cast<int>(std::lround(px * winAscent / unitsPerEm));
            m.descent = static_cast<int>(std::lround(px * winDescent / unitsPerEm));
        }
    }
    cache.insert(key, m);
    return m;
}

}  // namespace ondivar::view
