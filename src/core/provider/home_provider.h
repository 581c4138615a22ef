#pragma once

#include "data/dto/file.h"
#include "data/dto/update_info.h"

#include <QObject>
#include <QVariantList>

#include <optional>

class ObjectBox;

// One entry of the navigation pane: a group header, or an item with its location, icon and title.
struct PaneEntry {
    bool header = false;
    QString key;   // the location the item goes to ("/zir/sidebar/6")
    QString icon;  // SVG asset path
    QString title; // shown text, in the language in force
    bool operator==(const PaneEntry &) const = default;
};

// The main window's shared state: the root folders of the pane, the Download folder, the
// selected pane item, the latest update information and whether the tool download screen is
// to take over the window.
class HomeProvider final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int topIndex READ topIndex WRITE setTopIndex NOTIFY changed)
    Q_PROPERTY(bool needUpdate READ needUpdate WRITE setNeedUpdate NOTIFY changed)
    Q_PROPERTY(qint64 downloadFolderId READ downloadFolderId NOTIFY changed)
    // Told only when the entries themselves change, so the pane keeps its rows (and their
    // hover and scroll) across every other change of this state.
    Q_PROPERTY(QVariantList paneItems READ paneItemsForView NOTIFY paneItemsChanged)
public:
    explicit HomeProvider(ObjectBox *store, QObject *parent = nullptr);
    ~HomeProvider() override;

    // Makes the root folders, loads the pane's folders and marks unfinished downloads paused.
    void init();
    Status createRootFolder();
    void getSideBar();
    // Rebuilds the pane's entries in the language in force.
    const QList<PaneEntry> &generatePaneItem();
    const QList<PaneEntry> &paneItems() const { return m_paneItems; }
    QVariantList paneItemsForView() const;
    // The position of the item with this key among the selectable items, or 0.
    int paneIndexOf(const QString &key) const;

    const QList<ZirFolder> &sideBarFolders() const { return m_sideBarFolders; }
    std::optional<ZirFolder> downloadFolder() const { return m_downloadFolder; }
    qint64 downloadFolderId() const { return m_downloadFolder ? m_downloadFolder->id : 0; }
    // The location of the Download folder's page.
    QString downloadLocation() const;

    int topIndex() const { return m_topIndex; }
    void onTopIndexChanged(std::optional<int> index);
    void setTopIndex(int index) { onTopIndexChanged(index); }
    bool needUpdate() const { return m_needUpdate; }
    void setNeedUpdate(bool value);
    const std::optional<UpdateInfo> &updateInfo() const { return m_updateInfo; }
    void setUpdateInfo(std::optional<UpdateInfo> info);

signals:
    void changed();
    void paneItemsChanged();

private:
    ObjectBox *m_store;
    QList<ZirFolder> m_sideBarFolders;
    std::optional<ZirFolder> m_downloadFolder;
    int m_topIndex = 0;
    QList<PaneEntry> m_paneItems;
    std::optional<UpdateInfo> m_updateInfo;
    bool m_needUpdate = false;
};
