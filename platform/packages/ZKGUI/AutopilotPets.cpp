// The autopilot's "pets" step group: the player calls the pet of slot 1 out
// as the pet page "ZKGUI.JQ_Pet" does; once the summon reply has come the
// page sets the summoned pet's arts for its AI. It looks on while the pet
// stands beside the role (its plate: its name over its kind), orders an
// attack with nothing selected (the game asks for a target), then calls the
// pet again, which recalls it, and waits until it has faded out.
#include "Autopilot.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"

namespace
{
void Say(const FString& Text)
{
    FPlayLog::Get().Line(FString(TEXT("autopilot: ")) + Text);
}

constexpr INT PetSlot = 1;
constexpr INT CommandAttack = 0; // the pet commands: attack, follow, stay
// The server fills the slot a few seconds after the map loads.
constexpr DOUBLE SlotSeconds = 15.0;
constexpr DOUBLE SummonSeconds = 15.0; // the cast bar's time and the reply
constexpr DOUBLE WatchSeconds = 6.0;
constexpr DOUBLE OrderSeconds = 4.0;
constexpr DOUBLE GoneSeconds = 10.0;
constexpr DOUBLE FadeSeconds = 4.0;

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
} // namespace

void FAutopilot::BeginPets()
{
    Say(TEXT("opens the pet page"));
    PetsStage = PETS_CallOut;
    PetsUntil = appSeconds() + SlotSeconds;
    Step = STEP_Pets;
}

void FAutopilot::Pets(UZK_GUIController& GUI)
{
    const bool bDue = appSeconds() >= PetsUntil;
    switch (PetsStage)
    {
    case PETS_CallOut:
        if (!PetOrder(GUI, TEXT("GetPetSlotKind"), PetSlot))
        {
            if (bDue)
            {
                Say(FString::Printf(TEXT("pet slot %d stays empty"), PetSlot));
                NextGroup();
            }
            return;
        }
        Say(FString::Printf(TEXT("calls the pet of slot %d out"), PetSlot));
        PetOrder(GUI, TEXT("CallOutPet"), PetSlot);
        PetsStage = PETS_AwaitSummon;
        PetsUntil = appSeconds() + SummonSeconds;
        return;
    case PETS_AwaitSummon:
        if (SummonedSlot(GUI) == PetSlot)
        {
            const INT Arts = PetOrder(GUI, TEXT("UpdatePetKungfuIDs"));
            Say(FString::Printf(TEXT("the pet of slot %d is out; %d arts set for it"), PetSlot, Arts));
            PetsStage = PETS_Watch;
            PetsUntil = appSeconds() + WatchSeconds;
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
        Say(TEXT("orders the pet to attack with nothing selected"));
        PetOrder(GUI, TEXT("UsePetCommand"), CommandAttack);
        PetsStage = PETS_Order;
        PetsUntil = appSeconds() + OrderSeconds;
        return;
    case PETS_Order:
        if (!bDue)
            return;
        Say(FString::Printf(TEXT("calls the pet of slot %d back"), PetSlot));
        PetOrder(GUI, TEXT("CallOutPet"), PetSlot);
        PetsStage = PETS_AwaitGone;
        PetsUntil = appSeconds() + GoneSeconds;
        return;
    case PETS_AwaitGone:
        if (SummonedSlot(GUI) == 0)
        {
            Say(TEXT("the pet is recalled"));
            PetsStage = PETS_Fade;
            PetsUntil = appSeconds() + FadeSeconds;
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
