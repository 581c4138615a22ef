#pragma once

#include <QObject>

// Small reads of the library for pages that have no state object of their own yet.
class LibraryView final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The folder's title as the pane shows it, in the language in force ("" for no folder).
    // `table` is the text table in force; passing it makes a binding follow language changes.
    Q_INVOKABLE QString folderTitle(qint64 id, const QString &table = {}) const;
    // Whether the folder is the Browser root folder, whose page is the built-in browser.
    Q_INVOKABLE bool isBrowserFolder(qint64 id) const;
};
