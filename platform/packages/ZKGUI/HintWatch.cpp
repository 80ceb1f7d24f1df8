/*
 * Scans the level's actors on each Tick for hint sprites and logs a sprite's texture path when it
 * differs from the one kept in Seen. Tick first marks the entries as gone, marks again those it
 * meets and drops the rest, so HintOf answers from the sprites of the latest scan.
 */
#include "HintWatch.h"

#include "AutopilotSight.h"
#include "Engine.h"
#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"

namespace
{
UClass* AvatarMeshClass()
{
    return appFindClass(TEXT("Engine.ZkAvatarMesh"));
}

// A hint sprite: an avatar mesh drawn as a sprite and based on a pawn.
APawn* HintedPawn(AActor* Actor, const UClass* AvatarMesh)
{
    if (!Actor || !AvatarMesh || Actor->bDeleteMe || Actor->GetClass() != AvatarMesh ||
        Actor->DrawType != DT_Sprite || !Actor->Base)
        return nullptr;
    return Actor->Base->GetAPawn();
}
} // namespace

void FHintWatch::Tick(UZK_GUIController& GUI)
{
    for (auto& Entry : Seen)
        Entry.second.bStillShown = false;
    const UClass* AvatarMesh = AvatarMeshClass();
    if (ULevel* Level = ZkAutopilot::CurrentLevel())
        for (AActor* Actor : Level->Actors)
        {
            APawn* Pawn = HintedPawn(Actor, AvatarMesh);
            if (!Pawn)
                continue;
            // Indexing creates the entry for a new sprite; its empty Npc shows that the pawn still
            // has to be described.
            FSeen& S = Seen[Actor];
            S.bStillShown = true;
            if (S.Npc.IsEmpty())
            {
                const FGUINativeGamePawn Role = ZkAutopilot::Describe(GUI, Pawn);
                if (!Role.ReturnValue || Role.Kind != TEXT("NPC"))
                {
                    // S refers into this entry and must not be used after the erase.
                    Seen.erase(Actor);
                    continue;
                }
                S.Name = Role.Name;
                S.Npc = FString::Printf(TEXT("NPC %d "), Role.ID) + Role.Name;
            }
            const FString Texture = Actor->Texture ? Actor->Texture->GetPathName() : FString(TEXT("none"));
            // A new entry's Texture is empty, so even "none" counts as a change and gets a line.
            if (Texture == S.Texture)
                continue;
            S.Texture = Texture;
            FPlayLog::Get().Line(FString(TEXT("mission hint of ")) + S.Npc + TEXT(": ") + Texture);
        }
    for (auto Entry = Seen.begin(); Entry != Seen.end();)
        Entry = Entry->second.bStillShown ? std::next(Entry) : Seen.erase(Entry);
}

FString FHintWatch::HintOf(const FString& NpcName) const
{
    for (const auto& Entry : Seen)
        if (Entry.second.Name == NpcName)
            return Entry.second.Texture;
    return FString();
}
