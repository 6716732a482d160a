#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace stillpoint {

/// A row of the settings panel's country list.
class CountryItem : public Component {
public:
    void OnStart() override { _Init(); }

    void Init(const std::string& name, const std::string& code, bool selected);
    /// Marks the row if `code` is its own, and unmarks it otherwise.
    void SetSelected(const std::string& code);

    // Set by the template

    Ref<Text> CountryText;
    Ref<Image> CountryImage;
    Ref<Button> CountryButton;
    Ref<Object> SelectedObject;

private:
    void _Init();
    void OnClick();

    std::string mCode;
};

} // namespace stillpoint
