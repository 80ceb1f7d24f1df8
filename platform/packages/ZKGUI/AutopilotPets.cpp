// The autopilot's "pets" step group: the player calls the pet of slot 1 out
// as the pet page "ZKGUI.JQ_Pet" does; once the summon reply has come the
// page sets the summoned pet's arts for its AI. It looks on while the pet
// stands beside the role (its plate: its name over its kind), drops what an
// earlier road left selected with a click on the map window, orders an attack
// with nothing selected (the game asks for a target), walks up to
// the second training dummy (the pet follows), selects and attacks it and
// orders the pet at it (the pet joins the fight), watches the follow NPC come and go, then calls the
// pet again, which recalls it, and waits until it has faded out.
#include "Autopilot.h"
#include "AutopilotSight.h"

#include "Engine.h"
#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"
#include "game/manager/GameGlobals.h"

using namespace ZkAutopilot;

namespace AutopilotPetsLocal
{
constexpr INT PetSlot = 1;
constexpr INT CommandAttack = 0; // the pet commands: attack, follow, stay
constexpr INT DummyID = 3102;    // the server's second training dummy
// The server fills the slot a few seconds after the map loads.
constexpr DOUBLE SlotSeconds = 15.0;
constexpr DOUBLE SummonSeconds = 15.0; // the cast bar's time and the reply
constexpr DOUBLE WatchSeconds = 6.0;
constexpr DOUBLE OrderSeconds = 4.0;
constexpr DOUBLE FindSeconds = 10.0;
constexpr DOUBLE TurnSeconds = 0.5;
constexpr DOUBLE WalkStartSeconds = 1.0; // the server's echo starts the walk
constexpr DOUBLE WalkSeconds = 15.0;
// The mouse rests on the dummy this long before a click: the game picks
// what lies under the mouse on its own clock.
constexpr DOUBLE HoverSeconds = 0.4;
constexpr DOUBLE AttackDelay = 1.0;
constexpr DOUBLE FightSeconds = 30.0;
constexpr DOUBLE FollowerSeconds = 20.0;
constexpr DOUBLE GoneSeconds = 10.0;
constexpr DOUBLE FadeSeconds = 4.0;
// The walk ends this far short of the dummy.
constexpr FLOAT WalkShort = 150.f;
// The step before the role that the click dropping a selection walks.
constexpr FLOAT DropStep = 80.f;
constexpr DOUBLE DropSeconds = 2.0;

INT PetOrder(UZK_GUIController& GUI, const TCHAR* Native, INT Value = 0)
{
    FGUINativePetOrder Order;
    Order.Value = Value;
    GUI.CallNative(Native, Order);
    return Order.ReturnValue;
}

INT SummonedSlot(UZK_GUIController& GUI)
{
    return PetOrder(GUI, TEXT("GetSummonPetSlot"));
}

// The second dummy once it is drawn whole.
APawn* FindPetDummy(UZK_GUIController& GUI)
{
    return FindShownNpc(GUI, [](const FGUINativeGamePawn& Role) { return Role.ID == DummyID; });
}

bool InLevel(const APawn* Pawn)
{
    if (ULevel* Level = CurrentLevel())
        for (AActor* Actor : Level->Actors)
            if (Actor == Pawn)
                return !Actor->bDeleteMe;
    return false;
}

// The camera turned to the pawn: the ground before it shows from the next
// frame on.
void TurnTo(UZK_GUIController& GUI, const APawn& Target)
{
    const FGUINativeGameState S = State(GUI);
    UViewport* Viewport = FirstViewport();
    if (S.MyPawn && Viewport && Viewport->Actor)
        Viewport->Actor->Rotation.Yaw = (Target.Location - S.MyPawn->Location).Rotation().Yaw;
}

// A click on the ground at the spot: the player walks there.
bool ClickGround(UZK_GUIController& GUI, const FVector& World, const TCHAR* What)
{
    UViewport* Viewport = FirstViewport();
    if (!Viewport || !GGameEngine)
        return false;
    FGUINativeWorldToMap Spot;
    Spot.World = World;
    GUI.CallNative(TEXT("ZkWorldToMap"), Spot);
    FGUINativeMapToScreen Screen{Spot.X, Spot.Y};
    if (!GUI.CallNative(TEXT("ZkMapToScreen"), Screen) || !Screen.ReturnValue)
        return false;
    const INT X = appRound(Screen.Screen.X), Y = appRound(Screen.Screen.Y);
    if (X < 0 || Y < 0 || X >= Viewport->SizeX || Y >= Viewport->SizeY)
        return false;
    FAutopilot::Say(FString(What) +
                    FString::Printf(TEXT(": click on the spot (%d, %d) at (%d, %d)"), Spot.X, Spot.Y, X, Y));
    Viewport->SetMousePosition(X, Y);
    GGameEngine->Exec(TEXT("LeftClick"), *GLog);
    return true;
}

// A click on the ground a little short of the pawn.
bool WalkTowards(UZK_GUIController& GUI, const APawn& Target)
{
    const FGUINativeGameState S = State(GUI);
    if (!S.MyPawn)
        return false;
    const FVector Toward = (Target.Location - S.MyPawn->Location).SafeNormal();
    return ClickGround(GUI, Target.Location - FVector(Toward.X, Toward.Y, 0.f) * WalkShort,
                       TEXT("walks towards the second training dummy"));
}

// A click on the map window beside the role drops what an earlier road
// left selected, as a player does before an order that needs no target (a
// click on the ground keeps the selection).
bool DropSelection(UZK_GUIController& GUI)
{
    const FGUINativeGameState S = State(GUI);
    if (!S.MyPawn || !S.Selected)
        return false;
    const FVector Ahead = S.MyPawn->Rotation.Vector();
    FGUINativeWorldToMap Spot;
    Spot.World = S.MyPawn->Location + FVector(Ahead.X, Ahead.Y, 0.f).SafeNormal() * DropStep;
    if (!GUI.CallNative(TEXT("ZkWorldToMap"), Spot) || !Spot.ReturnValue)
        return false;
    FAutopilot::Say(
        FString::Printf(TEXT("clicks the map window at (%d, %d) to drop the selection"), Spot.X, Spot.Y));
    GUI.CallNative(TEXT("MapWindowClick"), Spot);
    return Spot.ReturnValue != 0;
}

void HoverPawn(UZK_GUIController& GUI, APawn* Pawn)
{
    if (UViewport* Viewport = FirstViewport())
    {
        const FGUINativeGamePawn Role = Describe(GUI, Pawn);
        Viewport->SetMousePosition(appRound(Role.Screen.X), appRound(Role.Screen.Y));
    }
}

void ClickPawn(UZK_GUIController& GUI, APawn* Pawn, const TCHAR* Why)
{
    UViewport* Viewport = FirstViewport();
    if (!Viewport || !GGameEngine)
        return;
    HoverPawn(GUI, Pawn);
    FAutopilot::Say(FString::Printf(TEXT("clicks the second training dummy at (%d, %d): %s it"),
                                    Viewport->WindowsMouseX, Viewport->WindowsMouseY, Why));
    GGameEngine->Exec(TEXT("LeftClick"), *GLog);
}
} // namespace AutopilotPetsLocal

void FAutopilot::BeginPets()
{
    Say(TEXT("opens the pet page"));
    PetsStage = PETS_CallOut;
    PetsUntil = appSeconds() + AutopilotPetsLocal::SlotSeconds;
    PetDummy = nullptr;
    PetDummyHP = -1;
    bPetDummyHovered = false;
    Step = STEP_Pets;
}

void FAutopilot::PetsNext(EPetsStage Stage, DOUBLE Seconds)
{
    PetsStage = Stage;
    PetsUntil = appSeconds() + Seconds;
}

void FAutopilot::Pets(UZK_GUIController& GUI)
{
    const bool bDue = appSeconds() >= PetsUntil;
    if (PetsStage >= PETS_Walk && PetsStage <= PETS_AwaitFight)
        return PetsFightStep(GUI, bDue);
    PetsStep(GUI, bDue);
}

// The call-out, the order with nothing selected, the follow NPC and the
// recall.
void FAutopilot::PetsStep(UZK_GUIController& GUI, bool bDue)
{
    switch (PetsStage)
    {
    case PETS_CallOut:
        if (!AutopilotPetsLocal::PetOrder(GUI, TEXT("GetPetSlotKind"), AutopilotPetsLocal::PetSlot))
        {
            if (bDue)
            {
                Say(FString::Printf(TEXT("pet slot %d stays empty"), AutopilotPetsLocal::PetSlot));
                NextGroup();
            }
            return;
        }
        Say(FString::Printf(TEXT("calls the pet of slot %d out"), AutopilotPetsLocal::PetSlot));
        AutopilotPetsLocal::PetOrder(GUI, TEXT("CallOutPet"), AutopilotPetsLocal::PetSlot);
        return PetsNext(PETS_AwaitSummon, AutopilotPetsLocal::SummonSeconds);
    case PETS_AwaitSummon:
        if (AutopilotPetsLocal::SummonedSlot(GUI) == AutopilotPetsLocal::PetSlot)
        {
            const INT Arts = AutopilotPetsLocal::PetOrder(GUI, TEXT("UpdatePetKungfuIDs"));
            Say(FString::Printf(TEXT("the pet of slot %d is out; %d arts set for it"),
                                AutopilotPetsLocal::PetSlot, Arts));
            PetsNext(PETS_Watch, AutopilotPetsLocal::WatchSeconds);
        }
        else if (bDue)
        {
            Say(TEXT("the pet does not come out"));
            NextGroup();
        }
        return;
    case PETS_Watch:
        if (!bDue)
            return;
        // The pet page's target window shows a copy of the pet out.
        if (APawn* Pet = FindShownPawn(GUI, TEXT("pet"), [](const FGUINativeGamePawn&) { return true; }))
        {
            Say(TEXT("looks at the pet in the target window"));
            GUI.PreviewPages.ShowTarget(GUI, Pet);
        }
        // The stage moves on before the click: a click asks the pages whether
        // the mouse is over them, which ticks the autopilot again.
        PetsNext(PETS_Dropped, AutopilotPetsLocal::DropSeconds);
        if (!AutopilotPetsLocal::DropSelection(GUI))
            PetsNext(PETS_Dropped, 0.0);
        return;
    case PETS_Dropped:
        if (!bDue)
            return;
        Say(TEXT("orders the pet to attack with nothing selected"));
        AutopilotPetsLocal::PetOrder(GUI, TEXT("UsePetCommand"), AutopilotPetsLocal::CommandAttack);
        return PetsNext(PETS_Order, AutopilotPetsLocal::OrderSeconds);
    case PETS_Order:
        if (bDue)
            PetsNext(PETS_Walk, AutopilotPetsLocal::FindSeconds);
        return;
    case PETS_AwaitFollower:
        if (AutopilotPetsLocal::PetOrder(GUI, TEXT("HasFollowNpc")))
        {
            Say(TEXT("the follow NPC comes"));
            PetsNext(PETS_AwaitFollowerGone, AutopilotPetsLocal::FollowerSeconds);
        }
        else if (bDue)
        {
            Say(TEXT("no follow NPC comes"));
            PetsNext(PETS_Recall, 0.0);
        }
        return;
    case PETS_AwaitFollowerGone:
        if (!AutopilotPetsLocal::PetOrder(GUI, TEXT("HasFollowNpc")) || bDue)
        {
            Say(bDue ? TEXT("the follow NPC stays") : TEXT("the follow NPC leaves"));
            PetsNext(PETS_Recall, AutopilotPetsLocal::FadeSeconds);
        }
        return;
    case PETS_Recall:
        if (!bDue)
            return;
        Say(FString::Printf(TEXT("calls the pet of slot %d back"), AutopilotPetsLocal::PetSlot));
        AutopilotPetsLocal::PetOrder(GUI, TEXT("CallOutPet"), AutopilotPetsLocal::PetSlot);
        return PetsNext(PETS_AwaitGone, AutopilotPetsLocal::GoneSeconds);
    case PETS_AwaitGone:
        if (AutopilotPetsLocal::SummonedSlot(GUI) == 0)
        {
            Say(TEXT("the pet is recalled"));
            PetsNext(PETS_Fade, AutopilotPetsLocal::FadeSeconds);
        }
        else if (bDue)
        {
            Say(TEXT("the pet stays out"));
            NextGroup();
        }
        return;
    case PETS_Fade:
        if (!bDue)
            return;
        Say(TEXT("the pet road is over"));
        return NextGroup();
    default:
        return;
    }
}

// The walk up to the second dummy, its selection and attack, and the fight
// the pet joins, watched by the dummy's HP until it is dead or gone.
void FAutopilot::PetsFightStep(UZK_GUIController& GUI, bool bDue)
{
    if (PetsStage != PETS_Walk && (!PetDummy || !AutopilotPetsLocal::InLevel(PetDummy)))
    {
        Say(TEXT("the second training dummy is gone"));
        PetDummy = nullptr;
        return PetsNext(PETS_AwaitFollower, AutopilotPetsLocal::FollowerSeconds);
    }
    switch (PetsStage)
    {
    case PETS_Walk:
        PetDummy = AutopilotPetsLocal::FindPetDummy(GUI);
        if (PetDummy)
        {
            AutopilotPetsLocal::TurnTo(GUI, *PetDummy);
            PetsNext(PETS_WalkClick, AutopilotPetsLocal::TurnSeconds);
        }
        else if (bDue)
        {
            Say(TEXT("no second training dummy in sight"));
            PetsNext(PETS_AwaitFollower, AutopilotPetsLocal::FollowerSeconds);
        }
        return;
    // The stage moves on before the click: a click asks the pages whether
    // the mouse is over them, which ticks the autopilot again.
    case PETS_WalkClick:
        if (!bDue)
            return;
        PetsNext(PETS_AwaitWalk, AutopilotPetsLocal::WalkStartSeconds);
        if (!AutopilotPetsLocal::WalkTowards(GUI, *PetDummy))
        {
            Say(TEXT("finds no ground to click before the second training dummy"));
            PetsNext(PETS_Select, AutopilotPetsLocal::HoverSeconds);
        }
        return;
    case PETS_AwaitWalk:
        if (bDue)
            PetsNext(PETS_AwaitStop, AutopilotPetsLocal::WalkSeconds);
        return;
    case PETS_AwaitStop:
    {
        const FGUINativeGameState S = State(GUI);
        if (S.MyPawn && S.MyPawn->bZkMoving && !bDue)
            return;
        Say(TEXT("stands near the second training dummy"));
        return PetsNext(PETS_Select, AutopilotPetsLocal::HoverSeconds);
    }
    case PETS_Select:
    case PETS_Attack:
        if (!bDue)
            return;
        // A click comes after the mouse rested on the dummy.
        if (!bPetDummyHovered)
        {
            bPetDummyHovered = true;
            AutopilotPetsLocal::HoverPawn(GUI, PetDummy);
            return PetsNext(PetsStage, AutopilotPetsLocal::HoverSeconds);
        }
        bPetDummyHovered = false;
        if (PetsStage == PETS_Select)
        {
            PetsNext(PETS_Attack, AutopilotPetsLocal::AttackDelay);
            return AutopilotPetsLocal::ClickPawn(GUI, PetDummy, TEXT("selects"));
        }
        PetsNext(PETS_OrderAttack, AutopilotPetsLocal::AttackDelay);
        return AutopilotPetsLocal::ClickPawn(GUI, PetDummy, TEXT("attacks"));
    // The pet is sent at the selected dummy too, whatever it chose before.
    case PETS_OrderAttack:
        if (!bDue)
            return;
        Say(TEXT("orders the pet to attack the second training dummy"));
        AutopilotPetsLocal::PetOrder(GUI, TEXT("UsePetCommand"), AutopilotPetsLocal::CommandAttack);
        return PetsNext(PETS_AwaitFight, AutopilotPetsLocal::FightSeconds);
    case PETS_AwaitFight:
    {
        const FGUINativeGamePawn Role = Describe(GUI, PetDummy);
        if (Role.MaxHP > 0 && Role.HP != PetDummyHP)
        {
            Say(FString::Printf(TEXT("the second training dummy's HP: %d/%d"), Role.HP, Role.MaxHP));
            PetDummyHP = Role.HP;
        }
        if (Role.bDead || bDue)
        {
            Say(Role.bDead ? TEXT("the second training dummy dies") : TEXT("the pet's fight takes too long"));
            PetDummy = nullptr;
            PetsNext(PETS_AwaitFollower, AutopilotPetsLocal::FollowerSeconds);
        }
        return;
    }
    default:
        return;
    }
}
