#include "domain/services/services_shutdown.h"

#include "data/store.h"
#include "utils/service_registry.h"

#include <QCoreApplication>
#include <QEvent>

void releaseSharedServices() {
    ServiceRegistry::instance().clear();
    // Runners left in the registry are deleted from the event loop: delete them now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    installObjectBox(nullptr);
}
