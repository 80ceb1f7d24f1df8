// The game's pawns in the play log, as a player sees them: a line when one
// starts being drawn (in the level, not hidden, alpha above 0) with its kind,
// ID, name and map position; a line when its looks (its meshes, the parts
// on them and what hangs on it) settle at something new (unchanged for a
// frame); a line when it starts to fade in or out and one when its drawn
// alpha settles (unchanged for ten frames); a line when an NPC starts an
// animation of its own (not a walk); a line when it starts to walk, with
// where to, and when it stops, with where; a line when it stops being drawn.
// A pawn is known by its address and the role it shows: a new pawn made
// where a removed one was (the own role's, in the lobby's pawn's place) is
// a new sight.
#pragma once

#include "Core.h"

#include <map>

class APawn;
class UZK_GUIController;

class FPawnWatch
{
public:
    // Once a frame.
    void Tick(UZK_GUIController& GUI);
    // How many pawns are drawn besides this one.
    INT DrawnBesides(const APawn* Pawn) const
    {
        return static_cast<INT>(Seen.size() - Seen.count(const_cast<APawn*>(Pawn)));
    }
    bool IsDrawn(const APawn* Pawn) const { return Seen.count(const_cast<APawn*>(Pawn)) != 0; }
    // How many pawns drawn now were first seen before this one (in the order
    // the level made those seen in one frame): what stood in the scene when
    // it came. All others when it is not drawn.
    INT DrawnBefore(const APawn* Pawn) const
    {
        const auto Own = Seen.find(const_cast<APawn*>(Pawn));
        if (Own == Seen.end())
            return DrawnBesides(Pawn);
        INT Before = 0;
        for (const auto& Entry : Seen)
            Before += Entry.second.Order < Own->second.Order ? 1 : 0;
        return Before;
    }

private:
    struct FSeen
    {
        FString Who;              // kind and ID, as the lines name the pawn
        INT LoggedAlpha = 0;      // the alpha the log last gave
        INT LastAlpha = 0;        // the alpha of the previous frame
        bool bStillDrawn = false; // found this frame
        FString LoggedLooks;
        FString LastLooks;
        bool bWalking = false;
        FVector WalkTarget;
        INT FadeDirection = 0; // -1 fading out, 1 fading in, 0 steady
        INT SteadyFrames = 0;  // frames the alpha has not changed
        FName LoggedAnim;      // an NPC's last animation the log gave
        unsigned Order = 0;    // when it was first seen, counted up
    };
    void SeeNew(UZK_GUIController& GUI, APawn* Pawn, const FString& Who, const FString& Name, INT Alpha);
    void WatchLooks(APawn* Pawn, FSeen& S);
    void WatchAlpha(APawn* Pawn, FSeen& S, INT Alpha);
    void WatchAnim(APawn* Pawn, FSeen& S);
    void WatchWalk(UZK_GUIController& GUI, APawn* Pawn, FSeen& S);
    std::map<APawn*, FSeen> Seen;
    unsigned Sightings = 0;
};
