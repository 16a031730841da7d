#include "ui/qt/drawing/wrapped_text.h"

#include <QHash>
#include <QStringView>
#include <unordered_map>

namespace ondivar::view {

namespace {

// One paragraph (no line break inside), up to n, broken into lines of at
// most width pixels.
void wrapParagraph(const LineGlyphs& paragraph, int width, qsizetype n, std::vector<TextLine>& lines) {
    const QString& text = paragraph.text();
    const auto line = [&](qsizetype from, qsizetype to) {
        lines.push_back(TextLine{&paragraph, from, to, paragraph.width(from, to)});
    };
    qsizetype lineStart = 0;  // where the line begins in the paragraph
    qsizetype lineEnd = 0;    // and ends so far
    bool lineHasWord = false;
    qsizetype i = 0;
    while (i < n) {
        qsizetype j = i;
        while (j < n && text[j] == u' ') ++j;
        qsizetype k = j;
        while (k < n && text[k] != u' ') ++k;
        i = k;

        if (paragraph.width(lineStart, k) <= width) {  // the line, the blanks and the word
            lineEnd = k;
            lineHasWord = lineHasWord || k > j;
            continue;
        }
        if (k == j) continue;  // blanks at the end of a full line go
        if (lineHasWord) {
            line(lineStart, lineEnd);
            lineStart = lineEnd = j;
            if (paragraph.width(j, k) <= width) {
                lineEnd = k;
                lineHasWord = true;
                continue;
            }
        } else {
            lineEnd = j;  // the blanks
        }
        // A word wider than the whole line: as many letters as fit on each line.
        for (qsizetype c = j; c < k; ++c) {
            const bool lineHasInk = !QStringView(text).sliced(lineStart, lineEnd - lineStart).trimmed().isEmpty();
            if (lineHasInk && paragraph.width(lineStart, c + 1) > width) {
                line(lineStart, lineEnd);
                lineStart = c;
            }
            lineEnd = c + 1;
        }
        lineHasWord = true;
    }
    line(lineStart, lineEnd);
}

// The paragraph ending on a line of its own that ends at `end` pixels (see
// laidOutText).
void wrapParagraphEndingAt(const LineGlyphs& paragraph, int width, int end, std::vector<TextLine>& lines) {
    const QString& text = paragraph.text();
    const qsizetype n = text.size();
    // The last line: its last word, and the words before it while they fit.
    qsizetype start = -1;
    for (qsizetype at = n - 1; at >= 0; --at) {
        if (text[at] == u' ' || (at > 0 && text[at - 1] != u' ')) continue;
        if (start >= 0 && paragraph.width(at, n) > end) break;
        start = at;
    }
    if (start < 0) {  // no word
        wrapParagraph(paragraph, width, n, lines);
        return;
    }
    qsizetype before = start;  // the blanks before the last line go
    while (before > 0 && text[before - 1] == u' ') --before;
    if (before > 0) wrapParagraph(paragraph, width, before, lines);
    const int natural = paragraph.width(start, n);
    if (natural >= end || !QStringView(text).sliced(start).contains(u' ')) {
        lines.push_back(TextLine{&paragraph, start, n, natural});
        return;
    }
    lines.push_back(TextLine{&paragraph, start, n, end, (end - natural) * 64});
}

}  // namespace

const std::vector<TextLine>& laidOutText(const QString& text, const QFont& font, int width, int lastLineEnd) {
    struct Key {
        QString text;
        FontKey font;
        int width;
        int lastLineEnd;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        size_t operator()(const Key& k) const { return qHashMulti(0, k.text, k.font, k.width, k.lastLineEnd); }
    };
    static std::unordered_map<Key, std::vector<TextLine>, Hash> cache;
    const auto [it, added] = cache.try_emplace(Key{text, keyOf(font), width, lastLineEnd});
    if (added) {
        QString plain = text;
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QStringList paragraphs = plain.split(u'\n');
        for (qsizetype i = 0; i < paragraphs.size(); ++i) {
            const LineGlyphs& paragraph = lineGlyphs(paragraphs[i], font);
            if (lastLineEnd >= 0 && i == paragraphs.size() - 1) {
                wrapParagraphEndingAt(paragraph, width, lastLineEnd, it->second);
            } else {
                wrapParagraph(paragraph, width, paragraph.text().size(), it->second);
            }
        }
    }
    return it->second;
}

QStringList wrapText(const QString& text, const QFont& font, int width, int lastLineEnd) {
    QStringList lines;
    for (const TextLine& line : laidOutText(text, font, width, lastLineEnd)) {
        lines << line.paragraph->text().mid(line.from, line.to - line.from);
    }
    return lines;
}

}  // namespace ondivar::view
