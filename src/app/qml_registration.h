#pragma once

class QObject;
class QQmlEngine;
class TarnwickApp;

// The types of the module "Tarnwick" are declared where they are defined (QML_ELEMENT) and, for
// the objects the application makes itself, in qml_singletons.h. What is left here is what
// cannot be declared: the engine's image provider and language, and the application whose
// objects the singletons hand out.
namespace qml_registration {

void registerTypes(QQmlEngine &engine, TarnwickApp &app);

// The application the singletons belong to; set by registerTypes before any engine loads.
TarnwickApp &app();
void keepOwnership(QObject *object);
// Gives QML an object the application owns, so that no engine deletes it.
template <typename T> T *shared(T *object) {
    keepOwnership(object);
    return object;
}

} // namespace qml_registration
