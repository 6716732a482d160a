#include "content/templates/BossDisplay.h"

#include "content/screens/kit/Kit.h"
#include "level/enemies/EnemyGirl.h"
#include "level/player/Player.h"

namespace stillpoint::templates {
namespace {

/// In design units, and world units to each of them: large enough to read from across the square.
constexpr Vec2 kSize{340, 64};
constexpr float kScale = 0.016f;
/// From nearer than this it grows no larger on the screen.
constexpr float kLargestFrom = 16;
/// Degrees above the middle of the view. The survival time is just beyond.
constexpr float kHighestInView = 19.3f;
/// How far it floats in front of the boss's axis, clear of her pedestal, and how near it may come to the eye.
constexpr float kClearance = 1.7f;
constexpr float kNearest = 0.15f;

/// Radians above the horizon.
float Elevation(Vec3 direction) {
    return std::atan2(direction.y, Length(Flat(direction)));
}

/// Shows the display over the boss's head, and slides it down in front of her when her head is too high in the view.
class StayInView : public Component {
public:
    void OnFrame() override {
        const Object& eye = Player::instance->Eye();
        const Vec3 toHome = Owner().Parent()->Position() - eye.Position();
        const float highest = std::max(Elevation(eye.Forward()) + Radians(kHighestInView), 0.0f);
        const float rise = std::tan(std::min(Elevation(toHome), highest));
        const float ahead = std::max(Length(Flat(toHome)) - kClearance, kNearest);
        const Vec3 offset = (Normalized(Flat(toHome)) + kUp * rise) * ahead;

        Owner().SetPosition(eye.Position() + offset);
        Owner().SetRotation(eye.Rotation());
        Owner().SetLocalScale(Vec3(kScale * Length(offset) / std::max(Length(toHome), kLargestFrom)));
    }
};

} // namespace

void AddBossDisplay(EnemyGirl& boss, Vec3 position) {
    using namespace screens;
    boss.Canvas = boss.Owner().AddChild("Canvas", position);
    Object& face = boss.Canvas->AddChild("Face");
    face.SetLocalScale(Vec3(kScale));
    face.Add<StayInView>();
    auto& canvas = face.Add<Canvas>();
    canvas.InWorld = true;
    canvas.WorldSize = kSize;

    AddSurface(face, "Frame", Stretched(), Surface::Pill);
    boss.HpBar = AddFill(face, "HpBar", Stretched(26, 14, 26, 14), kCoral);
    boss.HpText = AddHeadline(face, "HpText", Stretched(), "");
}

} // namespace stillpoint::templates
