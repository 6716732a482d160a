/*
 * Edits a line of text and mirrors it in a label. Ui holds which field is being edited: a click
 * asks for this one, Enter or disabling for none, and the caret follows that state each frame.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/CopyMap.h"
#include "engine/scene/Time.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Utf8.h"

namespace stillpoint {

void InputField::SetValue(std::string value) {
    mValue = std::move(value);
    Label->Value = mValue;
    // Typed tags are to show as plain text.
    Label->Style.ReadsTags = false;
    if (Placeholder) Placeholder->SetActive(mValue.empty());
}

bool InputField::IsEditing() const {
    return Ui::Get().EditedField() == this;
}

void InputField::Receive(std::string_view typed) {
    const std::size_t enter = typed.find('\n');
    const std::u32string before = DecodeUtf8(mValue);
    std::u32string letters = before;
    for (const char32_t letter : DecodeUtf8(typed.substr(0, enter))) {
        // Measured anew for each letter, so a backspace makes room: with a limit of 3, "abc" and
        // then "\bd" gives "abd". Whatever follows Enter is dropped.
        const bool full = CharacterLimit > 0 && std::ssize(letters) >= CharacterLimit;
        if (letter == U'\b' && !letters.empty()) letters.pop_back();
        if (letter >= U' ' && !full) letters += letter;
    }
    if (letters != before) SetValue(EncodeUtf8(letters));
    if (enter != std::string_view::npos) Ui::Get().Edit(nullptr);
}

void InputField::OnRelease(bool clicked) {
    if (clicked) Ui::Get().Edit(this);
}

void InputField::OnFrame() {
    if (!Caret) return;
    const bool lit = IsEditing() && std::fmod(Time::Get().RealElapsed(), 1.0) < 0.6;
    Caret->Owner().SetActive(lit);
    if (lit) Caret->Offset.x = Label->Layout().EndX + Caret->Size.x;
}

void InputField::OnDisable() {
    if (IsEditing()) Ui::Get().Edit(nullptr);
}

void InputField::Relink(const CopyMap& copies) {
    copies.Redirect(Label);
    copies.Redirect(Placeholder);
    copies.Redirect(Caret);
}

} // namespace stillpoint
