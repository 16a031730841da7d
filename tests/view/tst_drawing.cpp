// What the drawing rules decide, probed in pixels of windows drawn offscreen.
#include <QFontMetrics>
#include <QImage>
#include <QTest>

#include "ui/qt/drawing/colours.h"
#include "ui/qt/drawing/fonts.h"
#include "ui/qt/screen_window.h"
#include "ui/qt/set_up.h"
#include "ui/recording_host.h"
#include "view_fixtures.h"

using namespace ondivar;

namespace {

// Tests compare pixels with these exactly, so a probe point must fall where a single colour is
// drawn, not on a blended edge.
const QColor kRed(255, 0, 0), kYellow(255, 255, 0), kBlue(0, 0, 255), kGreen(0, 255, 0), kWhite(255, 255, 255),
    kMagenta(255, 0, 255), kCyan(0, 255, 255);

// Some pixel of the area that is darker than mid-grey: ink of a text.
bool hasInk(const QImage& image, const QRect& area) {
    // QRect's right() and bottom() are the last pixels inside, so the loops include them.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // qGray weighs the channels into one grey level; anything under 128 counts as ink.
            if (qGray(image.pixel(x, y)) < 128) return true;
        }
    }
    return false;
}

}  // namespace

// All tests share one desktop built from the fixtures' registry; render opens the named screen in
// it and grabs a fresh window of that screen.
class TestDrawing : public QObject {
    Q_OBJECT

    ui::RecordingHost host;
    // Declared after host, so host is constructed before the desktop that is given it and is
    // destroyed after it.
    ui::Desktop desktop{fixtures::registry(), host};

    QImage render(const std::string& screen) {
        desktop.open(screen);
        auto window = view::createWindow(*desktop.screen(screen), desktop);
        // The window is destroyed on return; only the grabbed image is kept.
        return window->grab().toImage();
    }

private slots:
    // Runs once before any test, so the fonts that faces_are_the_loaded_free_fonts expects are
    // loaded before any screen or text is measured.
    void initTestCase() { view::setUp(); }

    void layers_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("a transparent label shows the line between its letters") << QPoint(50, 18) << kRed;
        QTest::newRow("an opaque label hides the line") << QPoint(50, 48) << kYellow;
        QTest::newRow("the line goes on beyond the labels") << QPoint(150, 48) << kRed;
        QTest::newRow("the first listed lies in front where they overlap") << QPoint(40, 110) << kBlue;
        QTest::newRow("the later one shows where it is alone") << QPoint(60, 130) << kGreen;
        QTest::newRow("a picture box's control lies in front of it") << QPoint(125, 90) << kMagenta;
        QTest::newRow("the box shows its back colour around its control") << QPoint(150, 120) << kCyan;
        QTest::newRow("the box clips its control") << QPoint(190, 90) << kWhite;
        QTest::newRow("a hidden box hides what it holds") << QPoint(15, 165) << kWhite;
    }
    void layers() {
        QFETCH(QPoint, at);
        QFETCH(QColor, expected);
        const QImage image = render("layers");
        // The size is checked first, so a window of another size fails here rather than at a
        // misleading pixel probe.
        QCOMPARE(image.size(), QSize(200, 200));
        QCOMPARE(image.pixelColor(at), expected);
    }

    void bordered_picture_box_holds_its_controls_inside_the_border() {
        const QImage image = render("layers");
        // The box's rectangle starts at x 120; its 2-pixel border comes first.
        QVERIFY(image.pixelColor(120, 90) != kMagenta);
        QVERIFY(image.pixelColor(121, 90) != kMagenta);
        // Pixels 120 and 121 are the 2-pixel border, so the control's magenta must first show at
        // 123.
        QCOMPARE(image.pixelColor(123, 90), kMagenta);
    }

    void long_label_wraps_at_blanks_and_is_cut_at_its_height() {
        const QImage image = render("wrap");
        // Every expected rectangle below is sized by this line height, which the next line pins at
        // 12 pixels.
        const int line = view::lineMetrics(view::toQFont(ui::fonts::sansBold)).height();
        QCOMPARE(line, 12);  // so the label's 24 pixels hold two lines
        const QRect label(10, 10, 40, 24);
        QVERIFY(hasInk(image, QRect(label.left(), label.top(), label.width(), line)));
        QVERIFY(hasInk(image, QRect(label.left(), label.top() + line, label.width(), line)));
        // The third word would be the third line: not drawn, the label does not grow.
        QVERIFY(!hasInk(image, QRect(label.left(), label.bottom() + 1, label.width(), line)));
        // Nothing runs past its right edge.
        QVERIFY(!hasInk(image, QRect(label.right() + 1, label.top(), 40, label.height())));
    }

    void wrap_text_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("widthOf");  // the width is that of this text
        QTest::addColumn<int>("less");         // ... less so many pixels
        QTest::addColumn<QStringList>("lines");
        // The width given to wrapText is the width of widthOf less "less" pixels, so "fits" gets
        // exactly the room its text needs.
        QTest::newRow("fits") << "un deux trois" << "un deux trois" << 0 << QStringList{"un deux trois"};
        QTest::newRow("breaks at the last blank that fits")
            << "un deux trois" << "un deux" << 0 << QStringList{"un deux", "trois"};
        // With one pixel too few "un deux" no longer fits, and neither does "deux trois", so each
        // word gets its own line.
        QTest::newRow("one pixel short") << "un deux trois" << "un deux" << 1 << QStringList{"un", "deux", "trois"};
        QTest::newRow("blanks at a break go") << "un   deux" << "deux" << 0 << QStringList{"un", "deux"};
        QTest::newRow("doubled blanks inside a line stay") << "un  deux" << "un  deux" << 0 << QStringList{"un  deux"};
        // With the width of "MMM", the seven Ms split as 3, 3 and 1, and " b" still fits after the
        // last M.
        QTest::newRow("a word wider than the label is broken between letters")
            << "a MMMMMMM b" << "MMM" << 0 << QStringList{"a", "MMM", "MMM", "M b"};
        // Each CR LF pair is a break: the leading one gives an empty first line and the doubled
        // pair an empty line between the words.
        QTest::newRow("line breaks") << "\r\nun\r\n\r\ndeux" << "un deux" << 0 << QStringList{"", "un", "", "deux"};
        // An empty text still gives one empty line, not an empty list.
        QTest::newRow("empty") << "" << "x" << 0 << QStringList{""};
    }
    void wrap_text() {
        QFETCH(QString, text);
        QFETCH(QString, widthOf);
        QFETCH(int, less);
        QFETCH(QStringList, lines);
        const QFont font = view::toQFont(ui::fonts::sansBold);
        QCOMPARE(view::wrapText(text, font, view::lineWidth(widthOf, font) - less), lines);
    }

    // A text that must end at a place of its figure ends on a line of its
    // own, as long as fits before that place, its blanks widened to reach it.
    void wrap_text_ending_at_a_place_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("widthOf");  // the width is that of this text
        QTest::addColumn<QString>("endOf");    // the place, so far from the left: this text's width ...
        QTest::addColumn<int>("more");         // ... and so many pixels more
        QTest::addColumn<QStringList>("lines");
        // The place is 5 pixels past the width of "trois quatre"; that pair fits before it and
        // "deux trois quatre" would not, so the last line is "trois quatre".
        QTest::newRow("the last line, as long as fits, though all would fit on one")
            << "un deux trois quatre" << "un deux trois quatre" << "trois quatre" << 5
            << QStringList{"un deux", "trois quatre"};
        QTest::newRow("the blanks before it go")
            << "un            deux trois" << "un            deux trois" << "deux trois" << 0
            << QStringList{"un", "deux trois"};
        QTest::newRow("what comes before breaks within the width")
            << "un deux trois quatre" << "un deux" << "quatre" << 0 << QStringList{"un deux", "trois", "quatre"};
        // "deux" is wider than the room "deu" leaves, so it stands alone at its own width.
        QTest::newRow("a last word wider than the room stands alone")
            << "un deux" << "un deux" << "deu" << 0 << QStringList{"un", "deux"};
        // Only the last paragraph is held to the place; "un deux" before the break just wraps
        // within the width.
        QTest::newRow("only the last paragraph")
            << "un deux\r\ntrois quatre" << "un deux" << "quatre" << 0 << QStringList{"un deux", "trois", "quatre"};
    }
    void wrap_text_ending_at_a_place() {
        QFETCH(QString, text);
        QFETCH(QString, widthOf);
        QFETCH(QString, endOf);
        QFETCH(int, more);
        QFETCH(QStringList, lines);
        const QFont font = view::toQFont(ui::fonts::sansBold);
        const int width = view::lineWidth(widthOf, font);
        const int end = view::lineWidth(endOf, font) + more;
        QCOMPARE(view::wrapText(text, font, width, end), lines);
        // A last line with blanks reaches the place; a word alone keeps its width.
        const view::TextLine& last = view::laidOutText(text, font, width, end).back();
        const int natural = view::lineWidth(lines.back(), font);
        // A last line holding a blank is widened to end exactly at the place; a single word cannot
        // be widened and keeps its natural width.
        QCOMPARE(last.width, lines.back().contains(u' ') ? end : natural);
        // Spread is the added width times 64: in the first row the last line gains 5 pixels, so
        // spread is 320.
        QCOMPARE(last.spread, (last.width - natural) * 64);
    }

    void symbol_font_shows_greek_letters_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("pi") << "Symbol" << "p" << QString::fromUtf8("π");
        QTest::newRow("alpha") << "Symbol" << "a" << QString::fromUtf8("α");
        QTest::newRow("signs stay") << "Symbol" << "2p = 360°" << QString::fromUtf8("2π = 360°");
        QTest::newRow("other fonts untouched") << "MS Sans Serif" << "p" << "p";
    }
    void symbol_font_shows_greek_letters() {
        QFETCH(QString, face);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        const ui::Font font{face.toStdString(), 12, true};
        // Letters stored for the Symbol face come out as Greek letters; digits, blanks and signs
        // such as "=" and "°" pass through unchanged.
        QCOMPARE(view::shownText(stored.toStdString(), font), shown);
    }

    void faces_are_the_loaded_free_fonts_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        // Each row's pixel size is its points times 96/72: 8.25 gives 11, 12 gives 16 and 9.75
        // gives 13.
        QTest::newRow("MS Sans Serif 8.25") << "MS Sans Serif" << 8.25 << "Liberation Sans" << 11;
        QTest::newRow("MS Sans Serif 12") << "MS Sans Serif" << 12.0 << "Liberation Sans" << 16;
        QTest::newRow("Times New Roman 9.75") << "Times New Roman" << 9.75 << "Liberation Serif" << 13;
        // Symbol is shown in Liberation Serif, its Greek letters coming from the mapping tested
        // above.
        QTest::newRow("Symbol 12") << "Symbol" << 12.0 << "Liberation Serif" << 16;
    }
    void faces_are_the_loaded_free_fonts() {
        QFETCH(QString, face);
        QFETCH(double, points);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        // The faces are asked for bold here, and the font Qt actually resolves is checked for
        // bold, family and pixel size.
        const QFontInfo info(view::toQFont(ui::Font{face.toStdString(), points, true}));
        QCOMPARE(info.family(), family);
        QVERIFY(info.bold());
        QCOMPARE(info.pixelSize(), pixels);
    }

    void a_disabled_button_shows_its_caption_greyed() {
        const QImage image = render("keys");
        // "Go" at 10,10 size 65x25 is enabled, "Off" at 80,10 is disabled.
        auto darkest = [&](const QRect& area) {
            // The darkest grey level in the area, from 255 (white) down to 0 (black).
            int darkest = 255;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) darkest = qMin(darkest, qGray(image.pixel(x, y)));
            }
            return darkest;
        };
        // The enabled caption reaches pure black somewhere in its text.
        QCOMPARE(darkest(QRect(25, 15, 35, 15)), 0);
        // The disabled caption stays above grey level 64 everywhere, so no pixel of it is near
        // black.
        QVERIFY2(darkest(QRect(95, 15, 35, 15)) > 64, "the disabled caption is drawn in black");
    }

    void colours_data() {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QColor>("expected");
        // A colour value holds red in its low byte, green in the next and blue in the third, so
        // 0x000000FF is red and 0x00FF0000 blue.
        QTest::newRow("red is the low byte") << quint32(0x000000FF) << kRed;
        QTest::newRow("blue is the third byte") << quint32(0x00FF0000) << kBlue;
        // The named colours must convert to these exact RGB values.
        QTest::newRow("window background") << ui::colours::windowBackground.value << kWhite;
        QTest::newRow("window text") << ui::colours::windowText.value << QColor(0, 0, 0);
        QTest::newRow("button face") << ui::colours::buttonFace.value << QColor(0xC0, 0xC0, 0xC0);
        QTest::newRow("grey text") << ui::colours::greyText.value << QColor(0x80, 0x80, 0x80);
        QTest::newRow("button text") << ui::colours::buttonText.value << QColor(0, 0, 0);
    }
    void colours() {
        QFETCH(quint32, value);
        QFETCH(QColor, expected);
        QCOMPARE(view::toQColor(ui::Colour{value}), expected);
    }
};

QTEST_MAIN(TestDrawing)
#include "tst_drawing.moc"
