#include "platform/Allocator.h"

#include <malloc.h>

namespace stillpoint {

void TuneAllocator() {
    // A software driver takes and frees megabytes in every frame. Handing them back to the system each time, and having
    // them zeroed anew, would cost a quarter of the frame.
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 32 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 3 * kMegabyte);
    // With a heap for each thread, what the start-up's thread has freed would be of no use to the others.
    mallopt(M_ARENA_MAX, 1);
}

} // namespace stillpoint
