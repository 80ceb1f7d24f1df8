// The natives of the skill window's tables: the martial-art table's size and
// an art's damage factor and level trigger, and the other skills' buttons.
#include "game/hooks/PageNatives.h"
#include "game/hooks/SkillWindowPageRecords.h"

#include "combat/FZkFightMgr.h"
#include "game/manager/ZkGame.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
void GetArtTable(UObject*, void* Parms)
{
    guard(GetArtTable);
    FGUINativeArtTable& P = *static_cast<FGUINativeArtTable*>(Parms);
    const INT ArtID = P.ArtID;
    P = FGUINativeArtTable();
    P.ArtID = ArtID;
    FZkFightMgr* Fight = ZkGame::Fight();
    if (!Fight || !IsWord(ArtID))
        return;
    P.Arts = Fight->GetWogonDataCount();
    P.Factor = Fight->GetWogonFactor(static_cast<WORD>(ArtID), 0);
    P.bDamageLevel = Fight->TriggerDamageLv(0, false) ? 1 : 0;
    unguard;
}

void GetOtherSkillButton(UObject*, void* Parms)
{
    guard(GetOtherSkillButton);
    FGUINativeOtherSkillButton& P = *static_cast<FGUINativeOtherSkillButton*>(Parms);
    const INT Number = P.Number;
    P = FGUINativeOtherSkillButton();
    P.Number = Number;
    FZkGUIDataMgr* Ui = ZkGame::Ui();
    // Entry 0 stays empty: the table is read by the button's number.
    if (!Ui || Number < 1 || Number >= FZkGUIDataMgr::OTHER_SKILLS)
        return;
    const FOtherSkillEntry& Entry = Ui->OtherSkills[Number];
    P.bValid = 1;
    P.Value = Entry.Value;
    P.Icon = Entry.Icon;
    P.Icon2 = Entry.Icon2;
    unguard;
}
} // namespace

void ZkRegisterSkillWindowNatives()
{
    static const FPageNative Natives[] = {
        {TEXT("GetArtTable"), &GetArtTable},
        {TEXT("GetOtherSkillButton"), &GetOtherSkillButton},
    };
    ZkBindPageNatives(Natives);
}
