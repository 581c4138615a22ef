/*
 * On Linux with glibc these cap malloc at two arenas and trim freed memory; elsewhere both do
 * nothing.
 */
#include "platform/memory.h"

#include <QtGlobal>

#if defined(Q_OS_LINUX) && defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void limitAllocatorPools() {
#if defined(Q_OS_LINUX) && defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
#endif
}

void returnFreedMemory() {
#if defined(Q_OS_LINUX) && defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace platform
