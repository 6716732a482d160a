/*
 * Declares the automata's heads: each function adds one whole head, facing +z, to the builder it
 * is given, and takes as parameters just the colours a caller may choose.
 */
#pragma once

#include "content/models/Costumes.h"

namespace stillpoint::models {

void JesterHead(MeshBuilder& m, Paint left, Paint right);
void ClownHead(MeshBuilder& m, Paint hat, Paint hair);
void TinHead(MeshBuilder& m, Paint tin);
void DiverHead(MeshBuilder& m, Paint tin);
void SailorHead(MeshBuilder& m, Paint band);
void DrummerHead(MeshBuilder& m);
void AdmiralHead(MeshBuilder& m);
void SapperHead(MeshBuilder& m);
void FiremanHead(MeshBuilder& m);
void TigerHead(MeshBuilder& m, Paint fur);
void RavenHead(MeshBuilder& m, Paint plumes);

} // namespace stillpoint::models
