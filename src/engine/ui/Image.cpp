/*
 * Gives a widget its picture's size; without a picture the size stays.
 */
#include "engine/ui/Image.h"

namespace stillpoint {

void Image::SetNativeSize() {
    if (Source) Area().Size = Source->Size();
}

void Image::ShowAtNativeSize(const std::string& path) {
    Source = LoadPicture(path);
    SetNativeSize();
}

} // namespace stillpoint
