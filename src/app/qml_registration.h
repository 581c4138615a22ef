#pragma once

class QQmlEngine;
class TarnwickApp;

namespace qml_registration {

// Makes the application's shared states known to QML as singletons of the module "Tarnwick",
// with the types its screens make; with the library unopened, only what the start-up error
// view needs.
void registerTypes(QQmlEngine &engine, TarnwickApp &app);
// The browser's types that its screens make or hand around (each web view's requests, the
// download popup's state, the sign-in session, the page's file downloads).
void registerBrowserTypes();

} // namespace qml_registration
