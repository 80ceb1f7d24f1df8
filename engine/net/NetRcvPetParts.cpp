/*
 * These helpers carry the pet handlers' results to the screen and hold the view byte they share.
 * The text helpers end in ZkUi, and each Big5 overload converts its text and calls the FString
 * one. The others work on the pet manager, which they take as present, while the fight, attribute
 * and achievement managers may be missing.
 */
#include "net/NetRcvPetParts.h"

#include "combat/FZkFightMgr.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvShow.h"
#include "pets/FTzPetMgr.h"
#include "pets/FVornPetAttrMgr.h"
#include "society/achievements/FVORN_AchievementMgr.h"

namespace ZkPetRcv
{
namespace
{
// The achievement condition of the pets' highest grade.
const ACHIEVECONDITIONKIND PetGradeCondition = 38;
const FLOAT HudSeconds = 5.f;

BYTE GView = 0;
} // namespace

BYTE View()
{
    return GView;
}

void SetView(BYTE InView)
{
    GView = InView;
}

void Chat(const FString& Text)
{
    ZkUi::ChatLine(Text);
}

void Chat(const char* Big5)
{
    Chat(appBig5ToString(Big5));
}

void Hud(const FColor& Color, const FString& Text)
{
    ZkUi::HudMsg(Color, HudSeconds, Text);
}

void Hud(const FColor& Color, const char* Big5)
{
    Hud(Color, appBig5ToString(Big5));
}

void ChatAndHud(const FString& Text)
{
    ZkUi::ChatAndHud(ZkRcvShow::Yellow, HudSeconds, Text);
}

void ChatAndHud(const char* Big5)
{
    ChatAndHud(appBig5ToString(Big5));
}

void Refresh(const TCHAR* Page, INT Part)
{
    ZkRcvShow::UpdatePage(Page, Part);
}

VORN_Pet_Data* SlotRecord(FTzPetMgr& Pets, BYTE Slot)
{
    // Slots count from 1: slot 3 gives PetSlots[2], slot 0 gives null. The pointer leads into the
    // manager's own array, so writes through it change the pet.
    return Slot >= 1 && Slot <= FTzPetMgr::SLOTS ? &Pets.PetSlots[Slot - 1] : nullptr;
}

void SummonUpdate(BYTE Slot)
{
    // Without the first test, Slot 0 would match a SummonSlot of 0.
    if (Slot && ZkGame::Pets()->SummonSlot == Slot && ZkGame::PetAttr())
        ZkGame::PetAttr()->UpdateSummonPetAttr();
}

void EndCallOutCastBar()
{
    FTzPetMgr& Pets = *ZkGame::Pets();
    if (!Pets.bCallOutPending || !ZkGame::Fight())
        return;
    // Cleared so that a second call does nothing.
    Pets.bCallOutPending = 0;
    ZkGame::Fight()->SetCastBarVisible(false, 0, 0.f, false, ECBT_Kungfu);
}

void PetGradeAchievement()
{
    FVORN_AchievementMgr* Achievements = ZkGame::Achievements();
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    if (!Achievements || !Role)
        return;
    // A reference into the condition table, so CondiCaculator runs with the new grade already
    // stored there.
    DWORD& Highest = Achievements->CondValue[PetGradeCondition];
    Highest = 0;
    // Grades 2, 5, 3 within the level run CondiCaculator for 2 and 5; with no fitting pet the
    // value stays 0 and it does not run.
    for (const VORN_Pet_Data& Pet : ZkGame::Pets()->PetSlots)
        if (Pet.PetGrade > Highest && Pet.PetLevel <= Role->Lobby.Level)
        {
            Highest = Pet.PetGrade;
            Achievements->CondiCaculator(PetGradeCondition, 0);
        }
}
} // namespace ZkPetRcv
