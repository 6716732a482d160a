#pragma once

#include <string>

#include "engine/ui/Image.h"

namespace stillpoint {

/// Shows a country's flag in the image, or hides the image where there is none.
inline void ShowCountryFlag(Image& image, const std::string& code) {
    image.Source = LoadPicture("Images/Country/" + code);
    image.Owner().SetActive(image.Source != nullptr);
}

} // namespace stillpoint
