#include "l10n/translation_manager.h"

#include "l10n/app_localizations.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>

namespace {
QString qmFile(const QString &table) {
    return QStringLiteral(":/i18n/tarnwick_") + table + QStringLiteral(".qm");
}
} // namespace

TranslationManager::TranslationManager(QObject *parent) : QObject(parent) {
    if (m_english.load(qmFile(QStringLiteral("en"))))
        QCoreApplication::installTranslator(&m_english);
    else
        qWarning() << "The English text table is missing";
}

void TranslationManager::apply(const LocaleCode &stored) {
    const Result<QString> table = lookupAppLocalizations(resolveLocale(stored).code());
    const QString wanted = table ? *table : QStringLiteral("en");
    if (!table)
        qWarning().noquote() << table.error();
    QCoreApplication::removeTranslator(&m_current);
    if (wanted != QLatin1String("en")) {
        if (m_current.load(qmFile(wanted)))
            QCoreApplication::installTranslator(&m_current);
        else
            qWarning().noquote() << "Cannot load the text table" << qmFile(wanted);
    }
    m_table = wanted;
    if (m_engine)
        m_engine->retranslate();
    emit changed();
}
