#pragma once

#include "playtest/bot/Attacks.h"

namespace stillpoint::bot {

/// What the bot is about for the next moments.
struct Plan {
    enum class Aims { Wait, Fight, Fetch, Discard };

    Aims Aim = Aims::Wait;
    /// The foe to fight or the weapon to fetch.
    Ref<Object> Target;
    Attack With;
    /// Where to walk for it.
    Vec3 Place;
};

/// Chooses whom to fight next and with what. Every choice is priced in units of walking, and the cheapest wins.
class Tactics {
public:
    /// Call it in every frame of play.
    const Plan& Decide(const View& view, float seconds);

private:
    struct Offer {
        Plan What;
        float Price = 0;
    };

    /// Where a foe that stays put is attacked from; the search for it is too slow to repeat at every choice.
    struct Post {
        Ref<Object> Target;
        Attack With;
        Vec3 Place;
    };

    /// Seconds spent on a target in vain. They raise its price, so that the bot never insists on what does not work.
    struct Effort {
        Ref<Object> Target;
        float Seconds = 0;
    };

    bool IsOutdated(const View& view) const;
    Plan Choose(const View& view);
    std::optional<Offer> BestFight(const View& view);
    std::optional<Offer> OfferFight(const View& view, const Foe& foe);
    std::optional<Trip> TripFor(const View& view, const Foe& foe, const Attack& attack);
    std::optional<Offer> BestFetch(const View& view, bool spentToo);
    float Surcharge(Object& target);
    Effort& EffortOn(Object& target);

    Plan mPlan;
    int mFramesLeft = 0;
    bool mWasArmed = false;
    std::size_t mFoeCount = 0;
    std::vector<Post> mPosts;
    std::vector<Effort> mEfforts;
};

} // namespace stillpoint::bot
