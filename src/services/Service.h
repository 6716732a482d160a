#pragma once

#include <functional>
#include <vector>

namespace stillpoint {

/// An outside service. It never answers from within a call: its notices arrive later, on the main thread.
class Service {
public:
    virtual ~Service() = default;

    /// Sends the notices that are due, in order. The engine calls this in every frame, also under an ad.
    virtual void Deliver();

protected:
    void Post(std::function<void()> notice, float realSeconds = 0);

private:
    struct Pending {
        float SecondsLeft;
        std::function<void()> Notice;
    };

    std::vector<Pending> mPending;
};

/// Calls a handler, if anyone has subscribed.
template <class Handler, class... Args>
void Notify(const Handler& handler, const Args&... args) {
    if (handler) handler(args...);
}

} // namespace stillpoint
