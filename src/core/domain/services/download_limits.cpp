/*
 * Each limit has a file-level override that the setters fill after clamping and that
 * clearOverrides empties. Every read looks up the registered StorageService again, so nothing from
 * the settings is cached here.
 */
#include "domain/services/download_limits.h"

#include "data/storage_services.h"
#include "utils/service_registry.h"

#include <algorithm>
#include <optional>

namespace download_limits {
namespace {
// Empty until a setter runs; while set, it wins over the stored setting.
std::optional<int> g_downloadsAtOnce;
std::optional<int> g_concurrentFragments;

// Empty when no StorageService is registered, and then the defaults apply.
std::shared_ptr<StorageService> settings() {
    return ServiceRegistry::instance().find<StorageService>();
}
} // namespace

int downloadsAtOnce() {
    if (g_downloadsAtOnce)
        return *g_downloadsAtOnce;
    const auto stored = settings();
    return stored ? stored->downloadsAtOnce() : StorageService::defaultDownloadsAtOnce;
}

int concurrentFragments() {
    if (g_concurrentFragments)
        return *g_concurrentFragments;
    const auto stored = settings();
    return stored ? stored->concurrentFragments() : StorageService::defaultConcurrentFragments;
}

void setDownloadsAtOnceOverride(int count) {
    // std::clamp: 0 becomes minDownloadsAtOnce and 99 becomes maxDownloadsAtOnce.
    g_downloadsAtOnce =
        std::clamp(count, StorageService::minDownloadsAtOnce, StorageService::maxDownloadsAtOnce);
}

void setConcurrentFragmentsOverride(int count) {
    g_concurrentFragments = std::clamp(count, StorageService::minConcurrentFragments,
                                       StorageService::maxConcurrentFragments);
}

void clearOverrides() {
    g_downloadsAtOnce.reset();
    g_concurrentFragments.reset();
}

} // namespace download_limits
