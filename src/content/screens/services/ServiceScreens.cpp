/*
 * Builds the tip, the loading scene, the frame-rate overlay and the ad debugger out of widgets.
 * The builders follow one pattern: a canvas on the root sets the drawing order, widgets go beneath
 * it, and a component on the root receives the widgets it works with. Registration hands the
 * builders to the catalogue as functions, each under its path or scene name.
 */
#include "content/screens/services/ServiceScreens.h"

#include "content/screens/kit/Kit.h"
#include "content/screens/kit/Motion.h"
#include "content/screens/menus/Pieces.h"
#include "core/FPSDisplay.h"
#include "core/LoadAsyncScene.h"
#include "core/TipCanvas.h"
#include "engine/scene/Catalogue.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "services/local/AdScreens.h"
#include "services/local/LocalAds.h"

namespace stillpoint::screens {
namespace {

void BuildTip(Object& root) {
    root.Add<Canvas>(order::kTip);
    Object& pill = AddSurface(root, "Tip", Centered({0, 60}, {460, 60}), Surface::Pill).Owner();
    pill.Add<Entrance>(Entrance::From{.Scale = 0.8f, .Seconds = 0.15f});

    TipCanvas& tip = root.Add<TipCanvas>();
    // The pill is a child, so the component sits on the root, outside the object it is given.
    tip.TipObject = pill;
    tip.TipText = AddLabel(pill, "Text", Stretched(28, 0, 28, 0), "", kHeadingSize);
}

/// Fills the bar on its object as the background load goes on.
class LoadingBar : public Component {
public:
    void OnFrame() override {
        // Dividing by kReadyProgress fills the bar when progress reaches that value, not when it
        // reaches 1. The Slider must be on this same object.
        Owner().Get<Slider>()->SetValue(SceneLoader::Get().Progress() / SceneLoader::kReadyProgress);
    }
};

// Unlike the template builders, this one is given no root and creates its own in the current
// scene.
void BuildLoadingScene() {
    Object& root = Scene::Get().Create("Loading");
    root.Add<Canvas>(order::kLoading);
    AddTown(root);
    AddLogo(root, "Logo", {0, 190}, 0.7f);
    Object& panel = AddSurface(root, "Panel", Centered({0, -200}, {680, 190}), Surface::Panel).Owner();
    // The cogs overlap slightly so that they look meshed: their centres are about 80 apart, while
    // their radii add up to 50 + 34 = 84. Opposite signs turn them against each other, the smaller
    // one faster.
    AddCog(panel, Centered({-236, 12}, {100, 100}), 60);
    AddCog(panel, Centered({-164, -24}, {68, 68}), -90);

    LoadAsyncScene& loading = root.Add<LoadAsyncScene>();
    loading.progress = AddHeadline(panel, "Progress", Centered({90, 30}, {400, 60}), "");
    loading.slider = AddProgressBar(panel, "Bar", Centered({90, -30}, {380, 36}));
    loading.slider->Owner().Add<LoadingBar>();
}

void BuildFrameRateOverlay(Object& root) {
    root.Add<Canvas>(order::kLoading);
    root.Add<FPSDisplay>().Label = AddGroup(root, "Label").Add<Text>();
}

void BuildAdDebugger(Object& root) {
    root.Add<Canvas>(order::kAd).IsCover = true;
    // The backdrop covers the whole screen and takes the touches that miss the button.
    AddFill(root, "Background", Stretched(), kDeepTeal).Area().BlocksTouches = true;
    AddHeadline(root, "Title", Centered({0, 220}, {760, 60}), "Mediation debugger");
    Object& well = AddSurface(root, "Units", Centered({0, 20}, {760, 240}), Surface::Well).Owner();

    AdDebugger& debugger = root.Add<AdDebugger>();
    debugger.Report = AddParagraph(well, "Report", Stretched(40), "", kHeadingSize);
    debugger.Report->Style.Horizontal = Align::Start;
    debugger.CloseButton = AddButton(root, "DebuggerCloseButton", Centered({0, -200}, kButtonSize), "CLOSE");
}

} // namespace

void RegisterServiceScreens(Catalogue& catalogue) {
    catalogue.AddTemplate("Prefabs/Menu/TipCanvas", BuildTip);
    catalogue.AddScene(kLoadingScene, {BuildLoadingScene});
    catalogue.AddTemplate(kFrameRateOverlay, BuildFrameRateOverlay);
    catalogue.AddTemplate(LocalAds::kCardPath, BuildAdCard);
    catalogue.AddTemplate(LocalAds::kDebuggerPath, BuildAdDebugger);
}

} // namespace stillpoint::screens
