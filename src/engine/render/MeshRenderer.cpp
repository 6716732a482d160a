/*
 * Keeps a material's floats and colours in two lists of names and values, which the same pair of
 * templates searches from the front.
 */
#include "engine/render/MeshRenderer.h"

namespace stillpoint {
namespace {

template <class T>
using Properties = std::vector<std::pair<std::string, T>>;

template <class T>
void Set(Properties<T>& properties, std::string_view name, T value) {
    for (auto& [key, stored] : properties) {
        if (key != name) continue;
        // Replacing the value in place keeps each name in the list once, so Get can stop at its
        // first match.
        stored = value;
        return;
    }
    properties.emplace_back(name, value);
}

template <class T>
T Get(const Properties<T>& properties, std::string_view name) {
    for (const auto& [key, stored] : properties) {
        if (key == name) return stored;
    }
    // An unset name gives the type's default, 0 for a float.
    return T{};
}

} // namespace

void Material::SetFloat(std::string_view name, float value) {
    Set(mFloats, name, value);
}

void Material::SetColor(std::string_view name, Color value) {
    Set(mColors, name, value);
}

float Material::GetFloat(std::string_view name) const {
    return Get(mFloats, name);
}

Color Material::GetColor(std::string_view name) const {
    return Get(mColors, name);
}

} // namespace stillpoint
