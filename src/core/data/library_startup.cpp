/*
 * Opens the library, and when the first attempt reports the store as damaged, moves its directory
 * aside and tries exactly once more.
 */
#include "data/library_startup.h"
#include "utils/log_categories.h"

#include <QDebug>

Result<std::unique_ptr<ObjectBox>> openLibraryAtStartup() {
    ObjectBox::OpenFailure failure = ObjectBox::OpenFailure::none;
    auto box = ObjectBox::create(&failure);
    if (box)
        return box;
    qCDebug(lcStore).noquote() << "Error creating ObjectBox: " + box.error();
    // Only a damaged store is moved; any other failure returns the first error untouched.
    if (failure != ObjectBox::OpenFailure::damaged)
        return box;
    const Result<QString> aside = ObjectBox::moveObjectBoxDirectoryAside();
    if (!aside)
        return Result<std::unique_ptr<ObjectBox>>::failure(box.error() + QStringLiteral(". ") +
                                                           aside.error());
    qCDebug(lcStore).noquote() << "The damaged library was kept as " + aside.value();
    qCDebug(lcStore) << "Retrying ObjectBox creation after directory cleanup";
    // The retry passes no failure pointer, since its result is returned whatever it is.
    box = ObjectBox::create();
    if (!box)
        qCDebug(lcStore).noquote()
            << "Failed to create ObjectBox even after cleanup: " + box.error();
    return box;
}
