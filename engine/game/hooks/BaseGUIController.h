// The GUI controller: the contract between the game code and the script GUI
// package, which is loaded at start-up as "ZKGUI.ZK_GUIController" (a class
// derived from this one) and published as GGUIController. The game asks the
// package to open, close and refresh pages by name through script events
// (eventOpenMenu ...: each sends the event of that name with one of the
// parameter records of GUIEventRecords.h, the result in its last field); the package
// overrides the virtual operations (the defaults here do nothing and answer
// 0, false or null) and calls the natives back by name.
#pragma once

#include "Interaction.h"
#include "game/hooks/TraceAreaRecord.h"
#include "game/manager/ZkUi.h"

class APawn;
class UCanvas;
class UMaterial;
struct MailStructType;
struct _ZK_RoleObjType;
struct _ZK_BankType;
struct _ZK_RoleDataType;

class ENGINE_API UBaseGUIController : public UInteraction
{
    DECLARE_CLASS(UBaseGUIController, UInteraction, Engine)
public:
    DWORD bUpdateLFSkillPractice : 1 = 0;
    // Which martial-art deletion book is in use (38143, 38773 or 2).
    INT ItemUseMode = 0;
    // Camera values given by the engine object at start-up.
    FLOAT CameraDistance = 0.f;
    FLOAT CameraSpeed = 0.f;
    // The choice of the server-selection page: the server's number, its
    // network-provider group, and its world text, a blank and its name.
    INT SelectServerNo = 0;
    INT SelectISPGroup = 0;
    FString SelectServerName;
    // The size of the screen the pages are laid out on, kept by the package.
    INT ScreenWidth = 0;
    INT ScreenHeight = 0;
    // The font of every plate and label, which names are measured with.
    class UFont* PlateFont = nullptr;
    // The canvas text's font of characters above 255 (the package sets it).
    class UFont* WideFont = nullptr;
    // The emoticons that speech shows, 0 to 239 (null where missing).
    enum
    {
        EMOTICONS = 240,
    };
    class UMaterial* Emoticons[EMOTICONS] = {};
    // 1 while the NPC search page lists the roles in sight (it is refreshed
    // when a player comes or goes).
    BYTE GUIState = 0;
    // --- event conditions ---
    // A value the GUI package sets; the event conditions of the master and
    // apprentice and of the GUI's state compare it.
    INT EventCondValue = 0;
    // --- end of the event conditions ---
    // Parts of the pages to refresh (REFRESH_OwnLooks: the own player's
    // head-wear or slot 10 changed); the package reads and clears them.
    enum
    {
        REFRESH_OwnLooks = 0x2,
    };
    DWORD RefreshFlags = 0;
    // The bag's records changed (bag code); the package reads and clears it.
    enum
    {
        REFRESH_Bag = 0x4,
    };
    // --- The bank's: the package's first script flag word, of which the
    // bank reads the bank refresh bit (value 2) after an item is stored.
    enum
    {
        SCRIPT_BankRefresh = 0x2,
    };
    DWORD ScriptFlags = 0;
    // --- The bag's page states (bag code): the two busy bytes (busy when
    // the first is not 0 or the second is 1), the values whose change
    // redraws the item page (the bag slot whose item waits for its target,
    // the repair item's bag slot, eight more bytes and a 32-bit value) and
    // the bag slots of the gathering tool and of the mount in use.
    BYTE BusyStates[2] = {};
    BYTE TargetWaitSlot = 0;
    BYTE RepairSlot = 0;
    enum
    {
        WATCHED_BYTES = 8,
    };
    BYTE WatchedBytes[WATCHED_BYTES] = {};
    DWORD WatchedValue = 0;
    BYTE CollectToolSlot = 0;
    // The gathering tool's bag slot kept for the relogin-to-collect mode (0
    // while that mode is off).
    BYTE ReLoginCollectToolSlot = 0;
    BYTE MountSlot = 0;
    bool IsBusy() const { return BusyStates[0] != 0 || BusyStates[1] == 1; }
    // The item placed on the hole-drilling page (the package sets it); the
    // inlay-hole result names it when the drilling failed.
    WORD HoleDrillItemID = 0;

    // --- The trace teleport: the player's server line number (the package
    // sets it) and the trace area.
    DWORD ServerLineNo = 0;
    FTraceArea TraceArea = {};

    // The game's operations, in slot order.
    virtual void RClickStoreBank(BYTE) {}
    virtual void AddHUDMsg(FColor, FLOAT, FString) {}
    virtual void CleanHUDMsg() {}
    virtual void CleanMessageQueue() {}
    virtual void OpenMessageBoxByQueue() {}
    virtual void AddHUDMsg_CheckLatestMsg(FColor, FLOAT, FString) {}
    virtual void ResolutionChanged(INT, INT) {}
    virtual void ResetInput() {}
    virtual void SetFocusLoseInfo() {}
    virtual void ImeMessage(INT) {}
    virtual void ImeOpenComposition() {}
    virtual void ImeCloseComposition() {}
    virtual void ImeOpenCandidate(TCHAR*, INT*, INT, INT, INT, INT, INT) {}
    virtual void ImeCloseCandidate() {}
    virtual void ImeChangeCandidateList(TCHAR*, INT*, INT, INT, INT, INT, INT) {}
    virtual void ReflashMsgList() {}
    // A chat line, its thirteen values in one record.
    virtual bool MsgRcv(const FChatWindowLine&) { return true; }
    virtual INT MailToFile(MailStructType*) { return 0; }
    virtual INT MailFormFile(TCHAR*, MailStructType*) { return 0; }
    virtual void ReflashMailList() {}
    virtual void DeleteMailFile(TCHAR*) {}
    virtual INT MailToFileA(MailStructType*) { return 0; }
    virtual INT MailFormFileA(TCHAR*, MailStructType*) { return 0; }
    virtual void ReflashMailListA() {}
    virtual void DeleteMailFileA(TCHAR*) {}
    virtual void MailToTXT(TCHAR*) {}
    virtual void UpDateUI(FString, INT) {}
    virtual void ZKGUI_UpDateBag(_ZK_RoleObjType*) {}
    virtual void ZKGUI_UpDateBank(_ZK_BankType*, INT) {}
    virtual void ZKGUI_UpDateMoney(DWORD) {}
    virtual void ZKGUI_UpDateEquip(_ZK_RoleDataType*) {}
    virtual void ZKGUI_UpDate(INT) {}
    virtual INT FindObjByID(INT) { return 0; }
    virtual INT GetSlot(INT) { return 0; }
    virtual INT StoreWhichSlot(INT, INT, INT) { return 0; }
    virtual FString GetRoleSavePath() { return FString(); }
    virtual bool SaveRoleDate() { return false; }
    virtual bool LoadRoleDate() { return false; }
    virtual void MoveRoleSave() {}
    virtual void DeleteRoleFile() {}
    virtual void FileTimeToTime(DWORD, DWORD, WORD&, WORD&, WORD&, WORD&, WORD&, WORD&) {}
    virtual void LoadDelayTex() {}
    virtual void RefreshAllHotKey() {}
    virtual void ClearDnDItem() {}
    virtual void ChangeHotKey() {}
    virtual UMaterial* LoadZKTexture(BYTE, const TCHAR*) { return nullptr; }
    virtual UMaterial* LoadXQItemTex(WORD, BYTE) { return nullptr; }
    virtual UMaterial* LoadVORNSkillTex(WORD) { return nullptr; }
    virtual void GetMouseXY(FLOAT& X, FLOAT& Y)
    {
        X = 0.f;
        Y = 0.f;
    }
    virtual bool ExecShortCutKey(BYTE&, BYTE&, FLOAT) { return false; }
    virtual bool CheckShortCutKey(BYTE&) { return false; }
    virtual void SetIsValidSelectRole(bool) {}
    virtual bool GetIsValidSelectRole() { return false; }
    virtual void SetUpdateZkSmallMapTime(bool) {}
    virtual bool GetUpdateZkSmallMapTime() { return false; }
    virtual void SetIsDonateAlly(bool) {}
    virtual bool GetIsDonateAlly() { return false; }
    virtual void SetIsAllyDepot(bool) {}
    virtual bool GetIsAllyDepot() { return false; }
    virtual TCHAR* CheckDirtyName(const TCHAR*) { return nullptr; }
    virtual void CheckTrack() {}
    virtual void SetUpdateLFSkillPractice(bool b) { bUpdateLFSkillPractice = b; }
    virtual bool GetUpdateLFSkillPractice() { return bUpdateLFSkillPractice; }
    virtual INT FindItembyID(INT) { return 0; }
    virtual INT CheckCanbeAddHole(INT) { return 0; }
    virtual INT CheckCanbeWpnAddValue(INT) { return 0; }
    virtual INT CheckCanbeSoulBoundValue(INT) { return 0; }
    virtual INT CheckCanbeAddMount(INT) { return 0; }
    virtual INT CheckCanbeAddMountSpeed(INT) { return 0; }
    virtual INT CheckCanbeOpenBox(INT) { return 0; }
    virtual INT CheckCanbeAutoFix(BYTE, INT, bool) { return 0; }
    virtual INT CheckPetMerge(INT) { return 0; }
    virtual void TurnOffShadow(BYTE) {}
    virtual INT CheckUseChangeWogonBook(INT) { return 0; }
    virtual FString DecodeColorCodeString(ANSICHAR*) { return FString(); }
    virtual void DrawPackedVersionStr(UCanvas*) {}
    virtual bool CheckRookieGuideGUICondition(INT) { return false; }
    virtual void SetWogonHint(bool, WORD, INT, INT) {}

    // Script events of the package.
    UBOOL eventOpenMenu(const FString& Menu, const FString& Param1, const FString& Param2);
    UBOOL eventCloseMenu(UBOOL bCancelled);
    INT eventFindZKUI(const FString& Menu);
    UBOOL eventCloseZKMenu(const FString& Menu);
    UBOOL eventSetModal(const FString& Menu, const FString& Param, UBOOL bModal, BYTE Kind);
    void eventSetMessageBoxQueue(const FString& First, const FString& Second);
    void eventSetPagBounds(const FString& Page, FLOAT X, FLOAT Y, FLOAT W, FLOAT H, DWORD bFlag);
    UBOOL eventCheckUI();
    void eventLoadMapCloseUI();
    void eventSetVisible(UBOOL bInVisible);
    void eventVisibleAll(UBOOL bInVisible);
    void eventCloseAll(UBOOL First, UBOOL Second);
    void eventClearPersistentStack();
    void eventClearAllIndex();
    void eventClearRedIndex();
    void eventSetRedIndex(INT InIndex);
    void eventRemoveRedIndex(INT InIndex);
    void eventClearLockItem();
    void eventSetLockItem(BYTE First, BYTE Second);
    void eventRemoveLockItem(BYTE InIndex);
    void eventRemoveLockItemByEID(BYTE EID);
    void eventAddDPlotTrack(BYTE Kind, INT Value);
    void eventChangeDPlotTrack(BYTE Kind, INT Value);
    void eventClearTrack();
    FString eventStripCodeString(const FString& Text, INT& Pos);
    FString eventMakeCodeString(INT Code);
    FString eventMakeColorCode(FColor Color);
    UBOOL eventNeedsMenuResolution();
    UBOOL eventSwitchOpenMenu(const FString& Menu, const FString& Param1, const FString& Param2);
    DWORD eventGetbSetRedIndex();
    // The bag page's marks of a bag slot (1-based): 1 when it is offered
    // for sale, and its lock type (0 none).
    BYTE eventGetSellIndex(BYTE Slot);
    BYTE eventGetLockEID(BYTE Slot);
    void eventInitializeController();
    void eventSetController(UBOOL bOn);
    void eventAutoLoadMenus();

    // Natives the package calls by name (the event names are the names
    // without "exec"; the parameter records are in GUIEventRecords.h).
    static void execZkSetCursorType(UObject* Self, void* Parms);
    static void execCloseZkEvent(UObject* Self, void* Parms);
    static void execCloseZkInspect(UObject* Self, void* Parms);
    static void execBacktoServerSelect(UObject* Self, void* Parms);
    static void execCheckCanIChangeGender(UObject* Self, void* Parms);
    static void execGetCostGleafByFuncID(UObject* Self, void* Parms);
    static void execGoToServerSelectGUI(UObject* Self, void* Parms);
    static void execAddHUDMsg(UObject* Self, void* Parms);
    // Natives of the UI model for the pages: the timer pump, the chat guard,
    // the answers of the boxes, the request to leave.
    static void execDelayTimeSet(UObject* Self, void* Parms);
    static void execDrawFightHUD(UObject* Self, void* Parms);
    static void execDrawEffectHUD(UObject* Self, void* Parms);
    static void execDrawPawnPlates(UObject* Self, void* Parms);
    static void execTalkSend(UObject* Self, void* Parms);
    static void execMsgBoxYes(UObject* Self, void* Parms);
    static void execMsgBoxNo(UObject* Self, void* Parms);
    static void execEditBoxOk(UObject* Self, void* Parms);
    static void execEditBoxCancel(UObject* Self, void* Parms);
    static void execProcesstoExit(UObject* Self, void* Parms);
    // Natives that serve the GUI stand-in's autopilot: the server list, the
    // lobby's roles and its role choice, where the client stands, and map
    // positions on the screen.
    static void execGetServerItem(UObject* Self, void* Parms);
    static void execGetLobbyRole(UObject* Self, void* Parms);
    static void execSelectLobbyRole(UObject* Self, void* Parms);
    static void execGetZkGameState(UObject* Self, void* Parms);
    static void execZkMapToScreen(UObject* Self, void* Parms);
    static void execZkWorldToMap(UObject* Self, void* Parms);
    static void execMapWindowClick(UObject* Self, void* Parms);
    static void execGetGamePawn(UObject* Self, void* Parms);
    // The chat code's natives: the HUD message and the banner, the chat
    // windows' channels.
    static void execDrawTextHUD(UObject* Self, void* Parms);
    static void execSetChatWindows(UObject* Self, void* Parms);
    // The bag page's view of the bag.
    static void execGetBagSlot(UObject* Self, void* Parms);
    // The bag page's use of a bag item.
    static void execXQUseItem(UObject* Self, void* Parms);
    // Binds the natives to the class; done once when the module loads.
    static void RegisterNatives();

private:
    struct FNativeBinding
    {
        const TCHAR* Name;
        FNativeEvent Native;
    };
    template <size_t N> static void BindNatives(const FNativeBinding (&Natives)[N])
    {
        for (const FNativeBinding& B : Natives)
            StaticClass()->AddEvent(FName(B.Name), B.Native);
    }
    static void RegisterAutopilotNatives();
    static void RegisterTrailNatives();
    static void execGetRibbonTrails(UObject* Self, void* Parms);
    static void RegisterTextHUDNatives();
    static void RegisterGUIDataNatives();
    static void RegisterFightHUDNatives();
    static void RegisterEffectHUDNatives();
    static void RegisterPawnPlateNatives();
    static void RegisterSkillBarNatives();
    static void RegisterItemUseNatives();
    static void RegisterBagNatives();
    static void RegisterPlateSettingNatives();
    static void execGetRoleAttrTotals(UObject* Self, void* Parms);
    static void RegisterAttributeNatives();
    static void execSetOrganInfoType(UObject* Self, void* Parms);
    static void execTriggerKungfu(UObject* Self, void* Parms);
    // What a page asks the game about the team, the role's save folder and
    // the alliances' flags.
    static void RegisterTeamTraceNatives();
    static void RegisterRoleSaveNatives();
    static void RegisterAllyFlagNatives();
    static void execGetTeamMember(UObject* Self, void* Parms);
    static void execTraceTpTeamMember(UObject* Self, void* Parms);
    static void execGetRoleSaveFolder(UObject* Self, void* Parms);
    static void execSaveClientAllyFlagData(UObject* Self, void* Parms);
    static void execGetAllyFlag(UObject* Self, void* Parms);
    // The new-player guide's offered lessons.
    static void RegisterGuideNatives();
    static void execGetOfferedLessons(UObject* Self, void* Parms);
    // The activity manager's HUD pass and player board.
    static void RegisterActivityNatives();
    static void execDrawActivityHUD(UObject* Self, void* Parms);
    static void execGetActivityScore(UObject* Self, void* Parms);
    // The activity page's attending.
    static void execAttendActivity(UObject* Self, void* Parms);
    // The safe-trade page's view of the trade.
    static void RegisterTradeNatives();
    static void execGetSafeTrade(UObject* Self, void* Parms);
    // The quest talk page's reading of its talk (EventNatives.cpp).
    static void RegisterEventNatives();
    static void execGetNextSentence(UObject* Self, void* Parms);
    static void execHasSelection(UObject* Self, void* Parms);
    static void execGetSelection(UObject* Self, void* Parms);
    // The bag page's use of a quest item: the quest is offered (FGUINativeUseItem).
    static void execCheckGetQuest(UObject* Self, void* Parms);
    // The trade and shop pages' item names and the answered request box.
    static void execGetItemName(UObject* Self, void* Parms);
    static void execEndSafeTradeRequest(UObject* Self, void* Parms);
    // The treasure shop's and the auction house's pages (ShopNatives.cpp).
    static void RegisterShopNatives();
    // The pet page's orders (PetNatives.cpp).
    static void RegisterPetNatives();
    // The world map's teleport (TransferNatives.cpp).
    static void RegisterTransferNatives();
    // The automatic-play pages' settings and switch (SimulatorNatives.cpp).
    static void RegisterSimulatorNatives();
    static void execWorldMapTransfer(UObject* Self, void* Parms);
    template <class P> void SendEvent(const TCHAR* Event, P& Parms) { ProcessEvent(FName(Event), &Parms); }
    void SendEvent(const TCHAR* Event);
};

// The controller of the first viewport, set by the engine object's Init.
extern ENGINE_API UBaseGUIController* GGUIController;

// Whether that page is open: the controller finds it (false without one).
ENGINE_API bool ZkPageOpen(const TCHAR* Page);
// Closes that page when it is open.
ENGINE_API void ZkClosePageIfOpen(const TCHAR* Page);
