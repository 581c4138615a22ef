#pragma once

#include <QString>

// The two base directories, found once at start-up: the per-user application data folder
// (tools, library store, cookies, error logs, settings) and the user's documents folder.
QString pathResource();
QString pathDocument();

// Asks the platform for both folders and logs "pathResource: ..." and "pathDocument: ...".
void initResourcePath();

// Sets both folders explicitly (command-line --data-dir, tests).
void setResourcePaths(const QString &resource, const QString &document);
