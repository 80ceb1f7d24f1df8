// The GUI controller's script events and natives.
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include "CursorTable.h"
#include "GameEngine.h"
#include "data/ZKNet.h"
#include "game/login/FZkRoleLobby.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/hooks/PageNatives.h"
#include "ui/FZkGUIDataMgr.h"

// Carries calls both ways between the game code and the script GUI package. Outgoing calls pack
// their arguments into a parameter record on the stack, send a script event by its name, and read
// any result back out of that same record. Incoming calls reach static functions that get an
// untyped pointer to a record, cast it to the type agreed for that name, and pass the request on
// to the game's managers. Both directions rest on matching names and record layouts, which the
// compiler can't check because names are text and records travel as void pointers. GGUIController
// is the shared instance and may be null, so the free functions and the HUD message native test it
// first.
IMPLEMENT_CLASS(UBaseGUIController)

UBaseGUIController* GGUIController = nullptr;

// The script's search answers -1 when it finds no such page, so index 0 counts as open. Without a
// controller the test stops before the event is sent.
bool ZkPageOpen(const TCHAR* Page)
{
    return GGUIController && GGUIController->eventFindZKUI(FString(Page)) != -1;
}

void ZkClosePageIfOpen(const TCHAR* Page)
{
    // ZkPageOpen is false without a controller, so this test also guards the pointer used in the
    // next statement.
    if (ZkPageOpen(Page))
        GGUIController->eventCloseZKMenu(FString(Page));
}

namespace
{
// An event without parameters still gets a record to point at.
struct FGUIEventNone
{
};

} // namespace

void UBaseGUIController::SendEvent(const TCHAR* Event)
{
    FGUIEventNone Parms;
    // Passing a record selects the template overload of the header, so this isn't a recursion. The
    // template takes the record's address for ProcessEvent.
    SendEvent(Event, Parms);
}

UBOOL UBaseGUIController::eventOpenMenu(const FString& Menu, const FString& Param1, const FString& Param2)
{
    // The braces fill the record in field order, so the order of the arguments here must follow
    // the record. The result field is left out and is read only after the event has run.
    FGUIEventMenu Parms{Menu, Param1, Param2};
    SendEvent(TEXT("OpenMenu"), Parms);
    return Parms.ReturnValue;
}

UBOOL UBaseGUIController::eventCloseMenu(UBOOL bCancelled)
{
    // A UBOOL may hold any non-zero number, so it is reduced to exactly 1 or 0 for the script: a 4
    // goes out as 1. The other events with flags do the same.
    FGUIEventBoolRetBool Parms{bCancelled ? 1u : 0u};
    SendEvent(TEXT("CloseMenu"), Parms);
    return Parms.ReturnValue;
}

UBOOL UBaseGUIController::eventSwitchOpenMenu(const FString& Menu, const FString& Param1,
                                              const FString& Param2)
{
    // Uses the same record as OpenMenu, so a change to that record's fields affects both events.
    FGUIEventMenu Parms{Menu, Param1, Param2};
    SendEvent(TEXT("SwitchOpenMenu"), Parms);
    return Parms.ReturnValue;
}

DWORD UBaseGUIController::eventGetbSetRedIndex()
{
    FGUIEventRetDword Parms;
    SendEvent(TEXT("GetbSetRedIndex"), Parms);
    // The script's value is returned whole as a DWORD, not reduced to 0 or 1.
    return Parms.ReturnValue;
}

BYTE UBaseGUIController::eventGetSellIndex(BYTE Slot)
{
    FGUIEventByteRetByte Parms{Slot};
    SendEvent(TEXT("GetSellIndex"), Parms);
    return Parms.ReturnValue;
}

BYTE UBaseGUIController::eventGetLockEID(BYTE Slot)
{
    FGUIEventByteRetByte Parms{Slot};
    SendEvent(TEXT("GetLockEID"), Parms);
    return Parms.ReturnValue;
}

INT UBaseGUIController::eventFindZKUI(const FString& Menu)
{
    FGUIEventMenuRetInt Parms{Menu};
    SendEvent(TEXT("FindZKUI"), Parms);
    // Gives -1 when the page is not found, which is the value ZkPageOpen compares with.
    return Parms.ReturnValue;
}

UBOOL UBaseGUIController::eventCloseZKMenu(const FString& Menu)
{
    FGUIEventMenuRetBool Parms{Menu};
    SendEvent(TEXT("CloseZKMenu"), Parms);
    return Parms.ReturnValue;
}

UBOOL UBaseGUIController::eventSetModal(const FString& Menu, const FString& Param, UBOOL bModal, BYTE Kind)
{
    FGUIEventModal Parms{Menu, Param, bModal ? 1u : 0u, Kind};
    SendEvent(TEXT("SetModal"), Parms);
    return Parms.ReturnValue;
}

void UBaseGUIController::eventSetMessageBoxQueue(const FString& First, const FString& Second)
{
    FGUIEventTwoStrings Parms{First, Second};
    SendEvent(TEXT("SetMessageBoxQueue"), Parms);
}

void UBaseGUIController::eventSetPagBounds(const FString& Page, FLOAT X, FLOAT Y, FLOAT W, FLOAT H,
                                           DWORD bFlag)
{
    FGUIEventPagBounds Parms{Page, X, Y, W, H, bFlag ? 1u : 0u};
    SendEvent(TEXT("SetPagBounds"), Parms);
}

UBOOL UBaseGUIController::eventCheckUI()
{
    FGUIEventRetBool Parms;
    SendEvent(TEXT("CheckUI"), Parms);
    return Parms.ReturnValue;
}

void UBaseGUIController::eventLoadMapCloseUI()
{
    SendEvent(TEXT("LoadMapCloseUI"));
}

void UBaseGUIController::eventSetVisible(UBOOL bInVisible)
{
    FGUIEventBool Parms{bInVisible ? 1u : 0u};
    SendEvent(TEXT("SetVisible"), Parms);
}

void UBaseGUIController::eventVisibleAll(UBOOL bInVisible)
{
    FGUIEventBool Parms{bInVisible ? 1u : 0u};
    SendEvent(TEXT("VisibleAll"), Parms);
}

void UBaseGUIController::eventCloseAll(UBOOL First, UBOOL Second)
{
    FGUIEventTwoBools Parms{First ? 1u : 0u, Second ? 1u : 0u};
    SendEvent(TEXT("CloseAll"), Parms);
}

void UBaseGUIController::eventClearPersistentStack()
{
    SendEvent(TEXT("ClearPersistentStack"));
}

void UBaseGUIController::eventClearAllIndex()
{
    SendEvent(TEXT("ClearAllIndex"));
}

void UBaseGUIController::eventClearRedIndex()
{
    SendEvent(TEXT("ClearRedIndex"));
}

void UBaseGUIController::eventSetRedIndex(INT InIndex)
{
    FGUIEventInt Parms{InIndex};
    SendEvent(TEXT("SetRedIndex"), Parms);
}

void UBaseGUIController::eventRemoveRedIndex(INT InIndex)
{
    FGUIEventInt Parms{InIndex};
    SendEvent(TEXT("RemoveRedIndex"), Parms);
}

void UBaseGUIController::eventClearLockItem()
{
    SendEvent(TEXT("ClearLockItem"));
}

void UBaseGUIController::eventSetLockItem(BYTE First, BYTE Second)
{
    // Both values are bytes, so swapping them would still compile; their order must stay that of
    // the record.
    FGUIEventTwoBytes Parms{First, Second};
    SendEvent(TEXT("SetLockItem"), Parms);
}

void UBaseGUIController::eventRemoveLockItem(BYTE InIndex)
{
    FGUIEventByte Parms{InIndex};
    SendEvent(TEXT("RemoveLockItem"), Parms);
}

void UBaseGUIController::eventRemoveLockItemByEID(BYTE EID)
{
    FGUIEventByte Parms{EID};
    SendEvent(TEXT("RemoveLockItemByEID"), Parms);
}

void UBaseGUIController::eventAddDPlotTrack(BYTE Kind, INT Value)
{
    // Shares its record with ChangeDPlotTrack; only the event name tells the two requests apart.
    FGUIEventByteInt Parms{Kind, Value};
    SendEvent(TEXT("AddDPlotTrack"), Parms);
}

void UBaseGUIController::eventChangeDPlotTrack(BYTE Kind, INT Value)
{
    FGUIEventByteInt Parms{Kind, Value};
    SendEvent(TEXT("ChangeDPlotTrack"), Parms);
}

void UBaseGUIController::eventClearTrack()
{
    SendEvent(TEXT("ClearTrack"));
}

// Pos is both input and output: the caller's position goes into the record, and the position left
// there by the script comes back.
FString UBaseGUIController::eventStripCodeString(const FString& Text, INT& Pos)
{
    FGUIEventStripCode Parms{Text, Pos};
    SendEvent(TEXT("StripCodeString"), Parms);
    // The event works on the record, so without this copy the caller's Pos would keep its old
    // value and a loop over the text would not advance.
    Pos = Parms.Pos;
    return Parms.ReturnValue;
}

FString UBaseGUIController::eventMakeCodeString(INT Code)
{
    FGUIEventMakeCode Parms{Code};
    SendEvent(TEXT("MakeCodeString"), Parms);
    return Parms.ReturnValue;
}

FString UBaseGUIController::eventMakeColorCode(FColor Color)
{
    FGUIEventMakeColor Parms{Color};
    SendEvent(TEXT("MakeColorCode"), Parms);
    return Parms.ReturnValue;
}

UBOOL UBaseGUIController::eventNeedsMenuResolution()
{
    FGUIEventRetBool Parms;
    SendEvent(TEXT("NeedsMenuResolution"), Parms);
    return Parms.ReturnValue;
}

void UBaseGUIController::eventInitializeController()
{
    SendEvent(TEXT("InitializeController"));
}

void UBaseGUIController::eventSetController(UBOOL bOn)
{
    FGUIEventBool Parms{bOn ? 1u : 0u};
    SendEvent(TEXT("SetController"), Parms);
}

void UBaseGUIController::eventAutoLoadMenus()
{
    SendEvent(TEXT("AutoLoadMenus"));
}

void UBaseGUIController::execZkSetCursorType(UObject*, void* Parms)
{
    guard(UBaseGUIController::execZkSetCursorType);
    appSetCursor(static_cast<FGUINativeCursor*>(Parms)->CursorType);
    unguard;
}

void UBaseGUIController::execCloseZkEvent(UObject*, void*)
{
    guard(UBaseGUIController::execCloseZkEvent);
    if (UZKNet* Net = ZkGame::Net())
        Net->Send_EventClose();
    // Done whether or not there is a connection, so the target is cleared even when no close
    // message could be sent.
    ZkGame::SetNearlookTarget(nullptr);
    unguard;
}

// Clears the same target as execCloseZkEvent but sends nothing to the server.
void UBaseGUIController::execCloseZkInspect(UObject*, void*)
{
    guard(UBaseGUIController::execCloseZkInspect);
    ZkGame::SetNearlookTarget(nullptr);
    unguard;
}

void UBaseGUIController::execBacktoServerSelect(UObject*, void*)
{
    guard(UBaseGUIController::execBacktoServerSelect);
    // A request at most once a second, however often the page asks.
    static bool bSent = false;
    // Static, so the time of the last request outlives the call and is shared by all callers.
    // bSent is needed beside it because a clock reading below 1.0 would otherwise hold back the
    // very first request.
    static DOUBLE LastSent = 0.0;
    const DOUBLE Now = appSeconds();
    // With calls at 10.0, 10.4 and 11.0 seconds, the first passes, the second is dropped and the
    // third passes, since a difference of exactly 1.0 is enough. A dropped call leaves LastSent
    // alone, so constant asking doesn't postpone the next request.
    if (bSent && Now - LastSent < 1.0)
        return;
    bSent = true;
    // Set before the connection is looked up, so a call made without one still uses up its second.
    LastSent = Now;
    if (UZKNet* Net = ZkGame::Net())
        Net->Send_BackToServerSelect();
    unguard;
}

void UBaseGUIController::execCheckCanIChangeGender(UObject*, void* Parms)
{
    guard(UBaseGUIController::execCheckCanIChangeGender);
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    // The page gets 0 when the GUI data doesn't exist, the same as a 0 from the check itself.
    static_cast<FGUINativeRetInt*>(Parms)->ReturnValue = GUIData ? GUIData->CheckCanIChangeGender() : 0;
    unguard;
}

void UBaseGUIController::execGetCostGleafByFuncID(UObject*, void* Parms)
{
    guard(UBaseGUIController::execGetCostGleafByFuncID);
    FGUINativeCostGleaf* P = static_cast<FGUINativeCostGleaf*>(Parms);
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    const sCostGleafData* Cost =
        GUIData ? GUIData->GetCostGleafDataByFuncID(static_cast<eGLeafFunc>(P->FuncID)) : nullptr;
    // An answer of 0 can mean a cost of 0, no entry for that FuncID, or no GUI data; the page
    // can't tell these apart.
    P->ReturnValue = Cost ? Cost->Cost : 0;
    unguard;
}

void UBaseGUIController::execGoToServerSelectGUI(UObject*, void*)
{
    guard(UBaseGUIController::execGoToServerSelectGUI);
    if (FZkRoleLobby* Lobby = ZkGame::Lobby())
        Lobby->GoToServerSelectGUI();
    unguard;
}

void UBaseGUIController::execAddHUDMsg(UObject*, void* Parms)
{
    guard(UBaseGUIController::execAddHUDMsg);
    const FGUINativeHUDMsg* P = static_cast<FGUINativeHUDMsg*>(Parms);
    // The message goes to the shared controller, not to the object that made the call, and is
    // dropped when there is none. AddHUDMsg is virtual, so the package's override receives it.
    if (GGUIController)
        GGUIController->AddHUDMsg(P->Color, static_cast<FLOAT>(P->Seconds), P->Text);
    unguard;
}

void UBaseGUIController::RegisterNatives()
{
    // The text is the name scripts call by, so it must match the script's spelling. BindNatives
    // takes the array's length from its type, so a new row needs no count changed.
    static const FNativeBinding Natives[] = {
        {TEXT("ZkSetCursorType"), &execZkSetCursorType},
        {TEXT("CloseZkEvent"), &execCloseZkEvent},
        {TEXT("CloseZkInspect"), &execCloseZkInspect},
        {TEXT("BacktoServerSelect"), &execBacktoServerSelect},
        {TEXT("CheckCanIChangeGender"), &execCheckCanIChangeGender},
        {TEXT("GetCostGleafByFuncID"), &execGetCostGleafByFuncID},
        {TEXT("GoToServerSelectGUI"), &execGoToServerSelectGUI},
        {TEXT("AddHUDMsg"), &execAddHUDMsg},
    };
    BindNatives(Natives);
    // Each of these groups binds its own table, as RegisterBagNatives does with GetBagSlot; a
    // group not called from here would leave its names unbound.
    RegisterAutopilotNatives();
    RegisterTrailNatives();
    RegisterGUIDataNatives();
    RegisterFightHUDNatives();
    RegisterSkillBarNatives();
    RegisterBagNatives();
    RegisterItemUseNatives();
    RegisterPlateSettingNatives();
    RegisterAttributeNatives();
    RegisterEffectHUDNatives();
    RegisterPawnPlateNatives();
    RegisterTextHUDNatives();
    RegisterTeamTraceNatives();
    RegisterRoleSaveNatives();
    RegisterAllyFlagNatives();
    RegisterActivityNatives();
    RegisterGuideNatives();
    RegisterTradeNatives();
    RegisterEventNatives();
    RegisterShopNatives();
    RegisterPetNatives();
    RegisterTransferNatives();
    RegisterSimulatorNatives();
    // A free function rather than a member, for page natives kept outside this class.
    ZkRegisterPageNatives();
}
