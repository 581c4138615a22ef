#pragma once

#include "utils/locale_code.h"

#include <QObject>
#include <QTranslator>

class QQmlEngine;

// Loads the text table of the language in force and re-translates every page at once.
// The English table stays installed underneath, so a key never shows as itself.
class TranslationManager final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString table READ table NOTIFY changed)
public:
    explicit TranslationManager(QObject *parent = nullptr);

    // Installs the table for the stored locale (resolved against the language list).
    void apply(const LocaleCode &stored);
    void setEngine(QQmlEngine *engine) { m_engine = engine; }
    QString table() const { return m_table; }

signals:
    void changed();

private:
    QTranslator m_english;
    QTranslator m_current;
    QString m_table;
    QQmlEngine *m_engine = nullptr;
};
