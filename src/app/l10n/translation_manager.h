#pragma once

#include "utils/locale_code.h"

#include <QLocale>
#include <QObject>
#include <QTranslator>

class QQmlEngine;

// Loads the text table of the language in force and re-translates every page at once.
// The English table stays installed underneath, so a key never shows as itself. Qt's own
// tables for its standard buttons and dialogs follow the same language.
class TranslationManager final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString table READ table NOTIFY changed)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY changed)
public:
    explicit TranslationManager(QObject *parent = nullptr);

    // Installs the table for the stored locale (resolved against the language list).
    void apply(const LocaleCode &stored);
    void setEngine(QQmlEngine *engine) { m_engine = engine; }
    QString table() const { return m_table; }
    // The language of the table in force; its texts and layout follow its rules.
    QLocale locale() const { return QLocale(m_table); }
    bool rightToLeft() const { return locale().textDirection() == Qt::RightToLeft; }

    // Upper-casing by the rules of the language in force (Turkish "i" becomes "İ").
    Q_INVOKABLE QString upper(const QString &text) const;
    // The text with its first letter upper-cased by the same rules.
    Q_INVOKABLE QString capitalizeFirst(const QString &text) const;
    // A byte count in the units and digits of the language in force: "1.5 MB", "1,5 MB".
    Q_INVOKABLE QString dataSize(qint64 bytes) const;
    // Whether an icon points along the reading direction, so that a right-to-left layout
    // shows it mirrored.
    Q_INVOKABLE static bool isDirectionalIcon(const QString &path);

signals:
    void changed();

private:
    void loadQtTables();

    QTranslator m_english;
    QTranslator m_current;
    QTranslator m_qtBase;
    QTranslator m_qtQuick;
    QString m_table;
    QQmlEngine *m_engine = nullptr;
};
