#include "utils/resource_paths.h"
#include "utils/log_categories.h"

#include <QDebug>
#include <QDir>
#include <QStandardPaths>

namespace {
QString g_pathResource;
QString g_pathDocument;
} // namespace

QString pathResource() {
    return g_pathResource;
}

QString pathDocument() {
    return g_pathDocument;
}

void setResourcePaths(const QString &resource, const QString &document) {
    // The tools run in folders of their own, so every path handed to them must be absolute.
    g_pathResource = QDir(resource).absolutePath();
    g_pathDocument = QDir(document).absolutePath();
    QDir().mkpath(g_pathResource);
}

void initResourcePath() {
    setResourcePaths(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                     QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    qCDebug(lcEngine).noquote() << "pathResource: " + g_pathResource;
    qCDebug(lcEngine).noquote() << "pathDocument: " + g_pathDocument;
}
