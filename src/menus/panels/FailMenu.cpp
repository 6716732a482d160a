/*
 * Adds up frame time for two seconds and then leaves the level once, as mToMenu stops later
 * frames.
 */
#include "menus/panels/FailMenu.h"

#include "engine/scene/Time.h"
#include "menus/panels/Panels.h"

namespace stillpoint {
namespace {

constexpr float kSecondsShown = 2;

} // namespace

void FailMenu::OnFrame() {
    if (mToMenu) return;
    mTimer += Time::Get().Delta();
    if (mTimer < kSecondsShown) return;
    mToMenu = true;
    panels::LeaveLevel();
}

} // namespace stillpoint
