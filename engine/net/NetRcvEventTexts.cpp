// The event family's texts: notices by code, the event texts of the
// sentence store with the quest's accepted and completed effects, the
// template texts whose values the message brings, the event bar and the
// results of quest deletion, the quest board and the hunting order; each
// text is shown as the message's display byte says.
#include "Engine.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/FZkFightMgr.h"
#include "data/PacketReader.h"
#include "events/EventResultCodes.h"
#include "events/FZkEventMgr.h"
#include "events/FZkEventStr.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FWTreasureMgr.h"
#include "net/NetRcvEventParts.h"
#include "net/NetRcvShow.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"
#include "ui/VoidBattleNoticeKinds.h"

#include <cstring>
#include <iterator>

namespace ZkEventRcv
{
namespace
{
// What a display byte shows, in this order: a message page or a red HUD
// line, then a chat line of a kind (NoChat for none).
const INT NoChat = -1;
struct FDisplay
{
    bool bPage;
    bool bHud;
    INT ChatKind;
};
// The row is found as Display - 1, so the order is that of the message's byte and a row cannot be
// moved or dropped.
const FDisplay Displays[] = {
    {false, false, 2},     // 1
    {false, false, 6},     // 2
    {false, false, 1},     // 3
    {false, false, 0},     // 4
    {true, false, NoChat}, // 5
    {false, true, NoChat}, // 6
    {false, true, 0},      // 7
    {true, false, 2},      // 8, the template text's only
};
// Also the upper limit ShowByDisplay puts on the byte, so it must stay equal to the number of rows
// in Displays.
const BYTE TemplateOnlyDisplay = 8;

FString EventString(WORD ID)
{
    FZkEventMgr* Events = ZkGame::Events();
    return Events && Events->EventStr ? Events->EventStr->GetEventString(ID) : FString();
}

FString Translated(const FString& Text, DWORD RoleID = 0, WORD Word = 0)
{
    // TransStr belongs to the same GUI data that KeepTemplateValues fills. Without GUI data the
    // text is returned as it came.
    return ZkGame::Ui() ? ZkGame::Ui()->TransStr(Text, false, RoleID, Word) : Text;
}

bool Contains(const FString& Text, const char* Big5)
{
    return Text.InStr(*appBig5ToString(Big5)) != -1;
}

// --- Sub 10.
const char* const ItemNoticeTexts[] = {
    "身上物品已滿,加任務物品失敗",
    "加任務物品失敗",
    "數量超過上限,加任務物品失敗",
    "負重不足,加任務物品失敗",
};
enum ENoticeCode : BYTE
{
    NOTICE_VoidOpensLater = 6,
    NOTICE_VoidOpen = 7,
    NOTICE_VoidClosesLater = 8,
    NOTICE_VoidClosed = 9,
    NOTICE_NoGoldLeaf = 10,
};

// Records the notice in the GUI data; no text is shown from here.
void SetVoidBattleNotice(BYTE Kind)
{
    if (!ZkGame::Ui())
        return;
    ZkGame::Ui()->bVoidBattleNotice = 1;
    ZkGame::Ui()->VoidBattleNoticeKind = Kind;
}

void NoticeOfCode(BYTE Code)
{
    // Code 3 takes ItemNoticeTexts[2]; 0 is kept out because it would give index -1. The table is
    // tried before the switch, so growing it to six rows would hide code 6 from the cases below.
    if (Code >= 1 && Code <= std::size(ItemNoticeTexts))
        return ZkUi::RedHud(ItemNoticeTexts[Code - 1]);
    switch (Code)
    {
    case NOTICE_VoidOpensLater:
        return SetVoidBattleNotice(ZkVoidBattleNotice::OpensLater);
    case NOTICE_VoidClosesLater:
        return SetVoidBattleNotice(ZkVoidBattleNotice::ClosesLater);
    case NOTICE_VoidOpen:
        return ZkUi::RedHud("虛空戰場已經開打，想小試身手的高手們請在10分鐘內參加唷！");
    case NOTICE_VoidClosed:
        return ZkUi::RedHud("虛空戰場新加入時間已過，請各位還沒參加的高手們期待下個時段吧！");
    case NOTICE_NoGoldLeaf:
        return ZkUi::RedHud("身上大洋不足!");
    default:
        return;
    }
}

void ForcedSpeech(DWORD NpcID, WORD Speech)
{
    // The speech is dropped when the NPC is not found, and Notices still reports the message as
    // handled.
    FZkNpc* Npc = ZkGame::Npcs() ? ZkGame::Npcs()->GetNpcbyID(NpcID) : nullptr;
    if (Npc)
        Npc->ServerForceSpeech(Speech);
}

// --- Sub 13: the quest's effect at the own player's chest, and its sound.
struct FQuestEffect
{
    const char* Word; // the text that plays it
    const TCHAR* Emitter;
    const TCHAR* Sound; // package and name
};
// The words are looked for in the translated text, so rewording the stored sentence would silence
// its effect. Rows are tried from the top, and a text that holds both words plays the first.
const FQuestEffect QuestEffects[] = {
    {"已接任務", TEXT("L327b"), TEXT("MenuSounds.talkover")},
    {"完成任務", TEXT("L328b"), TEXT("NewSound.51_6z")},
};

// The chest bone's place, or the pawn's own when the mesh has no such bone.
FVector ChestPoint(APawn& Pawn)
{
    UMeshInstance* Instance = Pawn.Mesh ? Pawn.GetMeshInstance() : nullptr;
    const INT Bone = Instance ? Instance->MatchRefBone(FName(TEXT("Bip01 Spine1"))) : INDEX_NONE;
    const FVector Identity(0, 0, 0);
    // The zero vector doubles as the mark for no bone found, so a missing mesh, a missing instance
    // and a missing bone all end at the pawn's location. A bone reported at exactly (0, 0, 0) does
    // too.
    const FVector Origin = Bone != INDEX_NONE ? Instance->GetBoneCoords(Bone).Origin : Identity;
    return Origin == Identity ? Pawn.Location : Origin;
}

void PlayQuestEffect(const FQuestEffect& Effect)
{
    APawn* Pawn = ZkGame::MyPawn();
    FZkPlayer* Player = ZkGame::MyPlayer();
    if (!Pawn || !Player)
        return;
    // The emitter is based on the pawn so that it moves along with it. The sound is separate: it
    // is still tried when the effect could not be made.
    if (ZkGame::Effects())
        if (AEmitter* Emitter = ZkGame::Effects()->AddEffect(Effect.Emitter, ChestPoint(*Pawn),
                                                             Pawn->Rotation, Player->GetScaleFactor(), false))
            Emitter->SetBase(Pawn);
    USound* Sound = LoadObject<USound>(nullptr, Effect.Sound, nullptr, LOAD_NoWarn);
    if (Sound && GEngine && GEngine->Audio)
        GEngine->Audio->PlaySound(Pawn, 0, Sound, Pawn->GetRootLocation(), 1.f, GAudioDefaultRadius, 1.f, 128,
                                  0.f);
}

// The first of the quest words that the text holds plays its effect.
void QuestEffectOf(const FString& Text)
{
    for (const FQuestEffect& Effect : QuestEffects)
        if (Contains(Text, Effect.Word))
            return PlayQuestEffect(Effect);
}

// The event texts of the activity page name it as the message page's
// command.
bool IsActivityString(DWORD Number)
{
    return Number >= ZkEventCode::ActivityStringFirst && Number <= ZkEventCode::ActivityStringLast;
}

// --- Sub 17: the template's values.
enum ETemplateForm : BYTE
{
    FORM_Role = 1,
    FORM_Named = 2,
    FORM_Numbers = 3,
    FORM_RoleItem = 4,
    FORM_NamedItem = 5,
};
// Fields a form does not bring keep their zero, and the Keep functions read a zero role, guild or
// ally ID as not given. A fresh object is therefore needed for each message.
struct FTemplate
{
    BYTE Form = 0;
    BYTE Display = 0;
    WORD StringNumber = 0;
    DWORD RoleID = 0;
    WORD Word = 0;
    char Name[256] = {};
    BYTE NameBytes = 0;
    WORD GuildID = 0;
    WORD AllyID = 0;
    DWORD First = 0;
    DWORD Second = 0;
    WORD ItemID = 0;
    WORD Bonus = 0;
};

void ReadName(FPacketReader& In, FTemplate& T)
{
    T.NameBytes = In.Byte();
    In.Bytes(T.Name, sizeof(T.Name), T.NameBytes);
}

// Reads every field of the form before anything is applied.
void ReadTemplate(FPacketReader& In, FTemplate& T)
{
    // Form, display and string number lead whatever the form; the rest depends on it. Reads joined
    // by commas run from left to right, so their order is the order of the bytes and must not
    // change.
    T.Form = In.Byte();
    T.Display = In.Byte();
    T.StringNumber = In.Word();
    switch (T.Form)
    {
    case FORM_Role:
        T.RoleID = In.Dword(), T.GuildID = In.Word(), T.AllyID = In.Word();
        break;
    case FORM_Named:
        T.Word = In.Word();
        ReadName(In, T);
        T.GuildID = In.Word(), T.AllyID = In.Word();
        break;
    case FORM_Numbers:
        T.First = In.Dword(), T.Second = In.Dword();
        break;
    case FORM_RoleItem:
        T.RoleID = In.Dword(), T.ItemID = In.Word(), T.Bonus = In.Word();
        break;
    case FORM_NamedItem:
        ReadName(In, T);
        T.ItemID = In.Word(), T.Bonus = In.Word();
        break;
    // An unknown form reads no further, and TemplateTextOf makes an empty text of it.
    default:
        break;
    }
}

// The template name from the message: at most 14 bytes, zero-terminated.
void KeepGivenName(FZkGUIDataMgr& GUIData, const FTemplate& T)
{
    // Clearing first gives the zero at the end and removes the rest of a longer earlier name. A
    // length of 20 copies 14 bytes, a length of 6 copies 6, and 0 leaves the name empty.
    std::memset(GUIData.TransName, 0, sizeof(GUIData.TransName));
    std::memcpy(GUIData.TransName, T.Name,
                T.NameBytes < FZkGUIDataMgr::TRANS_TEXT_BYTES - 1 ? T.NameBytes
                                                                  : FZkGUIDataMgr::TRANS_TEXT_BYTES - 1);
}

// The template name of a role: only a known name that fits whole.
void KeepRoleName(FZkGUIDataMgr& GUIData, DWORD RoleID)
{
    if (!RoleID)
        return;
    const char* Name = RoleName(RoleID);
    // The count stops at TRANS_TEXT_BYTES, which therefore means too long: 14 bytes pass, 15 or
    // more do not. The checks come before the clearing, so a refused name leaves the stored one as
    // it was.
    const size_t Bytes = strnlen(Name, FZkGUIDataMgr::TRANS_TEXT_BYTES);
    if (Bytes < 1 || Bytes > FZkGUIDataMgr::TRANS_TEXT_BYTES - 1)
        return;
    std::memset(GUIData.TransName, 0, sizeof(GUIData.TransName));
    std::memcpy(GUIData.TransName, Name, Bytes);
}

void KeepSocietyIDs(FZkGUIDataMgr& GUIData, const FTemplate& T)
{
    // A zero ID leaves the value stored earlier.
    if (T.GuildID)
        GUIData.TransGuildID = T.GuildID;
    if (T.AllyID)
        GUIData.TransAllyID = T.AllyID;
}

void KeepTemplateValues(const FTemplate& T)
{
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    if (!GUIData)
        return;
    // The numbers form stores nothing, because its values are written straight into the text, as
    // is the bonus of the item forms.
    switch (T.Form)
    {
    case FORM_Role:
        KeepRoleName(*GUIData, T.RoleID);
        return KeepSocietyIDs(*GUIData, T);
    case FORM_Named:
        KeepGivenName(*GUIData, T);
        return KeepSocietyIDs(*GUIData, T);
    case FORM_RoleItem:
        GUIData->TransItemID = T.ItemID;
        return KeepRoleName(*GUIData, T.RoleID);
    case FORM_NamedItem:
        KeepGivenName(*GUIData, T);
        GUIData->TransItemID = T.ItemID;
        return;
    default:
        return;
    }
}

// Forms 4 and 5: the bonus in place of "%AH", then the treasure texts'
// colour and item markers.
FString ItemTemplateText(FString Text, WORD Bonus)
{
    // A bonus of 5 becomes "+5", and 0 becomes "+0".
    if (Text.InStr(TEXT("%AH")) != -1)
        Text = Text.Replace(TEXT("%AH"), *FString::Printf(TEXT("+%d"), INT(Bonus)));
    if (ZkGame::Treasure())
    {
        // The parser takes Big5, so the text is converted for it and read back from the buffer.
        // The converted string is a temporary, which lives until the call has returned.
        TCHAR Parsed[FWTreasureMgr::PRASE_OUT_LEN] = {};
        ZkGame::Treasure()->f_PraseString(appStringToBig5(*Text).c_str(), Parsed, false, false);
        Text = Parsed;
    }
    return Translated(Text);
}

FString NumbersTemplateText(FString Text, DWORD First, DWORD Second)
{
    // First goes in before Second, each if the text still holds a marker when its turn comes. This
    // is done ahead of the translation.
    for (DWORD Number : {First, Second})
        if (Text.InStr(TEXT("%NA")) != -1)
            Text = Text.Replace(TEXT("%NA"), *FString::Printf(TEXT("%u"), Number));
    return Translated(Text);
}

FString TemplateTextOf(const FTemplate& T)
{
    const FString Text = EventString(T.StringNumber);
    // The raw sentence takes a different last step by form: the role form hands on its role ID,
    // the named form its word, and the numbers and item forms fill their own markers before
    // translating.
    switch (T.Form)
    {
    case FORM_Role:
        return Translated(Text, T.RoleID, 0);
    case FORM_Named:
        return Translated(Text, 0, T.Word);
    case FORM_Numbers:
        return NumbersTemplateText(Text, T.First, T.Second);
    case FORM_RoleItem:
    case FORM_NamedItem:
        return ItemTemplateText(Text, T.Bonus);
    default:
        return FString();
    }
}
} // namespace

void ChatLine(const FString& Text, BYTE Kind)
{
    ZkUi::ChatLine(Text, Kind);
}

void ChatAndPage(const char* Big5)
{
    ChatLine(appBig5ToString(Big5), 0);
    ZkUi::MessageBox(Big5);
}

void ShowByDisplay(BYTE Display, const FString& Text, bool bTemplate, const FString& PageCommand)
{
    // Zero, values above 8, and 8 without bTemplate show nothing. Past this test the index below
    // stays within the table.
    if (Display < 1 || Display > TemplateOnlyDisplay || (Display == TemplateOnlyDisplay && !bTemplate))
        return;
    const FDisplay& Show = Displays[Display - 1];
    if (Show.bPage)
        ZkUi::MessageBox(Text, PageCommand);
    if (Show.bHud)
        ZkUi::RedHud(Text);
    // The test must precede the cast, as NoChat is -1 and would turn into kind 255.
    if (Show.ChatKind != NoChat)
        ChatLine(Text, static_cast<BYTE>(Show.ChatKind));
}

// Without a role manager the result is an empty text, not null, since callers measure or convert
// it without a test.
const char* RoleName(DWORD RoleID)
{
    return ZkGame::Roles() ? ZkGame::Roles()->GetNamebyRoleID(RoleID) : "";
}

bool Notices(FZkGameMgr&, FPacketReader& In)
{
    enum : BYTE
    {
        FORM_Code = 1,
        FORM_Speech = 2,
    };
    const BYTE Form = In.Byte();
    // A form reads just its own fields: 1 takes one byte, 2 takes four and then two. Any other
    // form reads nothing more and is accepted without effect.
    const BYTE Code = Form == FORM_Code ? In.Byte() : 0;
    const DWORD NpcID = Form == FORM_Speech ? In.Dword() : 0;
    const WORD Speech = Form == FORM_Speech ? In.Word() : 0;
    if (!In.Ok())
        return false;
    if (Form == FORM_Code)
        NoticeOfCode(Code);
    else if (Form == FORM_Speech)
        ForcedSpeech(NpcID, Speech);
    return true;
}

bool EventText(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Display = In.Byte();
    const DWORD Number = In.Dword();
    if (!In.Ok())
        return false;
    const FString Text = Translated(EventString(static_cast<WORD>(Number)));
    // The effect depends on the text alone, so it plays even when the display byte shows nothing.
    QuestEffectOf(Text);
    ShowByDisplay(Display, Text, false, IsActivityString(Number) ? FString(TEXT("Activity")) : FString());
    return true;
}

bool QuestDeleted(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    if (!In.Ok())
        return false;
    // A deletion's list of quest IDs follows; the client does not use it.
    ZkUi::RedHud(Result == 0 ? "任務刪除成功" : "任務刪除失敗");
    return true;
}

bool EventBar(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Seconds = In.Byte();
    if (!In.Ok())
        return false;
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    FZkFightMgr* Fight = ZkGame::Fight();
    // One byte both starts and stops the bar: 5 shows it for 5 seconds, 0 takes it down.
    if (Seconds)
    {
        if (Fight)
            Fight->SetCastBarVisible(true, 0, FLOAT(Seconds), true, ECBT_Kungfu);
        if (GUIData)
            GUIData->SetEventBar(true);
        return true;
    }
    // A stop counts only while the bar is marked as shown, so a stray 0 neither hides a cast bar
    // nor shows the red line.
    if (!GUIData || !GUIData->bEventBar)
        return true;
    if (Fight)
        Fight->SetCastBarVisible(false, 0, 0.f, false, ECBT_Kungfu);
    GUIData->SetEventBar(false);
    ZkUi::RedHud("戰鬥狀態下，無法點選", 3.f);
    return true;
}

bool EventRefused(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Reason = In.Byte();
    if (!In.Ok())
        return false;
    if (Reason == ZkEventCode::RefusedNoMoney)
        ZkUi::RedHud("身上金錢不足");
    else if (Reason == ZkEventCode::RefusedClosed)
        ZkUi::RedHud("此事件關閉中");
    return true;
}

bool TemplateText(FZkGameMgr&, FPacketReader& In)
{
    FTemplate T;
    ReadTemplate(In, T);
    if (!In.Ok())
        return false;
    // Nothing is stored until the whole message has been read, so a short one leaves the GUI data
    // as it was. Storing then has to come before TemplateTextOf, whose translation goes through
    // that data.
    KeepTemplateValues(T);
    ShowByDisplay(T.Display, TemplateTextOf(T), true, FString());
    return true;
}

bool BoardResult(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    if (!In.Ok())
        return false;
    if (Result == ZkEventCode::BoardTaken)
        ChatAndPage("揭榜成功");
    else if (Result == ZkEventCode::BoardFull)
        ChatAndPage("已超過任務上限");
    return true;
}

bool HuntingResult(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    if (!In.Ok())
        return false;
    // The seller page is updated after a success alone; a failure leaves it as it is.
    if (Result == ZkEventCode::HuntingSent)
    {
        ChatAndPage("你已成功派人獵殺");
        ZkRcvShow::UpdatePage(TEXT("ZKGUI.XQ_Mission_Seller"), ZkMissionSellerPage::Hunted);
    }
    else if (Result == ZkEventCode::HuntingFailed)
        ChatAndPage("獵殺失敗");
    return true;
}
} // namespace ZkEventRcv
