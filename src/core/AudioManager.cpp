/*
 * Plays sounds and background music by short names. Each sound gets an object of its own, and its
 * source is remembered in a list that the stop, mute, pitch and clean-up steps go through. Sources
 * in that list can be destroyed from elsewhere, so each step checks a reference before using it.
 * The music has one reused source outside the list, which is why StopAll and the slowing of time
 * leave it alone.
 */
#include "core/AudioManager.h"

#include "core/GameGlobal.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Catalogue.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace stillpoint {
namespace {

/// World sounds keep their full pitch down to a fifth of full speed.
constexpr float kPitchPerTimeScale = 5;

} // namespace

// Short names used by the game, and the catalogue paths of their clips. A sound must be listed
// here before it can be played.
const std::map<std::string, std::string> AudioManager::mAudioClipPath = {
    {"blind_box_1", "Audio/打开箱子1"},
    {"blind_box_2", "Audio/盒子旋转2"},
    {"blind_box_3", "Audio/获得界面3"},
    {"effect2", "Audio/糖果击败特效 音效"},
    {"weapon_upgrade", "Audio/武器升级音效"},
    {"menu_bgm", "Audio/封面bgm"},
    {"button", "Audio/按钮"},
    {"win_buff", "Audio/胜利天赋选择界面"},
    {"fail_continue", "Audio/失败复活界面"},
    {"start", "Audio/进入游戏关卡开始"},
    {"pick_up_1", "Audio/拾取武器的一瞬间"},
    {"pick_up_weapon_1", "Audio/拾取刀到手里后播放"},
    {"pick_up_weapon_23", "Audio/拾取枪到手里后播放"},
    {"head_shot", "Audio/爆头"},
    {"win", "Audio/you_win"},
    {"buff", "Audio/buff界面"},
    {"weapon_3_fire", "Audio/冲锋枪"},
    {"weapon_3_fire_1", "Audio/步枪开枪"},
    {"enemy_dead", "Audio/敌人被击碎"},
    {"no_bullets", "Audio/开枪后上膛的声音"},
    {"weapon_1_1", "Audio/砍1"},
    {"weapon_1_2", "Audio/砍2"},
    {"weapon_0_1", "Audio/拳1"},
    {"weapon_0_2", "Audio/拳2"},
    {"weapon_0_3", "Audio/拳3"},
    {"weapon_throw", "Audio/扔东西"},
    {"weapon_2_fire", "Audio/手枪"},
    {"boom", "Audio/油桶爆炸"},
    {"enemy_jump", "Audio/敌人跳跃"},
    {"boss_ray", "Audio/boss激光发射"},
    {"boss_hit", "Audio/boss被击中"},
    {"weapon_2_1_fire", "Audio/钞票枪"},
    {"weapon_1_2_attack", "Audio/激光剑"},
    {"enemy_knife_attack", "Audio/敌人音效"},
};

// Returns null for a name that is not in the table. Otherwise the clip is loaded at the first
// request and kept.
std::shared_ptr<const SoundClip> AudioManager::LoadAudioClip(const std::string& name) {
    const auto entry = mAudioClipPath.find(name);
    if (entry == mAudioClipPath.end()) return nullptr;
    // A reference to the slot in the cache, so that the assignment below also stores the clip for
    // the next request.
    std::shared_ptr<const SoundClip>& clip = mAudioClips[name];
    if (!clip) clip = Catalogue::Get().Load<SoundClip>(entry->second);
    return clip;
}

AudioSource& AudioManager::GetTransformAudioSource(Object& object) {
    AudioSource* const source = object.Get<AudioSource>();
    return source ? *source : object.Add<AudioSource>();
}

void AudioManager::_Init() {
    Owner().MakePersistent();
    instance = this;
}

// Returns null while sounds are muted, so callers must check. The object is destroyed soon after
// its sound ends, so the pointer must not be kept beyond that. A position at the origin marks an
// interface sound, whose pitch does not follow the speed of time.
Object* AudioManager::PlaySound(const std::string& name, float spatialBlend, Vec3 position) {
    if (mSoundMute) return nullptr;
    Object& sound = Scene::Get().Create("Sound:" + name);
    sound.SetPosition(position);
    AudioSource& source = GetTransformAudioSource(sound);
    source.Clip = LoadAudioClip(name);
    source.Volume = mSoundVolume;
    source.SpatialBlend = spatialBlend;
    source.Play();
    mAudioSource.emplace_back(source);
    return &sound;
}

void AudioManager::PlayBackgroundMusic(const std::string& name) {
    // The reference is empty before the first call and again if the source has been destroyed;
    // either way a new one is made.
    if (!mBackgroundMusicAudioSource) {
        mBackgroundMusicAudioSource = GetTransformAudioSource(Scene::Get().Create("BackgroundMusic"));
    }
    AudioSource& music = *mBackgroundMusicAudioSource;
    music.Stop();
    music.Clip = LoadAudioClip(name);
    music.Loop = true;
    music.Volume = mBackgroundMusicVolume;
    // While muted, the clip is still set but not started.
    if (!mBackgroundMusicMute) music.Play();
}

// Leaves the music playing. The stopped sounds count as finished, and OnFrame clears them away
// over the next frames.
void AudioManager::StopAll() {
    for (const Ref<AudioSource>& source : mAudioSource) {
        if (source) source->Stop();
    }
}

void AudioManager::SetBackgroundMusicMute(bool mute) {
    mBackgroundMusicMute = mute;
    // The flag is already stored, so music that is first asked for later still obeys it.
    if (!mBackgroundMusicAudioSource) return;
    mBackgroundMusicAudioSource->Mute = mute;
    // Muting ends the music rather than letting it run on unheard; in this class only
    // PlayBackgroundMusic starts it.
    if (mute) mBackgroundMusicAudioSource->Stop();
}

void AudioManager::SetSoundMute(bool mute) {
    // Sounds already playing run on in silence and can be heard again after unmuting, while new
    // ones are not made at all.
    mSoundMute = mute;
    for (const Ref<AudioSource>& source : mAudioSource) {
        if (source) source->Mute = mute;
    }
}

void AudioManager::OnFrame() {
    FollowTimeScale();
    RemoveSpentSounds();
    FollowMusicSetting();
}

void AudioManager::FollowTimeScale() {
    // At a time scale of 0.2 or more the pitch is 1; at 0.1 it is 0.5, and at 0 it is 0.
    Pitch = std::min(Time::Get().Scale() * kPitchPerTimeScale, 1.0f);
    for (const Ref<AudioSource>& source : mAudioSource) {
        // Interface sounds lie at the origin.
        if (source && source->IsPlaying() && source->Owner().Position() != Vec3(0)) source->Pitch = Pitch;
    }
}

// One of each kind a frame, which spreads the work after a burst of sounds.
void AudioManager::RemoveSpentSounds() {
    // Empty references must be skipped here, as they have no source to ask.
    const auto finished = std::ranges::find_if(
        mAudioSource, [](const Ref<AudioSource>& source) { return source && !source->IsPlaying(); });
    if (finished != mAudioSource.end()) {
        (*finished)->Owner().Destroy();
        // The entry goes only after its object, which is reached through it. Erasing invalidates
        // the iterator, so the next search starts afresh.
        mAudioSource.erase(finished);
    }
    // Drops an entry whose source was destroyed elsewhere, which the first search passes over.
    const auto dead = std::ranges::find_if(mAudioSource, [](const Ref<AudioSource>& source) { return !source; });
    if (dead != mAudioSource.end()) mAudioSource.erase(dead);
}

// The one Music setting governs both music and sounds. It is compared with the music's flag each
// frame, so a different mute set directly on the music lasts only until the next check, while one
// set on the sounds alone stays until the setting changes.
void AudioManager::FollowMusicSetting() {
    const bool mute = !GameGlobal::instance->Music;
    if (mBackgroundMusicMute == mute) return;
    SetBackgroundMusicMute(mute);
    SetSoundMute(mute);
}

} // namespace stillpoint
