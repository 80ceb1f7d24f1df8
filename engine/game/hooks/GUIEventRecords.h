// The parameter records of the GUI package's script events and of the
// natives it calls by name, by shape: the GUI controller fills them when it
// raises an event, the natives read and answer them. Only the hooks, the GUI
// package and the units that raise or read an event include this.
#pragma once

#include "Core.h"

class APawn;
class UCanvas;
class UMaterial;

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
    UBOOL bInMatinee = 0;       // a cut scene plays
    DWORD GoldLeaf = 0;         // the balance the payments in gold leaf check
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
// ZkScreenToWorld: where a screen point points, Distance along the view's
// ray through it, and that spot's map cell; false without a viewport or a
// scene.
struct FGUINativeScreenToWorld
{
    FVector Screen{};
    FLOAT Distance = 0.f;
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
// ScenarioTransfer: the scenario tree's context menu teleports to a
// destination of the tree (a word).
struct FGUINativeScenarioTransfer
{
    INT Destination = 0;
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
