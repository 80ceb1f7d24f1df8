/*
 * Decides whether a trace may hit a player's pawn and whether its alliance flag shows, and frees
 * speech bubble images. The trace rule weighs the click setting, the team and the PK protections
 * in that order and leaves the rest to the base class. ZkReleaseSpeechMaterial also serves the NPC
 * and pet pawns, whose Destroy calls it before the base class's.
 */
#include "game/manager/GameSetting.h"
#include "game/manager/ZkGame.h"
#include "roles/pawns/AZkBasePawn.h"

#include "Material.h"
#include "combat/FZkFightMgr.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
// The protections of the PK settings, in the order the server sends them.
enum
{
    // These values are indexes into PKProtect, so they can't be renumbered freely.
    PROTECT_Guild = 0,
    PROTECT_Ally = 1,
    PROTECT_School = 2,
    PROTECT_Force = 3,
};

bool IsTeamMate(const FZkFightMgr* Fight, DWORD RoleID)
{
    if (!Fight)
        return false;
    for (INT i = 0; i < Fight->GetTeamMemberCount(); i++)
        if (Fight->GetTeamMemberID(i) == RoleID)
            return true;
    return false;
}

// A protection that keeps the own player from picking Other: the option is
// on and both share a value that is not 0.
bool Protects(const FZkGUIDataMgr& GUI, INT Option, DWORD Own, DWORD Other)
{
    return GUI.PKProtect[Option] == 1 && Own != 0 && Own == Other;
}
} // namespace

void ZkReleaseSpeechMaterial(APawn* Pawn)
{
    // The cast gives null for a missing image or one of another class; then nothing is destroyed
    // and just the pointer is cleared.
    UFinalBlend* Blend = Cast<UFinalBlend>(Pawn->SpeechImage);
    if (Blend)
    {
        // The bubble's drawn image first, then the blend over it.
        if (Blend->Material)
            Blend->Material->ConditionalDestroy();
        // Cleared so that the blend holds no pointer to the image just destroyed when its own turn
        // comes.
        Blend->Material = nullptr;
        Blend->ConditionalDestroy();
    }
    Pawn->SpeechImage = nullptr;
}

void AZkBasePawn::Destroy()
{
    ZkReleaseSpeechMaterial(this);
    Super::Destroy();
}

INT AZkBasePawn::ShouldTrace(AActor* SourceActor, DWORD TraceFlags)
{
    if (GIsEditor || !OwnerRole || !ZkGame::Root())
        return Super::ShouldTrace(SourceActor, TraceFlags);
    FZkPlayer* Own = ZkGame::MyPlayer();
    if (!ZkGame::InWorld() || !Own)
        return 0;
    // With this setting on, neither the team nor the protections below are looked at.
    if (ZkGame::Settings()->ClickFriendlyPlayer)
        return Super::ShouldTrace(SourceActor, TraceFlags);
    // Team mates are left out whether or not the PK switch is on.
    if (IsTeamMate(ZkGame::Fight(), OwnerRole->RoleID))
        return 0;
    const FZkGUIDataMgr* GUI = ZkGame::Ui();
    if (GUI && GUI->PKSwitch == 1)
    {
        const FZkPlayer& Other = *OwnerRole;
        // One match is enough: with the guild option on and both players in guild 12, the pawn
        // can't be hit even if the other three differ.
        if (Protects(*GUI, PROTECT_Guild, Own->GuildID, Other.GuildID) ||
            Protects(*GUI, PROTECT_Ally, Own->AllyID, Other.AllyID) ||
            Protects(*GUI, PROTECT_School, Own->School, Other.School) ||
            Protects(*GUI, PROTECT_Force, Own->ForceID, Other.ForceID))
            return 0;
    }
    return Super::ShouldTrace(SourceActor, TraceFlags);
}

void AZkBasePawn::CheckAllyFlagVisibility()
{
    if (!OwnerRole || !AllyFlagActor)
        return;
    if (bMaskName)
    {
        AllyFlagActor->bHidden = 1;
        return;
    }
    const bool bNames = ZkGame::ShowPlayerNames();
    // The two branches differ for modes other than 0 and 1. With names on, mode 1 shows the flag
    // and mode 0 hides it, while a mode such as 2 leaves it as it was.
    if (AllyFlagActor->bHidden)
        AllyFlagActor->bHidden = !(bNames && OwnerRole->AllyFlagMode == 1);
    else
        AllyFlagActor->bHidden = !(bNames && OwnerRole->AllyFlagMode != 0);
}
