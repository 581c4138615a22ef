#pragma once

#include <dlfcn.h>

// Whether the process has the shared library `soname` loaded now (asking does not load it).
inline bool libraryLoaded(const char *soname) {
    void *handle = dlopen(soname, RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}
