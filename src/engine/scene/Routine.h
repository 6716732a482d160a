#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/scene/Scheduler.h"

namespace stillpoint {

/// The result type of a component's method that can `co_await Wait{seconds}`. Calling the method runs it up to its
/// first wait. It goes on while its object is hidden and is dropped when the object is destroyed.
struct Routine {
    struct promise_type {
        template <class Self, class... Args>
        explicit promise_type(Self&& owner, Args&&...) : Owner(owner) {}

        Routine get_return_object() { return {}; }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        Component& Owner;
    };
};

/// Waits for seconds of scaled time; `Wait{}` waits for the next frame.
struct Wait {
    float Seconds = 0;

    bool await_ready() const { return false; }
    void await_resume() const {}

    void await_suspend(std::coroutine_handle<Routine::promise_type> routine) const {
        struct Suspended {
            std::coroutine_handle<> Handle;
            ~Suspended() {
                if (Handle) Handle.destroy();
            }
        };
        auto suspended = std::make_shared<Suspended>();
        suspended->Handle = routine;
        Scheduler::Get().Add(routine.promise().Owner, Seconds,
                             [suspended] { std::exchange(suspended->Handle, nullptr).resume(); });
    }
};

} // namespace stillpoint
