/*
 * Installs translators on the application in layers: an English base table, one for the chosen
 * language, and Qt's own tables. After that it sets the layout direction, asks the QML engine to
 * retranslate and emits changed. The constructor installs the English table first, so the tables
 * installed later by apply are searched before it. apply can run on every language change, because
 * it removes its previous translators before loading new ones.
 */
#include "l10n/translation_manager.h"

#include "app_log_categories.h"
#include "l10n/app_localizations.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QLibraryInfo>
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
        qCWarning(lcUi) << "The English text table is missing";
}

void TranslationManager::apply(const LocaleCode &stored) {
    // A locale with no table falls back to English and logs the error, so the window always ends
    // up with some table.
    const Result<QString> table = lookupAppLocalizations(resolveLocale(stored).code());
    const QString wanted = table ? *table : QStringLiteral("en");
    if (!table)
        qCWarning(lcUi).noquote() << table.error();
    // Removing before reloading lets the same QTranslator be reused. For English nothing is
    // reinstalled, which leaves only the base table.
    QCoreApplication::removeTranslator(&m_current);
    if (wanted != QLatin1String("en")) {
        if (m_current.load(qmFile(wanted)))
            QCoreApplication::installTranslator(&m_current);
        else
            qCWarning(lcUi).noquote() << "Cannot load the text table" << qmFile(wanted);
    }
    // m_table must be set before loadQtTables and locale(), because both read it.
    m_table = wanted;
    loadQtTables();
    // The layout direction is set only when the application is a QGuiApplication; a plain core
    // application skips this step.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(locale().textDirection());
    if (m_engine)
        m_engine->retranslate();
    emit changed();
}

void TranslationManager::loadQtTables() {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const struct {
        QTranslator *translator;
        const char *name;
    } tables[] = {{&m_qtBase, "qtbase"}, {&m_qtQuick, "qtdeclarative"}};
    for (const auto &[translator, name] : tables) {
        QCoreApplication::removeTranslator(translator);
        // English needs none; a language Qt has no table for keeps Qt's English texts.
        if (m_table != QLatin1String("en") &&
            translator->load(locale(), QLatin1String(name), QStringLiteral("_"), folder))
            QCoreApplication::installTranslator(translator);
    }
}

QString TranslationManager::upper(const QString &text) const {
    return locale().toUpper(text);
}

QString TranslationManager::capitalizeFirst(const QString &text) const {
    if (text.isEmpty())
        return text;
    // A letter outside the basic plane takes two UTF-16 units, so both are upper-cased together. A
    // lone high surrogate as the whole text takes one unit.
    const qsizetype first = text.front().isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return locale().toUpper(text.left(first)) + text.mid(first);
}

QString TranslationManager::dataSize(qint64 bytes) const {
    // One decimal place, in traditional 1024-based units.
    return locale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

bool TranslationManager::isDirectionalIcon(const QString &path) {
    // Lists whose lines start at the reading side, and the back arrow. Playback controls keep
    // the direction of the media, as in every player, and are not listed.
    static const QStringList directional = {QStringLiteral("assets/svg/ic_playlist.svg"),
                                            QStringLiteral("assets/svg/ic_list_audio.svg"),
                                            QStringLiteral("assets/svg/ic_back.svg")};
    // The match is exact on the path string, so the same icon written with another prefix is not
    // treated as directional.
    return directional.contains(path);
}
