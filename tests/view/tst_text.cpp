// How the screens' small text is drawn, probed in pixels on real screens at
// the pixel ratio the test runs at (ctest runs it at 1 and at 2): accents
// that stand clear of their letters, crisp stems at ratio 1, smooth ones
// above, and line breaks that no hinting moves.
#include <QApplication>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <map>

#include "screens.h"
#include "ui/qt/control_painting.h"
#include "ui/qt/drawing/colours.h"
#include "ui/qt/drawing/fonts.h"
#include "ui/qt/pixels.h"
#include "ui/qt/screen_window.h"
#include "ui/qt/set_up.h"
#include "ui/recording_host.h"
#include "../every_screen.h"
#include "places.h"

using namespace ondivar;

namespace {

// How much of the text colour a pixel carries over the label's back colour, 0 to 1.
double coverage(QRgb pixel, const QColor& back, const QColor& ink) {
    const double d[3] = {double(ink.red() - back.red()), double(ink.green() - back.green()),
                         double(ink.blue() - back.blue())};
    const double p[3] = {double(qRed(pixel) - back.red()), double(qGreen(pixel) - back.green()),
                         double(qBlue(pixel) - back.blue())};
    const double along = (p[0] * d[0] + p[1] * d[1] + p[2] * d[2]) / (d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    return std::clamp(along, 0.0, 1.0);
}

// The text of one label as coverage, row by row, in device pixels.
struct Ink {
    std::vector<std::vector<double>> rows;

    bool rowHasInk(int y) const {
        return std::any_of(rows[y].begin(), rows[y].end(), [](double c) { return c > 0.3; });
    }
    // First and last columns of the row with ink; -1 if none.
    std::pair<int, int> span(int y) const {
        int first = -1, last = -1;
        for (int x = 0; x < int(rows[y].size()); ++x) {
            if (rows[y][x] <= 0.3) continue;
            if (first < 0) first = x;
            last = x;
        }
        return {first, last};
    }
    // Pixels neither background nor text, of all the pixels that carry ink.
    double greyShare() const {
        int inked = 0, grey = 0;
        for (const auto& row : rows) {
            for (double c : row) {
                if (c < 0.05) continue;
                ++inked;
                if (c < 0.95) ++grey;
            }
        }
        return inked == 0 ? 0 : double(grey) / inked;
    }
    // Runs of ink along the rows that have no fully covered pixel: stems and
    // bars smeared over two columns.
    double smearedShare() const {
        int runs = 0, smeared = 0;
        for (const auto& row : rows) {
            double darkest = 0;
            for (std::size_t x = 0; x <= row.size(); ++x) {
                const double c = x < row.size() ? row[x] : 0;
                if (c > 0.15) {
                    darkest = std::max(darkest, c);
                } else if (darkest > 0) {
                    ++runs;
                    if (darkest < 0.9) ++smeared;
                    darkest = 0;
                }
            }
        }
        return runs == 0 ? 0 : double(smeared) / runs;
    }
};

}  // namespace

class TestText : public QObject {
    Q_OBJECT

    // The label's text as its widget draws it in its screen's window, inside
    // its border, over its own background (the most frequent colour); the
    // hidden controls taken away first.
    static Ink ink(const std::string& screen, const std::string& labelName,
                   const std::vector<std::string>& hidden = {}) {
        ui::RecordingHost host;
        ui::Desktop desktop(allScreens(), host);
        desktop.open(screen);
        ui::Screen& s = *desktop.screen(screen);
        for (const std::string& name : hidden) s.setVisible(name, false);
        const ui::Control& label = *s.find(labelName);
        auto window = view::createWindow(s, desktop);
        QImage image = window->grab(testing_places::placeInWindow(*window, s, label)).toImage();
        const int border = label.isBordered ? qRound(image.devicePixelRatio()) : 0;
        image = image.copy(image.rect().adjusted(border, border, -border, -border));

        std::map<QRgb, int> count;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) ++count[image.pixel(x, y)];
        }
        const QColor back = std::max_element(count.begin(), count.end(), [](const auto& a, const auto& b) {
                                return a.second < b.second;
                            })->first;
        Ink ink;
        for (int y = 0; y < image.height(); ++y) {
            std::vector<double> row;
            for (int x = 0; x < image.width(); ++x) {
                row.push_back(coverage(image.pixel(x, y), back, view::toQColor(label.foreColour)));
            }
            ink.rows.push_back(row);
        }
        return ink;
    }

    static qreal ratio() { return qApp->devicePixelRatio(); }

private slots:
    void initTestCase() {
        view::setUp();
        qInfo("device pixel ratio %g", ratio());
    }

    void circumflex_stands_clear_of_its_letter_with_a_peak_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("label");
        for (const char* screen : {"carre", "qcarre"}) {
            for (const char* label : {"Label9", "Label10", "Label11", "Label12"}) {
                QTest::addRow("%s %s", screen, label) << screen << label;
            }
        }
    }
    void circumflex_stands_clear_of_its_letter_with_a_peak() {
        QFETCH(QString, screen);
        QFETCH(QString, label);
        const Ink text = ink(screen.toStdString(), label.toStdString());
        // The accent: the first rows with ink; then at least one row without
        // any, then the letter's body.
        int top = 0;
        while (top < int(text.rows.size()) && !text.rowHasInk(top)) ++top;
        int bottom = top;
        while (bottom + 1 < int(text.rows.size()) && text.rowHasInk(bottom + 1)) ++bottom;
        int body = bottom + 1;
        while (body < int(text.rows.size()) && !text.rowHasInk(body)) ++body;
        QVERIFY2(top < int(text.rows.size()), "no text");
        QVERIFY2(body < int(text.rows.size()), "the accent touches the letter's body");
        // A circumflex is narrower at its top than at its foot, not a flat bar.
        const auto [peakLeft, peakRight] = text.span(top);
        const auto [footLeft, footRight] = text.span(bottom);
        QVERIFY2(bottom > top && peakRight - peakLeft < footRight - footLeft, "the accent is a flat bar");
    }

    void small_text_is_crisp_at_ratio_1_and_smooth_above_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("smearedAtMost");  // at ratio 1
        // The plain face at 11 pixels is drawn without grey, as its font file
        // asks: every stem on whole pixels (before: 0.88 of the runs smeared).
        QTest::newRow("plain") << "Animat" << "Label4" << 0.0;
        // The bold face keeps its grey, but most of its bars and stems hold a
        // fully covered pixel (before the font's own hinting: 0.32 and 0.35
        // of the runs had none; with it 0.08 and 0.23).
        QTest::newRow("bold") << "carre" << "Label5" << 0.15;
        QTest::newRow("bold, with accents and signs") << "carre" << "Label8" << 0.28;
    }
    void small_text_is_crisp_at_ratio_1_and_smooth_above() {
        QFETCH(QString, screen);
        QFETCH(QString, label);
        QFETCH(double, smearedAtMost);
        const Ink text = ink(screen.toStdString(), label.toStdString());
        if (ratio() > 1) {
            QVERIFY2(text.greyShare() > 0.2, "the text is not smoothed");
            return;
        }
        QVERIFY2(text.smearedShare() <= smearedAtMost,
                 qPrintable(QString("%1 of the ink runs are smeared").arg(text.smearedShare())));
        if (smearedAtMost == 0) QCOMPARE(text.greyShare(), 0.0);
    }

    // The Pythagoras example of the rectangle's second lesson: "Exemple"
    // alone (its 25 blanks push the rest down), then the example on a line of
    // its own, whose last "i ²" stands under the root sign drawn over the
    // label: right of the sign's foot, within its bar's span, below the bar,
    // above the foot, and cut by nothing. Laid out by the face's own narrow
    // blanks, "k ² + j" stays beside "Exemple" and the sign over nothing.
    void pythagoras_example_ends_under_its_root_sign() {
        ui::RecordingHost host;
        ui::Desktop desktop(allScreens(), host);
        desktop.open("rect1");
        const ui::Screen& s = *desktop.screen("rect1");
        const ui::Control& label = *s.find("Label17");
        const QStringList lines = {
            QString::fromUtf8("Remarque 4 : le «carré» de"),
            QString::fromUtf8("l'«hypoténuse» est égal à la"),
            QString::fromUtf8("somme des «carrés» des"),
            QString::fromUtf8("deux autres «côtés»."),
            QString::fromUtf8("Exemple"),
            QString::fromUtf8("k ² + j ²  = i ² et i =    i ²"),
        };
        QCOMPARE(view::labelLines(label, s.fontOf(label)), lines);

        // The root sign in the label's pixels, from its lines' ends.
        const QPoint origin = view::toPixels(label.rect).topLeft();
        const ui::Control& bar = *s.find("Line16");
        const ui::Control& foot = *s.find("Line17");
        const int barLeft = view::toPixels(bar.from.x) - origin.x();
        const int barRight = view::toPixels(bar.to.x) - origin.x();
        const int barRow = view::toPixels(bar.from.y) - origin.y();
        const int footColumn = view::toPixels(foot.from.x) - origin.x();
        const int footBottom = view::toPixels(foot.to.y) - origin.y();
        QVERIFY(barLeft < barRight && footColumn < barLeft && barRow < footBottom);

        // The text's ink right of the foot, from the bar's row down, in device pixels.
        const Ink text = ink("rect1", "Label17", {"Line15", "Line16", "Line17"});
        const int r = qRound(ratio());
        int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
        for (int y = barRow * r; y < int(text.rows.size()); ++y) {
            for (int x = (footColumn + 1) * r; x < int(text.rows[y].size()); ++x) {
                if (text.rows[y][x] <= 0.3) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        QVERIFY2(right >= 0, "nothing stands under the root sign");
        const QString where = QString("ink from %1 to %2, rows %3 to %4").arg(left).arg(right).arg(top).arg(bottom);
        QVERIFY2(left >= barLeft * r && right < (barRight + 1) * r, qPrintable(where));
        QVERIFY2(right - left + 1 >= (view::lineWidth(QString::fromUtf8("i ²"), view::toQFont(s.fontOf(label))) - 3) * r,
                 qPrintable(where + ": not the whole \"i ²\""));
        QVERIFY2(top >= (barRow + 1) * r && bottom < (footBottom + 1) * r, qPrintable(where));
        QVERIFY2(bottom < int(text.rows.size()) - r, qPrintable(where + ": cut at the label's bottom"));
        // The line begins at the label's left edge, as every line of a left-aligned label.
        int lineLeft = INT_MAX;
        for (int y = top; y <= bottom; ++y) {
            if (const int first = text.span(y).first; first >= 0) lineLeft = std::min(lineLeft, first);
        }
        QVERIFY2(lineLeft < 2 * r, qPrintable(QString("the last line begins at %1").arg(lineLeft)));
    }

    // The labels lay out their lines by the font file's own advances: drawn
    // with or without the hinting, every label of every screen breaks where it did.
    void hinting_moves_no_line_break() {
        testing_screens::forEveryScreen([](const ui::Screen& s, ui::Desktop&) {
            s.forEachControl([&](const ui::Control& c) {
                if (c.kind != ui::Kind::Label) return;
                const ui::Font font = s.fontOf(c);
                const QString text = view::shownText(c.caption, font);
                const int width = view::toPixels(c.rect).width() - (c.isBordered ? 2 : 0);
                QFont unhinted = view::toQFont(font);
                unhinted.setHintingPreference(QFont::PreferNoHinting);
                QCOMPARE(view::wrapText(text, view::toQFont(font), width), view::wrapText(text, unhinted, width));
            });
        });
    }

    // The labels take glyphs and advances straight from the face where each
    // character has its own glyph: every label's text, and a few lines made
    // to catch glyphs that change with their neighbours (ligatures, accents,
    // Greek, runs of blanks), must measure and draw as Qt's own shaping of
    // the face lays them out, in the font as drawn at this ratio and hinted.
    void text_measures_and_draws_as_qt_lays_it_out() {
        std::vector<std::pair<QString, QFont>> lines;
        for (const char* made : {"fi fl ffi ffl office", "  «A propos»   du   carré  ", "π = 3,14 ; α + β = 90°",
                                 "Aire d'un côté à l'autre", "de 12\u00a0cm\u00a0²"}) {
            lines.emplace_back(QString::fromUtf8(made), view::toQFont(ui::fonts::sans));
        }
        testing_screens::forEveryScreen([&](const ui::Screen& s, ui::Desktop&) {
            s.forEachControl([&](const ui::Control& c) {
                if (c.kind != ui::Kind::Label && c.kind != ui::Kind::Frame) return;
                const std::string caption = c.kind == ui::Kind::Frame ? ui::shownCaption(c.caption) : c.caption;
                const QString shown = view::shownText(caption, s.fontOf(c)).replace("\r\n", "\n");
                for (const QString& line : shown.split(u'\n')) lines.emplace_back(line, view::toQFont(s.fontOf(c)));
            });
        });
        QTextOption designMetrics;
        designMetrics.setUseDesignMetrics(true);
        designMetrics.setWrapMode(QTextOption::NoWrap);
        for (const auto& [text, font] : lines) {
            QFont unhinted = font;
            unhinted.setHintingPreference(QFont::PreferNoHinting);
            QTextLayout layout(text, unhinted);
            layout.setTextOption(designMetrics);
            layout.beginLayout();
            const QTextLine line = layout.createLine();
            layout.endLayout();

            const QFont drawn = view::drawnFont(font, ratio());
            const view::LineGlyphs glyphs(text, drawn);
            const QString where = text + " " + font.toString();
            for (qsizetype at = 0; at <= text.size(); ++at) {
                QVERIFY2(glyphs.width(0, at) == std::lround(line.cursorToX(int(at))), qPrintable(where));
                QVERIFY2(glyphs.width(at, text.size()) ==
                             std::lround(line.cursorToX(int(text.size())) - line.cursorToX(int(at))),
                         qPrintable(where));
            }

            // Qt's glyph runs drawn in the drawn font, beside the line's own.
            const auto paint = [&](const std::function<void(QPainter&)>& draw) {
                QImage image(QSize(std::lround(line.naturalTextWidth()) + 8, 24) * ratio(),
                             QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(ratio());
                image.fill(Qt::white);
                QPainter p(&image);
                p.setFont(drawn);
                p.setPen(Qt::black);
                draw(p);
                return image;
            };
            const QImage qt = paint([&](QPainter& p) {
                for (QGlyphRun run : line.glyphRuns()) {
                    run.setRawFont(QRawFont::fromFont(p.font()));
                    p.drawGlyphRun(QPointF(2, 18 - line.ascent()), run);
                }
            });
            const QImage ours = paint([&](QPainter& p) { glyphs.draw(p, 0, text.size(), 2, 18); });
            QVERIFY2(ours == qt, qPrintable(where));
        }
    }

    // Text that Qt draws itself in the drawn font (the buttons' captions, the
    // message boxes) is not shaped where shaping changes nothing: every
    // button's caption of every screen, and lines made to catch glyphs that
    // shaping would change, must draw as they do shaped.
    void unshaped_text_draws_as_shaped() {
        QStringList texts = {QStringLiteral("fi fl ffi ffl office"), QString::fromUtf8("« Résultat en dm² » : â ê î ô"),
                             QString::fromUtf8("π = 3,14 ; α + β = 90°"), QString::fromUtf8("12\u00a0cm ; Q && &R"),
                             QString::fromUtf8("e\u0301t\u0323 ffi")};
        std::vector<QFont> fonts(texts.size(), view::toQFont(ui::fonts::sans));
        testing_screens::forEveryScreen([&](const ui::Screen& s, ui::Desktop&) {
            s.forEachControl([&](const ui::Control& c) {
                if (c.kind != ui::Kind::Button) return;
                texts << QString::fromStdString(c.caption);
                fonts.push_back(view::toQFont(s.fontOf(c)));
            });
        });
        for (qsizetype t = 0; t < texts.size(); ++t) {
            const QFont drawn = view::drawnFontFor(texts[t], fonts[t], ratio());
            QFont shaped = drawn;
            shaped.setStyleStrategy(QFont::StyleStrategy(drawn.styleStrategy() & ~QFont::PreferNoShaping));
            const auto paint = [&](const QFont& font) {
                QImage image(QSize(400, 24) * ratio(), QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(ratio());
                image.fill(Qt::white);
                QPainter p(&image);
                p.setFont(font);
                p.setPen(Qt::black);
                p.drawText(QRect(0, 0, 400, 24), Qt::AlignCenter | Qt::TextShowMnemonic, texts[t]);
                return image;
            };
            QVERIFY2(paint(drawn) == paint(shaped), qPrintable(texts[t]));
        }
    }
};

QTEST_MAIN(TestText)
#include "tst_text.moc"
