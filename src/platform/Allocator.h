#pragma once

namespace stillpoint {

/// Sets the allocator up for drawing in software. Call it before the first thread starts.
void TuneAllocator();

} // namespace stillpoint
