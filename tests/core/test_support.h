#pragma once

#include "utils/resource_paths.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// A fresh resource folder and documents folder for one test.
class TempResourceDirs {
public:
    TempResourceDirs() {
        QVERIFY(m_root.isValid());
        setResourcePaths(resource(), document());
        QDir().mkpath(document());
    }
    QString resource() const { return m_root.filePath(QStringLiteral("resource")); }
    QString document() const { return m_root.filePath(QStringLiteral("documents")); }
    QString path(const QString &name) const { return m_root.filePath(name); }
    QString root() const { return m_root.path(); }

private:
    QTemporaryDir m_root;
};

// Checks a Status or Result and shows its error text when it failed.
#define QVERIFY_OK(expr)                                                                           \
    do {                                                                                           \
        const auto &result_ = (expr);                                                              \
        QVERIFY2(result_.ok(), qPrintable(result_.error()));                                       \
    } while (false)
