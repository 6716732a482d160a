#pragma once

#include "content/models/Toybox.h"

// Every weapon has its grip at the origin and points along +z.
namespace stillpoint::models {

// A gun's grip stands upright in the fist.
void Pistol(MeshBuilder& m);
void BanknoteGun(MeshBuilder& m);
void Rifle(MeshBuilder& m);
void Shotgun(MeshBuilder& m);
/// Flat, about its centre.
void Banknote(MeshBuilder& m);

// The handle of a melee weapon runs along z, and its edge faces down.
void Machete(MeshBuilder& m);
void IronPipe(MeshBuilder& m);
void LightSword(MeshBuilder& m);

// Throwing weapons lie flat.
void Dart(MeshBuilder& m);
void Dagger(MeshBuilder& m);
void Kunai(MeshBuilder& m);
void Shuriken(MeshBuilder& m);
void HoneyCandy(MeshBuilder& m);
void RoseCandy(MeshBuilder& m);
void MintCandy(MeshBuilder& m);
void CocoaCandy(MeshBuilder& m);

} // namespace stillpoint::models
