#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <array>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace stillpoint {
namespace {

using Slots = std::array<void*, 2>;
constexpr std::uintptr_t kPage = 4096;
/// How far apart the sanitizer's heap puts blocks of the slots' size.
constexpr std::uintptr_t kStride = 32;

std::uintptr_t PageOffset(const void* address) {
    return reinterpret_cast<std::uintptr_t>(address) % kPage;
}

// The OpenGL driver's compiler keeps its thread-local data as this library does. Where a thread's copy starts 16
// bytes into a page, the leak checker once read a made-up range there and died at exit.
TEST(LeakCheck, GetsThroughThreadStorageOfALoadedLibraryThatStarts16BytesIntoAPage) {
    void* library = dlopen(THREAD_STORAGE, RTLD_NOW);
    ASSERT_TRUE(library) << dlerror();
    const auto threadSlots = reinterpret_cast<void** (*)()>(dlsym(library, "ThreadSlots"));
    ASSERT_TRUE(threadSlots);

    std::thread([&] {
        // The thread's copy takes the place after the last block of its size.
        std::vector<std::unique_ptr<Slots>> before;
        do before.push_back(std::make_unique<Slots>());
        while (PageOffset(before.back().get()) != kPage - kStride + 16 && before.size() < kPage);
        void** slots = threadSlots();
        ASSERT_EQ(PageOffset(slots), 16u);
        EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
    }).join();
}

} // namespace
} // namespace stillpoint
