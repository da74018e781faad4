#pragma once
// The program's translated texts and Qt's own (standard buttons, standard dialogs) for one
// locale, installed into the running application for as long as the object lives. A locale
// without a translation file keeps the English source texts and says nothing: English is
// the program's own language, not a failure.

#include <QLocale>
#include <QTranslator>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace zonara::platform {

// A text in the installed language, as UTF-8, for code that works with std::string; the
// source text (English) when no translation is installed. The text extraction knows this
// function as a form of QCoreApplication::translate.
std::string TranslateText(const char* context, const char* sourceText);

// `text` with its markers %1, %2, ... replaced by `args` in order, as QString::arg does;
// translated texts place the markers where their language wants the values.
std::string FillArgs(const std::string& text, std::initializer_list<std::string_view> args);

// The folder of the compiled translations: <shipped data>/translations.
std::filesystem::path translationsDir();

class TTranslations {
public:
    // Needs a QCoreApplication. Looks for "zonara_<language>.qm" in `folder` by the locale's
    // user-interface languages (de_AT falls back to de) and for Qt's "qt_<language>.qm" in
    // Qt's translations folder.
    explicit TTranslations(const QLocale& locale = QLocale::system(),
                           const std::filesystem::path& folder = translationsDir());
    ~TTranslations();
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

    // Whether the program's own texts are translated (false: English).
    bool ProgramTranslated() const { return m_program != nullptr; }

private:
    std::unique_ptr<QTranslator> m_qt;
    std::unique_ptr<QTranslator> m_program;
};

} // namespace zonara::platform
