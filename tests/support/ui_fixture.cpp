/*
 * Builds the app's store, settings and shared states over a temporary folder in two steps,
 * openLibrary then openStates, and takes them down in reverse order.
 */
#include "ui_fixture.h"

#include "data/storage_services.h"
#include "data/store.h"
#include "domain/services/files_services.h"
#include "domain/services/queue_download_services.h"
#include "provider/download_provider.h"
#include "provider/home_provider.h"
#include "router.h"
#include "utils/resource_paths.h"

UiFixture::UiFixture() = default;

UiFixture::~UiFixture() {
    router.reset();
    queue.reset();
    downloads.reset();
    home.reset();
    // The store is uninstalled only after the states made over it are gone, and the temporary
    // folder is dropped last.
    installObjectBox(nullptr);
    settings.reset();
    dir.reset();
}

Status UiFixture::openLibrary() {
    dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid())
        return Status::failure(QStringLiteral("No temporary folder: ") + dir->errorString());
    // The resource paths point into the temporary folder before the store is created.
    setResourcePaths(dir->filePath(QStringLiteral("data")),
                     dir->filePath(QStringLiteral("documents")));
    auto box = ObjectBox::create();
    if (!box)
        return Status::failure(box.error());
    installObjectBox(std::move(box).value());
    settings = std::make_unique<StorageService>();
    return settings->init();
}

Status UiFixture::openStates(bool withPane) {
    if (Status folder = FileService::instance().init(QString()); !folder)
        return folder;
    home = std::make_unique<HomeProvider>(objectbox());
    home->init();
    if (withPane)
        home->generatePaneItem();
    downloads = std::make_unique<DownloadProvider>(settings.get());
    queue = std::make_unique<QueueDownloadServices>();
    // The router starts at the home state's download location, so the home state must be made
    // first.
    router = std::make_unique<Router>(home->downloadLocation());
    return {};
}
