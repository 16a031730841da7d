#include "ui/qt/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstring>

namespace ondivar::view {

namespace {

// The French of what Qt's catalogue (qtbase_fr) leaves in English of the
// words the tutor shows: the descriptions of the command line's help options,
// in the catalogue's manner ("Afficher les informations de version.").
class CommandLineFrench : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* source, const char*, int) const override {
        if (std::strcmp(context, "QCommandLineParser") != 0) return {};
        if (std::strcmp(source, "Displays help on commandline options.") == 0) {
            return QStringLiteral("Afficher l'aide sur les options de la ligne de commande.");
        }
        if (std::strcmp(source, "Displays help including Qt specific options.") == 0) {
            return QStringLiteral("Afficher l'aide, options propres à Qt comprises.");
        }
        return {};
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

QString loadFrenchTranslation(const QString& folder) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto* catalogue = new QTranslator(QCoreApplication::instance());
    if (!catalogue->load(QStringLiteral("qtbase_fr"), folder)) {
        delete catalogue;
        return QStringLiteral("Ondivar 96 : traduction française de Qt introuvable dans %1 (qtbase_fr.qm). Les "
                              "boutons des boîtes et la ligne de commande resteront en anglais. Installez le paquet "
                              "qt6-translations-l10n (apt-get install qt6-translations-l10n).")
            .arg(folder);
    }
    // Asked after the catalogue, installed last: only for what it lacks.
    QCoreApplication::installTranslator(new CommandLineFrench(QCoreApplication::instance()));
    QCoreApplication::installTranslator(catalogue);
    return {};
}

void installFrenchTranslation() {
    const QString warning = loadFrenchTranslation(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!warning.isEmpty()) std::fprintf(stderr, "%s\n", warning.toLocal8Bit().constData());
}

}  // namespace ondivar::view
