/*
 * Creates the fixed root folders of the library from a table, in table order, skipping any type
 * that already has a folder.
 */
#include "data/root_folders.h"

#include "data/store.h"

namespace {
struct RootFolder {
    const char *name;
    const char *imageUrl;
    ZirFolderType type;
};

// The order of this table is the order of creation, which in a new store gives the ids that
// root_folder_id lists.
constexpr RootFolder kRootFolders[] = {
    {"All", "assets/svg/ic_all.svg", ZirFolderType::all},
    {"Audio", "assets/svg/ic_audio.svg", ZirFolderType::audio},
    {"Video", "assets/svg/ic_video.svg", ZirFolderType::video},
    {"Playlist", "assets/svg/ic_playlist.svg", ZirFolderType::playlists},
    {"Collections", "assets/svg/ic_playlist.svg", ZirFolderType::collections},
    {"Download", "assets/svg/ic_download.svg", ZirFolderType::download},
    {"Browser", "assets/svg/ic_browser.svg", ZirFolderType::browserFolder},
};
} // namespace

// One transaction: two programs starting on a new library at once make the folders once.
Status createRootFolder(ObjectBox &store) {
    return store.inTransaction([&store]() -> Status {
        for (const RootFolder &root : kRootFolders) {
            // A type that already has a folder is left as it is, so running this again adds only
            // the roots that are missing.
            if (findFolderByType(store, root.type))
                continue;
            ZirFolder folder;
            folder.name = QLatin1String(root.name);
            folder.imageUrl = QLatin1String(root.imageUrl);
            folder.type = enumCode(root.type);
            folder.parentFolderId = 0;
            if (Status s = store.addFolder(folder); !s)
                return s;
        }
        return {};
    });
}
