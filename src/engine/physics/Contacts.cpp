/*
 * Finds which triggers have begun to touch something since the last step and tells the objects on
 * both sides. Step sweeps the triggers along their paths, sorts the new contacts by nearness,
 * delivers them and saves the positions from which the next sweeps start. mTouching carries the
 * touching pairs from step to step, so that a lasting contact is reported once. The records passed
 * in must be refreshed, with Body already set.
 */
#include "engine/physics/Contacts.h"

#include "engine/physics/RigidBody.h"

namespace stillpoint {
namespace {

bool IsMover(const ColliderRecord& record) {
    return record.Body || record.IsCharacter;
}

bool CanMeet(const ColliderRecord& a, const ColliderRecord& b) {
    // Without the test of a.Body, two colliders that have no body would seem to share one.
    if (&a.Owner() == &b.Owner() || (a.Body && a.Body == b.Body)) return false;
    return IsMover(a) || IsMover(b);
}

// Asked just before a delivery, since an earlier handler may have disabled or doomed either side.
bool IsLive(const ColliderRecord& record) {
    return record.Source->IsRunning() && !record.Owner().IsDoomed();
}

/// Where two triggers meet, only the sweep of the faster tells where and in which order: a bullet's, not a limb's.
std::vector<ColliderRecord*> TriggersFastestFirst(std::vector<ColliderRecord*> records) {
    std::erase_if(records, [](const ColliderRecord* record) { return !record->Source->IsTrigger; });
    std::ranges::stable_sort(records, std::greater(), [](const ColliderRecord* record) {
        return record->SweepStart ? Distance(*record->SweepStart, record->Placed.Position) : 0;
    });
    return records;
}

void Notify(Object& object, Collider& other) {
    // Goes by index and asks for the size each time, since a handler may add components and so
    // move the list.
    for (std::size_t i = 0; i < object.Components().size() && !object.IsDoomed(); ++i) {
        Component& component = *object.Components()[i];
        if (component.IsRunning()) component.OnContact(other);
    }
}

} // namespace

void Contacts::Step(const ColliderSet& rules, const std::vector<ColliderRecord*>& running) {
    std::vector<Begun> contacts = Find(rules, running);
    std::ranges::stable_sort(contacts, {}, &Begun::Nearness);
    Deliver(contacts);
    for (ColliderRecord* record : running) {
        // A collider that a handler disabled has lost its SweepStart through Forget and must not
        // regain it here.
        if (!record->Source->IsRunning()) continue;
        // Deliver and the handlers may have moved the object since the last refresh.
        record->Refresh();
        record->SweepStart = record->Placed.Position;
    }
}

void Contacts::Forget(ColliderRecord& record) {
    record.SweepStart.reset();
    std::erase_if(mTouching,
                  [&](const auto& pair) { return pair.first == record.Serial || pair.second == record.Serial; });
}

std::vector<Contacts::Begun> Contacts::Find(const ColliderSet& rules, const std::vector<ColliderRecord*>& running) {
    std::vector<Begun> begun;
    std::set<ColliderSet::Pair> touching;
    for (ColliderRecord* trigger : TriggersFastestFirst(running)) {
        // Without an earlier place the motion is zero, and the sweep merely tests for overlap.
        const Vec3 start = trigger->SweepStart.value_or(trigger->Placed.Position);
        const Vec3 motion = trigger->Placed.Position - start;
        const Bounds path = trigger->Box.Swept(-motion);

        for (ColliderRecord* other : running) {
            if (!path.Overlaps(other->Box) || !CanMeet(*trigger, *other) || !rules.MayTouch(*trigger, *other)) continue;
            const ColliderSet::Pair pair = ColliderSet::PairOf(*trigger, *other);
            // Two triggers come up once from either side; the faster, being first in the list, has
            // settled the pair.
            if (touching.contains(pair)) continue;
            if (mTouching.contains(pair)) {
                // A known pair is tested where it stands and not reported again; once left out
                // here, it can begin anew.
                if (Sweep(trigger->Placed, Vec3(0), other->Placed)) touching.insert(pair);
            } else if (const auto impact = Sweep(trigger->Placed.At(start), motion, other->Placed)) {
                // Even one that has passed right through counts as touching, until the next step looks again.
                touching.insert(pair);
                // From 0 with a motion of 10, a fraction of 0.3 gives place 3 and a way back of
                // -7.
                const Vec3 place = start + motion * impact->Fraction;
                begun.push_back({trigger,
                                 other,
                                 {Distance(start, place), Distance(place, other->Placed.Position)},
                                 place - trigger->Placed.Position});
            }
        }
    }
    mTouching = std::move(touching);
    return begun;
}

void Contacts::Deliver(const std::vector<Begun>& contacts) {
    std::set<const RigidBody*> halted;
    for (const Begun& contact : contacts) {
        const RigidBody* body = contact.Trigger->Body;
        if (halted.contains(body)) {
            // The body stopped short of this contact, so the pair must be free to begin in a later
            // step.
            mTouching.erase(ColliderSet::PairOf(*contact.Trigger, *contact.Other));
            continue;
        }
        if (!IsLive(*contact.Trigger) || !IsLive(*contact.Other)) continue;

        Object* flier = body && !body->Owner().Parent() && contact.WayBack != Vec3(0) ? &body->Owner() : nullptr;
        const Vec3 end = flier ? flier->Position() : Vec3();
        // Handlers find the flier at the point of impact, not at the end of its path.
        if (flier) flier->SetPosition(end + contact.WayBack);

        Notify(contact.Trigger->Owner(), *contact.Other->Source);
        Notify(contact.Other->Owner(), *contact.Trigger->Source);

        if (!flier || flier->IsDoomed()) continue;
        // A thrown thing that turns solid on its first contact must not be inside or behind a wall by then.
        if (!body->IsKinematic() && !contact.Other->Source->IsTrigger) {
            // It stays where it hit, and Step makes that the start of its next sweep.
            halted.insert(body);
        } else {
            flier->SetPosition(end);
        }
    }
}

} // namespace stillpoint
