// Automatic play leaves the game: too few drugs, or an exit action of 4 and
// above. The player is told why; the server closes the connection, and for
// action 4 the relogin brings automatic play back.
#include "combat/FZkSimulator.h"

#include "combat/SimHuntWorld.h"
#include "game/manager/ZkUi.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace
{
const BYTE ReloginAction = 4;
const BYTE LeaveAction = 5;
const BYTE DefaultReloginDelay = 5;

// The rank names of the strong-monster rules, by rank index.
const char* RankName(BYTE RankIndex)
{
    static const char* const Names[4] = {"頭目", "菁英", "首領", "神魔"};
    return RankIndex < 4 ? Names[RankIndex] : nullptr;
}

__attribute__((format(printf, 1, 2))) std::string Format(const char* Big5Format, ...)
{
    char Text[256];
    va_list Args;
    va_start(Args, Big5Format);
    std::vsnprintf(Text, sizeof(Text), Big5Format, Args);
    va_end(Args);
    return Text;
}

// Why automatic play leaves, in the player's words (Big5).
std::string ExitMessage(const SimulatorCondition& C, BYTE Reason, BYTE Action)
{
    const char* Word = Action == ReloginAction ? "離線重登" : "直接離線";
    switch (Reason)
    {
    case FZkSimulator::REASON_LowHP:
        return Format("氣血量低於%d%%自動%s", C.ExitLowHPPercent, Word);
    case FZkSimulator::REASON_LowMP:
        return Format("內力量低於%d%%自動%s", C.ExitLowMPPercent, Word);
    case FZkSimulator::REASON_MeetStrong:
        return RankName(C.MeetStrongRank) ? Format("遇見%s級敵人自動%s", RankName(C.MeetStrongRank), Word)
                                          : "";
    case FZkSimulator::REASON_AttackedByStrong:
        return RankName(C.AttackedByStrongRank)
                   ? Format("遭受%s級敵人攻擊自動%s", RankName(C.AttackedByStrongRank), Word)
                   : "";
    case FZkSimulator::REASON_Besieged:
        return Format("遭受%d人圍攻自動%s", C.ExitBesiegedCount, Word);
    case FZkSimulator::REASON_FewHPDrugs:
        return Format("高於%d氣血藥品不足%d個自動離線", C.FewHPDrugAmount, C.FewHPDrugCount);
    case FZkSimulator::REASON_FewMPDrugs:
        return Format("高於%d內力藥品不足%d個自動離線", C.FewMPDrugAmount, C.FewMPDrugCount);
    default:
        return "";
    }
}
} // namespace

void FZkSimulator::CheckExit(FLOAT)
{
    guard(FZkSimulator::CheckExit);
    if (State != SIM_Exit)
    {
        CountLowDrugs();
        if (State != SIM_Exit)
            return;
    }
    if (ExitAction == ReloginAction)
    {
        ReloginPending = 1;
        ReloginDelay = Condition.ReloginSetting ? Condition.ReloginSetting : DefaultReloginDelay;
    }
    const std::string Message = ExitMessage(Condition, ExitReason, ExitAction);
    ZkUi::MessageBox(appBig5ToString(Message.c_str()));
    // Off without SetSimState: IsOn stays set for the relogin to read.
    State = SIM_Off;
    if (UZKNet* Net = ZkSim::Net())
        Net->Send_SimulatorOffline();
    unguard;
}

// Too few HP drugs (or else MP drugs) of the set smallest amount: leave.
void FZkSimulator::CountLowDrugs()
{
    BYTE Reason;
    if (Condition.bExitFewHPDrugs && CountHPItem(Condition.FewHPDrugAmount) < Condition.FewHPDrugCount)
        Reason = REASON_FewHPDrugs;
    else if (Condition.bExitFewMPDrugs && CountMPItem(Condition.FewMPDrugAmount) < Condition.FewMPDrugCount)
        Reason = REASON_FewMPDrugs;
    else
        return;
    ExitReason = Reason;
    ExitAction = LeaveAction;
    State = SIM_Exit;
}
