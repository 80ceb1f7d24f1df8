// The GUI controller: the contract between the game code and the script GUI
// package, which is loaded at start-up as "ZKGUI.ZK_GUIController" (a class
// derived from this one) and published as GGUIController. The game asks the
// package to open, close and refresh pages by name through script events
// (eventOpenMenu ...: each sends the event of that name with one of the
// parameter records below, the result in its last field); the package
// overrides the virtual operations (the defaults here do nothing and answer
// 0, false or null) and calls the natives back by name.
#pragma once

#include "Interaction.h"

class APawn;
class UCanvas;
class UMaterial;
struct MailStructType;
struct _ZK_RoleObjType;
struct _ZK_BankType;
struct _ZK_RoleDataType;

// A plot-track entry of the script side; the game code never reads it.
struct FDPlotTrack
{
    INT Values[4];
};

// Parameter records of the script events, by shape; booleans travel as 0/1.
struct FGUIEventRetBool // CheckUI, NeedsMenuResolution
{
    UBOOL ReturnValue = 0;
};
struct FGUIEventBool // SetVisible, VisibleAll, SetController
{
    UBOOL Value = 0;
};
struct FGUIEventBoolRetBool // CloseMenu
{
    UBOOL Value = 0;
    UBOOL ReturnValue = 0;
};
struct FGUIEventTwoBools // CloseAll
{
    UBOOL First = 0;
    UBOOL Second = 0;
};
struct FGUIEventInt // SetRedIndex, RemoveRedIndex
{
    INT Value = 0;
};
struct FGUIEventByte // RemoveLockItem, RemoveLockItemByEID
{
    BYTE Value = 0;
};
struct FGUIEventTwoBytes // SetLockItem
{
    BYTE First = 0;
    BYTE Second = 0;
};
struct FGUIEventByteInt // AddDPlotTrack, ChangeDPlotTrack
{
    BYTE Kind = 0;
    INT Value = 0;
};
struct FGUIEventMenu // OpenMenu
{
    FString Menu;
    FString Param1;
    FString Param2;
    UBOOL ReturnValue = 0;
};
struct FGUIEventMenuRetInt // FindZKUI: -1 when the page is not open
{
    FString Menu;
    INT ReturnValue = -1;
};
struct FGUIEventMenuRetBool // CloseZKMenu
{
    FString Menu;
    UBOOL ReturnValue = 0;
};
struct FGUIEventModal // SetModal
{
    FString Menu;
    FString Param;
    UBOOL bModal = 0;
    BYTE Kind = 0;
    UBOOL ReturnValue = 0;
};
struct FGUIEventPagBounds // SetPagBounds
{
    FString Page;
    FLOAT X = 0.f, Y = 0.f, W = 0.f, H = 0.f;
    UBOOL bFlag = 0;
};
struct FGUIEventTwoStrings // SetMessageBoxQueue
{
    FString First;
    FString Second;
};
struct FGUIEventStripCode // StripCodeString
{
    FString Text;
    INT Pos = 0;
    FString ReturnValue{};
};
struct FGUIEventRetDword // GetbSetRedIndex
{
    DWORD ReturnValue = 0;
};
struct FGUIEventByteRetByte // GetSellIndex, GetLockEID
{
    BYTE Slot = 0;
    BYTE ReturnValue = 0;
};
struct FGUIEventMakeCode // MakeCodeString
{
    INT Code = 0;
    FString ReturnValue{};
};
struct FGUIEventMakeColor // MakeColorCode: the page's code of a text colour
{
    FColor Color{};
    FString ReturnValue{};
};

// Parameter records of the natives the package calls.
struct FGUINativeCursor // ZkSetCursorType
{
    INT CursorType = 0;
};
struct FGUINativeRetInt // CheckCanIChangeGender
{
    INT ReturnValue = 0;
};
struct FGUINativeCostGleaf // GetCostGleafByFuncID
{
    INT FuncID = 0;
    INT ReturnValue = 0;
};
struct FGUINativeHUDMsg // AddHUDMsg
{
    FColor Color;
    INT Seconds = 0;
    FString Text;
};

// Parameter records of the UI model's natives (GUIDataNatives.cpp).
struct FGUINativeDelta // DelayTimeSet: seconds since the last call
{
    FLOAT DeltaSeconds = 0.f;
};
// The skill bar's use of a martial art (SkillBarNatives.cpp): true when a
// request went out.
struct FGUINativeKungfu // TriggerKungfu
{
    INT WogonID = 0;
    UBOOL bShowMsg = 0;
    UBOOL bAtTargetGround = 0;
    UBOOL ReturnValue = 0;
};
// The fight manager's HUD pass (FightHUDNatives.cpp): draws on Canvas after
// the world and tells what the cast bar shows.
struct FGUINativePawnPlates // DrawPawnPlates
{
    class UCanvas* Canvas = nullptr;
};

struct FGUINativeFightHUD // DrawFightHUD
{
    class UCanvas* Canvas = nullptr;
    UBOOL bBarVisible = 0;
    FLOAT BarSeconds = 0.f;
    FString BarCaption;
};
// The effect manager's HUD pass (EffectHUDNatives.cpp): draws the floating
// numbers and the activity decorations on Canvas each frame and tells what
// is live, for the package's play log.
struct FGUINativeEffectHUD // DrawEffectHUD
{
    class UCanvas* Canvas = nullptr;
    enum
    {
        MAX_NUMBERS = 64,
    };
    struct FNumber
    {
        INT Type;
        QWORD Value;
        FLOAT Age;
    };
    INT NumNumbers = 0; // of the live numbers, the first MAX_NUMBERS
    FNumber Numbers[MAX_NUMBERS]{};
    INT BannerState = 0; // 0 none, 1 start, 2 stage, 3 end
    BYTE BannerStage = 0;
    FLOAT BannerTimer = -1.f; // below 0: no banner
};
// The settings page's choice of the plates' organisation line
// (PlateSettingNatives.cpp): the alliance, or the guild.
struct FGUINativeOrganInfoType // SetOrganInfoType
{
    UBOOL bAlliance = 0;
};
// The attribute page's totals (AttributeNatives.cpp): the 27 computed
// attributes, each named as the effect tables name it ("力量 12, 敏捷 10, ...");
// empty without the attribute manager.
struct FGUINativeAttrTotals // GetRoleAttrTotals
{
    FString ReturnValue;
};
struct FGUINativeRetBool // TalkSend; MsgBoxYes, MsgBoxNo: false when no operation ran
{
    UBOOL ReturnValue = 0;
};
struct FGUINativeEditAnswer // EditBoxOk, EditBoxCancel: the typed text
{
    FString Text{};
    UBOOL ReturnValue = 0;
};

// Parameter records of the natives that serve the GUI stand-in's autopilot
// (AutopilotNatives.cpp): what the player's eyes take from the pages and the
// screen.
struct FGUINativeServerItem // GetServerItem: false past the end of the list
{
    INT Index = 0; // the place in the server list, from 0
    INT SrvNo = 0;
    FString WorldName{};
    FString ServerName{};
    INT ISPGroup = 0;
    FString Address{};
    UBOOL bOpen = 0;
    UBOOL ReturnValue = 0;
};
struct FGUINativeLobbyRole // GetLobbyRole: false for a slot without a role
{
    INT Slot = 0; // 1..3
    FString Name{};
    INT Level = 0;
    UBOOL ReturnValue = 0;
};
struct FGUINativeSlot // SelectLobbyRole
{
    INT Slot = 0;
};
struct FGUINativeGameState // GetZkGameState: all 0 without a game manager
{
    INT Stage = 0; // the login and game stage: 2 server selection, 4 role lobby, 5 in the world
    INT SceneNo = 0;
    APawn* MyPawn = nullptr;
    AActor* Selected = nullptr; // what the player's left click has selected
};
struct FGUINativeMapToScreen // ZkMapToScreen: false without a scene
{
    INT X = 0; // a map position: units from the map's corner, as the server gives them
    INT Y = 0;
    FVector World{};  // the ground there
    FVector Screen{}; // where it shows on the first viewport
    UBOOL ReturnValue = 0;
};
struct FGUINativeGamePawn // GetGamePawn: false for a pawn without a role of the game
{
    APawn* Pawn = nullptr;
    FString Kind{}; // "player", "NPC", "pet", "device" or "totem"
    INT ID = 0;     // the role ID, or the NPC's, pet's, device's or totem's ID
    FString Name{};
    // What a player sees of a player or an NPC in a fight: its HP as the
    // game keeps it (0 of 0 when not known), whether it is dead, and where
    // its middle shows on the first viewport.
    INT HP = 0;
    INT MaxHP = 0;
    UBOOL bDead = 0;
    FVector Screen{};
    UBOOL ReturnValue = 0;
};
// GetRibbonTrails: the level's ribbon trails as last drawn (TrailNatives.cpp).
struct FGUIRibbonTrail
{
    AActor* Emitter = nullptr;
    FString Class;     // the ribbon emitter's class
    FString Owner;     // the emitter actor's owner ("None" without)
    INT Points = 0;    // its samples
    INT Segments = 0;  // segments of the strip it draws
    UBOOL bFading = 0; // dying, or no longer sampling
};
struct FGUINativeRibbonTrails
{
    TArray<FGUIRibbonTrail> Trails;
};
struct FGUINativeWorldToMap // ZkWorldToMap: false without a scene; MapWindowClick at X, Y
{
    FVector World{};
    INT X = 0;
    INT Y = 0;
    UBOOL ReturnValue = 0;
};
// The bag page's view of one bag slot (BagNatives.cpp): false past the
// bag's capacity or without a bag.
// The bag page's use of a bag item, as its double click does
// (ItemUseNatives.cpp): the item manager's XQUseItem.
struct FGUINativeUseItem // XQUseItem
{
    INT BagSlot = 0; // 1-based
    INT ItemID = 0;
    UBOOL bAnySlot = 0;
};
struct FGUINativeBagSlot // GetBagSlot
{
    INT Slot = 0; // 1-based
    INT ItemID = 0;
    FString Name{}; // the item's name; empty for an item without a definition
    INT Count = 0;  // the stack count of a stackable item, else 1 (0 when empty)
    UBOOL ReturnValue = 0;
    INT ItemType = 0; // the item's kind (32 a quest item); 0 without a definition
    INT StackMax = 0; // the most pieces one slot holds of the item (0 without a definition)
};

// The pet page's orders (PetNatives.cpp): a slot called out (0 the hotkey's
// pet), a command given (PetCommandType), the arts of the summoned pet set
// for its AI; which slot is summoned (0 none) and the kind in a slot (0 empty).
struct FGUINativePetOrder // CallOutPet, UsePetCommand, UpdatePetKungfuIDs, GetSummonPetSlot, GetPetSlotKind
{
    INT Value = 0;
    INT ReturnValue = 0;
};

// The chat code's natives (TextHUDNatives.cpp): the HUD message and the
// banner drawn each frame, with what they show for the package's play log,
// and the chat windows' channels.
struct FGUINativeTextHUD // DrawTextHUD
{
    class UCanvas* Canvas = nullptr;
    FLOAT BannerHeight = 0.f; // the strip's height on the screen
    FString HUDText{};        // the HUD message showing, empty for none
    BYTE HUDKind = 0;
    FString BannerText{}; // the announcement crossing the strip, or empty
    FLOAT BannerX = 0.f;  // its left edge in the strip
};
struct FGUINativeChatWindows // SetChatWindows: per window (three), whether it shows each channel 0..14
{
    BYTE Flags[3][15]{};
};

// Natives of what a page asks the game about the team, the role's save
// folder and the alliances' flags (TeamTraceNatives.cpp, RoleSaveNatives.cpp,
// AllyFlagNatives.cpp); SaveClientAllyFlagData, the alliance flags' save
// to the role's folder before the program ends, takes no parameters.
struct FGUINativeTeamMember // GetTeamMember: false past the team's members
{
    INT Index = 0; // the team place, from 0
    DWORD RoleID = 0;
    FString Name{};
    UBOOL bMe = 0; // the player's own place
    UBOOL ReturnValue = 0;
};
struct FGUINativeTeamIndex // TraceTpTeamMember: the party panel's teleport to a member
{
    INT Index = 0;
};
// WorldMapTransfer: the world map's teleport to a destination, asked with a
// yes/no box (TransferNatives.cpp).
struct FGUINativeWorldMapTransfer
{
    BYTE Destination = 0;
};
// The automatic-play pages' natives (SimulatorNatives.cpp): the UI model's
// settings record, which the page fills and hands over with SetSimCondition
// (FGUINativeRetBool), the switch, what the automatic play does now, and the
// skill shops' unscrambling (XorTeacherData, FGUINativeRetBool).
struct FGUINativeSimCondition // GetSimCondition: null without the UI model
{
    struct SimulatorCondition* ReturnValue = nullptr;
};
struct FGUINativeSimOn // SetSimOn: whether automatic play is on afterwards
{
    UBOOL bOn = 0;
    UBOOL ReturnValue = 0;
};
struct FGUINativeSimState // GetSimState: all 0 without the automatic play
{
    UBOOL bOn = 0;
    INT State = 0;     // EZkSimState: 0 Off, 1 Hunt, 2 Rest, 3 Rescan, 4 ZenSit, 5 Travel, ...
    INT TargetID = 0;  // the monster approached, 0 none
    INT EngagedID = 0; // the monster last hit, 0 none
    INT HP = 0;        // the own role's, as the page's bar shows it
    INT MaxHP = 0;
};
// GetRoleSaveFolder: false before a role is in the world or when the server's
// folder name names no single folder.
struct FGUINativeRoleSaveFolder
{
    FString ServerFolder{}; // the selected server's save folder name
    DWORD RoleID = 0;
    UBOOL ReturnValue = 0;
};
// GetOfferedLessons: the new-player lessons offered and not closed, newest
// first, as "<ID> <ID> ..." (empty for none).
struct FGUINativeOfferedLessons
{
    FString ReturnValue;
    WORD AutoOpenLessonID = 0;
};
struct FGUINativeAllyFlag // GetAllyFlag: false past the alliances the game knows
{
    INT AllyID = 0;                     // from 1
    class UMaterial* FlagTex = nullptr; // null while the alliance has no flag
    FString Name{};
    UBOOL ReturnValue = 0;
};

// The activity manager's HUD pass and its player board (ActivityNatives.cpp):
// the count-down and life icons drawn on Canvas each frame, and one board
// entry as the activity pages show it.
struct FGUINativeActivityHUD // DrawActivityHUD
{
    class UCanvas* Canvas = nullptr;
};
struct FGUINativeActivityScore // GetActivityScore: false past the board or for an empty entry
{
    INT Index = 0; // from 0; the entry's rank is Index + 1
    DWORD RoleID = 0;
    FString Name{}; // empty when the game does not know the role
    INT Score = 0;
    UBOOL ReturnValue = 0;
};
// The activity page's button: attend an announced activity (AttendActivity).
struct FGUINativeActivityID
{
    INT ActivityID = 0;
};

// The safe-trade page's view of one side of the trade (TradeNatives.cpp,
// GetSafeTrade): false while no trade is open or for another side.
struct FGUINativeSafeTrade
{
    INT Side = 0; // 0 own, 1 partner
    FString Name{};
    DWORD RoleID = 0; // the partner's
    DWORD Money = 0;
    INT ItemIDs[9]{}; // trade slots 1 to 9; 53099 a pet
    INT Counts[9]{};
    UBOOL bLocked = 0;
    UBOOL bConfirmed = 0;
    UBOOL ReturnValue = 0;
};

// The quest talk page's reading (EventNatives.cpp): the next sentence of
// the open talk (GetNextSentence), whether its last sentence is a choice
// (HasSelection, FGUINativeRetInt) and that choice's options (GetSelection).
struct FGUINativeSentence
{
    FString ReturnValue{};
};
struct FGUINativeSelection
{
    TArray<FString> Options{};
    INT ReturnValue = 0; // the number of options
};

// The trade and shop pages' other natives (TradeNatives.cpp): an item's
// name by ID, and the end of a trade request's box once it is answered.
struct FGUINativeItemName
{
    INT ItemID = 0;
    FString Name{};
    UBOOL ReturnValue = 0; // false for an item the table does not hold
};

// --- The treasure shop's and the auction house's pages (ShopNatives.cpp).
// The shop button: FZkGUIDataMgr::f_OpenTreasure (Type) (OpenTreasure).
struct FGUINativeOpenTreasure
{
    INT Type = 0; // 0 the shop, 1 the treasure bag, 2 the buy page
};
// The lock code page's code, set on the treasure shop manager
// (SetTypedLockCode); false without one. The page wipes its copy.
struct FGUINativeLockCode
{
    FString Code{};
    UBOOL ReturnValue = 0;
};
// A button of the other skills (UseOtherSkill): FZkGUIDataMgr::UseOtherSkill.
struct FGUINativeOtherSkill
{
    INT Number = 0;
};
// The auction's sub-class of an array ID (GetAuctionSubClass): false past
// the last; and the array ID the page shows (SetAuctionShownArray,
// CreateAuctionLists: false without the auction manager).
struct FGUINativeAuctionSubClass
{
    INT ArrayID = 0;
    INT ClassNo = 0; // 1-based
    INT SubNo = 0;   // 1-based
    FString ClassName{};
    FString SubName{};
    UBOOL ReturnValue = 0;
};
struct FGUINativeAuctionArray
{
    INT ArrayID = 0;
    UBOOL ReturnValue = 0;
};
// An entry of the shown auction list (GetAuctionShownItem): false past its
// end.
struct FGUINativeAuctionShown
{
    INT Index = 0; // 0-based place in the shown list
    INT Position = 0;
    INT ItemID = 0;
    FString Name{};   // the item's
    FString Seller{}; // the offer's text
    DWORD Price = 0;
    UBOOL ReturnValue = 0;
};
// The treasure bag's slots 1 to 66 are read with FGUINativeBagSlot
// (GetTreasureBagSlot).

#pragma pack(push, 1)
// The trace teleport's area, filled by the package before a destination or
// name trace: the destination block (its layout by block kind), then the
// name block of a trace by name.
struct FTraceNameBlock
{
    DWORD Target;
    BYTE PartyFlag;
    BYTE PayKind;
    WORD BagIndex;
    WORD ItemID;
};
static_assert(sizeof(FTraceNameBlock) == 10);
struct FTraceArea
{
    enum
    {
        DESTINATION_BYTES = 15,
    };
    BYTE Destination[DESTINATION_BYTES];
    FTraceNameBlock Name;
};
static_assert(sizeof(FTraceArea) == 25);
#pragma pack(pop)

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
    virtual bool MsgRcv(const TCHAR*, BYTE, BYTE*, BYTE*, BYTE, BYTE, BYTE*, BYTE*, DWORD, TCHAR*, INT, INT,
                        BYTE)
    {
        return true;
    }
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
    // without "exec"; the parameter records are above).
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
