#include "text_tables.h"

#include "l10n/app_localizations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {
bool install(const QString &table) {
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral(":/i18n/tarnwick_") + table + QStringLiteral(".qm")))
        return QCoreApplication::installTranslator(translator);
    delete translator;
    return false;
}
} // namespace

void installTextTables(const LocaleCode &stored) {
    install(QStringLiteral("en"));
    const Result<QString> table = lookupAppLocalizations(resolveLocale(stored).code());
    if (table && *table != QLatin1String("en"))
        install(*table);
}
