// The content lines of a cut scene's actors and actions: the doubles and
// NPC pawns placed for a scene, the visibility switch and the pawn fade, as
// a level's catalogue describes them, and the black-and-white fade and the
// motion blur of the viewer.
#include "Content.h"
#include "roles/pawns/AZkMatineePawns.h"
#include "world/scene/USubActionZkFadeBlackWhite.h"
#include "world/scene/USubActionZkMotionBlur.h"
#include "world/scene/USubActionZkPawnFade.h"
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

// The pawn by its path in the loaded level ("Map.MyLevel.Name"): its line
// comes before the scene's, whose import loads the sub-action.
void ImportPawnFade(UObject* Object, const FContentEntry& Entry)
{
    USubActionZkPawnFade* Action = static_cast<USubActionZkPawnFade*>(Object);
    if (Entry.Has(TEXT("Pawn")))
        Action->Pawn = Cast<APawn>(StaticFindObject(APawn::StaticClass(), nullptr, Entry.Get(TEXT("Pawn"))));
    Action->FadeMode = static_cast<BYTE>(Entry.GetInt(TEXT("FadeMode"), Action->FadeMode));
}

void ImportFadeBlackWhite(UObject* Object, const FContentEntry& Entry)
{
    USubActionZkFadeBlackWhite* Action = static_cast<USubActionZkFadeBlackWhite*>(Object);
    Action->FadeSeconds = Entry.GetFloat(TEXT("FadeSeconds"), Action->FadeSeconds);
    Action->FadeStart = Entry.GetFloat(TEXT("FadeStart"), Action->FadeStart);
    Action->FadeEnd = Entry.GetFloat(TEXT("FadeEnd"), Action->FadeEnd);
}

void ImportMotionBlur(UObject* Object, const FContentEntry& Entry)
{
    USubActionZkMotionBlur* Action = static_cast<USubActionZkMotionBlur*>(Object);
    Action->BlurStart = Entry.GetFloat(TEXT("BlurStart"), Action->BlurStart);
    Action->BlurEnd = Entry.GetFloat(TEXT("BlurEnd"), Action->BlurEnd);
}

const bool Registered =
    (FContentCatalogue::RegisterImporter(AZkMatineePlayerPawn::StaticClass(), &ImportPlayerDouble),
     FContentCatalogue::RegisterImporter(AZkMatineeNPCPawn::StaticClass(), &ImportSceneNpc),
     FContentCatalogue::RegisterImporter(USubActionZkSetVisibility::StaticClass(), &ImportSetVisibility),
     FContentCatalogue::RegisterImporter(USubActionZkPawnFade::StaticClass(), &ImportPawnFade),
     FContentCatalogue::RegisterImporter(USubActionZkFadeBlackWhite::StaticClass(), &ImportFadeBlackWhite),
     FContentCatalogue::RegisterImporter(USubActionZkMotionBlur::StaticClass(), &ImportMotionBlur), true);
} // namespace
