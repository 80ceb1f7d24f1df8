// The client's side of the events the server runs: an event marked as running
// and ended, the pages an event asks for, the quest talk opened with its
// first sentence, and the answer whether a guild may be created.
#include "events/FZkEventMgr.h"

#include "data/ZKNet.h"
#include "Engine.h"
#include "events/FZkEventStr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FWTreasureMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>
#include <vector>

namespace
{
const TCHAR* const QuestTalkPage = TEXT("ZKGUI.XQ_QuestTalk");
const TCHAR* const SkillShopPage = TEXT("ZKGUI.XQ_SkillShop");
const TCHAR* const SendMapPage = TEXT("ZKGUI.VORN_SendMapGUI");

// What an event asks to open (other types open nothing).
enum EOpenType : BYTE
{
    OPEN_Bank = 1,
    OPEN_SkillShop = 2,
    OPEN_EventPage = 3, // a send-map page, or a page the server names
};
// The trade command that asks the server to open the bank.
const BYTE BankFamily = 2, BankOpen = 1;

// The server's answer whether the player may create a guild.
enum ECreateOrg : BYTE
{
    ORG_MayCreate = 1,
    ORG_Refused = 2,
};
// A talk whose opening row asks for it shows its count raised by this.
const INT Param6CountRaise = 1000;
const TCHAR SpeakerColon = 0xFF1A; // "："
const TCHAR ColourCode = 27;

struct FRgb
{
    BYTE R, G, B;
};
// The colour of a speaker by its place in the talk's speaker list (6 and
// above share the last).
const FRgb SpeakerColours[] = {{255, 128, 1},   {255, 255, 1},   {128, 255, 255}, {128, 255, 255},
                               {187, 142, 255}, {255, 128, 192}, {128, 128, 128}};
const FRgb PlayerColour{255, 255, 255};
const FRgb NobodyColour{255, 1, 1};

void OpenMenu(const TCHAR* Page, const FString& First, const FString& Second)
{
    ZkUi::OpenMenu(FString(Page), First, Second);
}

using ZkGame::Net;

FString Coloured(const FRgb& C, const FString& Text)
{
    return FString::Chr(ColourCode) + FString::Chr(C.R) + FString::Chr(C.G) + FString::Chr(C.B) + Text;
}

// The speaker part names Name, alone or after a vertical bar.
bool Names(const FString& Speaker, const FString& Name)
{
    return Speaker == Name || Speaker == FString(TEXT("|")) + Name;
}

FString OwnRoleName()
{
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    if (!Role)
        return FString();
    const char* Name = Role->Lobby.Name;
    return appBig5ToString(Name, static_cast<INT>(strnlen(Name, sizeof(Role->Lobby.Name))));
}

// The line's markup turned into colour codes, at most the parser's buffer.
FString Parsed(const FString& Sentence)
{
    FWTreasureMgr* Treasure = ZkGame::Treasure();
    if (!Treasure)
        return Sentence;
    std::vector<TCHAR> Out(FWTreasureMgr::PRASE_OUT_LEN, 0);
    Treasure->f_PraseString(appStringToBig5(*Sentence).c_str(), Out.data(), false, false);
    Out.back() = 0;
    return FString(Out.data());
}

// The line with its speaker coloured: the player white, "無" red without
// its label, a speaker of the talk's list by its place; others stay plain.
FString ColourSpeaker(const FString& Line, const TArray<FString>& Speakers)
{
    const INT Colon = Line.InStr(FString::Chr(SpeakerColon));
    if (Colon <= 0)
        return Line;
    const FString Speaker = Line.Left(Colon);
    const FString Text = Line.Mid(Colon + 1);
    const FString Own = OwnRoleName();
    if (!Own.IsEmpty() && Names(Speaker, Own))
        return Coloured(PlayerColour, Line);
    if (Speaker == appBig5ToString("無"))
        return Coloured(NobodyColour, Text);
    const INT Last = static_cast<INT>(sizeof(SpeakerColours) / sizeof(SpeakerColours[0])) - 1;
    for (INT i = 0; i < Speakers.Num(); i++)
        if (!Speakers(i).IsEmpty() && Names(Speaker, Speakers(i)))
            return Coloured(SpeakerColours[i < Last ? i : Last], Line);
    return Line;
}
} // namespace

void FZkEventMgr::RCV_Event_EvtSetting()
{
    guard(FZkEventMgr::RCV_Event_EvtSetting);
    bEventRunning = 1;
    unguard;
}

void FZkEventMgr::RCV_Event_EvtEnding(BYTE)
{
    guard(FZkEventMgr::RCV_Event_EvtEnding);
    bEventRunning = 0;
    DialogEventID = 0;
    // The client's running flag, its touch and event index and the
    // per-event bytes (talk marker, chain depth).
    ReturnToIdle();
    unguard;
}

void FZkEventMgr::RCV_Event_OpenUI(BYTE Type, WORD Kind)
{
    guard(FZkEventMgr::RCV_Event_OpenUI);
    // Send-map kinds 4000 to 4004 open its page with these two numbers.
    static const TCHAR* const SendMapPairs[][2] = {
        {TEXT("0"), TEXT("0")}, {TEXT("1"), TEXT("0")}, {TEXT("0"), TEXT("1")},
        {TEXT("0"), TEXT("2")}, {TEXT("0"), TEXT("3")},
    };
    const WORD FirstSendMap = 4000;
    switch (Type)
    {
    case OPEN_Bank:
        if (UZKNet* N = Net())
            N->Send_TradeCommand(BankFamily, BankOpen, 0, 0, 0, 0, 0, nullptr, 0);
        return;
    case OPEN_SkillShop:
        return OpenMenu(SkillShopPage, FString::Printf(TEXT("%d"), Kind), FString());
    case OPEN_EventPage:
        if (Kind >= FirstSendMap && Kind < FirstSendMap + 5)
            return OpenMenu(SendMapPage, SendMapPairs[Kind - FirstSendMap][0],
                            SendMapPairs[Kind - FirstSendMap][1]);
        if (ZkGame::Ui())
            ZkGame::Ui()->PendingEventPageKind = Kind;
        if (UZKNet* N = Net())
            N->Send_EventOpenUI(Kind);
        return;
    default:
        return;
    }
    unguard;
}

void FZkEventMgr::RCV_Event_StartTalking(DWORD EventID, DWORD TalkNo, bool bByServer)
{
    guard(FZkEventMgr::RCV_Event_StartTalking);
    DialogEventID = EventID;
    FString First;
    INT Count = 0;
    if (EventStr)
    {
        const INT Talk = static_cast<INT>(TalkNo);
        EventStr->FindDialogIdx(EventID, Talk);
        First = EventStr->GetFirstSentence();
        Count = EventStr->GetTotalSNum() + (EventStr->bParam6 ? Param6CountRaise : 0);
    }
    if (ZkGame::Ui())
        ZkGame::Ui()->bServerEventTalk = bByServer ? 1 : 0;
    FString Line = Parsed(First);
    if (EventStr)
        Line = ColourSpeaker(Line, EventStr->SpeakerNames);
    if (ZkUi::PageOpen(QuestTalkPage))
        ZkUi::CloseMenu(QuestTalkPage);
    OpenMenu(QuestTalkPage, Line, FString::Printf(TEXT("%d"), Count));
    if (ZkGame::MyPawn() && ZkGame::MyPawn()->bZkMoving)
        ZkGame::SendStop(UZKNet::MOVE_Stop, true);
    unguard;
}

void FZkEventMgr::RCV_Event_CanCreateOrg(BYTE Result)
{
    guard(FZkEventMgr::RCV_Event_CanCreateOrg);
    if (Result == ORG_MayCreate)
        OpenMenu(TEXT("ZKGUI.ZK_CreateOrganization"), FString(), FString());
    else if (Result == ORG_Refused)
        OpenMenu(TEXT("ZKGUI.ZK_MessageBox"), FString(TEXT("Failure")), FString());
    unguard;
}
