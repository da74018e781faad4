// The dialog and the relocation editor in every shipped language: keyboard mnemonics that
// reach exactly one control, texts that fit their controls, and English when a language
// has no translation file.

#include "PrefsTestSupport.h"
#include "RelocTestSupport.h"
#include "config_ui/ZRRelocPanels.h"
#include "platform/Translations.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QWindow>
#include <cstdlib>
#include <map>
#include <optional>

namespace zonara::test {
namespace {

// The languages each test loops over; "en" is the only one with no translation to load.
const char* const kShippedLanguages[] = {"en", "de", "es", "fr", "ja"};

// Compiled translation files are looked up under the build directory named by ZONARA_BINARY_DIR,
// not under an installed prefix.
std::filesystem::path BuiltTranslations() {
    return std::filesystem::path(ZONARA_BINARY_DIR) / "share" / "zonara" / "translations";
}

// The translations of one language for as long as it lives; English has none.
class LanguageScope {
public:
    // Loads the translations for the given language; for any language but English, failing to load
    // a program translation is reported as a test failure.
    explicit LanguageScope(const char* language)
        : m_translations(QLocale(QString::fromLatin1(language)), BuiltTranslations()) {
        if (std::string(language) != "en") {
            EXPECT_TRUE(m_translations.ProgramTranslated()) << "no translation for " << language;
        }
    }

private:
    // The translations stay active for as long as this member lives.
    platform::TTranslations m_translations;
};

// VisibleText returns only text whose Alt+letter can reach a control: button text, label text only
// when the label has a buddy, and a group box title only when the box is checkable; anything else
// counts as having no text.
QString VisibleText(const QWidget& w) {
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w))
        return b->text();
    if (const auto* l = qobject_cast<const QLabel*>(&w))
        return l->buddy() ? l->text() : QString();
    if (const auto* g = qobject_cast<const QGroupBox*>(&w))
        return g->isCheckable() ? g->title() : QString();
    return {};
}

// The Alt+letter of a control's text, if it has one.
std::optional<QChar> MnemonicOf(const QWidget& w) {
    // QKeySequence::mnemonic finds the "&" marker in the text and gives an empty sequence when
    // there is none.
    const QKeySequence key = QKeySequence::mnemonic(VisibleText(w));
    if (key.isEmpty())
        return std::nullopt;
    // The portable form reads like "Alt+O" for "&Open"; its last character is upper-cased so that
    // "&o" and "&O" count as the same key.
    const QString text = key.toString(QKeySequence::PortableText);
    return text.back().toUpper();
}

// Names a control by its object name, or by its class when it has none, followed by its text in
// quotes, for use in failure messages.
std::string Describe(const QWidget& w) {
    return (w.objectName().isEmpty() ? std::string(w.metaObject()->className())
                                     : w.objectName().toStdString()) +
           " \"" + VisibleText(w).toStdString() + "\"";
}

// Every pair of visible controls under `roots` that share a mnemonic, as text.
std::vector<std::string> MnemonicClashes(const std::vector<const QWidget*>& roots,
                                         const QWidget& window) {
    // Controls grouped by their mnemonic letter; the ordered map keeps the clash report in a
    // stable order.
    std::map<QChar, std::vector<const QWidget*>> byKey;
    for (const QWidget* root : roots) {
        // The root itself is added because findChildren returns only its descendants.
        std::vector<const QWidget*> widgets{root};
        for (const QWidget* w : root->findChildren<QWidget*>())
            widgets.push_back(w);
        // Only controls visible within the window are counted, so controls on a page that is not
        // shown cannot clash with the current page.
        for (const QWidget* w : widgets)
            if (w->isVisibleTo(&window))
                if (const auto key = MnemonicOf(*w))
                    byKey[*key].push_back(w);
    }
    std::vector<std::string> clashes;
    // A letter used by two or more visible controls yields one line naming all of them.
    for (const auto& [key, widgets] : byKey)
        if (widgets.size() > 1) {
            std::string line = "Alt+" + QString(key).toStdString() + ":";
            for (const QWidget* w : widgets)
                line += " " + Describe(*w);
            clashes.push_back(line);
        }
    return clashes;
}

class PrefsLanguagesTest : public PrefsTest {};

// The OK, Cancel, Help and map buttons and the page tree are shown on every page, so each page's
// controls are checked together with them; the dialog is built for three monitors.
TEST_F(PrefsLanguagesTest, EveryPageHasUniqueMnemonicsInEveryLanguage) {
    for (const char* language : kShippedLanguages) {
        const LanguageScope scope(language);
        auto prefs = dialog(3);
        std::vector<const QWidget*> frame;
        for (const char* name : {"BBOk", "BBCancel", "BBHelp", "BtnViewMap"})
            frame.push_back(find<QPushButton>(*prefs, name));
        frame.push_back(find<QTreeWidget>(*prefs, "PrefsPages"));
        auto* pages = find<QStackedWidget>(*prefs, "PageControl");
        for (int page = 0; page < pages->count(); ++page) {
            // Switching pages first means isVisibleTo sees only the current page's controls.
            prefs->ShowPage(page);
            std::vector<const QWidget*> roots = frame;
            roots.push_back(pages->widget(page));
            // Each clash is added as its own failure, and the loop goes on to report the rest.
            for (const std::string& clash : MnemonicClashes(roots, *prefs))
                ADD_FAILURE() << language << ", page " << page << ": " << clash;
        }
    }
}

// The relocation editor is built directly, without the dialog, and checked as one window.
TEST_F(PrefsLanguagesTest, TheRelocationEditorHasUniqueMnemonicsInEveryLanguage) {
    for (const char* language : kShippedLanguages) {
        const LanguageScope scope(language);
        TSettings settings(false, machine());
        TZRRelocPanelsF editor(settings, RelocPlaces(), EarthImagePath());
        for (const std::string& clash : MnemonicClashes({&editor}, editor))
            ADD_FAILURE() << language << ": " << clash;
    }
}

// The title must be the translated caption, leading space included, and nothing more.
TEST_F(PrefsLanguagesTest, TheTitleIsTheCaptionAloneInEveryLanguage) {
    for (const char* language : kShippedLanguages) {
        const LanguageScope scope(language);
        auto prefs = dialog();
        prefs->show();
        QApplication::processEvents();
        EXPECT_EQ(prefs->windowTitle(), TZRPrefsF::tr(" Zonara Screen Saver Preferences"));
        // For other languages the title must differ from the English caption, which shows that the
        // caption really was translated.
        if (std::string(language) != "en") {
            EXPECT_NE(prefs->windowTitle(), QStringLiteral(" Zonara Screen Saver Preferences"))
                << language;
        }
        // The window system shows what the window handle carries: the caption, nothing added.
        ASSERT_NE(prefs->windowHandle(), nullptr);
        // Compares the title the window system receives with the widget's own title.
        EXPECT_EQ(prefs->windowHandle()->title(), prefs->windowTitle());
    }
}

// Texts shorter than their controls need: a control narrower or lower than its text, or two
// visible siblings drawn over each other.
std::vector<std::string> LayoutFaults(const QWidget& page, const QWidget& window) {
    // LayoutFaults walks the page and all of its descendants, skipping those not visible within
    // the window.
    std::vector<std::string> faults;
    std::vector<const QWidget*> widgets{&page};
    for (const QWidget* w : page.findChildren<QWidget*>())
        widgets.push_back(w);
    for (const QWidget* w : widgets) {
        if (!w->isVisibleTo(&window))
            continue;
        // Only controls that draw text are checked against their size hints.
        const bool hasText = qobject_cast<const QAbstractButton*>(w) ||
                             qobject_cast<const QLabel*>(w) || qobject_cast<const QGroupBox*>(w);
        // A wrapping label and a group box (whose title is all its text) may give up room
        // down to their minimum without cutting text.
        const auto* label = qobject_cast<const QLabel*>(w);
        const bool shrinks = (label && label->wordWrap()) || qobject_cast<const QGroupBox*>(w);
        // For example, a word-wrapping label can be narrower than its one-line sizeHint and still
        // show all its text, so it is measured against minimumSizeHint instead.
        const QSize need = shrinks ? w->minimumSizeHint() : w->sizeHint();
        if (hasText && (w->width() < need.width() || w->height() < need.height()))
            faults.push_back(Describe(*w) + " is " + std::to_string(w->width()) + "x" +
                             std::to_string(w->height()) + ", needs " +
                             std::to_string(need.width()) + "x" + std::to_string(need.height()));
        // Overlap is checked among the visible direct child widgets of each control, leaving out
        // separate windows; every pair is compared once.
        std::vector<const QWidget*> siblings;
        for (const QObject* o : w->children())
            if (const auto* child = qobject_cast<const QWidget*>(o);
                child && child->isVisibleTo(&window) && !child->isWindow())
                siblings.push_back(child);
        for (size_t i = 0; i < siblings.size(); ++i)
            for (size_t j = i + 1; j < siblings.size(); ++j)
                if (siblings[i]->geometry().intersects(siblings[j]->geometry()))
                    faults.push_back(Describe(*siblings[i]) + " overlaps " +
                                     Describe(*siblings[j]));
    }
    return faults;
}

// Also run by CTest with QT_SCALE_FACTOR=2 (the 200 % case).
TEST_F(PrefsLanguagesTest, TextsFitTheirControlsOnEveryPageInEveryLanguage) {
    // When the scale factor is set, the screen's pixel ratio must match it, which proves the
    // layout is really being checked at that scale.
    if (const char* factor = std::getenv("QT_SCALE_FACTOR")) {
        EXPECT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), std::atof(factor));
    }
    for (const char* language : kShippedLanguages) {
        const LanguageScope scope(language);
        auto prefs = dialog(3);
        prefs->show();
        auto* pages = find<QStackedWidget>(*prefs, "PageControl");
        for (int page = 0; page < pages->count(); ++page) {
            // processEvents lets the layout settle after the page switch, so the measured geometry
            // is the final one.
            prefs->ShowPage(page);
            QApplication::processEvents();
            for (const std::string& fault : LayoutFaults(*pages->widget(page), *prefs))
                ADD_FAILURE() << language << ", page " << page << ": " << fault;
        }
        // The dialog's frame buttons lie outside the pages, so their widths are checked on their
        // own.
        for (const char* button : {"BBOk", "BBCancel", "BBHelp", "BtnViewMap"}) {
            const auto* b = find<QPushButton>(*prefs, button);
            EXPECT_GE(b->width(), b->sizeHint().width()) << language << " " << button;
        }
        // The editor is shown standalone so that its own layout is measured in each language.
        TSettings settings(false, machine());
        TZRRelocPanelsF editor(settings, RelocPlaces(), EarthImagePath());
        editor.show();
        QApplication::processEvents();
        for (const std::string& fault : LayoutFaults(editor, editor))
            ADD_FAILURE() << language << ", relocation editor: " << fault;
    }
}

// These tests need only the shared application, without the temporary registry that PrefsTest sets
// up.
class TranslationFilesTest : public ::testing::Test {
protected:
    void SetUp() override { TestApplication(); }
};

// A locale with no translation file must keep the English texts without showing a message or
// writing anything to stderr.
TEST_F(TranslationFilesTest, ALanguageWithoutATranslationFileKeepsEnglishSilently) {
    std::vector<platform::MessageRequest> messages;
    const platform::ScopedMessageSinkForTesting sink([&](const platform::MessageRequest& r) {
        messages.push_back(r);
        return platform::MessageResult::Ok;
    });
    // This directory contains no translation files; it is shared between runs and removed at the
    // end.
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "zr-no-qm";
    std::filesystem::create_directories(empty);
    for (const char* locale : {"de_DE", "it_IT", "C"}) {
        ::testing::internal::CaptureStderr();
        {
            // Each locale, the "C" locale included, gets its own scope, so its translations end
            // before the captured stderr is checked.
            const platform::TTranslations translations(QLocale(QString::fromLatin1(locale)), empty);
            EXPECT_FALSE(translations.ProgramTranslated()) << locale;
            EXPECT_EQ(TZRPrefsF::tr("General"), QStringLiteral("General")) << locale;
            EXPECT_EQ(platform::TranslateText("SunMoonPanel", "Moon Rise:"), "Moon Rise:");
        }
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << locale;
    }
    // The sink records any message box; none may appear for a missing translation.
    EXPECT_TRUE(messages.empty());
    std::filesystem::remove_all(empty);
}

TEST_F(TranslationFilesTest, ARegionalLocaleUsesItsLanguageAndEndingRestoresEnglish) {
    {
        // de_AT has no file of its own, so the German translations must be used.
        const platform::TTranslations translations(QLocale(QStringLiteral("de_AT")),
                                                   BuiltTranslations());
        ASSERT_TRUE(translations.ProgramTranslated());
        EXPECT_EQ(platform::TranslateText("SunMoonPanel", "Moon Rise:"), "Mondaufgang:");
        EXPECT_EQ(TZRPrefsF::tr("General"), QStringLiteral("Allgemein"));
        // Qt's own texts follow: the standard buttons of the message boxes.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QStringLiteral("Abbrechen"));
    }
    // Once the scope has ended, both the program's texts and Qt's own texts are back to English.
    EXPECT_EQ(platform::TranslateText("SunMoonPanel", "Moon Rise:"), "Moon Rise:");
    EXPECT_EQ(TZRPrefsF::tr("General"), QStringLiteral("General"));
}

// Reads the translation sources, not the compiled files: a translation still marked unfinished,
// vanished or obsolete fails the test.
TEST_F(TranslationFilesTest, EveryShippedLanguageTranslatesEveryText) {
    for (const char* language : kShippedLanguages) {
        if (std::string(language) == "en")
            continue;
        const std::string ts =
            ReadFileBytes(std::filesystem::path(ZONARA_SOURCE_DIR) / "translations" /
                          (std::string("zonara_") + language + ".ts"));
        // An unreadable file reads as an empty string, so a missing source is caught here.
        ASSERT_FALSE(ts.empty()) << language;
        EXPECT_EQ(ts.find("type=\"unfinished\""), std::string::npos) << language;
        EXPECT_EQ(ts.find("type=\"vanished\""), std::string::npos) << language;
        EXPECT_EQ(ts.find("type=\"obsolete\""), std::string::npos) << language;
    }
}

} // namespace
} // namespace zonara::test
