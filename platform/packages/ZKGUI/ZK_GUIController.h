// The script GUI package's controller, "ZKGUI.ZK_GUIController": it stands
// in for the script pages. It answers every script event the game sends
// (GUIEvents.cpp binds them), keeps the open pages with their texts and the
// last texts shown where tests can read them, and writes what a player would
// see to the play log. Everything a test reads is a field or an inline
// member, so a test that loads the package by name needs no link to it.
#pragma once

#include "ActivityBoardPage.h"
#include "Autopilot.h"
#include "AttributePage.h"
#include "LessonIconsPage.h"
#include "BagWatch.h"
#include "BoundedPlay.h"
#include "CountDownWatch.h"
#include "HintWatch.h"
#include "LightWatch.h"
#include "PawnWatch.h"
#include "WaterWatch.h"
#include "MeshActorWatch.h"
#include "NumberWatch.h"
#include "PlateWatch.h"
#include "SceneObjectWatch.h"
#include "ScenePictureWatch.h"
#include "TrailWatch.h"
#include "MartialPages.h"
#include "ExtractPage.h"
#include "ConnectGamePage.h"
#include "MiniMapPage.h"
#include "PreviewPages.h"
#include "RoleBarsPage.h"
#include "TooltipPanel.h"
#include "PartyPanel.h"
#include "QuestBookPage.h"
#include "QuestTalkPage.h"
#include "TradePage.h"
#include "ShopPages.h"
#include "StorePanels.h"
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

// An open page: its class name as the game names it ("ZKGUI.XQ_Item"), the
// two texts it was opened with, and the page it is modal over (if any).
struct FGUIPage
{
    FString Name;
    FString Param1;
    FString Param2;
    FString ModalOver;
};

struct FGUIHUDLine
{
    FColor Color;
    FLOAT Seconds = 0.f;
    FString Text;
};

struct FGUIMessageBox
{
    FString Text;
    FString Second;
};

struct FGUIChatLine
{
    FString Text;
    BYTE Kind = 0;
    FString Speaker;
};

struct FGUILockItem
{
    BYTE Slot = 0;
    BYTE Kind = 0;
};

// A mail stored for the player (MailStore.cpp).
struct FGUIStoredMail
{
    FString Sender;
    FString Title;
    FString Body;
    BYTE BodyLength = 0;
};

struct FGUIPlotTrack
{
    BYTE Kind = 0;
    INT Value = 0;
};

class UZK_GUIController : public UBaseGUIController
{
    DECLARE_CLASS(UZK_GUIController, UBaseGUIController, ZKGUI)
public:
    // Calls a native of the controller's class by name, as a script calls the
    // natives its class declares; false when no native has that name.
    template <class P> bool CallNative(const TCHAR* NativeName, P& Parms)
    {
        const FNativeEvent Native = GetClass()->FindEvent(FName(NativeName));
        if (!Native)
            return false;
        Native(this, &Parms);
        return true;
    }

    // The open pages, oldest first.
    TArray<FGUIPage> Pages;
    // The last texts shown, and how many of each.
    FGUIHUDLine LastHUD;
    INT HUDCount = 0;
    FGUIMessageBox LastMessageBox;
    INT MessageBoxCount = 0;
    FGUIChatLine LastChat;
    INT ChatCount = 0;
    // Boxes waiting for OpenMessageBoxByQueue, oldest first.
    TArray<FGUIMessageBox> MessageBoxQueue;
    // The last page refresh asked for.
    FString LastUpdatePage;
    INT LastUpdateWhat = 0;
    // The questions the question game's stages asked (its page's code 1).
    INT QuestionsAsked = 0;
    INT UpdateCount = 0;
    INT MoveRoleSaveCount = 0;
    // The pages' state as the events set it.
    UBOOL bInitialized = 0;
    UBOOL bUIVisible = 1;
    UBOOL bControllerOn = 0;
    // What CheckUI answers: whether the mouse is over a page.
    UBOOL bMouseOverUI = 0;
    TArray<INT> RedIndexes;
    TArray<FGUILockItem> LockItems;
    TArray<FGUIPlotTrack> PlotTracks;
    // Every script event received, by name, in order.
    TArray<FString> EventsReceived;
    static constexpr INT MaxEventsKept = 4096;
    // The engine's message boxes already written to the play log.
    INT ShownMessagesLogged = 0;
    // How many of the audio's heard lines went to the play log.
    INT HeardLogged = 0;
    FBoundedPlay BoundedPlay;
    // Which of the game's pawns the player sees.
    FPawnWatch PawnWatch;
    // The free-standing meshes the player sees, such as the duel's flag.
    FMeshActorWatch MeshActorWatch;
    // The pawns' effects in the water (WaterWatch.cpp).
    FWaterWatch WaterWatch;
    // The weapon trails (TrailWatch.cpp).
    FTrailWatch TrailWatch;
    // The first scene's picture on arrival (ScenePictureWatch.cpp).
    FScenePictureWatch ScenePictureWatch;
    // The map's scene objects fading with the distance (SceneObjectWatch.cpp).
    FSceneObjectWatch SceneObjectWatch;
    // The mission hints above the NPCs (HintWatch.cpp).
    FHintWatch HintWatch;
    // The zones' light through the game's day (LightWatch.cpp).
    FLightWatch LightWatch;
    FPlateWatch PlateWatch;
    FNumberWatch NumberWatch;
    // The bag page: the bag in the play log, the slots offered for sale,
    // and the last texture asked for (BagWatch.cpp, BagEvents.cpp).
    FBagWatch BagWatch;
    TArray<BYTE> SellSlots;
    FString LastTextureAsked;
    // Plays the login road by itself when the main ini asks for it.
    FAutopilot Autopilot;
    // The attribute page's totals in the play log (AttributePage.cpp).
    FAttributePage AttributePage;
    // The new-player guide's lesson icons in the play log (LessonIconsPage.cpp).
    FLessonIconsPage LessonIconsPage;
    // The activity count-down and the activity pages' player board in the
    // play log (CountDownWatch.cpp, ActivityBoardPage.cpp).
    FCountDownWatch CountDownWatch;
    FActivityBoardPage ActivityBoardPage;
    // The trade and NPC shop pages and the money shown (TradePage.cpp):
    // the package's refreshes of the trade and of the money go there.
    FTradePage TradePage;
    FShopPage ShopPage;
    // The quest talk page, read on line by line (QuestTalkPage.cpp).
    FQuestTalkPage QuestTalkPage;
    // The quest book, shown whole as it opens (QuestBookPage.cpp).
    FQuestBookPage QuestBookPage;
    // The skill bar with its cool-down sweeps and the martial-art pages
    // (MartialPages.cpp).
    FMartialPages MartialPages;
    // The party panel (PartyPanel.cpp).
    FPartyPanel PartyPanel;
    // The minimap and the tooltip drawn over the HUD (MiniMapPage.cpp,
    // TooltipPanel.cpp), and the preview and pet attribute pages
    // (PreviewPages.cpp).
    FMiniMapPage MiniMap;
    // The own role's and the target's HP, MP and rage (RoleBarsPage.cpp).
    FRoleBarsPage RoleBars;
    // The HUD's bare textures painted, once in the world (HudTextures.cpp).
    UBOOL bHudTexturesPainted = 0;
    FTooltipPanel Tooltip;
    FPreviewPages PreviewPages;
    // The extraction page's award reel sliding (ExtractPage.cpp).
    FExtractReel ExtractReel;
    // The picture-matching page's board (ConnectGamePage.cpp).
    FConnectGamePage ConnectGame;
    // The treasure shop's, bank's, delivery's and wardrobe's panels
    // (StorePanels.cpp).
    FStorePanels StorePanels;
    // The treasure shop's lock code, treasure bag and auction pages
    // (ShopPages.cpp).
    FTreasureBagPage TreasureBagPage;
    FAuctionPage AuctionPage;
    UBOOL bMoneyShown = 0;
    DWORD ShownMoney = 0;
    void ZKGUI_UpDate(INT What) override;
    void ZKGUI_UpDateMoney(DWORD Money) override;
    // appSeconds of the last call of the UI model's timer pump, or -1.
    DOUBLE LastDelayTime = -1.0;
    UBOOL bCastBarLogged = 0;
    // The chat window and the texts over the HUD (ChatWindow.cpp,
    // BannerWatch.cpp): the window's last lines, whether its channels are
    // set, the HUD message and the banner text the log told last.
    enum
    {
        CHAT_WINDOW_LINES = 6,
    };
    TArray<FGUIChatLine> ChatWindowLines;
    // The last line (by its number among all lines) whose rows the log told.
    INT ChatWrapLogged = 0;
    UBOOL bChatWindowsSet = 0;
    // Whether the chat window drew in the last frame (the log tells a change).
    UBOOL bChatWindowShown = 1;
    // The picture of the run: the frame in which the player leaves, or the
    // last one when the run ends otherwise.
    UBOOL bPictureDue = 0;
    UBOOL bPictureTaken = 0;
    // The cut scene's grey frame with its caption, pictured once (fade.png).
    UBOOL bFadePictureDue = 0;
    UBOOL bFadePictureTaken = 0;
    FString LoggedHUDText;
    FString LoggedBannerText;
    // Each drawn frame: the HUD message and the banner; the chat window.
    void DrawTexts(class UCanvas* Canvas);
    void DrawChatWindow(class UCanvas* Canvas);
    // The in-text code of a colour: ESC and the red, green and blue
    // characters (each at least 1, as 0 keeps a part).
    static FString MakeColorCode(FColor Color);

    // The position of an open page, or -1. Names are compared as written,
    // letter case too: "ZKGUI.JQ_SOCIETY" and "ZKGUI.JQ_Society" are two
    // pages of the package.
    INT FindPage(const FString& PageName) const
    {
        for (INT i = 0; i < Pages.Num(); i++)
            if (Pages(i).Name.GetCharArray() == PageName.GetCharArray())
                return i;
        return -1;
    }
    UBOOL IsPageOpen(const FString& PageName) const { return FindPage(PageName) >= 0; }

    // The page operations behind the events.
    UBOOL OpenPage(const FString& PageName, const FString& Param1, const FString& Param2);
    UBOOL ClosePage(const FString& PageName);
    UBOOL CloseTopPage();
    void CloseAllPages();
    UBOOL MakeModal(const FString& Owner, const FString& Page);
    void QueueMessageBox(const FString& Text, const FString& Second);
    void InitializeController(UBOOL bFirst);
    // Once a frame (the CheckUI event): the engine's new message boxes go to
    // the play log and a bounded run counts down.
    UBOOL CheckUI();
    void LogHeard();
    void ShowMessageBox(const FString& Page, const FString& Text, const FString& Second);
    // The pages that ask yes or no.
    static bool IsYesNoBoxPage(const FString& Name)
    {
        return Name.InStr(TEXT("YNBox")) != INDEX_NONE || Name == TEXT("ZKGUI.UI_InstanceMsgBox");
    }
    // The open yes/no box the player sees on top, with its question; false
    // when none is open.
    bool OpenYesNoBox(FString& Question) const
    {
        for (INT i = Pages.Num() - 1; i >= 0; i--)
            if (IsYesNoBoxPage(Pages(i).Name))
            {
                Question = Pages(i).Param1;
                return true;
            }
        return false;
    }
    // The player's answer on that box: the page calls the answer the game
    // stored and closes, unless the answer closed it itself or asked a new
    // question on it.
    void AnswerYesNoBox(bool bYes)
    {
        FString Page;
        for (INT i = Pages.Num() - 1; i >= 0 && Page.IsEmpty(); i--)
            if (IsYesNoBoxPage(Pages(i).Name))
                Page = Pages(i).Name;
        if (Page.IsEmpty())
            return;
        const INT BoxesBefore = MessageBoxCount;
        FGUINativeRetBool Ran;
        CallNative(bYes ? TEXT("MsgBoxYes") : TEXT("MsgBoxNo"), Ran);
        if (IsPageOpen(Page) && MessageBoxCount == BoxesBefore)
            eventCloseZKMenu(Page);
    }
    // A page that is open closes, one that is not opens.
    UBOOL SwitchPage(const FString& PageName, const FString& Param1, const FString& Param2);
    // The UI model's timers, with the time since the last call; and the
    // screen size the pages are laid out on. Once a frame.
    void PumpDelayTimers();
    // The HUD pass after the world: the fight manager draws its cast bar;
    // the log tells when the bar opens.
    void DrawHUD(class UCanvas* Canvas);
    void KeepScreenSize();
    // Text codes of the script side (left to the package: a code is ESC, the
    // number in decimal and ';').
    static FString MakeCode(INT Code);
    static FString StripCodes(const FString& Text, INT& Pos);

    // Pages that are message boxes: the play log shows their text as a box.
    static bool IsMessageBoxPage(const FString& Name);
    // Script events reach the handlers bound to their names; each one is
    // also kept in EventsReceived (the last MaxEventsKept at most).
    void ProcessEvent(FName Event, void* Parms) override;
    void Destroy() override;

    // The game's operations that the pages answer.
    void AddHUDMsg(FColor Color, FLOAT Seconds, FString Text) override;
    void AddHUDMsg_CheckLatestMsg(FColor Color, FLOAT Seconds, FString Text) override;
    void CleanHUDMsg() override;
    void CleanMessageQueue() override;
    void OpenMessageBoxByQueue() override;
    // The chat window's line: its kind, speaker and text (ChatWindow.cpp).
    bool MsgRcv(const FChatWindowLine& Chat) override;
    void UpDateUI(FString Page, INT What) override;
    // The role's GUI data save and the pages' own lesson conditions answer
    // what these hold (tests set them): the save succeeds, no page
    // condition is met.
    UBOOL bSaveRoleDateAnswer = 1;
    TArray<INT> GUIConditionsMet;
    bool SaveRoleDate() override { return bSaveRoleDateAnswer != 0; }
    bool CheckRookieGuideGUICondition(INT ID) override { return GUIConditionsMet.ContainsItem(ID); }
    // A Big5 text with colour codes (ESC and the red, green and blue bytes)
    // as the pages' text: the codes become the package's own codes of the
    // colour 0xRRGGBB (see MakeCode).
    FString DecodeColorCodeString(ANSICHAR* Text) override;
    void MoveRoleSave() override;
    // The role's folder of saved files (RoleSaveFolder.cpp).
    FString GetRoleSavePath() override;
    // The mails stored for the player, oldest first; each also goes to the
    // play log (MailStore.cpp).
    TArray<FGUIStoredMail> StoredMails;
    INT MailToFile(MailStructType* Mail) override;
    INT MailToFileA(MailStructType* Mail) override;
    UMaterial* LoadZKTexture(BYTE Package, const TCHAR* TextureName) override;
    // The 1-based bag slot that takes one more piece of the item, 0 none
    // (BagRoom.cpp).
    INT GetSlot(INT ItemID) override;
};
