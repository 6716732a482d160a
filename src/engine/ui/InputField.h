#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace stillpoint {

/// One line of text that the player edits. A click starts the editing; Enter, a press elsewhere or hiding ends it.
class InputField : public Copyable<InputField, Control> {
public:
    Ref<Text> Label;
    /// Shown while the field is empty; optional.
    Ref<Object> Placeholder;
    /// A child of the label, anchored to its left, that blinks after the text while it is edited; optional.
    Ref<Widget> Caret;
    /// Typing stops at this many characters; 0 for no limit.
    int CharacterLimit = 0;
    Listeners<const std::string&> OnEndEdit;

    const std::string& Value() const { return mValue; }
    /// Calls no listener.
    void SetValue(std::string value);
    bool IsEditing() const;

    /// The engine hands the edited field what Input::TypedText holds.
    void Receive(std::string_view typed);
    void OnRelease(bool clicked) override;
    void OnFrame() override;
    void OnDisable() override;
    void Relink(const CopyMap& copies) override;

private:
    std::string mValue;
};

} // namespace stillpoint
