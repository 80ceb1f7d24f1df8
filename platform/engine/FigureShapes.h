// The stand-in's drawing of skeletal meshes: each as a simple figure posed
// from its bones, boxes tapered along them: a person's torso, head, arms and
// legs, an animal's body, head, tail and four legs, a weapon's blade and
// hilt. The figure's triangles go through the render interface like any
// other geometry of the frame.
#pragma once

#include "EngineTypes.h"

#include <vector>

class AActor;
class FRenderInterface;

enum EFigure : BYTE
{
    FIGURE_FromBones = 0, // a person with a head bone, a blade with weapon bones, else none
    FIGURE_Person,
    FIGURE_Animal,
    FIGURE_Blade,
    FIGURE_None,
};

// The figure of a content entry's name ("Person", "Animal", "Blade",
// "None"; anything else: from the bones).
ENGINE_API BYTE FigureNamed(const TCHAR* Name);
// The figure the actor is drawn as: FIGURE_None for an actor without a
// skeletal mesh.
ENGINE_API BYTE FigureOf(AActor* Actor);

// One limb: a box from A to B, Radius across at A and RadiusB at B, Flat
// times as thick as it is wide, in Colour.
struct FFigureLimb
{
    FVector A, B;
    FLOAT Radius = 1.f, RadiusB = 1.f, Flat = 1.f;
    FColor Colour;
};

// The limbs of the actor's figure where its bones stand now; a person or an
// animal whose mesh lacks a bone takes its place from a reference body the
// size of the actor's collision cylinder.
ENGINE_API void FigureLimbs(AActor* Actor, std::vector<FFigureLimb>& Out);
// Submits the actor's figure (nothing for FIGURE_None), at its fade.
ENGINE_API void DrawFigure(AActor* Actor, FRenderInterface* RI);
