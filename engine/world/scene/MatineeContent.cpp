// The content lines of a cut scene's actors and actions: the doubles and
// NPC pawns placed for a scene, and the visibility switch, as a level's
// catalogue describes them.
#include "Content.h"
#include "roles/pawns/AZkMatineePawns.h"
#include "world/scene/USubActionZkSetVisibility.h"

namespace
{
void ImportPlayerDouble(UObject* Object, const FContentEntry& Entry)
{
    AZkMatineePlayerPawn* Pawn = static_cast<AZkMatineePlayerPawn*>(Object);
    Pawn->MatineeSceneName = Entry.Get(TEXT("Scene"), *Pawn->MatineeSceneName);
    Pawn->bKeepOwnLook = Entry.GetInt(TEXT("bKeepOwnLook"), Pawn->bKeepOwnLook);
}

void ImportSceneNpc(UObject* Object, const FContentEntry& Entry)
{
    AZkMatineeNPCPawn* Pawn = static_cast<AZkMatineeNPCPawn*>(Object);
    Pawn->MatineeSceneName = Entry.Get(TEXT("Scene"), *Pawn->MatineeSceneName);
    Pawn->TextID = Entry.GetInt(TEXT("TextID"), Pawn->TextID);
    Pawn->RightHandItemID = Entry.GetInt(TEXT("RightHandItemID"), Pawn->RightHandItemID);
    Pawn->LeftHandItemID = Entry.GetInt(TEXT("LeftHandItemID"), Pawn->LeftHandItemID);
    Pawn->MaterialSet = Entry.GetInt(TEXT("MaterialSet"), Pawn->MaterialSet);
}

void ImportSetVisibility(UObject* Object, const FContentEntry& Entry)
{
    USubActionZkSetVisibility* Action = static_cast<USubActionZkSetVisibility*>(Object);
    Action->Tag = Entry.Get(TEXT("Tag"), *Action->Tag);
    Action->bHide = static_cast<BYTE>(Entry.GetInt(TEXT("bHide"), Action->bHide));
}

const bool Registered =
    (FContentCatalogue::RegisterImporter(AZkMatineePlayerPawn::StaticClass(), &ImportPlayerDouble),
     FContentCatalogue::RegisterImporter(AZkMatineeNPCPawn::StaticClass(), &ImportSceneNpc),
     FContentCatalogue::RegisterImporter(USubActionZkSetVisibility::StaticClass(), &ImportSetVisibility),
     true);
} // namespace
