#pragma once

// The process's memory allocator, where the platform offers a say in it.
namespace platform {

// Keeps the allocator to a few pools. By default each new thread may get a pool of its own that
// keeps the memory freed in it; a video decoder's threads, new with every file, would then
// leave tens of megabytes behind each time. Takes effect only before a second thread allocates.
void limitAllocatorPools();

// Gives memory that was freed back to the system (after playback stops).
void returnFreedMemory();

} // namespace platform
