#pragma once

#include <QString>

class QObject;

// What scripts, benchmarks and tests ask of a run through the environment.
namespace run_hooks {

// TARNWICK_START_LOCATION: the route the window opens on instead of the library ("" if unset).
QString startLocation();
// TARNWICK_REPORT_BROWSER_PAINT: the browser benchmark wants the browser's paints reported.
bool reportsBrowserPaint();
// TARNWICK_REPORT_FIRST_FRAME: prints the line the start-up benchmark waits for.
void reportFirstFrame();
// TARNWICK_SCREENSHOT: the PNG to write once the window has settled ("" if unset).
QString screenshotPath();
// Writes the window's picture to screenshotPath(), then ends the program.
void saveScreenshot(QObject *window);

} // namespace run_hooks
