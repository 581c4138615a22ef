#pragma once

// The last step of a program that ran downloads (the window, the command line): the shared
// services are let go, the runners still registered are deleted at once, which stops any
// tool they run, so quitting never leaves one behind; then the library closes.
void releaseSharedServices();
