// The pet road ("pets"): a while after the map loads the server fills the
// role's pet slot 1 with the sample fox and sends the look cabinet with its
// look owned. The client's call-out (pet command 1) is answered with the
// pet entering beside the role and the slot summoned; the recall (pet
// command 2, a summoned pet called again) with the pet leaving in mode 1.
// Every pet command and pet move the client sends is logged.
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "SceneSpots.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SampleArts.h"
#include "mkinstall/SamplePets.h"
#include "net/NetCodes.h"

#include <cstring>
#include <map>
#include <string>

namespace
{
namespace P = ZkSamplePets;

enum : BYTE
{
    CMD_CallOut = 1, // value 1: the slot
    CMD_Recall = 2,
    LEAVE_Recalled = 1,
    FIELD_Out = 8, // slot field 8: the pet is summoned (1 byte)
};
enum : int
{
    RECORD_BYTES = 196,
    NAME_FIELD = 11,
    CABINET_BYTES = 1280 / 8,
};
constexpr double SlotAfter = 3.0;

// The connections whose pet is out.
std::map<int, bool>& Out()
{
    static std::map<int, bool> Map;
    return Map;
}

DWORD OwnID(FZkServer& Server, int Client)
{
    const FServerRole* Role = Server.RoleOf(Client);
    return Role ? Role->RoleID : 0;
}

// The 196-byte slot record, field by field: the name travels as a length
// byte and its bytes in the 11-byte field.
void PutSlotRecord(FPayload& Pay, bool bOut)
{
    const std::string Name = P::Name();
    Pay.U32(P::Serial).U16(P::Kind);
    char Field[NAME_FIELD] = {};
    Field[0] = static_cast<char>(Name.size());
    std::memcpy(Field + 1, Name.data(), Name.size());
    Pay.Bytes(Field, NAME_FIELD);
    Pay.U16(P::LookItem).U16(P::Level).U32(0).U16(P::HP).U16(P::MP);
    Pay.Zeros(49 - 29);
    Pay.U8(bOut ? 1 : 0);
    Pay.Zeros(55 - 50);
    // Its learned arts (ID, level, rank), the first two of 18 places.
    Pay.U16(ZkSampleArts::PetBite).U8(1).U8(1).U16(ZkSampleArts::PetHeal).U8(1).U8(1);
    Pay.Zeros(RECORD_BYTES - 55 - 8);
}

void SendSlot(FZkServer& Server, int Client)
{
    FPayload Pay;
    Pay.U8(P::Slot);
    PutSlotRecord(Pay, false);
    Server.Send(Client, ZKMSG_Pet, static_cast<BYTE>(EPetSub::SlotRecord), Pay.Get());
    ScenarioLog(Server, "pet slot " + std::to_string(P::Slot) + ": kind " + std::to_string(P::Kind) +
                            " look item " + std::to_string(P::LookItem) + " level " +
                            std::to_string(P::Level));
    char Bits[CABINET_BYTES] = {};
    Bits[(P::LookID - 1) / 8] = static_cast<char>(1 << ((P::LookID - 1) % 8));
    Server.Send(Client, ZKMSG_Pet, static_cast<BYTE>(EPetSub::Cabinet),
                FPayload().Bytes(Bits, CABINET_BYTES).Get());
    ScenarioLog(Server, "pet cabinet: look " + std::to_string(P::LookID) + " owned");
}

// The slot's summoned flag, which makes the client's next call-out a recall.
void SendOutFlag(FZkServer& Server, int Client, bool bOut)
{
    Server.Send(Client, ZKMSG_Pet, static_cast<BYTE>(EPetSub::SlotField),
                FPayload().U8(P::Slot).U8(FIELD_Out).U8(bOut ? 1 : 0).Get());
}

void CallOut(FZkServer& Server, int Client, DWORD Slot)
{
    if (Slot != P::Slot || Out()[Client])
        return;
    Out()[Client] = true;
    const std::string Name = P::Name();
    const FSpot Spot = NearStart(20, 20);
    FPayload Enters;
    Enters.U32(OwnID(Server, Client)).U16(P::Kind).U16(P::LookItem).U8(static_cast<BYTE>(Name.size()));
    Enters.Bytes(Name.data(), static_cast<int>(Name.size()));
    Enters.U16(P::Level).U8(0).U8(0).U16(Spot.X).U16(Spot.Y).U8(0);
    Server.Send(Client, ZKMSG_Pet, static_cast<BYTE>(EPetSub::PetEnters), Enters.Get());
    Server.Send(Client, ZKMSG_Pet, static_cast<BYTE>(EPetSub::Summoned), FPayload().U8(P::Slot).Get());
    SendOutFlag(Server, Client, true);
    ScenarioLog(Server, "pet of slot " + std::to_string(P::Slot) + " enters at " + std::to_string(Spot.X) +
                            "," + std::to_string(Spot.Y) + "; slot summoned");
}

void Recall(FZkServer& Server, int Client)
{
    if (!Out()[Client])
        return;
    Out()[Client] = false;
    Server.Send(Client, ZKMSG_Pet, static_cast<BYTE>(EPetSub::PetLeaves),
                FPayload().U32(OwnID(Server, Client)).U8(LEAVE_Recalled).Get());
    SendOutFlag(Server, Client, false);
    ScenarioLog(Server, "pet recalled (mode 1)");
}

void OnPetCommand(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    const DWORD Kind = ValueAt(Values, 0);
    ScenarioLog(Server, "pet command " + std::to_string(Kind) + " values " +
                            std::to_string(ValueAt(Values, 1)) + " " + std::to_string(ValueAt(Values, 2)) +
                            " " + std::to_string(ValueAt(Values, 3)));
    if (Kind == CMD_CallOut)
        CallOut(Server, Client, ValueAt(Values, 1));
    else if (Kind == CMD_Recall)
        Recall(Server, Client);
}

void OnPetMove(FZkServer& Server, int, const std::vector<FSendValue>& Values)
{
    ScenarioLog(Server, "pet move kind " + std::to_string(ValueAt(Values, 0)));
}
} // namespace

void ZkInstallPetScenario(FZkServer& Server)
{
    Out().clear();
    ScheduleAfterMapLoad(Server, {{SlotAfter, &SendSlot}});
    Server.OnRequest(ESendSlot::PetCommand, &OnPetCommand);
    Server.OnRequest(ESendSlot::PetMove, &OnPetMove);
}
