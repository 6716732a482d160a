#pragma once

namespace stillpoint {

[[noreturn]] void FailWithoutEngine();

/// Base of the engine's one-of-a-kind parts. While one lives, `Get()` reaches it from anywhere.
template <class T>
class System {
public:
    static T& Get() {
        if (!sCurrent) FailWithoutEngine();
        return static_cast<T&>(*sCurrent);
    }

    System(const System&) = delete;
    System& operator=(const System&) = delete;

protected:
    System() { sCurrent = this; }
    ~System() {
        if (sCurrent == this) sCurrent = nullptr;
    }

private:
    static inline System* sCurrent = nullptr;
};

} // namespace stillpoint
