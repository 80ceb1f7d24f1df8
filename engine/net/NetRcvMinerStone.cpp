// Resource collecting with a collector item (life-skill sub 7): the
// collector's errors, which also end the relogin-to-collect mode; a
// player's collecting state from started through shown and stopping to
// idle, with the collector worn as avatar part 21; the life-skill
// experience; and the items the collecting found.
#include "Engine.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "data/PacketReader.h"
#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/login/FZkRoleLobby.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/GameRequests.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/ItemDataType.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvItemParts.h"
#include "net/NetRcvLifeSkillParts.h"
#include "net/NetRcvOtherMiscParts.h"
#include "roles/RoleLookData.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "society/achievements/FVORN_AchievementMgr.h"
#include "ui/FZkGUIDataMgr.h"

using namespace ZkLifeSkillRcv;

namespace
{
// The message's form, read from payload byte 0. Forms 2 to 5 follow one collecting run; the others
// stand alone.
enum class EForm : BYTE
{
    CollectorError = 1,
    Started = 2,
    Shown = 3,
    Stopping = 4,
    Stopped = 5,
    SkillExp = 6,
    Found = 7,
    FoundToBank = 8,
};
enum : INT
{
    STATE_Idle = 0,
    CAST_Seconds = 5,
    // Life skills 1 to 4, their achievement conditions 15 to 18.
    SKILLS = 4,
    SKILL_FirstCondition = 15,
    // A stored level of 9999 or more counts as not yet known, so the message that first fills it
    // in announces no gain.
    SKILL_NoValue = 9999,
};
const FColor Cyan(0, 255, 255, 255);
const FLOAT FoundSeconds = 5.f;

// By code 1 to 7.
const char* const CollectorErrors[] = {
    "無此物品或物品無法使用",       "目前狀態無法採集",     "尚未開始使用資源採集器",
    "使用採集器時間不足，無法採集", "資源採集人數已達上限", "停止採集器時間不足，無法停止",
    "神獸召喚中，無法使用資源採集",
};
// By skill 1 to 4.
const char* const SkillNames[SKILLS] = {"狩獵", "挖礦", "採藥", "尋丹"};

using ZkGame::Net;

// Slot 0 stands for no collector in use; the error, stopping and stopped forms write it.
void SetToolSlot(BYTE Slot)
{
    if (GGUIController)
        GGUIController->CollectToolSlot = Slot;
}

// The queued role's record, or null when the role is not waiting.
_ZK_RoleLoadQueData* Queued(DWORD RoleID)
{
    if (!ZkGame::Roles())
        return nullptr;
    TArray<_ZK_RoleLoadQueData*>& Queue = ZkGame::Roles()->GetZkRoleLoadQue();
    for (INT i = 0; i < Queue.Num(); i++)
        if (Queue(i) && Queue(i)->Look.RoleID == RoleID)
            return Queue(i);
    return nullptr;
}

// Called once the collector is put on or taken off. The role manager's answer is applied both
// ways, so this can show a player again as well as hide one.
void HideAsSetUp(FZkPlayer& Player)
{
    if (ZkGame::Roles())
        Player.ZkSetHidden(ZkGame::Roles()->CheckNeedHideBySysSet(&Player));
}

// False means only that the payload was too short. As in the other handlers, the reads are checked
// once, before anything is changed, and a message that does not apply here still returns true.
bool CollectorError(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    // The codes start at 1 and the table at 0, so code 7 reads entry 6. Code 0 or one above 7
    // gives no text, but the slot is still cleared and the relogin mode still ended.
    const char* Text = Code >= 1 && Code <= std::size(CollectorErrors) ? CollectorErrors[Code - 1] : nullptr;
    if (Text)
        ZkUi::RedHud(appBig5ToString(Text));
    SetToolSlot(0);
    if (!GGUIController || GGUIController->ReLoginCollectToolSlot == 0)
        return true;
    // The relogin-to-collect mode cannot go on: the connection ends.
    if (Text && ZkGame::Ui())
        ZkGame::Ui()->OpenMessage(appBig5ToString(Text));
    // Reset before the exit request goes out, so that the lobby has no activity left to resume
    // when the connection ends.
    if (ZkGame::Lobby())
        ZkGame::Lobby()->ReLoginKind = FZkRoleLobby::RESUME_Nothing;
    if (UZKNet* N = Net())
        N->Send_ExitGame(ZkGameRequest::ExitGame);
    return true;
}

bool Started(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    // These two bytes stand where the shown form carries its item ID; this form has no use for
    // them.
    In.Skip(2);
    const BYTE Slot = In.Byte();
    if (!In.Ok())
        return false;
    FZkPlayer* Player = PlayerOf(RoleID);
    if (!Player)
        return true;
    // The state is set for whichever player is collecting, while the cast bar and the tool slot
    // belong to the own player alone.
    Player->RoleState = FZkPlayer::STATE_CollectA;
    if (IsOwn(Player))
    {
        ShowCastBar(CAST_Seconds);
        SetToolSlot(Slot);
    }
    return true;
}

bool Shown(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    const WORD ItemID = In.Word();
    const BYTE Slot = In.Byte();
    if (!In.Ok())
        return false;
    const _ZK_ItemDataType* Item = ZkItemRcv::Definition(ItemID);
    if (!Item)
        return true;
    // The collector's look is the item's first effect word.
    const WORD Look = Item->Effect1;
    // A role still waiting to be loaded has no player to dress, so the look is left in its queue
    // record and the state is not touched.
    if (_ZK_RoleLoadQueData* Waiting = Queued(RoleID))
    {
        Waiting->Look.RobotItem = static_cast<BYTE>(Look & 0xFF);
        return true;
    }
    FZkPlayer* Player = PlayerOf(RoleID);
    if (!Player)
        return true;
    Player->PutOnEquipment(Look, APT_Robot, true);
    Player->RoleState = FZkPlayer::STATE_CollectB;
    HideAsSetUp(*Player);
    if (!IsOwn(Player))
        return true;
    SetToolSlot(Slot);
    HideCastBar();
    // Reached for the own player only, once the collector is on and the cast bar is gone.
    if (ZkGame::Lobby())
        ZkGame::Lobby()->AskReLogin(FZkRoleLobby::RESUME_Gathering);
    return true;
}

bool Stopping(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    if (!In.Ok())
        return false;
    FZkPlayer* Player = PlayerOf(RoleID);
    if (!Player)
        return true;
    // The collector stays on during this state; the stopped form takes it off and hides the cast
    // bar started below.
    Player->RoleState = FZkPlayer::STATE_CollectC;
    if (!IsOwn(Player))
        return true;
    SetToolSlot(0);
    ShowCastBar(CAST_Seconds);
    ZkUi::HudMsg(Cyan, 5.f, appBig5ToString("資源採集準備結束中.."));
    return true;
}

bool Stopped(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    if (!In.Ok())
        return false;
    if (_ZK_RoleLoadQueData* Waiting = Queued(RoleID))
    {
        Waiting->Look.RobotItem = 0;
        return true;
    }
    FZkPlayer* Player = PlayerOf(RoleID);
    if (!Player)
        return true;
    // Collecting can end before the collector was ever shown, so it is taken off only when worn;
    // the state and the cast bar are reset in both cases.
    if (Player->GetRobotID() != 0)
        Player->TakeOffEquipment(APT_Robot);
    Player->RoleState = STATE_Idle;
    HideAsSetUp(*Player);
    if (IsOwn(Player))
    {
        SetToolSlot(0);
        HideCastBar();
    }
    return true;
}

// The level-up or the experience gain is shown while the record holds a
// value; the new values are kept and the skill's achievement condition
// brought up to date either way.
bool SkillExp(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Skill = In.Byte();
    const DWORD Exp = In.Dword();
    const WORD Level = In.Word();
    if (!In.Ok())
        return false;
    FZkGUIDataMgr* UI = ZkGame::Ui();
    // Checked before any indexing: the two stored arrays are indexed by the skill itself, the name
    // table by skill minus 1. Skill 1 uses LifeSkillLevels[1] and SkillNames[0].
    if (!UI || Skill < 1 || Skill > SKILLS)
        return true;
    // References into the GUI data: they hold the old values for the comparisons below until the
    // new ones are written through them.
    WORD& StoredLevel = UI->LifeSkillLevels[Skill];
    DWORD& StoredExp = UI->LifeSkillExps[Skill];
    const FString Name = appBig5ToString(SkillNames[Skill - 1]);
    if (ZkGame::MyPlayer() && StoredLevel < SKILL_NoValue)
    {
        // A higher level is announced alone, without the experience. At an unchanged level, going
        // from 100 to 130 experience shows +30 in chat and over the own pawn; the comparison also
        // keeps the unsigned subtraction from wrapping.
        if (StoredLevel < Level)
            ZkOtherMiscRcv::Chat(FString::Printf(*appBig5ToString("%s技能提升至%d級"), *Name, INT(Level)));
        else if (StoredExp < Exp && ZkGame::Effects() && ZkGame::MyPawn())
        {
            const DWORD Gain = Exp - StoredExp;
            ZkOtherMiscRcv::Chat(FString::Printf(*appBig5ToString("%s技能經驗值+%d"), *Name, INT(Gain)));
            ZkGame::Effects()->AddDamageValueEffect(Gain, DVT_FirstGain, false, ZkGame::MyPawn()->Location);
        }
    }
    StoredExp = Exp;
    StoredLevel = Level;
    // Skill 4 gives 15 + 4 - 1 = 18. The level must be stored by now, since the check below is
    // handed the stored value.
    const BYTE Condition = static_cast<BYTE>(SKILL_FirstCondition + Skill - 1);
    if (FVORN_AchievementMgr* Achievements = ZkGame::Achievements())
        if (Achievements->CheckValueChanged(Condition, StoredLevel))
            Achievements->CondiCaculator(Condition, 0);
    return true;
}

// Format must take the name as %s and then the count as %d. An item without a definition shows
// nothing, and the message still counts as handled.
void TellFound(WORD ItemID, BYTE Count, const char* Format)
{
    const _ZK_ItemDataType* Item = ZkItemRcv::Definition(ItemID);
    if (!Item)
        return;
    const FString Text =
        FString::Printf(*appBig5ToString(Format), *ZkItemRcv::DefinitionName(*Item), INT(Count));
    ZkUi::HudAndChat(ZkUi::NoticeColour(), FoundSeconds, Text);
}

bool Found(FZkGameMgr&, FPacketReader& In)
{
    const WORD ItemID = In.Word();
    const BYTE Count = In.Byte();
    if (!In.Ok())
        return false;
    TellFound(ItemID, Count, "資源探測獲得物品<%s> x%d個");
    return true;
}

// Differs from Found only in its text: both just tell the player and change no item store here.
bool FoundToBank(FZkGameMgr&, FPacketReader& In)
{
    const WORD ItemID = In.Word();
    const BYTE Count = In.Byte();
    if (!In.Ok())
        return false;
    TellFound(ItemID, Count, "資源探測獲得物品<%s> x%d個，已送入錢莊");
    return true;
}

const FZkRcvCase MinerStoneCases[] = {
    {EForm::CollectorError, &CollectorError},
    {EForm::Started, &Started},
    {EForm::Shown, &Shown},
    {EForm::Stopping, &Stopping},
    {EForm::Stopped, &Stopped},
    {EForm::SkillExp, &SkillExp},
    {EForm::Found, &Found},
    {EForm::FoundToBank, &FoundToBank},
};
// No precondition is given, so the handlers test the managers they use themselves. The final 0 is
// the payload byte that holds the form.
const FZkRcvFamily MinerStoneFamily{TEXT("FZKNetRcv::RCV_MinerStone"), MinerStoneCases, nullptr, 0};
} // namespace

void FZKNetRcv::RCV_MinerStone(FSMessagePacket& Packet)
{
    ZkRcvDispatch(MinerStoneFamily, Packet);
}
