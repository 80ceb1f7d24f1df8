// The basic-attack family's notices: refused attacks, death protection, PK
// levels, the PK switch and its timers, flagrant crime, the friendly duel
// (invitation, answer, flag, end and result lines) and the death and
// knock-out notices.
#include "net/NetRcvBasicAttackParts.h"

#include "Engine.h"
#include "combat/AttackNoticeCodes.h"
#include "combat/FZkFightMgr.h"
#include "data/OnlineRecord.h"
#include "data/PacketReader.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetCodes.h"
#include "net/NetRcvShow.h"
#include "pets/FTzPetMgr.h"
#include "roles/RoleWorld.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

namespace
{
const FColor Red(255, 0, 0, 255);
const FColor Yellow(255, 255, 0, 255);
const FLOAT HudSeconds = 5.f;
const BYTE ChatSystem = 0;
// Used for the duel's closing lines, which carry a speaker's ID and name; the other kinds here go
// out with speaker 0 and no name.
const BYTE ChatSpoken = 5;
const BYTE ChatKnockOut = 20;
const BYTE ChatKnockedOut = 21;

void Hud(const FColor& Color, const FString& Text)
{
    ZkUi::HudMsg(Color, HudSeconds, Text);
}

// Text and Speaker are references that outlive the ChatLine call, so the character pointers taken
// from them below stay valid for its whole length. An empty Speaker is passed as null, not as an
// empty string.
void Chat(const FString& Text, BYTE Kind, DWORD SpeakerID = 0, const FString& Speaker = FString())
{
    if (!ZkUi::Present())
        return;
    FChatWindowLine Line;
    Line.Text = *Text;
    Line.Kind = Kind;
    Line.SpeakerID = SpeakerID;
    Line.Speaker = Speaker.Len() ? *Speaker : nullptr;
    ZkUi::ChatLine(Line);
}

// A Big5 name field as text, up to its terminator or its end.
template <size_t N> FString NameOf(const char (&Field)[N])
{
    // One byte more than the field, because a name that fills all N bytes has no terminator of its
    // own. The zero written at Text[N] stops the conversion there; a shorter name stops at its own
    // earlier zero.
    char Text[N + 1];
    std::memcpy(Text, Field, N);
    Text[N] = 0;
    return appBig5ToString(Text);
}

_ZK_RoleOnlineData* Online(DWORD RoleID)
{
    // Null stands for a zero ID, a missing role manager and an unknown role alike, so callers need
    // only one test. A non-null result also proves that ZkGame::Roles() exists.
    return RoleID && ZkGame::Roles() ? ZkGame::Roles()->GetZkOnlinePlayerHash()->FindRef(RoleID) : nullptr;
}

bool IsLocal(DWORD ID)
{
    // The zero test keeps an empty ID from matching while the own role ID is itself 0.
    return ID && ID == ZkRoles::OwnRoleID();
}

void PlaySound(const TCHAR* Name, AActor* At, INT Slot, FLOAT Radius, INT Flags)
{
    // A sound that can't be loaded is skipped quietly, as is playback without an engine or audio
    // device; the notice that asked for it still goes ahead.
    USound* Sound = LoadObject<USound>(nullptr, Name, nullptr, LOAD_NoWarn);
    if (!Sound || !GGameEngine || !GGameEngine->Audio)
        return;
    // Without an actor the sound is placed at the world origin.
    const FVector Location = At ? At->GetRootLocation() : FVector(0, 0, 0);
    GGameEngine->Audio->PlaySound(At, Slot, Sound, Location, 1.f, Radius, 1.f, Flags, 0.f);
}

// The pawn's shown name of a loaded player or NPC; false without one.
bool PawnName(APawn* Pawn, FString& Out)
{
    if (!Pawn)
        return false;
    Out = Pawn->ShowName;
    return true;
}

bool PlayerName(DWORD ID, FString& Out)
{
    FZkPlayer* Player = ZkGame::Roles() ? ZkGame::Roles()->GetPlayerbyID(ID) : nullptr;
    return PawnName(Player ? Player->GetPawn() : nullptr, Out);
}

bool NpcName(DWORD ID, FString& Out)
{
    FZkNpc* Npc = ZkGame::Npcs() ? ZkGame::Npcs()->GetNpcbyID(ID) : nullptr;
    return PawnName(Npc ? Npc->Pawn : nullptr, Out);
}

// --- The duel's closing lines: a pair of formats by the result's line ---

struct FDuelLines
{
    const char* Winner; // filled with the loser's name
    const char* Loser;  // filled with the winner's name
};

// Each text takes exactly one %s, the other duellist's name. The row is the packet's line number
// less one, so the order is part of the protocol, and a sixth row would stay unreachable until the
// upper bound in DuelLinesOf is raised too.
const FDuelLines DuelLines[] = {
    {"\"%s\"別作無謂的困獸之鬥，這場比試已經分出勝負，我贏了…",
     "這次不過是我運氣差了點，\"%s\"，下次你就沒這麼幸運了…"},
    {"用盡了我一生絕學，總算拿下這場勝利，這\"%s\"確實是個可敬的對手…", "不愧是\"%s\"，功力果然名不虛傳…"},
    {"\"%s\"的實力確實不錯，但還尚差我一截…", "\"%s\"不愧是萬中選一的武學奇才，小弟我甘拜下風…"},
    {"勝負已定，\"%s\"還是再回去練個十年吧…", "哎唷好痛…\"%s\"！你下手不會輕點啊…哎唷…"},
    {"\"%s\"，你能夠敗在我手中，也算是你的榮幸了…", "\"%s\"你別得意，這次我才用上三成功力，有膽就再來過！"},
};

// Lines 1 to 5; 0 counts as 1, anything above 5 as 5.
const FDuelLines& DuelLinesOf(BYTE Line)
{
    const INT Index = Clamp<INT>(Line, 1, 5) - 1;
    return DuelLines[Index];
}

// The reasons of a duel's end that have a chat line.
enum class EDuelEnd : BYTE
{
    TooFarToInvite = 1,
    OutOfRange = 6,
    TooFarToStart = 7,
    UnderLevel40 = 8,
};

// The chat lines of a duel's end by reason.
const char* DuelEndText(BYTE Reason)
{
    switch (static_cast<EDuelEnd>(Reason))
    {
    case EDuelEnd::TooFarToInvite:
        return "距離過遠無法邀請切磋";
    case EDuelEnd::OutOfRange:
        return "對方已經超出範圍了，切磋取消…";
    case EDuelEnd::TooFarToStart:
        return "距離過遠無法開始切磋";
    case EDuelEnd::UnderLevel40:
        return "對方未滿40級無法切磋";
    default:
        // No text for this reason: DuelEnded then prints nothing but still takes the duel down.
        return nullptr;
    }
}

// The causes of death by a player's hand and by an NPC's.
bool KilledByPlayer(BYTE Cause)
{
    return ZkAttackNotice::IsCause(ZkAttackNotice::KilledByPlayerCauses, Cause);
}

bool KilledByNpc(BYTE Cause)
{
    return ZkAttackNotice::IsCause(ZkAttackNotice::KilledByNpcCauses, Cause);
}
} // namespace

namespace ZkBasicAttack
{
// Like the other handlers here, it reads all its fields first, returns false if the reader failed,
// and only then changes anything. True means the packet was read, even if it had no visible
// effect.
bool AttackRefused(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Reason = In.Byte();
    const bool bFades =
        Reason == ZkAttackNotice::RefusedNpcFadesA || Reason == ZkAttackNotice::RefusedNpcFadesB;
    // The NPC's ID is read only for the two fading reasons; for the others the reason byte is all
    // that is taken from the packet.
    const DWORD NpcID = bFades ? In.Dword() : 0;
    if (!In.Ok())
        return false;
    if (Reason == ZkAttackNotice::RefusedUnderLevel40)
        Hud(FColor(255, 240, 0, 255), appBig5ToString("對方或你未滿40級，無法PK"));
    else if (bFades)
        if (FZkNpc* Npc = ZkGame::Npcs() ? ZkGame::Npcs()->GetNpcbyID(NpcID) : nullptr)
            if (!Npc->IsFading())
                Npc->SetFade(FADE_Out, 1.5f, false);
    return true;
}

bool DeathProtection(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Kind = In.Byte();
    if (!In.Ok())
        return false;
    // An unlisted kind is accepted without a notice. Only the dragon pearl's text goes to the chat
    // as well as the HUD.
    if (Kind == ZkAttackNotice::ProtectIronShirt)
        Hud(Yellow, appBig5ToString("成功使用鐵布衫,死亡不扣裝備耐久度"));
    else if (Kind == ZkAttackNotice::ProtectPardonMedal)
        Hud(Yellow, appBig5ToString("成功使用免死金牌,死亡不扣經驗值"));
    else if (Kind == ZkAttackNotice::ProtectDragonPearl)
        ZkUi::HudAndChat(Yellow, HudSeconds, appBig5ToString("已掉落一顆護身龍珠..."));
    return true;
}

bool PKLevel(FZkGameMgr&, FPacketReader& In)
{
    const DWORD ID = In.Dword();
    const BYTE Level = In.Byte();
    if (!In.Ok())
        return false;
    if (FZkPlayer* Player = ZkGame::Roles() ? ZkGame::Roles()->GetPlayerbyID(ID) : nullptr)
        Player->PKColorIndex = Level;
    return true;
}

namespace
{
void OwnPKSwitch(BYTE On)
{
    if (ZkGame::Ui())
        ZkGame::Ui()->PKSwitch = On;
    if (!On)
    {
        ZkUi::HudAndChat(Red, HudSeconds, appBig5ToString("PK狀態關閉中"));
        return;
    }
    FZkPlayer* Own = ZkGame::MyPlayer();
    // PKSwitch calls this before it hands the new value to SetPlayerPKStatus, so GetPKStatus is
    // asked ahead of that update. This is what lets the text tell switching on again from
    // switching on; swapping the two calls could blur that difference.
    ZkUi::HudAndChat(Red, HudSeconds,
                     appBig5ToString(Own && Own->GetPKStatus() ? "再度開啟PK狀態" : "PK狀態開啟中"));
    if (APawn* Pawn = ZkGame::MyPawn())
        PlaySound(TEXT("Other.PK"), Pawn, 0, GAudioDefaultRadius, 128);
}

// What a PK message carries: a role's switch, the protection switches, the
// minutes until the own switch turns off, the page's switch.
enum class EPKKind : BYTE
{
    RoleSwitch = 1,
    Protections = 2,
    OffInMinutes = 3,
    PageSwitch = 4,
};
} // namespace

bool PKSwitch(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Kind = In.Byte();
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    switch (static_cast<EPKKind>(Kind))
    {
    case EPKKind::RoleSwitch:
    {
        const DWORD ID = In.Dword();
        const BYTE On = In.Byte();
        if (!In.Ok())
            return false;
        // The own role gets the notice, the page's flag and the sound first; the fight manager is
        // then told about any role, own or not.
        if (IsLocal(ID))
            OwnPKSwitch(On);
        if (ZkGame::Fight())
            ZkGame::Fight()->SetPlayerPKStatus(ID, On);
        return true;
    }
    case EPKKind::Protections:
    {
        BYTE Switches[FZkGUIDataMgr::PK_PROTECTIONS];
        // Read into a local array so that a short packet leaves PKProtect as it was. The bytes are
        // taken from the reader even when there is no GUI data to store them.
        In.Bytes(Switches, sizeof(Switches), sizeof(Switches));
        if (!In.Ok())
            return false;
        if (GUIData)
            std::memcpy(GUIData->PKProtect, Switches, sizeof(Switches));
        return true;
    }
    case EPKKind::OffInMinutes:
    {
        const BYTE Minutes = In.Byte();
        if (!In.Ok())
            return false;
        // Only 1 to 3 give a notice. With 2, ChineseNumberName(2) fills the %s; 0 or 4 is read and
        // dropped without text.
        if (Minutes >= 1 && Minutes <= 3)
            ZkUi::HudAndChat(Red, HudSeconds,
                             FString::Printf(*appBig5ToString("%s分鐘內無PK行為即關閉PK狀態"),
                                             ZkGame::ChineseNumberName(Minutes)));
        return true;
    }
    case EPKKind::PageSwitch:
    {
        const BYTE On = In.Byte();
        if (!In.Ok())
            return false;
        // Sets the same flag as OwnPKSwitch, but without text, sound or a call to the fight
        // manager.
        if (GUIData)
            GUIData->PKSwitch = On;
        return true;
    }
    default:
        return In.Ok();
    }
}

bool FlagrantCrime(FZkGameMgr&, FPacketReader& In)
{
    const WORD Minutes = In.Word();
    if (!In.Ok())
        return false;
    // Minutes become seconds: 90 gives 5400. The float product holds even the largest WORD, 65535
    // * 60 = 3932100, exactly.
    if (ZkGame::Fight())
        ZkGame::Fight()->SetFlagrantCrimeSurplusSec(Minutes * 60.f);
    return true;
}

bool DuelInvitation(FZkGameMgr&, FPacketReader& In)
{
    const DWORD ID = In.Dword();
    if (!In.Ok())
        return false;
    // The name shown comes from the online record, so an invitation from a role without one is
    // dropped before the opponent is stored or the page opened.
    const _ZK_RoleOnlineData* Challenger = Online(ID);
    if (!Challenger)
        return true;
    // Stored before the page opens; a refusal in DuelAnswer or the end in DuelEnded sets it back
    // to 0.
    if (ZkGame::Fight())
        ZkGame::Fight()->DuelOpponentID = ID;
    const FString Name = NameOf(Challenger->Name);
    ZkRcvShow::OpenPage(TEXT("ZKGUI.XQ_DuelGUI"), Name, FString());
    Chat(FString::Printf(*appBig5ToString("\"%s\"想跟你切磋一下武藝，君子之爭，點到即止，是否接受？"), *Name),
         ChatSystem);
    PlaySound(TEXT("Other.Challenge"), nullptr, 6, 4096.f, 16);
    return true;
}

bool DuelAnswer(FZkGameMgr&, FPacketReader& In)
{
    const BYTE bAccepted = In.Byte();
    if (!In.Ok())
        return false;
    FZkFightMgr* Fights = ZkGame::Fight();
    // Accepting needs the fight manager and does nothing without it. A refusal is still reported
    // in the chat without one.
    if (bAccepted && Fights)
    {
        Chat(appBig5ToString("對方已接受"), ChatSystem);
        Fights->ReadyToDuel();
    }
    else if (!bAccepted)
    {
        if (Fights)
            Fights->DuelOpponentID = 0;
        Chat(appBig5ToString("對方拒絕與你切磋"), ChatSystem);
    }
    return true;
}

bool DuelFlag(FZkGameMgr&, FPacketReader& In)
{
    // Declarators are initialised from left to right, so X is read before Y. As arguments of one
    // call the two reads would have no fixed order.
    const WORD X = In.Word(), Y = In.Word();
    const BYTE Floor = In.Byte();
    if (!In.Ok())
        return false;
    FVector At = ZkRoles::WorldPos(X, Y, nullptr, Floor);
    // The flag is created 50 units below the position WorldPos gives; MoveUpDuelFlag is called
    // when the duel ends.
    At.Z -= 50.f;
    if (ZkGame::Fight())
        ZkGame::Fight()->CreateDuelFlag(At);
    return true;
}

bool DuelEnded(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Reason = In.Byte();
    if (!In.Ok())
        return false;
    if (FZkFightMgr* Fights = ZkGame::Fight())
    {
        Fights->DuelOpponentID = 0;
        Fights->MoveUpDuelFlag();
    }
    // The selection is cleared for any reason, with or without a fight manager.
    ZkGame::UpdateLClickMark(nullptr, 0);
    if (const char* Text = DuelEndText(Reason))
        Chat(appBig5ToString(Text), ChatSystem);
    return true;
}

namespace
{
// The duel's end for the own duellist: the flag rises, the selection goes,
// the pet follows again.
void EndOwnDuel()
{
    ZkGame::Fight()->MoveUpDuelFlag();
    ZkGame::UpdateLClickMark(nullptr, 0);
    if (ZkGame::Pets() && ZkGame::Pets()->MyPetPawn)
        ZkGame::Pets()->UsePetCommand(PETCMD_Follow);
}

void PlayEmotion(DWORD ID, BYTE Emotion)
{
    if (FZkPlayer* Player = ZkGame::Roles()->GetPlayerbyID(ID))
        Player->PlayEmotion(Emotion);
}
} // namespace

bool DuelResult(FZkGameMgr&, FPacketReader& In)
{
    const DWORD WinnerID = In.Dword(), LoserID = In.Dword();
    const BYTE Kind = In.Byte(), Line = In.Byte();
    if (!In.Ok())
        return false;
    const _ZK_RoleOnlineData* Winner = Online(WinnerID);
    const _ZK_RoleOnlineData* Loser = Online(LoserID);
    // Both records are needed, since each side's line contains the other's name.
    if (!Winner || !Loser)
        return true;
    const bool bLocalWon = IsLocal(WinnerID), bLocalLost = IsLocal(LoserID);
    // Only the two duellists see the out-of-range text, each worded for their side. The closing
    // lines and emotions below follow for every kind and for onlookers too.
    if (Kind == ZkAttackNotice::DuelLeftArea && bLocalWon)
        Chat(appBig5ToString("對方已經超出範圍了，切磋取消…"), ChatSystem);
    else if (Kind == ZkAttackNotice::DuelLeftArea && bLocalLost)
        Chat(appBig5ToString("你已經超出範圍了，切磋取消…"), ChatSystem);
    if ((bLocalWon || bLocalLost) && ZkGame::Fight())
        EndOwnDuel();
    const FDuelLines& Lines = DuelLinesOf(Line);
    const FString WinnerName = NameOf(Winner->Name), LoserName = NameOf(Loser->Name);
    Chat(FString::Printf(*appBig5ToString(Lines.Winner), *LoserName), ChatSpoken, Winner->RoleID, WinnerName);
    Chat(FString::Printf(*appBig5ToString(Lines.Loser), *WinnerName), ChatSpoken, Loser->RoleID, LoserName);
    // PlayEmotion uses the role manager untested; the records found above show that it exists. A
    // duellist who isn't loaded simply plays nothing.
    PlayEmotion(WinnerID, 11);
    PlayEmotion(LoserID, 4);
    return true;
}

bool Killed(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Cause = In.Byte();
    const DWORD Killer = In.Dword();
    if (!In.Ok())
        return false;
    FString Name;
    // The name lookup is part of the condition, so a killer who isn't loaded gives no notice
    // rather than one with an empty name. The cause decides whether the ID is looked up among
    // players or NPCs.
    if (KilledByPlayer(Cause) && PlayerName(Killer, Name))
        ZkUi::HudAndChat(Red, HudSeconds, FString::Printf(*appBig5ToString("你已被玩家「%s」殺死"), *Name));
    else if (KilledByNpc(Cause) && NpcName(Killer, Name))
        ZkUi::HudAndChat(Red, HudSeconds, FString::Printf(*appBig5ToString("你已被NPC「%s」殺死"), *Name));
    return true;
}

bool KnockOut(FZkGameMgr&, FPacketReader& In)
{
    const DWORD ID = In.Dword();
    if (!In.Ok())
        return false;
    FString Name;
    if (!PlayerName(ID, Name))
        return true;
    // Two messages share this handler and the sub ID tells the side. For KnockedOut the ID is the
    // player whom the own role struck down; otherwise it is the one who struck the own role down.
    if (In.SubID() == static_cast<BYTE>(EBasicAttackSub::KnockedOut))
    {
        const FString Text = FString::Printf(*appBig5ToString("你使出強力一擊打倒了「%s」"), *Name);
        Hud(FColor(126, 255, 20, 255), Text);
        Chat(Text, ChatKnockOut);
    }
    else
    {
        const FString Text = FString::Printf(*appBig5ToString("你被「%s」打倒了！"), *Name);
        Hud(FColor(255, 21, 243, 255), Text);
        Chat(Text, ChatKnockedOut);
    }
    return true;
}
} // namespace ZkBasicAttack
