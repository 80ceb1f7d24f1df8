// The life-skill family: its sub ids pass the packet on to synthesis, inlay
// and resource collecting (NetRcvMinerStone.cpp); each of these selects its
// case by the first payload byte. Sub ids and results without a row do
// nothing.
#include "combat/FZkFightMgr.h"
#include "data/OnlineRecord.h"
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/ItemDataType.h"
#include "net/NetRcvEventParts.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvItemParts.h"
#include "net/NetRcvLifeSkillParts.h"
#include "net/NetRcvOtherMiscParts.h"
#include "net/NetRcvShow.h"
#include "roles/RoleWorld.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"

#include <cstring>

namespace ZkLifeSkillRcv
{
// Role ID 0 never counts as the own player, even while the own role ID is 0 too. If the own player
// does not exist yet, the own ID also goes to the role manager.
FZkPlayer* PlayerOf(DWORD RoleID)
{
    if (RoleID && RoleID == ZkRoles::OwnRoleID() && ZkGame::MyPlayer())
        return ZkGame::MyPlayer();
    return ZkGame::Roles() ? ZkGame::Roles()->GetPlayerbyID(RoleID) : nullptr;
}

// The first test matters: without it a null player would equal a null MyPlayer() and pass as the
// own one.
bool IsOwn(const FZkPlayer* Player)
{
    return Player && Player == ZkGame::MyPlayer();
}

void ShowCastBar(FLOAT Seconds)
{
    if (ZkGame::Fight())
        ZkGame::Fight()->SetCastBarVisible(true, 0, Seconds, false, ECBT_Kungfu);
}

// Names the same bar type as ShowCastBar, so the call concerns the bar that was opened there.
void HideCastBar()
{
    if (ZkGame::Fight())
        ZkGame::Fight()->SetCastBarVisible(false, 0, 0.f, false, ECBT_Kungfu);
}
} // namespace ZkLifeSkillRcv

namespace
{
enum class ELifeSkillSub : BYTE
{
    Synthesis = 1,
    Inlay = 2,
    MinerStone = 7,
};

// These handlers are members that take the whole packet, not a reader, because each of them
// dispatches the packet again through its own table.
struct FPacketCase
{
    ELifeSkillSub Sub;
    void (FZKNetRcv::*Handler)(FSMessagePacket& Packet);
};
const FPacketCase LifeSkillCases[] = {
    {ELifeSkillSub::Synthesis, &FZKNetRcv::RCV_Synthesis},
    {ELifeSkillSub::Inlay, &FZKNetRcv::RCV_Inlay},
    {ELifeSkillSub::MinerStone, &FZKNetRcv::RCV_MinerStone},
};

// --- Synthesis ---
const TCHAR* const SynthesisPage = TEXT("ZKGUI.JQ_Synthesize");
enum class ESynthesis : BYTE
{
    Done = 1,
    Failed = 2,
    Nothing = 3,
    LevelLow = 4,
    MoneyLow = 5,
    Announced = 6,
};
// Redraw numbers are not the result numbers: result Done, 1, redraws with 18, Failed, 2, with 3,
// and Nothing, 3, with 4. Both LevelLow and MoneyLow use 2. CHAT_Announcement is a chat kind, not
// a redraw.
enum : INT
{
    // The page's redraws by result.
    SYNTH_Done = 18,
    SYNTH_Failed = 3,
    SYNTH_Nothing = 4,
    SYNTH_Refused = 2,
    CHAT_Announcement = 21,
};
const FColor Yellow(255, 255, 0, 255);

// bFound tells an unknown item apart from a known one whose name is empty, which the returned text
// alone could not.
FString ItemName(WORD ItemID, bool& bFound)
{
    const _ZK_ItemDataType* Item = ZkItemRcv::Definition(ItemID);
    bFound = Item != nullptr;
    return Item ? ZkItemRcv::DefinitionName(*Item) : FString();
}

bool SynthesisDone(FZkGameMgr&, FPacketReader& In)
{
    const WORD ItemID = In.Word();
    const BYTE Count = In.Byte();
    if (!In.Ok())
        return false;
    bool bFound = false;
    const FString Name = ItemName(ItemID, bFound);
    // A product the client does not know changes nothing, not even the page.
    if (!bFound)
        return true;
    // Character 27 and the three after it set the text colour as red, green and blue. The lowest
    // part used is 1, because a zero character would end the string. A count of 1 shows the bare
    // name; a count of 3 adds x3 and the counter word.
    const FString Text = Count == 1
                             ? FString::Printf(*appBig5ToString("%c%c%c%c%s%c%c%c%c%s"), 27, 255, 255, 1,
                                               *appBig5ToString("合成成功！ 得到 "), 27, 255, 200, 38, *Name)
                             : FString::Printf(*appBig5ToString("%c%c%c%c%s%c%c%c%c%s x%d%s"), 27, 255, 255,
                                               1, *appBig5ToString("合成成功！ 得到 "), 27, 255, 200, 38,
                                               *Name, INT(Count), *appBig5ToString("個"));
    ZkOtherMiscRcv::Chat(Text);
    ZkRcvShow::UpdatePage(SynthesisPage, SYNTH_Done);
    return true;
}

bool SynthesisFailed(FZkGameMgr&, FPacketReader&)
{
    ZkOtherMiscRcv::Chat(FString::Printf(*appBig5ToString("%c%c%c%c%s"), 27, 255, 1, 1,
                                         *appBig5ToString("真可惜，合成失敗。")));
    ZkRcvShow::UpdatePage(SynthesisPage, SYNTH_Failed);
    return true;
}

// The one result that only redraws the page and says nothing in the chat.
bool SynthesisNothing(FZkGameMgr&, FPacketReader&)
{
    ZkRcvShow::UpdatePage(SynthesisPage, SYNTH_Nothing);
    return true;
}

// Shares its redraw with SynthesisMoneyLow; only the chat line tells the two refusals apart.
bool SynthesisLevelLow(FZkGameMgr&, FPacketReader&)
{
    ZkOtherMiscRcv::Chat(appBig5ToString("等級不足"));
    ZkRcvShow::UpdatePage(SynthesisPage, SYNTH_Refused);
    return true;
}

bool SynthesisMoneyLow(FZkGameMgr&, FPacketReader&)
{
    ZkOtherMiscRcv::Chat(appBig5ToString("金錢不足"));
    ZkRcvShow::UpdatePage(SynthesisPage, SYNTH_Refused);
    return true;
}

// Another player forged an exceptional weapon: told on the HUD and in the
// announcement chat.
bool SynthesisAnnounced(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    const WORD ItemID = In.Word();
    if (!In.Ok())
        return false;
    // The name comes from the online-player records, so the announced player need not have a
    // player object here.
    const _ZK_RoleOnlineData* Role =
        ZkGame::Roles() ? ZkGame::Roles()->GetZkOnlinePlayerHash()->FindRef(RoleID) : nullptr;
    bool bFound = false;
    const FString Item = ItemName(ItemID, bFound);
    if (!Role || !bFound)
        return true;
    // The length is bounded by the array, so a name that fills it without a terminator is not read
    // past its end.
    const FString Who = appBig5ToString(Role->Name, INT(strnlen(Role->Name, sizeof(Role->Name))));
    // One format serves both places: the name, a colour code of four characters, then the item.
    // The HUD gets white, 255 255 255, and the chat 255 21 243.
    const FString Format = appBig5ToString("%s%c%c%c%c 打造出絕世神兵「%s」！");
    ZkUi::HudMsg(Yellow, 5.f, FString::Printf(*Format, *Who, 27, 255, 255, 255, *Item));
    const FString Line = FString::Printf(*Format, *Who, 27, 255, 21, 243, *Item);
    // The colour code in the format starts after the player's name, so a white code is put in
    // front to colour the name as well.
    ZkEventRcv::ChatLine(FString::Printf(*appBig5ToString("%c%c%c%c%s"), 27, 255, 255, 255, *Line),
                         CHAT_Announcement);
    return true;
}

const FZkRcvCase SynthesisCases[] = {
    {ESynthesis::Done, &SynthesisDone},         {ESynthesis::Failed, &SynthesisFailed},
    {ESynthesis::Nothing, &SynthesisNothing},   {ESynthesis::LevelLow, &SynthesisLevelLow},
    {ESynthesis::MoneyLow, &SynthesisMoneyLow}, {ESynthesis::Announced, &SynthesisAnnounced},
};
// There is no condition function, so the handlers test the managers they use themselves. The cases
// are the result byte at the start of the payload, and a handler's first read is the field after
// it.
const FZkRcvFamily SynthesisFamily{TEXT("FZKNetRcv::RCV_Synthesis"), SynthesisCases, nullptr, 0};

// --- Inlay ---
const TCHAR* const InlayPage = TEXT("ZKGUI.JQ_TransItem");
enum class EInlay : BYTE
{
    Done = 1,
    Failed = 2,
    SameGem = 3,
};

// The bag slot's record is replaced; a slot outside the bag (1 to 200) would
// be written past it, so such a message is dropped whole.
bool InlayDone(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Slot = In.Byte();
    // Read into a local first, so a message that breaks off in the middle leaves the bag's record
    // untouched.
    const _ZK_ObjType Record = ZkItemRcv::ReadSlot(In);
    // Null stands for a failed read as well as for a slot that BagSlot refuses; the one test below
    // covers both before the record is written.
    _ZK_ObjType* Target = In.Ok() ? ZkItemRcv::BagSlot(Slot) : nullptr;
    if (!Target)
        return false;
    *Target = Record;
    const FString Text = appBig5ToString("鑲嵌成功!");
    ZkOtherMiscRcv::Chat(Text);
    ZkUi::HudMsg(Yellow, 3.f, Text);
    ZkRcvShow::UpdatePage(InlayPage, 0);
    return true;
}

bool InlayFailed(FZkGameMgr&, FPacketReader&)
{
    // The message needs the GUI data manager, but the page is redrawn with or without it.
    if (ZkGame::Ui())
        ZkGame::Ui()->OpenMessage(appBig5ToString("鑲嵌失敗!"));
    ZkRcvShow::UpdatePage(InlayPage, ZkInlayPage::Failed);
    return true;
}

// Redraws the page just as InlayFailed does; the message gives the reason, a gem of the same kind
// already on the item.
bool InlaySameGem(FZkGameMgr&, FPacketReader&)
{
    if (ZkGame::Ui())
        ZkGame::Ui()->OpenMessage(appBig5ToString("鑲嵌失敗，同一裝備上的同類寶石只能鑲嵌一個!"));
    ZkRcvShow::UpdatePage(InlayPage, ZkInlayPage::Failed);
    return true;
}

const FZkRcvCase InlayCases[] = {
    {EInlay::Done, &InlayDone},
    {EInlay::Failed, &InlayFailed},
    {EInlay::SameGem, &InlaySameGem},
};
const FZkRcvFamily InlayFamily{TEXT("FZKNetRcv::RCV_Inlay"), InlayCases, nullptr, 0};
} // namespace

void FZKNetRcv::RCV_LifeSkill(FSMessagePacket& Packet)
{
    // The same packet is handed on unchanged and the handler runs on this object. The return ends
    // the search at the first matching row; without a match the loop just runs out.
    for (const FPacketCase& Case : LifeSkillCases)
        if (static_cast<BYTE>(Case.Sub) == Packet.SubID)
            return (this->*Case.Handler)(Packet);
}

void FZKNetRcv::RCV_Synthesis(FSMessagePacket& Packet)
{
    ZkRcvDispatch(SynthesisFamily, Packet);
}

void FZKNetRcv::RCV_Inlay(FSMessagePacket& Packet)
{
    ZkRcvDispatch(InlayFamily, Packet);
}
