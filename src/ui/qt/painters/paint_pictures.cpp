// Run by the build: paints every picture of the list at scales 1 and 2 and
// writes into FOLDER their pixels (pictures.bin) and the table that finds them
// in the tutor (embedded_pictures.cpp), which takes the pixels in whole.
//
//   ondivar96-paint-pictures FOLDER
//
// A picture of the list that no painter paints stops the build.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

#include "pictures/pictures.h"
#include "ui/qt/drawing/fonts.h"
#include "ui/qt/painters/painting.h"

using namespace ondivar;

namespace {

bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: ondivar96-paint-pictures FOLDER\n");
        return 2;
    }
    view::installFonts();  // the only part of the view's set-up that painting needs
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString blobPath = folder.absoluteFilePath(QStringLiteral("pictures.bin"));

    QByteArray blob;
    QByteArray table;
    for (const ui::Picture& picture : pictures::allPictures()) {
        for (const int ratio : {1, 2}) {
            const QImage image = painters::painting::paintPicture(picture, ratio);
            if (image.isNull()) {
                std::fprintf(stderr, "No painter paints the picture \"%s\"\n", picture.id.c_str());
                return 1;
            }
            blob.append((64 - blob.size() % 64) % 64, '\0');  // each picture on a cache line
            table += QByteArrayLiteral("    {\"") + picture.id.c_str() + "\", " + QByteArray::number(ratio) + ", " +
                     QByteArray::number(image.width()) + ", " + QByteArray::number(image.height()) +
                     ", ondivar_picture_pixels + " + QByteArray::number(blob.size()) + "},\n";
            for (int y = 0; y < image.height(); ++y) {
                blob.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
            }
        }
    }

    const QByteArray source = QByteArrayLiteral(
        "// Written by ondivar96-paint-pictures while building: do not edit.\n"
        "#include \"ui/qt/painters/embedded_pictures.h\"\n"
        "\n"
        "asm(\".section .rodata.ondivar_pictures,\\\"a\\\"\\n\"\n"
        "    \".balign 64\\n\"\n"
        "    \"ondivar_picture_pixels:\\n\"\n"
        "    \".incbin \\\"") + blobPath.toUtf8() + QByteArrayLiteral("\\\"\\n\"\n"
        "    \".previous\\n\");\n"
        "\n"
        "extern \"C\" const unsigned char ondivar_picture_pixels[];\n"
        "\n"
        "namespace ondivar::painters {\n"
        "\n"
        "namespace {\n"
        "const EmbeddedPicture table[] = {\n") + table + QByteArrayLiteral(
        "};\n"
        "}  // namespace\n"
        "\n"
        "std::span<const EmbeddedPicture> embeddedPictures() { return table; }\n"
        "\n"
        "}  // namespace ondivar::painters\n");
    return write(blobPath, blob) && write(folder.absoluteFilePath(QStringLiteral("embedded_pictures.cpp")), source) ? 0 : 1;
}
