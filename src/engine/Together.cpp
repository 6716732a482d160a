/*
 * Hands out indices from one shared atomic counter, so a thread with quick calls simply takes more
 * of them.
 */
#include "engine/Together.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace stillpoint {

void ForEachTogether(std::size_t count, const std::function<void(std::size_t)>& each) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) each(i);
    };
    const std::size_t threads = std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency()));
    // Leaving the function joins these before the counter they share is gone. A count of 3 on 8
    // cores makes 2.
    std::vector<std::jthread> helpers(threads > 0 ? threads - 1 : 0);
    for (std::jthread& helper : helpers) helper = std::jthread(work);
    work();
}

} // namespace stillpoint
