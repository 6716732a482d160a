#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace stillpoint {

/// A named group of objects that physics can tell apart. Objects start on the layer "Default".
class Layer {
public:
    static constexpr int kMost = 32;

    constexpr Layer() = default;
    /// The same name always gives the same layer.
    explicit Layer(std::string_view name);

    int Index() const { return mIndex; }
    bool operator==(const Layer&) const = default;

private:
    int mIndex = 0;
};

class LayerMask {
public:
    constexpr LayerMask() = default;
    LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) Add(layer);
    }

    static constexpr LayerMask All() {
        LayerMask mask;
        mask.mBits = ~0u;
        return mask;
    }

    bool Has(Layer layer) const { return mBits >> layer.Index() & 1; }
    void Add(Layer layer) { mBits |= 1u << layer.Index(); }
    void Remove(Layer layer) { mBits &= ~(1u << layer.Index()); }

private:
    std::uint32_t mBits = 0;
};

} // namespace stillpoint
