// The status family: statuses gained and lost by players, NPCs and pets,
// their ticks (a damage or heal over time, shown as a number only when the
// local player is involved), the status hits, the local cast bar and the
// arena marker. Every sub runs in a guard frame of its own,
// "FZKNetRcv::RCV_Status_<sub>", inside the family's.
#include "combat/ArenaEffect.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/FZkFightMgr.h"
#include "combat/FZkSimulator.h"
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetCodes.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvInnerKungfuParts.h"
#include "net/NetRcvStatusSubs.h"
#include "pets/FTzPetMgr.h"
#include "roles/devices/FTotem.h"

namespace ZkStatusRcv
{
// Takes each status message from the dispatch table to a handler that reads its fields, tests
// In.Ok() and only then changes the fight manager, the status pages, the pets or the simulator.
// Several subs share a handler, which looks at In.SubID() again to tell them apart. Some fields
// are sent only when the local role is involved, so the locality tests decide how many bytes are
// read as well as what is shown. Ticks end in TickOn, which picks the fight manager's call by role
// kind and does nothing for other kinds, such as a totem.
void TickOn(FZkFightMgr& Fight, BYTE Kind, DWORD ID, WORD Status, BYTE Effect, WORD Value, DWORD HPAfter)
{
    if (Kind == ZkCombatRcv::ROLE_Player)
        Fight.PlayerStatusEffect(ID, Status, Effect, Value, HPAfter);
    else if (Kind == ZkCombatRcv::ROLE_Npc)
        Fight.NpcStatusEffect(ID, Status, Effect, Value, HPAfter);
    else if (Kind == ZkCombatRcv::ROLE_Pet)
        Fight.PetStatusEffect(ID, Status, Effect, Value, HPAfter);
}
} // namespace ZkStatusRcv

namespace
{
using namespace ZkCombatRcv;
using namespace ZkStatusRcv;
using S = EStatusSub;

// Tick kinds: 11 and 21 damage, 11 to 22 are an enemy's, 21 and 22 also act
// on the source (as kind - 20).
const BYTE TickDamage = 11;
const BYTE TickDrain = 21;
const BYTE TickLastEnemy = 22;
const BYTE TickOnSource = 20;
// Status times arrive in milliseconds and the fight manager is given seconds: 1500 becomes 1.5.
const FLOAT SecondsPerMs = 0.001f;

const TCHAR* const TeamMemberPages[] = {
    TEXT("ZKGUI.XQ_TeamMemberStatusArray0GUI"), TEXT("ZKGUI.XQ_TeamMemberStatusArray1GUI"),
    TEXT("ZKGUI.XQ_TeamMemberStatusArray2GUI"), TEXT("ZKGUI.XQ_TeamMemberStatusArray3GUI"),
    TEXT("ZKGUI.XQ_TeamMemberStatusArray4GUI"), TEXT("ZKGUI.XQ_TeamMemberStatusArray5GUI"),
};

void Refresh(const TCHAR* Page)
{
    ZkUi::UpdatePage(FString(Page), 0);
}

// The players' status pages, and the team page of each member index whose
// member is the local role.
void RefreshPlayerPages(FZkFightMgr& Fight)
{
    Refresh(TEXT("ZKGUI.XQ_PlayerGoodStatusArrayGUI"));
    Refresh(TEXT("ZKGUI.XQ_PlayerBadStatusArrayGUI"));
    Refresh(TEXT("ZKGUI.XQ_TargetStatusArrayGUI"));
    const DWORD Local = LocalRoleID();
    // The second bound keeps the index inside the six page names when the team count is larger.
    for (INT i = 0; i < Fight.GetTeamMemberCount() && i < INT(std::size(TeamMemberPages)); i++)
        if (Fight.GetTeamMemberID(i) == Local)
            Refresh(TeamMemberPages[i]);
}

// The trace lines of the status changes go to the null log.
void Trace(const char* Big5Format, INT A, INT B)
{
    // The decoded text is itself the format, so each caller's string needs exactly two integer
    // placeholders, in the order of A and B.
    GNull->Logf(*appBig5ToString(Big5Format), A, B);
}

// The pet's status pages.
void RefreshPetPages()
{
    Refresh(TEXT("ZKGUI.JQ_SummonPetStatusArrayGUI"));
    Refresh(TEXT("ZKGUI.XQ_TargetStatusArrayGUI"));
}

// Subs 3 and 19: the timed fields come only for the local role's status.
struct FAdded
{
    DWORD Role = 0;
    WORD Status = 0;
    DWORD Milliseconds = 0, P1 = 0, P2 = 0, P3 = 0;
    BYTE Slot = 0;
};

void ReadAdded(FPacketReader& In, FAdded& Out)
{
    Out.Role = In.Dword();
    Out.Status = In.Word();
    // For another role the message ends here. Reading on would run past its end, so the remaining
    // fields keep their zeros and the status is added with a time of 0 and slot 0. The same test
    // serves pets, whose Role is compared with the local role's ID too.
    if (!IsLocal(Out.Role))
        return;
    Out.Milliseconds = In.Dword();
    Out.P1 = In.Dword();
    Out.P2 = In.Dword();
    Out.P3 = In.Dword();
    Out.Slot = In.Byte();
}

bool PlayerOrPetAdd(FZkGameMgr&, FPacketReader& In)
{
    FAdded A;
    ReadAdded(In, A);
    if (!In.Ok())
        return false;
    FZkFightMgr& Fight = *ZkGame::Fight();
    const FLOAT Seconds = A.Milliseconds * SecondsPerMs;
    // Both subs have one layout; only the manager call and the pages to refresh differ.
    if (static_cast<S>(In.SubID()) == S::PetAdd)
    {
        Fight.PetAddStatus(A.Role, A.Status, Seconds, A.P1, A.P2, A.P3, A.Slot);
        RefreshPetPages();
        return true;
    }
    Fight.PlayerAddStatus(A.Role, A.Status, Seconds, A.P1, A.P2, A.P3, A.Slot);
    RefreshPlayerPages(Fight);
    GNull->Logf(*appBig5ToString("3:增加玩家狀態 = 玩家id:%d + 狀態編號:%d + 狀態時間：%d + 參數1:%d + "
                                 "參數2:%d + 參數3:%d + Server索引:%d"),
                INT(A.Role), INT(A.Status), INT(A.Milliseconds), INT(A.P1), INT(A.P2), INT(A.P3),
                INT(A.Slot));
    return true;
}

// Subs 5 and 20: the slot comes only for the local role's status.
bool PlayerOrPetRemove(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Role = In.Dword();
    const WORD Status = In.Word();
    // The byte must be read only for the local role, as the message has none otherwise; slot 0
    // then stands in for it.
    const BYTE Slot = IsLocal(Role) ? In.Byte() : 0;
    if (!In.Ok())
        return false;
    if (static_cast<S>(In.SubID()) == S::PetRemove)
    {
        ZkGame::Fight()->PetRemoveStatus(Role, Status, Slot);
        RefreshPetPages();
        return true;
    }
    ZkGame::Fight()->PlayerRemoveStatus(Role, Status, Slot);
    RefreshPlayerPages(*ZkGame::Fight());
    GNull->Logf(*appBig5ToString("5:減少玩家狀態 = 玩家id:%d + 狀態編號:%d + Server索引:%d"), INT(Role),
                INT(Status), INT(Slot));
    return true;
}

// Subs 4 and 6.
bool NpcAddOrRemove(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Npc = In.Dword();
    const WORD Status = In.Word();
    if (!In.Ok())
        return false;
    if (static_cast<S>(In.SubID()) == S::NpcAdd)
    {
        ZkGame::Fight()->NpcAddStatus(Npc, Status);
        Trace("4:增加Npc狀態 = Npcid:%d + 狀態編號:%d", INT(Npc), INT(Status));
    }
    else
    {
        ZkGame::Fight()->NpcRemoveStatus(Npc, Status);
        Trace("6:減少Npc狀態 = Npcid:%d + 狀態編號:%d", INT(Npc), INT(Status));
    }
    // An NPC's statuses can show only on the target page, so the player and team pages are left
    // alone.
    Refresh(TEXT("ZKGUI.XQ_TargetStatusArrayGUI"));
    return true;
}

bool IsLocalTotem(DWORD TotemID)
{
    const FTotem* Totem = TotemOf(TotemID);
    return Totem && IsLocal(Totem->MasterID);
}

// Subs 9, 10 and 21: a tick shown only when the local player is involved.
bool Tick(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Role = In.Dword();
    const WORD Status = In.Word();
    const BYTE Effect = In.Byte();
    const WORD Value = In.Word();
    const BYTE SourceKind = In.Byte();
    const DWORD Source = In.Dword();
    const S Sub = static_cast<S>(In.SubID());
    const BYTE RoleKind = Sub == S::PlayerTick ? ROLE_Player : Sub == S::NpcTick ? ROLE_Npc : ROLE_Pet;
    bool bShown = false;
    bool bHPAfter = false;
    // The order of these branches fixes the message layout, because bHPAfter decides whether one
    // more DWORD is read. A local player's or pet's tick of kind 11 or 21 carries it, and a local
    // totem's only for kind 11. A tick from someone else on the local role is shown without it.
    // When source and target are both local the first branch wins, so the DWORD is still read.
    if ((SourceKind == ROLE_Player || SourceKind == ROLE_Pet) && IsLocal(Source))
        bShown = true, bHPAfter = Effect == TickDamage || Effect == TickDrain;
    else if (RoleKind != ROLE_Npc && IsLocal(Role))
        bShown = true;
    else if (SourceKind == ROLE_Totem && IsLocalTotem(Source))
        bShown = true, bHPAfter = Effect == TickDamage;
    // This read has to come before the Ok() test, so that a message cut short here is rejected
    // before anything is applied.
    const DWORD HPAfter = bHPAfter ? In.Dword() : NoHPAfter;
    if (!In.Ok())
        return false;
    FZkFightMgr& Fight = *ZkGame::Fight();
    const bool bLocalRole = RoleKind != ROLE_Npc && IsLocal(Role);
    // Kinds 11 to 22 count as an enemy's act, so the pets learn who caused it; a heal outside that
    // range does not alert them.
    if (bLocalRole && Effect >= TickDamage && Effect <= TickLastEnemy && ZkGame::Pets())
        ZkGame::Pets()->CheckEnemyAttackUs(SourceKind, Source);
    // A tick that is not shown is still passed on, with effect 0 in place of its kind but its
    // status and value intact.
    TickOn(Fight, RoleKind, Role, Status, bShown ? Effect : 0, Value, HPAfter);
    // The second half of a two-sided tick goes to the source: kind 21 reaches it as 1 and kind 22
    // as 2. The message holds no remaining HP for the source, hence NoHPAfter.
    if (Effect == TickDrain || Effect == TickLastEnemy)
        TickOn(Fight, SourceKind, Source, Status, bShown ? Effect - TickOnSource : 0, Value, NoHPAfter);
    if (Sub == S::PlayerTick)
    {
        // bLocalRole is true for the local pet as well, so the enclosing sub test is what limits
        // this check to damage on the player.
        if (bLocalRole && (Effect == TickDamage || Effect == TickDrain) && ZkGame::Simulator())
            ZkGame::Simulator()->CheckPlayerStatusDamage();
        Trace("9:玩家狀態效果 = 玩家id:%d + 狀態編號:%d", INT(Role), INT(Status));
    }
    return true;
}

bool CastBar(FZkGameMgr&, FPacketReader& In)
{
    // The byte is read before the sub is examined, so a hide message must carry it too, although
    // its value is then unused.
    const BYTE Seconds = In.Byte();
    if (!In.Ok())
        return false;
    if (static_cast<S>(In.SubID()) == S::CastBarShow)
        ZkGame::Fight()->SetCastBarVisible(true, 0, Seconds, false, ECBT_Kungfu);
    else
        ZkGame::Fight()->SetCastBarVisible(false, 0, 0.f, false, ECBT_Kungfu);
    return true;
}

bool ArenaMarker(FZkGameMgr&, FPacketReader& In)
{
    // The declarators are evaluated from left to right, so their order here is the order of the
    // words in the message.
    const WORD X = In.Word(), Y = In.Word(), Elapsed = In.Word(), Total = In.Word();
    if (!In.Ok())
        return false;
    // Without an effect manager or arena effect the marker is dropped, yet the message still
    // counts as handled.
    if (ZkGame::Effects() && ZkGame::Effects()->m_ArenaEffect)
        ZkGame::Effects()->m_ArenaEffect->HandleArenaEffect(X, Y, Elapsed, Total);
    return true;
}

bool Ignored(FZkGameMgr&, FPacketReader&)
{
    // Leaves the fields unread and returns true, so the sub is accepted without any effect.
    return true;
}

// A sub's own guard frame, named with its id.
template <FZkRcvHandler Handler> bool Framed(FZkGameMgr& Mgr, FPacketReader& In)
{
    // The handler is a template argument, so each one gets a wrapper of its own with the plain
    // handler signature the table needs. The frame's name is built only on an exception: a failure
    // in sub 9 adds "FZKNetRcv::RCV_Status_9" and is then rethrown to the family's frame.
    try
    {
        return Handler(Mgr, In);
    }
    catch (...)
    {
        appUnwindThrow(*FString::Printf(TEXT("FZKNetRcv::RCV_Status_%d"), In.SubID()));
        appRethrow();
    }
}

// A sub added to a shared handler also needs a look at that handler's own sub tests. Tick, for
// one, takes every sub other than PlayerTick and NpcTick for a pet's, and CastBar hides the bar
// for all but CastBarShow.
const FZkRcvCase StatusCases[] = {
    {S::PlayerAdd, &Framed<PlayerOrPetAdd>},
    {S::NpcAdd, &Framed<NpcAddOrRemove>},
    {S::PlayerRemove, &Framed<PlayerOrPetRemove>},
    {S::NpcRemove, &Framed<NpcAddOrRemove>},
    {S::Ignored7, &Ignored},
    {S::Ignored8, &Ignored},
    {S::PlayerTick, &Framed<Tick>},
    {S::NpcTick, &Framed<Tick>},
    {S::CastBarShow, &Framed<CastBar>},
    {S::CastBarHide, &Framed<CastBar>},
    {S::Ignored13, &Ignored},
    {S::Ignored14, &Ignored},
    {S::Ignored15, &Ignored},
    {S::PlayerHit, &Framed<DirectHit>},
    {S::Ignored17, &Ignored},
    {S::AreaStatus, &Framed<AreaStatus>},
    {S::PetAdd, &Framed<PlayerOrPetAdd>},
    {S::PetRemove, &Framed<PlayerOrPetRemove>},
    {S::PetTick, &Framed<Tick>},
    {S::PetHit, &Framed<DirectHit>},
    {S::ExtraHit, &Framed<ExtraHit>},
    {S::DrainHit, &Framed<DrainHit>},
    {S::DrainBack, &Framed<DrainBack>},
    {S::Projectile, &Framed<Projectile>},
    {S::PlainHit, &Framed<PlainHit>},
    {S::ArenaMarker, &Framed<ArenaMarker>},
    {S::NpcHit, &Framed<DirectHit>},
};

// The handlers dereference ZkGame::Fight() without testing it, so they depend on the fight manager
// existing before they are called.
const FZkRcvFamily StatusFamily{TEXT("FZKNetRcv::RCV_Status"), StatusCases, &FightReady};
} // namespace

void FZKNetRcv::RCV_Status(FSMessagePacket& Packet)
{
    ZkRcvDispatch(StatusFamily, Packet);
}
