/*
 * Builds the level tutorial: a faint background and six cards, all hidden at first, with GameHelp
 * on their root. A card is a sign with picture, title and advice, and some add an arrow or a
 * moving hand that points out the control. The arrows take their size from the constants that the
 * real controls are built with, so the two keep matching.
 */
#include "content/screens/kit/Kit.h"
#include "content/screens/kit/Motion.h"
#include "content/screens/level/LevelParts.h"
#include "level/tutorial/GameHelp.h"

namespace stillpoint::screens {
namespace {

/// A sign along the top, which leaves the view and the controls free.
Object& AddCard(Object& root, std::string name, const std::string& picture, std::string title, std::string advice) {
    Object& card = AddGroup(root, std::move(name));
    Object& sign = AddSurface(card, "Sign", At(anchor::kTop, {0, -98}, {560, 176}), Surface::Panel).Owner();
    // Set on the sign and not on the card, so that an arrow or hand beside it does not slide in
    // too.
    sign.Add<Entrance>(Entrance::From{.Offset = {0, 50}});
    AddImage(sign, "Picture", At(anchor::kLeft, {110, 2}, {156, 104}), "Tutorial/" + picture);
    // Of the sign's 176 units in height, the margins leave 44 for the title and 66 for the advice,
    // with 2 between them.
    AddHeadline(sign, "Title", Stretched(204, 102, 32, 30), std::move(title), 34, kGold).Style.Horizontal =
        Align::Start;
    AddParagraph(sign, "Text", Stretched(204, 34, 32, 76), std::move(advice), 24).Style.Horizontal = Align::Start;
    card.SetActive(false);
    return card;
}

/// The tutorial puts the arrow's middle on the control, which is `size` across.
void AddArrow(Object& card, float size) {
    Object& arrow = AddGroup(card, "Arrow", Centered({0, 0}, Vec2(size)));
    // The negative margin makes the ring 18 units larger on each side: around the stick, 184
    // becomes 220.
    AddImage(arrow, "Ring", Stretched(-18), "Tutorial/Ring")
        .Owner()
        .Add<Sway>(Sway::By{.Scale = 0.05f, .Period = 0.8f});
    Object& pointer = AddImage(arrow, "Pointer", At(anchor::kTop, {0, 66}, {84, 84}), "Icons/Arrow", kGold).Owner();
    pointer.Add<Sway>(Sway::By{.Offset = {0, 10}, .Period = 0.8f});
}

void AddSwipingHand(Object& card) {
    // Anchored at 74% of the width, in the right part of the screen where the player is to drag.
    // It has no control to point at, hence no arrow.
    Object& swipe = AddImage(card, "Swipe", At({0.74f, 0.48f}, {0, 0}, {260, 64}), "Tutorial/Swipe").Owner();
    Object& hand = AddImage(swipe, "Hand", Centered({8, -44}, {96, 96}), "Tutorial/Finger").Owner();
    hand.Add<Sway>(Sway::By{.Offset = {76, 0}, .Period = 1.8f});
}

} // namespace

void BuildTutorialCards(Object& root) {
    root.Add<Canvas>(order::kLevelTutorial);
    // Barely there, since the player looks and walks through it.
    Image& background = AddFill(root, "Background", Stretched(), Rgb(0x04161B, 0.08f));
    // Although almost invisible, it catches touches while it is shown.
    background.Area().BlocksTouches = true;
    Hidden(background);

    AddCard(root, "Help0", "Intro", "YOU WIND THE CLOCK", "Stand still, and the whole town slows to a crawl.");
    AddArrow(AddCard(root, "Help1", "Move", "WALK", "Drag the stick on the left. Every step winds time on."),
             kStickSize);
    AddSwipingHand(AddCard(root, "Help2", "Look", "LOOK AROUND", "Drag on the right of the screen to find an enemy."));
    AddArrow(AddCard(root, "Help3", "Attack", "ATTACK", "Tap the attack button. Three punches break an enemy."),
             kAttackButtonSize);
    // Picking up happens with the attack button, which has a hand among its icons, so the arrow
    // takes that button's size.
    AddArrow(AddCard(root, "Help4", "PickUp", "PICK IT UP", "Aim at a weapon and tap the hand to take it."),
             kAttackButtonSize);
    AddArrow(AddCard(root, "Help5", "Throw", "THROW", "An enemy out of reach? Hurl your weapon at it."),
             kThrowButtonSize);
    // Added once the background and the cards exist. Nothing but the root is handed to it here, so
    // take care when renaming the children.
    root.Add<GameHelp>();
}

} // namespace stillpoint::screens
