// The trigger limits of a martial art: low HP, a status present or absent,
// rage or fighting points not full, a chosen target; and the refusal text
// of the first limit that fails.
#include "combat/TriggerLimitTable.h"

#include "combat/FZkFightMgr.h"
#include "game/manager/GameMgrRecords.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
// Decides whether the own role may use a martial art and words the refusal if not.
// CheckTriggerLimit walks the art's limit IDs in order, has Test judge each record found, and
// stops at the first that does not pass. GetTriggerLimitStr then fills the names of the art and
// status into that record's text for the HUD.
enum ELimitKind : BYTE
{
    LK_HalfHP = 1,
    LK_InStatus = 2,
    LK_RageNotFull = 3,
    LK_RageOrGaugeNotFull = 4,
    LK_NotInStatus = 5,
    LK_FightPointsNotFull = 6,
    LK_Chosen = 8,
};
// Invalid is kept apart from Fail so that a record with an unknown kind is logged instead of shown
// to the player.
enum class EVerdict
{
    Pass,
    Fail,
    Invalid,
};

EVerdict Test(const TriggerLimitRecord& Limit, const _ZK_RoleDataType& Role, FZkStatusArray& Statuses)
{
    auto Verdict = [](bool bPass) { return bPass ? EVerdict::Pass : EVerdict::Fail; };
    const BYTE Rage = Role.Attrib.Rage;
    const BYTE MaxRage = Role.Attrib.MaxRage;
    switch (Limit.Kind)
    {
    case LK_HalfHP:
        // Exactly half still passes. With a MaxHP of 1001 the bound is 500.5, so 500 HP passes and
        // 501 fails.
        return Verdict(Role.Attrib.HP <= Role.Lobby.MaxHP * 0.5);
    case LK_InStatus:
        // StatusID 0 names no status, so the limit passes here and in the opposite kind below.
        return Verdict(!Limit.StatusID || Statuses.IsInStatus(Limit.StatusID));
    case LK_NotInStatus:
        return Verdict(!Limit.StatusID || !Statuses.IsInStatus(Limit.StatusID));
    case LK_RageNotFull:
        return Verdict(Rage < MaxRage);
    case LK_RageOrGaugeNotFull:
        // One of the two being below its maximum is enough; the limit fails when both are full.
        return Verdict(Rage < MaxRage || Role.Attrib.FatePoints < Role.Attrib.MaxFatePoints);
    case LK_FightPointsNotFull:
    {
        const FZkGUIDataMgr* Gui = ZkGame::Ui();
        // The points are read from the GUI data, so without it the limit fails.
        return Verdict(Gui && Gui->FightingPoint[0] < Gui->FightingPoint[1]);
    }
    case LK_Chosen:
        return Verdict(ZkGame::LClickActor() != nullptr);
    default:
        return EVerdict::Invalid;
    }
}
} // namespace

// False can mean missing data as well as a failed limit, and missing data shows no text. WogonID
// must be nonzero even when Wogon is given, as the refusal text looks up the name by it.
bool TriggerLimitTable::CheckTriggerLimit(WORD WogonID, WogonDataType* Wogon, FZkStatusArray& Statuses,
                                          bool bShowMessage)
{
    guard(TriggerLimitTable::CheckTriggerLimit);
    bShowMessage = bShowMessage && ZkUi::Present();
    FZkFightMgr* Fight = ZkGame::Fight();
    if (!WogonID || !Fight)
        return false;
    if (!Wogon)
        Wogon = Fight->GetWogonData(WogonID);
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    if (!Wogon || !Role)
        return false;
    for (BYTE LimitID : Wogon->TriggerLimits)
    {
        // An ID of 0 or one without a record sets no condition, so an art with no limits found
        // passes.
        const TriggerLimitRecord* Limit = LimitID ? GetRecordByID(LimitID) : nullptr;
        if (!Limit)
            continue;
        const EVerdict Verdict = Test(*Limit, *Role, Statuses);
        if (Verdict == EVerdict::Pass)
            continue;
        if (Verdict == EVerdict::Invalid)
        {
            GNull->Logf(TEXT("InValid Value In TriggerLimitTable"));
            return false;
        }
        if (bShowMessage)
        {
            // Other kinds pass 0 for the status, whatever their record holds in StatusID.
            const bool bStatusKind = Limit->Kind == LK_InStatus || Limit->Kind == LK_NotInStatus;
            ZkUi::LatestHudMsg(FColor(255, 0, 0, 255), 5.f,
                               GetTriggerLimitStr(Limit->Text, WogonID, bStatusKind ? Limit->StatusID : 0));
        }
        return false;
    }
    return true;
    unguard;
}

FString TriggerLimitTable::GetTriggerLimitStr(const char* Text, WORD WogonID, WORD StatusID)
{
    guard(TriggerLimitTable::GetTriggerLimitStr);
    FZkFightMgr* Fight = ZkGame::Fight();
    if (!Fight || !Text)
        return FString();
    const FString Source = appBig5ToString(Text, TriggerLimitRecord::TEXT_LEN);
    const TCHAR* Chars = *Source;
    const INT Length = Source.Len();
    FString Result;
    for (INT i = 0; i < Length; i++)
    {
        // At the last character this is 0, so a "^" at the end is copied as plain text.
        const TCHAR Next = i + 1 < Length ? Chars[i + 1] : 0;
        if (Chars[i] == '^' && (Next == 'N' || Next == 'n'))
        {
            if (const WogonDataType* Art = Fight->GetWogonData(WogonID))
                Result += appBig5ToString(Art->Name, sizeof(Art->Name));
            // Skips the letter after "^"; the loop's own step then moves past it. In "^N!" i goes
            // from 0 to 2, the "!". The mark disappears even when no art is found.
            i++;
        }
        else if (Chars[i] == '^' && (Next == 'S' || Next == 's'))
        {
            if (const StatusDataType* Status = Fight->GetStatusData(StatusID))
                Result += appBig5ToString(Status->Name, sizeof(Status->Name));
            i++;
        }
        else
        {
            const TCHAR One[2] = {Chars[i], 0};
            Result += One;
        }
    }
    return Result;
    unguard;
}
