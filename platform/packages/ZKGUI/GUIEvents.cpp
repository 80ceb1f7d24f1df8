// The script events of the GUI controller, bound by name to the package's
// handlers when the package loads: one line each, reading the event's
// parameter record and writing its result into the record.
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"

namespace GUIEventsLocal
{
UZK_GUIController& GUI(UObject* Self)
{
    // The cast is unchecked, so a handler may only run on a UZK_GUIController; EventsBound keeps
    // to this by adding the handlers to that class.
    return *static_cast<UZK_GUIController*>(Self);
}

// Views the raw event memory as record P without a check, so P must be the record the caller
// passes for that event. It returns a reference because results travel back in the same memory.
template <class P> P& Parms(void* V)
{
    return *static_cast<P*>(V);
}

// One row of the table that EventsBound walks, so a new event needs only a new row.
struct FEventBinding
{
    const TCHAR* Name;
    FNativeEvent Handler;
};

// Events of one parameter record; the lambdas carry no state, so each is a
// plain handler.
const FEventBinding EventBindings[] = {
    {TEXT("OpenMenu"),
     [](UObject* S, void* P)
     {
         FGUIEventMenu& R = Parms<FGUIEventMenu>(P);
         R.ReturnValue = GUI(S).OpenPage(R.Menu, R.Param1, R.Param2);
     }},
    {TEXT("CloseMenu"),
     [](UObject* S, void* P) { Parms<FGUIEventBoolRetBool>(P).ReturnValue = GUI(S).CloseTopPage(); }},
    {TEXT("FindZKUI"),
     [](UObject* S, void* P)
     {
         FGUIEventMenuRetInt& R = Parms<FGUIEventMenuRetInt>(P);
         R.ReturnValue = GUI(S).FindPage(R.Menu);
     }},
    {TEXT("CloseZKMenu"),
     [](UObject* S, void* P)
     {
         FGUIEventMenuRetBool& R = Parms<FGUIEventMenuRetBool>(P);
         R.ReturnValue = GUI(S).ClosePage(R.Menu);
     }},
    {TEXT("SetModal"),
     [](UObject* S, void* P)
     {
         FGUIEventModal& R = Parms<FGUIEventModal>(P);
         // Turning modal off passes an empty page name with the same Param; the Menu in the record
         // is then ignored.
         R.ReturnValue = R.bModal ? GUI(S).MakeModal(R.Menu, R.Param) : GUI(S).MakeModal(FString(), R.Param);
     }},
    {TEXT("SetMessageBoxQueue"),
     [](UObject* S, void* P)
     {
         FGUIEventTwoStrings& R = Parms<FGUIEventTwoStrings>(P);
         GUI(S).QueueMessageBox(R.First, R.Second);
     }},
    {TEXT("CheckUI"), [](UObject* S, void* P) { Parms<FGUIEventRetBool>(P).ReturnValue = GUI(S).CheckUI(); }},
    {TEXT("PostRender"), [](UObject* S, void* P) { GUI(S).DrawHUD(*static_cast<UCanvas**>(P)); }},
    {TEXT("LoadMapCloseUI"), [](UObject* S, void*) { GUI(S).CloseAllPages(); }},
    {TEXT("SetVisible"), [](UObject* S, void* P) { GUI(S).bUIVisible = Parms<FGUIEventBool>(P).Value != 0; }},
    {TEXT("VisibleAll"), [](UObject* S, void* P) { GUI(S).bUIVisible = Parms<FGUIEventBool>(P).Value != 0; }},
    {TEXT("CloseAll"), [](UObject* S, void*) { GUI(S).CloseAllPages(); }},
    {TEXT("ClearPersistentStack"), [](UObject*, void*) {}},
    // The stand-in's pages have no place on a screen to move.
    {TEXT("SetPagBounds"), [](UObject*, void*) {}},
    {TEXT("ClearAllIndex"),
     [](UObject* S, void*)
     {
         // Red marks and locks are dropped together, while the plot tracks stay.
         GUI(S).RedIndexes.Empty();
         GUI(S).LockItems.Empty();
     }},
    {TEXT("ClearRedIndex"), [](UObject* S, void*) { GUI(S).RedIndexes.Empty(); }},
    {TEXT("SetRedIndex"),
     [](UObject* S, void* P) { GUI(S).RedIndexes.AddUniqueItem(Parms<FGUIEventInt>(P).Value); }},
    {TEXT("RemoveRedIndex"),
     [](UObject* S, void* P) { GUI(S).RedIndexes.RemoveItem(Parms<FGUIEventInt>(P).Value); }},
    {TEXT("ClearLockItem"), [](UObject* S, void*) { GUI(S).LockItems.Empty(); }},
    {TEXT("SetLockItem"),
     [](UObject* S, void* P)
     {
         const FGUIEventTwoBytes& R = Parms<FGUIEventTwoBytes>(P);
         // No earlier entry of the slot is looked for, so a slot can hold several locks.
         // GetLockEID in BagEvents.cpp then gives the Kind of the last one added.
         GUI(S).LockItems.AddItem(FGUILockItem{R.First, R.Second});
     }},
    {TEXT("RemoveLockItem"),
     [](UObject* S, void* P)
     {
         TArray<FGUILockItem>& Items = GUI(S).LockItems;
         // Runs backwards because Remove shifts later entries down: going forwards with matches at
         // 1 and 2, removing 1 would move the second match to 1 while i goes on to 2. There is no
         // break, so every lock of the slot goes.
         for (INT i = Items.Num() - 1; i >= 0; i--)
             if (Items(i).Slot == Parms<FGUIEventByte>(P).Value)
                 Items.Remove(i);
     }},
    {TEXT("RemoveLockItemByEID"),
     [](UObject* S, void* P)
     {
         TArray<FGUILockItem>& Items = GUI(S).LockItems;
         // The same backward walk, but matched by Kind, so one call can unlock several slots.
         for (INT i = Items.Num() - 1; i >= 0; i--)
             if (Items(i).Kind == Parms<FGUIEventByte>(P).Value)
                 Items.Remove(i);
     }},
    {TEXT("AddDPlotTrack"),
     [](UObject* S, void* P)
     {
         const FGUIEventByteInt& R = Parms<FGUIEventByteInt>(P);
         // Appends even when the kind is already tracked, unlike ChangeDPlotTrack.
         GUI(S).PlotTracks.AddItem(FGUIPlotTrack{R.Kind, R.Value});
     }},
    {TEXT("ChangeDPlotTrack"),
     [](UObject* S, void* P)
     {
         const FGUIEventByteInt& R = Parms<FGUIEventByteInt>(P);
         TArray<FGUIPlotTrack>& Tracks = GUI(S).PlotTracks;
         for (FGUIPlotTrack& Track : Tracks)
             if (Track.Kind == R.Kind)
             {
                 // Only the first track of the kind changes, and the return skips the append
                 // below. With kind 2 held twice at values 5 and 7, a change to 9 leaves 9 and 7.
                 Track.Value = R.Value;
                 return;
             }
         // Reached only when no track has this kind, so changing an unknown kind adds it.
         Tracks.AddItem(FGUIPlotTrack{R.Kind, R.Value});
     }},
    {TEXT("ClearTrack"), [](UObject* S, void*) { GUI(S).PlotTracks.Empty(); }},
    {TEXT("StripCodeString"),
     [](UObject*, void* P)
     {
         FGUIEventStripCode& R = Parms<FGUIEventStripCode>(P);
         R.ReturnValue = UZK_GUIController::StripCodes(R.Text, R.Pos);
     }},
    {TEXT("MakeCodeString"),
     [](UObject*, void* P)
     {
         FGUIEventMakeCode& R = Parms<FGUIEventMakeCode>(P);
         R.ReturnValue = UZK_GUIController::MakeCode(R.Code);
     }},
    {TEXT("MakeColorCode"),
     [](UObject*, void* P)
     {
         FGUIEventMakeColor& R = Parms<FGUIEventMakeColor>(P);
         // The result is the character 0x1B followed by red, green and blue, with a zero part
         // raised to 1: colour (255, 0, 0) gives 0x1B, 255, 1, 1.
         R.ReturnValue = UZK_GUIController::MakeColorCode(R.Color);
     }},
    {TEXT("SwitchOpenMenu"),
     [](UObject* S, void* P)
     {
         FGUIEventMenu& R = Parms<FGUIEventMenu>(P);
         R.ReturnValue = GUI(S).SwitchPage(R.Menu, R.Param1, R.Param2);
     }},
    // Whether a bag place is marked red (being moved or sorted).
    {TEXT("GetbSetRedIndex"),
     [](UObject* S, void* P) { Parms<FGUIEventRetDword>(P).ReturnValue = GUI(S).RedIndexes.Num() > 0; }},
    {TEXT("NeedsMenuResolution"), [](UObject*, void* P) { Parms<FGUIEventRetBool>(P).ReturnValue = 0; }},
    {TEXT("InitializeController"), [](UObject* S, void*) { GUI(S).InitializeController(1); }},
    {TEXT("SetController"),
     [](UObject* S, void* P) { GUI(S).bControllerOn = Parms<FGUIEventBool>(P).Value != 0; }},
    {TEXT("AutoLoadMenus"), [](UObject*, void*) {}},
};

// The lambda runs for its side effect while the file's globals are initialised; the stored true
// carries no result. It must stay below EventBindings, since globals in one file are initialised
// in order of definition and the loop reads that table.
const bool EventsBound = []
{
    for (const FEventBinding& B : EventBindings)
        UZK_GUIController::StaticClass()->AddEvent(FName(B.Name), B.Handler);
    return true;
}();
} // namespace GUIEventsLocal
