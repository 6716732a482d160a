/*
 * Serves the engine's requests to the device through SDL and the system clock, and finds the
 * folder for the player's data.
 */
#include "platform/DeviceHost.h"

#include <SDL.h>

#include <chrono>

namespace stillpoint {
namespace {

constexpr float kVibrationStrength = 0.7f;
constexpr Uint32 kVibrationMilliseconds = 120;

SDL_Haptic* OpenMotor() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
    SDL_Haptic* motor = SDL_HapticOpen(0);
    if (motor) SDL_HapticRumbleInit(motor);
    return motor;
}

} // namespace

DeviceHost::~DeviceHost() {
    // An empty optional means that no motor was looked for, a null in it that none was found.
    if (mMotor && *mMotor) SDL_HapticClose(*mMotor);
}

double DeviceHost::UnixTime() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void DeviceHost::Vibrate() {
    // A failed search is stored as null, so it is not repeated.
    if (!mMotor) mMotor = OpenMotor();
    if (*mMotor) SDL_HapticRumblePlay(*mMotor, kVibrationStrength, kVibrationMilliseconds);
}

void DeviceHost::OpenAddress(const std::string& address) {
    // The only address is the store page, which nothing but a phone can show.
    if (std::string_view(SDL_GetPlatform()) == "Android") SDL_OpenURL(address.c_str());
}

std::optional<std::string> UserDataFolder() {
    char* path = SDL_GetPrefPath("", "stillpoint");
    if (!path) return std::nullopt;
    // SDL allocated the path, so it is copied before SDL frees it.
    std::string folder = path;
    SDL_free(path);
    return folder;
}

} // namespace stillpoint
