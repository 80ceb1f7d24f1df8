#include "ZK_GUIController.h"

#include "HudTextures.h"
#include "PlayLog.h"
#include "UnplayedStart.h"
#include "SceneCameraEvents.h"

#include "Audio.h"
#include "Client.h"
#include "Engine.h"
#include "Font.h"
#include "game/hooks/GUIEventRecords.h"

IMPLEMENT_CLASS(UZK_GUIController)

namespace
{
FString ColourText(const FColor& Color)
{
    return FString::Printf(TEXT("#%02X%02X%02X"), Color.R, Color.G, Color.B);
}

const TCHAR CodeStart = 0x1B;
const TCHAR CodeEnd = ';';
} // namespace

bool UZK_GUIController::IsMessageBoxPage(const FString& Name)
{
    for (const TCHAR* Kind : {TEXT("MessageBox"), TEXT("MsgBox"), TEXT("YNBox")})
        if (Name.InStr(Kind) != INDEX_NONE)
            return true;
    return false;
}

void UZK_GUIController::ProcessEvent(FName Event, void* Parms)
{
    // A long run keeps the newer half once the list is full.
    if (EventsReceived.Num() >= MaxEventsKept)
        EventsReceived.Remove(0, MaxEventsKept / 2);
    EventsReceived.AddItem(FString(*Event));
    Super::ProcessEvent(Event, Parms);
}

void UZK_GUIController::Destroy()
{
    // Boxes the engine showed after the last frame still reach the log.
    CheckUI();
    Autopilot.Finish();
    Super::Destroy();
}

void UZK_GUIController::InitializeController(UBOOL bFirst)
{
    bInitialized = 1;
    bVisible = 1; // its HUD pass draws over the world
    if (bFirst)
    {
        BoundedPlay.Init();
        Autopilot.Init();
        ReportUnplayedStart(BoundedPlay.PlaySeconds);
    }
    // The wide characters of canvas text: glyphs rendered from the
    // TrueType face on first use.
    if (!WideFont)
    {
        WideFont =
            static_cast<UFont*>(StaticConstructObject(UFont::StaticClass(), this, FName(TEXT("WideFont"))));
        WideFont->bRenderGlyphs = 1;
        WideFont->AddToRoot();
    }
}

UBOOL UZK_GUIController::OpenPage(const FString& PageName, const FString& Param1, const FString& Param2)
{
    if (PageName.IsEmpty())
        return 0;
    // A page opened again comes to the front with its new texts.
    if (const INT i = FindPage(PageName); i >= 0)
        Pages.Remove(i);
    Pages.AddItem(FGUIPage{PageName, Param1, Param2, FString()});
    if (IsMessageBoxPage(PageName))
        ShowMessageBox(PageName, Param1, Param2);
    else
        // A talk line's colour codes are written out.
        FPlayLog::Get().Line(FString(TEXT("page opened: ")) + PageName + TEXT(" ") +
                             FPlayLog::Quoted(PageName == FQuestTalkPage::PageName
                                                  ? FQuestTalkPage::Readable(Param1)
                                                  : Param1) +
                             TEXT(" ") + FPlayLog::Quoted(Param2));
    if (PageName == FQuestTalkPage::PageName)
        QuestTalkPage.Opened(Param1, Param2);
    if (PageName == FQuestBookPage::PageName)
        QuestBookPage.Opened(*this, Param1);
    MartialPages.PageOpened(*this, PageName, Param1);
    AuctionPage.PageOpened(*this, PageName);
    return 1;
}

UBOOL UZK_GUIController::ClosePage(const FString& PageName)
{
    const INT i = FindPage(PageName);
    if (i < 0)
        return 0;
    FPlayLog::Get().Line(FString(TEXT("page closed: ")) + Pages(i).Name);
    // PageName may be the page's own name, which the removal frees.
    const bool bQuestTalk = PageName == FQuestTalkPage::PageName;
    Pages.Remove(i);
    if (bQuestTalk)
        QuestTalkPage.Closed();
    return 1;
}

UBOOL UZK_GUIController::CloseTopPage()
{
    return Pages.Num() ? ClosePage(Pages.Last().Name) : 0;
}

void UZK_GUIController::CloseAllPages()
{
    while (Pages.Num())
        CloseTopPage();
}

UBOOL UZK_GUIController::MakeModal(const FString& Owner, const FString& Page)
{
    const INT i = FindPage(Page);
    if (i < 0)
        return 0;
    Pages(i).ModalOver = Owner;
    return 1;
}

void UZK_GUIController::QueueMessageBox(const FString& Text, const FString& Second)
{
    MessageBoxQueue.AddItem(FGUIMessageBox{Text, Second});
}

void UZK_GUIController::ShowMessageBox(const FString& Page, const FString& Text, const FString& Second)
{
    LastMessageBox = FGUIMessageBox{Text, Second};
    MessageBoxCount++;
    FString Line = FString(TEXT("message box"));
    if (!Page.IsEmpty())
        Line += FString(TEXT(" (")) + Page + TEXT(")");
    Line += FString(TEXT(": ")) + FPlayLog::Quoted(Text);
    // A notice box's second text picks what it tells (the challenge boxes').
    if (!Second.IsEmpty())
        Line += FString(TEXT(" ")) + FPlayLog::Quoted(Second);
    FPlayLog::Get().Line(Line);
}

// What the player hears (music and sounds) goes to the play log beside what
// it sees.
void UZK_GUIController::LogHeard()
{
    if (!GEngine || !GEngine->Audio)
        return;
    const TArray<FString>& Heard = GEngine->Audio->Heard;
    if (HeardLogged > Heard.Num())
        HeardLogged = 0;
    while (HeardLogged < Heard.Num())
        FPlayLog::Get().Line(FString(TEXT("heard: ")) + Heard(HeardLogged++));
}

UBOOL UZK_GUIController::CheckUI()
{
    const TArray<FString>& Shown = appShownMessages();
    // The list starts again when a test empties it.
    if (ShownMessagesLogged > Shown.Num())
        ShownMessagesLogged = 0;
    while (ShownMessagesLogged < Shown.Num())
        ShowMessageBox(FString(), Shown(ShownMessagesLogged++), FString());
    LogHeard();
    KeepScreenSize();
    PumpDelayTimers();
    PawnWatch.Tick(*this);
    MeshActorWatch.Tick(*this);
    WaterWatch.Tick(*this);
    HintWatch.Tick(*this);
    LightWatch.Tick();
    BagWatch.Tick(*this);
    Autopilot.Tick(*this);
    PreviewPages.TurnLobbyRole();
    QuestTalkPage.Tick(*this);
    BoundedPlay.Tick();
    return bMouseOverUI;
}

FString UZK_GUIController::MakeCode(INT Code)
{
    return FString::Chr(CodeStart) + FString::Printf(TEXT("%d"), Code) + FString::Chr(CodeEnd);
}

FString UZK_GUIController::StripCodes(const FString& Text, INT& Pos)
{
    // The text without its codes; Pos becomes the length of what is left.
    FString Plain;
    const std::u16string& Chars = Text.GetCharArray();
    for (size_t i = 0; i < Chars.size(); i++)
    {
        if (Chars[i] == CodeStart)
        {
            const size_t End = Chars.find(CodeEnd, i);
            if (End != std::u16string::npos)
            {
                i = End;
                continue;
            }
        }
        Plain += Chars[i];
    }
    Pos = Plain.Len();
    return Plain;
}

void UZK_GUIController::AddHUDMsg(FColor Color, FLOAT Seconds, FString Text)
{
    LastHUD = FGUIHUDLine{Color, Seconds, Text};
    HUDCount++;
    FPlayLog::Get().Line(FString::Printf(TEXT("HUD %s %.1fs: "), *ColourText(Color), Seconds) +
                         FPlayLog::Quoted(FPlayLog::ColourCodes(Text, false)));
}

void UZK_GUIController::AddHUDMsg_CheckLatestMsg(FColor Color, FLOAT Seconds, FString Text)
{
    // A warning that repeats while it is still the latest line is not shown
    // again.
    if (HUDCount && LastHUD.Text == Text && LastHUD.Color == Color)
        return;
    AddHUDMsg(Color, Seconds, Text);
}

void UZK_GUIController::CleanHUDMsg()
{
    LastHUD = FGUIHUDLine();
}

void UZK_GUIController::CleanMessageQueue()
{
    MessageBoxQueue.Empty();
}

void UZK_GUIController::OpenMessageBoxByQueue()
{
    if (!MessageBoxQueue.Num())
        return;
    const FGUIMessageBox Box = MessageBoxQueue(0);
    MessageBoxQueue.Remove(0);
    OpenPage(TEXT("ZKGUI.ZK_MessageBox"), Box.Text, Box.Second);
}

void UZK_GUIController::UpDateUI(FString Page, INT What)
{
    LastUpdatePage = Page;
    LastUpdateWhat = What;
    UpdateCount++;
    AttributePage.Updated(*this, Page, What);
    LessonIconsPage.Updated(*this, Page, What);
    ActivityBoardPage.Updated(*this, Page, What);
    TradePage.Updated(*this, Page, What);
    ShopPage.Updated(Page, What);
    TreasureBagPage.Updated(*this, Page, What);
    AuctionPage.Updated(*this, Page, What);
    PartyPanel.Updated(*this, Page);
    // The question page's code 1: a stage asks its question.
    if (Page == TEXT("ZKGUI.XQ_QAGame") && What == 1)
        QuestionsAsked++;
}

void UZK_GUIController::MoveRoleSave()
{
    MoveRoleSaveCount++;
}

UBOOL UZK_GUIController::SwitchPage(const FString& PageName, const FString& Param1, const FString& Param2)
{
    if (IsPageOpen(PageName))
        return ClosePage(PageName);
    return OpenPage(PageName, Param1, Param2);
}

void UZK_GUIController::PumpDelayTimers()
{
    const DOUBLE Now = appSeconds();
    FGUINativeDelta Delta;
    Delta.DeltaSeconds = LastDelayTime < 0.0 ? 0.f : static_cast<FLOAT>(Now - LastDelayTime);
    LastDelayTime = Now;
    CallNative(TEXT("DelayTimeSet"), Delta);
}

void UZK_GUIController::DrawHUD(UCanvas* Canvas)
{
    ZkBindSceneCameraEvents();
    // The picture of the run goes beside the play log.
    if (Canvas && !bPictureTaken)
        Canvas->PicturePath = TEXT("play.png");
    FGUINativeGameState State;
    CallNative(TEXT("GetZkGameState"), State);
    if (!bHudTexturesPainted && State.Stage == 5)
        bHudTexturesPainted = ZkHudTextures::PaintBare();
    // The trails as the world drew them, before the HUD covers them.
    TrailWatch.Tick(*this, Canvas);
    SceneObjectWatch.Tick();
    // The plates and labels over the actors first, then what the play log
    // tells of them.
    FGUINativePawnPlates Plates;
    Plates.Canvas = Canvas;
    CallNative(TEXT("DrawPawnPlates"), Plates);
    if (Canvas)
        PlateWatch.Tick(*this, *Canvas);
    // The chat window under the cast bar and the numbers; it is part of the
    // interface that a cut scene hides.
    if (bUIVisible != bChatWindowShown)
        FPlayLog::Get().Line(bUIVisible ? TEXT("chat window: shown again") : TEXT("chat window: hidden"));
    bChatWindowShown = bUIVisible;
    if (bUIVisible)
        DrawChatWindow(Canvas);
    FGUINativeFightHUD HUD;
    HUD.Canvas = Canvas;
    CallNative(TEXT("DrawFightHUD"), HUD);
    if (HUD.bBarVisible && !bCastBarLogged)
        FPlayLog::Get().Line(FString(TEXT("cast bar: ")) +
                             (HUD.BarCaption.Len() ? HUD.BarCaption + TEXT(" ") : FString()) +
                             FString::Printf(TEXT("%.1fs"), HUD.BarSeconds));
    bCastBarLogged = HUD.bBarVisible;
    // The bar holds the arts the autopilot uses, when it has any.
    if (!Autopilot.SkillBarArts().empty())
        MartialPages.BarArts = Autopilot.SkillBarArts();
    // Like the panels it goes while a cut scene plays; its log goes on.
    MartialPages.DrawSkillBar(*this, bUIVisible && !State.bInMatinee ? Canvas : nullptr);
    // The floating numbers and the activity banner, each frame.
    FGUINativeEffectHUD Effects;
    Effects.Canvas = Canvas;
    CallNative(TEXT("DrawEffectHUD"), Effects);
    NumberWatch.Tick(Effects);
    // The activity's count-down and life icons, and the number its digits
    // show, read from what it drew.
    FGUINativeActivityHUD Activity;
    Activity.Canvas = Canvas;
    const INT FirstActivityItem = Canvas ? Canvas->Drawn.Num() : 0;
    CallNative(TEXT("DrawActivityHUD"), Activity);
    if (Canvas)
        CountDownWatch.Tick(*Canvas, FirstActivityItem);
    DrawTexts(Canvas);
    // The panels go while a cut scene plays.
    if (bUIVisible && !State.bInMatinee)
    {
        RoleBars.Draw(*this, Canvas);
        MiniMap.Draw(*this, Canvas);
        Tooltip.Draw(Canvas);
        ExtractReel.Draw(*this, Canvas);
        ConnectGame.Draw(*this, Canvas);
        StorePanels.Draw(*this, Canvas);
    }
    // The previews' windows: the lobby's role, a target's copy, a pet's look.
    PreviewPages.Draw(*this, bUIVisible ? Canvas : nullptr);
    if (Canvas && bFadePictureDue && !bFadePictureTaken)
    {
        // Written now; the run's own picture stays due.
        const FString RunPicture = Canvas->PicturePath;
        Canvas->PicturePath = TEXT("fade.png");
        Canvas->WritePicture();
        Canvas->PicturePath = RunPicture;
        bFadePictureTaken = 1;
        FPlayLog::Get().Line(FString(TEXT("picture: fade.png")));
    }
    ScenePictureWatch.Tick(*this, Canvas);
    if (Canvas && bPictureDue && !bPictureTaken)
    {
        Canvas->WritePicture();
        bPictureTaken = 1;
    }
}

void UZK_GUIController::KeepScreenSize()
{
    UClient* Client = GEngine ? GEngine->Client : nullptr;
    if (!Client || Client->Viewports.Num() == 0 || !Client->Viewports(0))
        return;
    ScreenWidth = Client->Viewports(0)->SizeX;
    ScreenHeight = Client->Viewports(0)->SizeY;
}

FString UZK_GUIController::DecodeColorCodeString(ANSICHAR* Text)
{
    FString Out;
    if (!Text)
        return Out;
    const BYTE* P = reinterpret_cast<const BYTE*>(Text);
    const BYTE* Run = P;
    const auto Flush = [&](const BYTE* End)
    {
        if (End > Run)
            Out += appBig5ToString(reinterpret_cast<const ANSICHAR*>(Run), static_cast<INT>(End - Run));
    };
    while (*P)
    {
        // A code has its three colour bytes; one cut short ends the text.
        if (*P == CodeStart)
        {
            Flush(P);
            if (!P[1] || !P[2] || !P[3])
                return Out;
            Out += MakeCode((P[1] << 16) | (P[2] << 8) | P[3]);
            P += 4;
            Run = P;
            continue;
        }
        // A Big5 lead byte takes its trail byte with it.
        P += (*P >= 0x81 && P[1]) ? 2 : 1;
    }
    Flush(P);
    return Out;
}
