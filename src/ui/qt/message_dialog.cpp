#include "ui/qt/message_dialog.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ondivar::view {

namespace {

QMessageBox::Icon iconOf(ui::BoxIcon icon) {
    switch (icon) {
    case ui::BoxIcon::Critical: return QMessageBox::Critical;
    case ui::BoxIcon::Question: return QMessageBox::Question;
    case ui::BoxIcon::Exclamation: return QMessageBox::Warning;
    case ui::BoxIcon::Information: break;
    }
    return QMessageBox::Information;
}

// A line as the box shows it: blanks at its end would take no room in a
// label, so they become non-breaking blanks.
QString shownLine(const std::string& line) {
    QString text = QString::fromStdString(line);
    for (qsizetype i = text.size() - 1; i >= 0 && text[i] == u' '; --i) text[i] = QChar(0x00A0);
    return text;
}

}  // namespace

std::unique_ptr<QMessageBox> makeMessageBox(const ui::MessageBox& box) {
    QStringList lines;
    for (const std::string& line : box.lines()) lines << shownLine(line);
    auto dialog = std::make_unique<QMessageBox>();
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setWindowTitle(QString::fromStdString(box.title));
    dialog->setIcon(iconOf(box.icon()));
    dialog->setTextFormat(Qt::PlainText);
    dialog->setText(lines.join(u'\n'));
    dialog->setStandardButtons(box.hasCancel() ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok);
    dialog->setDefaultButton(QMessageBox::Ok);
    return dialog;
}

bool installFrenchTranslation() {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    static QTranslator* translator = nullptr;
    if (translator != nullptr) return true;
    auto* loaded = new QTranslator(QCoreApplication::instance());
    if (!loaded->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete loaded;
        return false;
    }
    QCoreApplication::installTranslator(loaded);
    translator = loaded;
    return true;
}

}  // namespace ondivar::view
