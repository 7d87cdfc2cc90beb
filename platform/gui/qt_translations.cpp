/*
 * Keeps one process-wide record of the language in effect and its installed translator, replacing
 * Qt's translator when the language changes.
 */
#include "platform/gui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace platform {
namespace {

struct Installed {
    // Starts as en with no translator, so asking for en first does nothing.
    QString language = QStringLiteral("en");
    std::unique_ptr<QTranslator> translator;
};

Installed& Current()
{
    static Installed installed;
    return installed;
}

} // namespace

void UseQtTranslations(const QString& language)
{
    Installed& current = Current();
    if (language == current.language)
        return;
    if (current.translator)
        QCoreApplication::removeTranslator(current.translator.get());
    current.translator.reset();
    // The language is recorded even when loading fails, so a repeat call for it returns early
    // instead of retrying.
    current.language = language;
    auto translator = std::make_unique<QTranslator>();
    if (language != QLatin1String("en")
        && translator->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        current.translator = std::move(translator);
    }
}

} // namespace platform
