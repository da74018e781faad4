/*
 * Loads Qt's and the program's compiled translations for one locale and installs both into the
 * running application, removing them again when TTranslations is destroyed. TranslateText and
 * FillArgs then read and fill texts through Qt's translation lookup. The translators are owned by
 * the object, so they stay alive for as long as they are installed.
 */
#include "platform/Translations.h"

#include "platform/SpecialFolders.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace zonara::platform {

namespace {

// Loads and installs one translation; nullptr when the locale has none here.
std::unique_ptr<QTranslator> installed(const QLocale& locale, const QString& name,
                                       const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    // A failed load or install drops the translator through the unique_ptr, so the member stays
    // null and ProgramTranslated reports false.
    if (!translator->load(locale, name, QStringLiteral("_"), folder, QStringLiteral(".qm")) ||
        !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

} // namespace

std::string TranslateText(const char* context, const char* sourceText) {
    return QCoreApplication::translate(context, sourceText).toStdString();
}

std::string FillArgs(const std::string& text, std::initializer_list<std::string_view> args) {
    QString filled = QString::fromStdString(text);
    // Each arg call replaces the lowest-numbered marker still present, so args fill %1, %2, ... in
    // order: "%2 of %1" with {"3", "7"} becomes "%2 of 3", then "7 of 3".
    for (std::string_view arg : args)
        filled = filled.arg(QString::fromUtf8(arg.data(), qsizetype(arg.size())));
    return filled.toStdString();
}

std::filesystem::path translationsDir() {
    return shippedDataDir() / "translations";
}

TTranslations::TTranslations(const QLocale& locale, const std::filesystem::path& folder) {
    m_qt =
        installed(locale, QStringLiteral("qt"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    m_program =
        installed(locale, QStringLiteral("zonara"), QString::fromStdString(folder.string()));
}

TTranslations::~TTranslations() {
    // Nothing to undo once the application has gone (removeTranslator needs it).
    if (!QCoreApplication::instance())
        return;
    // The program's translator is removed before Qt's, the reverse of the order in which they were
    // installed.
    if (m_program)
        QCoreApplication::removeTranslator(m_program.get());
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
}

} // namespace zonara::platform
