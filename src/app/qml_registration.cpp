#include "qml_registration.h"

#include "l10n/translation_manager.h"
#include "tarnwick_app.h"
#include "widgets/tinted_icon_provider.h"

#include <QJSEngine>
#include <QQmlEngine>

// Generated with the module "Tarnwick"; named here so that the linker keeps the module's
// registration, which lives in a static library.
void qml_register_types_Tarnwick();

namespace qml_registration {
namespace {
TarnwickApp *current = nullptr;
} // namespace

void registerTypes(QQmlEngine &engine, TarnwickApp &app) {
    volatile auto keepRegistration = &qml_register_types_Tarnwick;
    Q_UNUSED(keepRegistration);
    current = &app;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.addImageProvider(QStringLiteral("tinted"), new TintedIconProvider);
    app.translations()->setEngine(&engine);
}

TarnwickApp &app() {
    Q_ASSERT(current);
    return *current;
}

void keepOwnership(QObject *object) {
    if (object)
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
}

} // namespace qml_registration
