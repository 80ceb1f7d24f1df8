// The small item notices that change no bag record: flowers another player
// gave (with their effect on the own player and the thank-you page), the
// pause and resumption of the statuses' count-down, the practice book that
// could not store martial points, the pet's automatic feeding and the item
// shop's sale date.
#include "Emitter.h"
#include "Engine.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/FZkFightMgr.h"
#include "data/PacketReader.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FJqRoleAttrMgr.h"
#include "items/FWTreasureMgr.h"
#include "items/ItemDataType.h"
#include "items/ItemMessageCodes.h"
#include "net/NetRcvItemParts.h"
#include "net/NetRcvShow.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"

#include <cstring>
#include <iterator>

using namespace ZkItemRcv;

namespace
{
enum : BYTE
{
    PAUSE_States = 1,
    PAUSE_Result = 2,
    STATE_Pause = 1,
    STATE_Resume = 2,
    PAUSE_COOLDOWN = 80,
    FLOWER_BUNCH = 4, // the effect sub-kind of a flower given as more than one
};
const FLOAT BookSeconds = 5.f;
const FLOAT FlowerSeconds = 3.f;
const FLOAT PauseSeconds = 5.f;
const TCHAR* const FlowerReplyPage = TEXT("ZKGUI.XQ_SendFlower_Reply");

// The emitter of a flower by its effect sub-kind, or null.
const TCHAR* FlowerEmitter(const _ZK_ItemDataType& Flower)
{
    static const TCHAR* const Emitters[] = {TEXT("L7368b"), TEXT("L7369b"), TEXT("L7370b")};
    // Effect1 counts from 1, so 1 gives the first emitter. FLOWER_BUNCH is 4 and lies past the
    // table, so a bunch gets null and FlowerOnPlayer shows no effect for it.
    return Flower.Effect1 >= 1 && Flower.Effect1 <= std::size(Emitters) ? Emitters[Flower.Effect1 - 1]
                                                                        : nullptr;
}

// The flower's effect at the own player's chest, carried along with it.
void FlowerOnPlayer(const TCHAR* Emitter)
{
    FZkPlayer* Player = ZkGame::MyPlayer();
    APawn* Pawn = Player ? Player->Pawn : nullptr;
    if (!Pawn || !Emitter || !ZkGame::Effects())
        return;
    // The bone supplies the place, while the rotation is the pawn's own and the size follows the
    // player's scale factor.
    const FCoords Spine = Pawn->GetBoneCoords(FName(TEXT("Bip01 Spine1")));
    AEmitter* Effect =
        ZkGame::Effects()->AddEffect(Emitter, Spine.Origin, Pawn->Rotation, Player->GetScaleFactor(), false);
    if (!Effect)
        return;
    // The flag is set before SetBase, so it is already in force when the emitter is tied to the
    // pawn and starts to move with it.
    Effect->bHardAttach = 1;
    Effect->SetBase(Pawn);
}

// The giver's name for the thank-you page: whole when its Big5 form is
// shorter than 15 bytes, otherwise cut to the page's 14 units.
void KeepThankName(FZkGUIDataMgr& GUIData, const char* Big5, const FString& Name)
{
    TCHAR* Dest = GUIData.ThankName;
    // The whole buffer is cleared first, so a shorter name leaves no tail of the one kept before.
    std::memset(Dest, 0, sizeof(GUIData.ThankName));
    // The length is measured on the Big5 bytes, where a Chinese character takes two, while the
    // copy counts TCHAR units. Seven such characters are 14 bytes and take the first branch; eight
    // are 16 and take the second.
    if (std::strlen(Big5) < FZkGUIDataMgr::THANK_NAME_UNITS + 1)
        appStrncpy(Dest, *Name, FZkGUIDataMgr::THANK_NAME_UNITS + 1);
    else
        appStrncpy(Dest, *Name, FZkGUIDataMgr::THANK_NAME_UNITS);
}

// Reads Count entries and applies them if all arrived. It reports nothing itself: a short message
// shows in the reader's state, which ZkRcvStatusPause tests after the call.
void PauseStates(FPacketReader& In, BYTE Count)
{
    // Count is a byte, so 255 entries hold the longest list that can come.
    struct FPause
    {
        WORD StatusID;
        BYTE State;
    } Entries[255];
    for (INT i = 0; i < Count; ++i)
    {
        Entries[i].StatusID = In.Word();
        Entries[i].State = In.Byte();
    }
    if (!In.Ok() || !ZkGame::Fight())
        return;
    FZkStatusArray& Statuses = ZkGame::Fight()->OwnStatus;
    // An entry whose state is neither pause nor resume is passed over and the rest still applied.
    for (INT i = 0; i < Count; ++i)
        if (Entries[i].State == STATE_Pause || Entries[i].State == STATE_Resume)
            Statuses.SetPauseCountDown(Entries[i].StatusID, Entries[i].State == STATE_Pause);
    // One refresh of the attributes after the loop serves all the changed statuses.
    if (ZkGame::RoleAttr())
        ZkGame::RoleAttr()->f_UpdateAttr(AU_Status, false);
}

enum class EPauseResult : BYTE
{
    Paused = 1,
    Resumed = 2,
    InFight = 3,
    CoolingDown = 4,
};

void PauseResult(BYTE Result)
{
    // The byte is cast unchecked; a value outside the enumeration ends in the default case and
    // shows nothing.
    switch (static_cast<EPauseResult>(Result))
    {
    case EPauseResult::Paused:
    case EPauseResult::Resumed:
        // Adjacent literals join into one text. The 80 seconds written in both texts repeat
        // PAUSE_COOLDOWN, so the number has to be changed in all three places together.
        ZkUi::HudMsg(ZkRcvShow::Red, PauseSeconds,
                     static_cast<EPauseResult>(Result) == EPauseResult::Paused ? "中止計時"
                                                                                 "成功!"
                                                                                 "(冷卻時間80秒)"
                                                                               : "開始計時"
                                                                                 "成功!"
                                                                                 "(冷卻時間80秒)");
        // Pausing and resuming both start the item cool-down; the refusals below do not.
        if (ZkGame::Ui())
            ZkGame::Ui()->SetInitialCommonCD(ECCD_ItemAction, PAUSE_COOLDOWN);
        break;
    case EPauseResult::InFight:
        ZkUi::HudMsg(ZkRcvShow::Red, PauseSeconds,
                     "戰鬥狀態中無法進行中止或開始計時設定"
                     "成功!");
        break;
    case EPauseResult::CoolingDown:
        ZkUi::HudMsg(ZkRcvShow::Red, PauseSeconds, "冷卻中無法使用");
        break;
    default:
        break;
    }
}
} // namespace

bool ZkRcvBookRefused(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Reason = In.Byte();
    if (!In.Ok())
        return false;
    // Other reasons show nothing and are still reported as handled.
    if (Reason == ZkBookRefusal::Weight)
        ZkUi::HudMsg(ZkRcvShow::Yellow, BookSeconds, "請先清出身上負重以便修行簿儲存武點");
    else if (Reason == ZkBookRefusal::Space)
        ZkUi::HudMsg(ZkRcvShow::Yellow, BookSeconds, "請先清出身上空間以便修行簿儲存武點");
    return true;
}

bool ZkRcvPetFeeding(FZkGameMgr&, FPacketReader& In)
{
    (void)In.Word(); // the server's value; the page asks for what it shows
    // The word has to be read although its value is dropped, because this check is what detects a
    // message without it.
    if (!In.Ok())
        return false;
    Refresh(TEXT("ZKGUI.XQ_Pet_Feed_Auto"), ZkPetFeedAutoPage::Values);
    return true;
}

bool ZkRcvFlowers(FZkGameMgr&, FPacketReader& In)
{
    const DWORD GiverID = In.Dword();
    const WORD FlowerID = In.Word();
    const DWORD Charm = In.Dword();
    const WORD CharmToday = In.Word();
    if (!In.Ok())
        return false;
    const char* GiverBig5 = ZkGame::Roles() ? ZkGame::Roles()->GetNamebyRoleID(GiverID) : nullptr;
    // Without a known name for the giver the whole message is dropped: no notice, no effect and no
    // page.
    if (!GiverBig5 || !*GiverBig5)
        return true;
    const FString Giver = appBig5ToString(GiverBig5);
    // These stay empty, and the emitter null, when the flower has no definition. The charm notice
    // and the effect are then left out, while the thank-you page is still opened.
    FString Flower, Greeting;
    const TCHAR* Emitter = nullptr;
    if (const _ZK_ItemDataType* D = Definition(FlowerID))
    {
        Emitter = FlowerEmitter(*D);
        Flower = DefinitionName(*D);
        Greeting = FString::Printf(*appBig5ToString("%s贈送了%s給你!"), *Giver, *Flower);
        // The two patterns differ in the measure word for a single flower and take the same
        // arguments in the same order. A change to one must be made to the other, since both go
        // through the one Printf below.
        const char* Pattern = D->Effect1 == FLOWER_BUNCH
                                  ? "%s送給你%s，使你的魅力提升%d，現在魅力值為%u，今日提昇的魅力值為%d"
                                  : "%s送給你一朵%s，使你的魅力提升%d，現在魅力值為%u，今日提昇的魅力值為%d";
        // The values narrower than an int are cast to match %d, while Charm is a DWORD and matches
        // %u.
        const FString CharmText =
            FString::Printf(*appBig5ToString(Pattern), *Giver, *Flower, static_cast<INT>(D->Value1), Charm,
                            static_cast<INT>(CharmToday));
        ZkUi::HudMsg(ZkRcvShow::Yellow, FlowerSeconds, CharmText);
        Chat(CharmText);
    }
    FlowerOnPlayer(Emitter);
    // The name is stored before the page is opened, so it is in place by the time the page can ask
    // for it.
    if (ZkGame::Ui())
        KeepThankName(*ZkGame::Ui(), GiverBig5, Giver);
    const FString Reply = FString::Printf(*appBig5ToString("謝謝%s的%s"), *Giver, *Flower);
    // If the menu cannot be opened, the page is sent a refresh instead. Nothing is done when no
    // interface is present.
    if (ZkUi::Present() && !ZkUi::OpenMenu(FString(FlowerReplyPage), Greeting, Reply))
        Refresh(FlowerReplyPage, 0);
    return true;
}

bool ZkRcvStatusPause(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Kind = In.Byte();
    // The second byte is the number of entries for PAUSE_States and the result code for
    // PAUSE_Result. Other kinds are taken to have no second byte and end as handled without
    // effect.
    const BYTE Value = Kind == PAUSE_States || Kind == PAUSE_Result ? In.Byte() : 0;
    if (Kind == PAUSE_States)
        PauseStates(In, Value);
    if (!In.Ok())
        return false;
    // The result is acted on after the reader is checked, so a missing byte, which would leave no
    // real code, is not shown as an answer.
    if (Kind == PAUSE_Result)
        PauseResult(Value);
    return true;
}

bool ZkRcvSaleDate(FZkGameMgr&, FPacketReader& In)
{
    // Zeroed first, because the message carries just year, month and day and the structure is
    // handed on whole.
    _XQ_ServerTime Time{};
    Time.Year = In.Word();
    Time.Month = In.Byte();
    Time.Day = In.Byte();
    if (!In.Ok())
        return false;
    if (ZkGame::Treasure())
        ZkGame::Treasure()->SetTreaSaleTime(Time);
    return true;
}
