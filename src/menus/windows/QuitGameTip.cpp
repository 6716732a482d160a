#include "menus/windows/QuitGameTip.h"

#include "core/GameGlobal.h"
#include "core/SceneLoadManager.h"
#include "menus/ButtonSound.h"

namespace stillpoint {

void QuitGameTip::OnStart() {
    PlayButton->OnClick.Add(this, &QuitGameTip::OnPlay);
    QuitButton->OnClick.Add(this, &QuitGameTip::OnQuit);
}

void QuitGameTip::OnPlay() {
    PlayButtonSound();
    Close();
}

void QuitGameTip::OnQuit() {
    PlayButtonSound();
    if (SceneLoadManager::instance.PlayMode == PlayModeEnum::Endless) {
        GameGlobal::instance->MenuToMain();
    } else {
        GameGlobal::instance->MenuToMap();
    }
    SceneLoadManager::instance.LoadMenu();
}

} // namespace stillpoint
