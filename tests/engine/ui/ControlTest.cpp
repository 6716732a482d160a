/*
 * Plays touches, mouse presses and typing into a running engine and checks which buttons, scroll
 * views and text fields respond. Each button made by AddButton adds its letter to `clicks`, so the
 * string records both which buttons clicked and in what order.
 */
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiFixture.h"

namespace stillpoint {
namespace {

// A widget with the default placement is 100 square and centred here; kAside lies well outside it.
constexpr Vec2 kMiddle{640, 360};
constexpr Vec2 kAside{100, 100};

class ControlTest : public UiFixture {
protected:
    /// Its clicks add `letter` to `clicks`.
    Button& AddButton(Object& parent, char letter, const Placement& place = {}) {
        Button& button = Add<Button>(parent, place);
        button.OnClick.Add([this, letter] { clicks += letter; });
        return button;
    }

    /// A window of 200 square on content 1000 high.
    ScrollView& AddScrollView() {
        ScrollView& view = Add<ScrollView>(canvas, {.Size = {200, 200}});
        Widget& viewport = AddWidget(view.Owner(), Stretched());
        viewport.ClipsChildren = true;
        // The content hangs from the top of the window, so Offset.y runs from 0 to 1000 - 200 =
        // 800 as it is dragged upwards.
        view.Content = AddWidget(viewport.Owner(), {anchor::kTop, anchor::kTop, anchor::kTop, {0, 0}, {200, 1000}});
        return view;
    }

    std::string clicks;
};

TEST_F(ControlTest, AButtonClicksOnlyWhenPressedAndLiftedOnIt) {
    const Button& button = AddButton(canvas, 'a');
    // Leaving the button before lifting and arriving on it after pressing elsewhere both fail to
    // click.
    touch.Drag(kMiddle, kAside);
    touch.Drag(kAside, kMiddle);
    touch.Down(1, kMiddle);
    engine.Step();
    EXPECT_LT(button.Squeeze(), 1);
    // Letting go through ReleaseAll ends the press without a click, though the finger was still on
    // the button, and the squeeze springs back to 1.
    Input::Get().ReleaseAll();
    engine.Run(0.5f);
    EXPECT_EQ(button.Squeeze(), 1);
    EXPECT_EQ(clicks, "");

    // Press and release both arrive before the engine steps, and the click must still not be lost.
    Input::Get().MouseButton(true, kMiddle);
    Input::Get().MouseButton(false, kMiddle);
    engine.Step(2);
    EXPECT_EQ(clicks, "a");
}

TEST_F(ControlTest, AnyFingerClicksWhileOthersAreHeld) {
    AddButton(canvas, 'a');
    AddButton(canvas, 'b', At(anchor::kBottomLeft, kAside, {50, 50}));
    // Finger 1 rests on nothing throughout. Finger 2 holds 'b' while another taps 'a', so 'a'
    // comes first and 'b' follows when finger 2 lifts.
    touch.Down(1, {900, 500});
    touch.Down(2, kAside);
    touch.Tap(kMiddle);
    touch.Up(2);
    engine.Step();
    EXPECT_EQ(clicks, "ab");
}

TEST_F(ControlTest, TheTopmostButtonOrBlockerGetsThePress) {
    Object& upper = NewCanvas(5);
    Button& top = AddButton(upper, 'c');
    AddButton(canvas, 'a');
    AddButton(canvas, 'b');
    Widget& veil = AddWidget(NewCanvas(9), Stretched());
    // The four taps give 'c', nothing, 'b', nothing. A button that is not Interactable still
    // swallows the press, a hidden canvas lets it through to the later sibling 'b', and the veil
    // stops it only once BlocksTouches is set.
    touch.Tap(kMiddle);
    top.Interactable = false;
    touch.Tap(kMiddle);
    upper.SetActive(false);
    touch.Tap(kMiddle);
    veil.BlocksTouches = true;
    touch.Tap(kMiddle);
    EXPECT_EQ(clicks, "cb");
}

TEST_F(ControlTest, AButtonThatItsFirstClickDoomsTakesNoSecondInTheSameFrame) {
    Button& button = AddButton(canvas, 'a');
    button.OnClick.Add([&] { button.Owner().Destroy(); });
    // Both fingers press and lift before the engine steps, so the second click is already waiting
    // when the first one destroys the button.
    for (const int finger : {1, 2}) {
        touch.Down(finger, kMiddle);
        touch.Up(finger);
    }
    engine.Step(2);
    EXPECT_EQ(clicks, "a");
}

TEST_F(ControlTest, OnlyACoverTakesPressesWhileTheEngineIsCovered) {
    AddButton(canvas, 'a');
    Object& cover = NewCanvas(1);
    cover.Get<Canvas>()->IsCover = true;
    AddButton(cover, 'c', At(anchor::kBottomLeft, kAside, {50, 50}));
    Engine::Get().SetCovered(true);
    touch.Tap(kMiddle);
    touch.Tap(kAside);
    EXPECT_EQ(clicks, "c");
}

TEST_F(ControlTest, ACopyOfAButtonHasOnlyItsOwnListeners) {
    // The copy has the same placement as the original and lies over it, so a single 'c' shows that
    // the listener for 'a' was not copied and that the original got no press.
    Object& copy = Scene::Get().Copy(AddButton(canvas, 'a').Owner(), &canvas);
    copy.Get<Button>()->OnClick.Add([&] { clicks += 'c'; });
    touch.Tap(kMiddle);
    EXPECT_EQ(clicks, "c");
}

TEST_F(ControlTest, ADragScrollsWithoutAClickAndClippedButtonsTakeNoPress) {
    const ScrollView& view = AddScrollView();
    AddButton(view.Content->Owner(), 'a', Stretched());
    // The window ends at y = 260. The button reaches far below that, but the part that is clipped
    // away must not take the tap.
    touch.Tap({640, 200});
    touch.Drag(kMiddle, kMiddle + Vec2(0, 80));
    EXPECT_EQ(clicks, "");
    EXPECT_GE(view.Content->Offset.y, 80);

    // A finger that strays by only 5 pixels still clicks.
    touch.Drag(kMiddle, kMiddle + Vec2(0, 5));
    EXPECT_EQ(clicks, "a");
}

TEST_F(ControlTest, AFlingGlidesOnAndComesToRestWithinTheRange) {
    const ScrollView& view = AddScrollView();
    const Vec2& offset = view.Content->Offset;
    touch.Drag(kMiddle, kMiddle + Vec2(30, 80));
    engine.Run(3);
    // The finger moved the content by about 80; the rest is glide. The sideways 30 must leave no
    // trace, as the checks for x = 0 below confirm.
    EXPECT_GT(offset.y, 120);
    EXPECT_LT(offset.y, 400);

    touch.Drag(kMiddle, kMiddle + Vec2(0, 350), 2);
    engine.Run(2);
    EXPECT_THAT(offset, IsAt(0, 800));
    touch.Drag(kMiddle, kMiddle - Vec2(0, 350), 2);
    engine.Run(2);
    EXPECT_THAT(offset, IsAt(0, 0));
}

TEST_F(ControlTest, AFieldEditsWholeCharactersUntilEnterOrAPressElsewhere) {
    InputField& field = Add<InputField>(canvas);
    field.Label = field.Owner().Add<Text>();
    field.CharacterLimit = 4;
    std::vector<std::string> ended;
    field.OnEndEdit.Add([&](const std::string& value) { ended.push_back(value); });

    touch.Type("unheard");
    touch.Tap(field);
    EXPECT_TRUE(Input::Get().WantsText);
    // The backspace removes the whole of 한, not one of its bytes. The limit of 4 counts characters
    // too, so 'z' is dropped after "aЖ字y". The newline ends the edit, and "late" goes unheard.
    touch.Type("aЖ한\b字yz\nlate");
    EXPECT_FALSE(Input::Get().WantsText);
    touch.Tap(field);
    // Five backspaces for four characters: the last one finds the field empty and does nothing.
    touch.Type("\b\b\b\b\b");
    touch.Tap(kAside);
    EXPECT_THAT(ended, testing::ElementsAre("aЖ字y", ""));
}

} // namespace
} // namespace stillpoint
