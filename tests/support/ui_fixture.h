#pragma once

#include "utils/result.h"

#include <QTemporaryDir>

#include <memory>

class DownloadProvider;
class HomeProvider;
class QueueDownloadServices;
class Router;
class StorageService;

// What the tests of the screens work on without a display, made as the app makes it at start,
// over data and documents folders in a temporary folder. A test makes one in init() and drops
// it in cleanup(); where the order of taking down matters, it drops single parts first.
// Dropping the fixture drops the shared states, then uninstalls the store.
class UiFixture final {
public:
    UiFixture();
    UiFixture(const UiFixture &) = delete;
    UiFixture &operator=(const UiFixture &) = delete;
    ~UiFixture();

    // The data and documents folders, a fresh store installed as the app's, and the settings.
    Status openLibrary();
    // After openLibrary(): the file service's download folder, the home state (root folders
    // made; the pane's items too when `withPane`), the download state, the queue and the
    // router at the Download folder.
    Status openStates(bool withPane);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<StorageService> settings;
    std::unique_ptr<HomeProvider> home;
    std::unique_ptr<DownloadProvider> downloads;
    std::unique_ptr<QueueDownloadServices> queue;
    std::unique_ptr<Router> router;
};
