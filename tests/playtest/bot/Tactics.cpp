#include "playtest/bot/Tactics.h"

namespace stillpoint::bot {
namespace {

using enum Plan::Aims;

constexpr int kFramesPerChoice = 8;

// Prices, in units of walking.
/// Of turning right round.
constexpr float kTurnPrice = 2.5f;
/// Off the plan under way, so that two equal ones do not take turns.
constexpr float kLoyalty = 1.5f;
/// Of leaving a foe to a shot that is on its way.
constexpr float kDoomedPrice = 25;
/// Off a foe whose knife is up.
constexpr float kUrgency = 5;
constexpr float kPickUpPrice = 3;
constexpr float kDiscardPrice = 6;
/// A walk to a weapon leads away from the fight.
constexpr float kThereAndBack = 2;
/// What a unit of distance counts where a missile covers it in the player's place.
constexpr float kMissileShare = 0.35f;
/// A target gets dearer by this much a second once it has taken longer than kPatience.
constexpr float kWearPrice = 4;
constexpr float kPatience = 6;

/// A little short of the pick-up ray's length.
constexpr float kFetchReach = 4.5f;

/// The walk that a weapon is worth over bare fists.
float WorthOf(const Weapon& weapon) {
    if (IsSpent(weapon)) return 0;
    if (IsGun(weapon.Type)) return 9;
    return IsThrowable(weapon.Type) ? 3 : 5;
}

float TurnPrice(const View& view, Vec3 point) {
    return kTurnPrice * Distance(Normalized(point - view.Eye), view.Gaze) / 2;
}

template <class Offer>
void KeepCheaper(std::optional<Offer>& best, const std::optional<Offer>& other) {
    if (other && (!best || other->Price < best->Price)) best = other;
}

} // namespace

const Plan& Tactics::Decide(const View& view, float seconds) {
    if (view.Foes.size() < mFoeCount) mEfforts.clear();
    if (--mFramesLeft <= 0 || IsOutdated(view)) {
        mPlan = Choose(view);
        mFramesLeft = kFramesPerChoice;
    }
    mWasArmed = view.Held;
    mFoeCount = view.Foes.size();
    if (mPlan.Target) EffortOn(*mPlan.Target).Seconds += seconds;
    return mPlan;
}

bool Tactics::IsOutdated(const View& view) const {
    if (mWasArmed != (view.Held != nullptr) || mFoeCount != view.Foes.size()) return true;
    return mPlan.Aim == Fight ? !view.FoeOf(mPlan.Target.Get()) : mPlan.Aim == Fetch && !mPlan.Target;
}

Plan Tactics::Choose(const View& view) {
    std::optional<Offer> best = BestFight(view);
    if (!view.Held) {
        KeepCheaper(best, BestFetch(view, !best && !view.Foes.empty()));
    } else if (!best && !view.Foes.empty()) {
        // Nothing can be done with this weapon; another may do better.
        if (!IsThrowable(view.Held->Type)) return {Discard};
    } else if (IsSpent(*view.Held)) {
        if (auto fetch = BestFetch(view, false))
            KeepCheaper(best, std::optional(Offer{{Discard}, fetch->Price + kDiscardPrice}));
    }
    return best ? best->What : Plan{};
}

std::optional<Tactics::Offer> Tactics::BestFight(const View& view) {
    std::optional<Offer> best;
    for (const Foe& foe : view.Foes) KeepCheaper(best, OfferFight(view, foe));
    return best;
}

std::optional<Tactics::Offer> Tactics::OfferFight(const View& view, const Foe& foe) {
    std::vector<Attack> attacks = AttacksWith(view.Held, foe);
    // What has not worked for a long time goes to the back.
    const auto failures = static_cast<std::size_t>(EffortOn(*foe.Body).Seconds / (2 * kPatience));
    std::ranges::rotate(attacks, attacks.begin() + failures % attacks.size());

    for (const Attack& attack : attacks) {
        const std::optional<Trip> trip = TripFor(view, foe, attack);
        if (!trip) continue;
        const float distance = Distance(view.Eye, foe.Trunk);
        float price = attack.SpotFrom(view.Eye, foe) ? distance * kMissileShare : trip->Length;
        price += TurnPrice(view, foe.Trunk) + Surcharge(*foe.Body);
        if (foe.IsDoomed) price += kDoomedPrice;
        if (foe.StrikesIn) price -= kUrgency;
        return Offer{{Fight, foe.Body, attack, trip->End}, price};
    }
    return std::nullopt;
}

std::optional<Trip> Tactics::TripFor(const View& view, const Foe& foe, const Attack& attack) {
    // A runner comes by itself.
    if (foe.Velocity != Vec3(0) || foe.StrikesIn) return TripTo(view, foe.Trunk);

    const auto isIt = [&](const Post& post) { return post.Target == foe.Body && post.With == attack; };
    const auto post = std::ranges::find_if(mPosts, isIt);
    if (post != mPosts.end()) return TripTo(view, post->Place);

    const std::optional<Trip> trip = TripToAttack(view, foe, attack);
    if (trip && foe.Kind != Foe::Kinds::Knife) mPosts.push_back({foe.Body, attack, trip->End});
    return trip;
}

std::optional<Tactics::Offer> Tactics::BestFetch(const View& view, bool spentToo) {
    std::optional<Offer> best;
    for (const Weapon* weapon : view.FreeWeapons) {
        if (IsSpent(*weapon) && !spentToo) continue;
        Object& object = weapon->Owner();
        const Vec3 position = object.Position();
        // Raised, so that the walk leads to the ground that it lies on and not to one below.
        const Vec3 place = position + kUp / 2.0f;
        const Trip trip = Distance(view.Eye, position) < kFetchReach ? Trip{view.Eye} : TripTo(view, place);
        if (Distance(trip.End, position) > kFetchReach) continue;
        const float walk = std::max(trip.Length - kFetchReach, 0.0f);
        const float price =
            kThereAndBack * walk + TurnPrice(view, position) + Surcharge(object) + kPickUpPrice - WorthOf(*weapon);
        KeepCheaper(best, std::optional(Offer{{Fetch, object, {}, place}, price}));
    }
    return best;
}

float Tactics::Surcharge(Object& target) {
    const float wear = std::max(EffortOn(target).Seconds - kPatience, 0.0f) * kWearPrice;
    return mPlan.Target == &target ? wear - kLoyalty : wear;
}

Tactics::Effort& Tactics::EffortOn(Object& target) {
    const auto effort = std::ranges::find_if(mEfforts, [&](const Effort& known) { return known.Target == &target; });
    return effort != mEfforts.end() ? *effort : mEfforts.emplace_back(target);
}

} // namespace stillpoint::bot
