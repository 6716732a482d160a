#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Widget.h"

namespace stillpoint {

/// The callbacks of a control. A copy of a control starts with none.
template <class... Args>
class Listeners {
public:
    Listeners() = default;
    Listeners(const Listeners&) {}
    Listeners& operator=(const Listeners&) = delete;

    /// For a callback that captures nothing that can go before the control does.
    void Add(std::function<void(Args...)> call) { mCalls.push_back(std::move(call)); }

    /// Calls a method of a component for as long as that exists.
    template <class T>
    void Add(T* component, void (T::*method)(Args...)) {
        Add([target = Ref<T>(component), method](Args... args) {
            if (target) (target.Get()->*method)(args...);
        });
    }

    void Clear() { mCalls.clear(); }

    void Invoke(Args... args) const {
        // A copy, since a callback may change the list.
        for (const auto& call : std::vector(mCalls)) call(args...);
    }

private:
    std::vector<std::function<void(Args...)>> mCalls;
};

/// Base of the widget parts that take presses. A press goes to the topmost widget under it that takes or blocks
/// presses, and from there to the nearest control among that widget and its ancestors. Positions are pixels.
class Control : public WidgetPart {
public:
    /// Otherwise it still keeps presses from what lies beneath, but does nothing.
    bool Interactable = true;

    virtual void OnPress(Vec2 /*position*/) {}
    virtual void OnDrag(Vec2 /*position*/) {}
    /// `clicked`: the pointer was lifted over this control, and neither cancelled nor taken by a scroll view.
    virtual void OnRelease(bool /*clicked*/) {}
};

} // namespace stillpoint
