#include "menus/windows/Window.h"

#include "engine/Log.h"
#include "engine/scene/Scene.h"

namespace stillpoint {

void Window::Close() {
    OnClosing.Invoke(Owner());
    Owner().Destroy();
}

Object& CreateMenuPrefab(const std::string& name) {
    Object* const object = Scene::Get().Instantiate("Prefabs/Menu/" + name);
    if (!object) Fail("No menu template " + name);
    return *object;
}

} // namespace stillpoint
