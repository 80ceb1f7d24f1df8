// The pet road ("pets"): a while after the map loads the server fills the
// role's pet slot 1 with the sample fox and sends the look cabinet with its
// look owned. The client's call-out (pet command 1) is answered with the
// pet entering beside the role and the slot summoned; the recall (pet
// command 2, a summoned pet called again) with the pet leaving in mode 1.
// Every pet command and pet move the client sends is logged. The second
// dummy comes with the pet (PetFightScenario.cpp).
#include "PayloadBuilder.h"
#include "PetFightScenario.h"
#include "ScenarioSteps.h"
#include "SceneSpots.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SampleArts.h"
#include "mkinstall/SamplePets.h"
#include "net/NetCodes.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

namespace PetScenarioLocal
{
namespace P = ZkSamplePets;

enum : BYTE
{
    CMD_CallOut = 1, // value 1: the slot
    CMD_Recall = 2,
    LEAVE_Recalled = 1,
    FIELD_Out = 8,     // slot field 8: the pet is summoned (1 byte)
    MOVE_RoleStop = 4, // the role's move kind 4: it stopped at a point
    MOVE_Leg = 11,     // the pet's moves: a leg of its route, its stop
    MOVE_Stop = 14,
    PetSpeed = 17, // the speed index of a role on foot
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

// Where each connection's role last stopped (the call-out stops it first);
// the pet and the second dummy come near it.
std::map<int, FSpot>& Stops()
{
    static std::map<int, FSpot> Map;
    return Map;
}

WORD WordAt(const std::string& Bytes, size_t Offset)
{
    return Bytes.size() < Offset + 2 ? 0
                                     : static_cast<WORD>(static_cast<BYTE>(Bytes[Offset]) |
                                                         static_cast<BYTE>(Bytes[Offset + 1]) << 8);
}

void OnRoleMove(FZkServer&, int Client, const std::vector<FSendValue>& Values)
{
    if (ValueAt(Values, 0) == MOVE_RoleStop && Values.size() > 2 && Values[2].Bytes.size() >= 4)
        Stops()[Client] = {WordAt(Values[2].Bytes, 0), WordAt(Values[2].Bytes, 2)};
}

// The role's stop moved by DX, DY; the start's before it stopped.
FSpot NearRole(int Client, int DX, int DY)
{
    const auto Found = Stops().find(Client);
    if (Found == Stops().end())
        return NearStart(DX, DY);
    const auto Moved = [](WORD At, int By) { return static_cast<WORD>(std::max(0, At + By)); };
    return {Moved(Found->second.X, DX), Moved(Found->second.Y, DY)};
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
    const FSpot Spot = NearRole(Client, 20, 20);
    FPayload Enters;
    Enters.U32(OwnID(Server, Client)).U16(P::Kind).U16(P::LookItem).U8(static_cast<BYTE>(Name.size()));
    Enters.Bytes(Name.data(), static_cast<int>(Name.size()));
    Enters.U16(P::Level).U8(0).U8(0).U16(Spot.X).U16(Spot.Y).U8(0);
    Server.Send(Client, ZKMSG_Pet, static_cast<BYTE>(EPetSub::PetEnters), Enters.Get());
    Server.Send(Client, ZKMSG_Pet, static_cast<BYTE>(EPetSub::Summoned), FPayload().U8(P::Slot).Get());
    SendOutFlag(Server, Client, true);
    ScenarioLog(Server, "pet of slot " + std::to_string(P::Slot) + " enters at " + std::to_string(Spot.X) +
                            "," + std::to_string(Spot.Y) + "; slot summoned");
    PlacePetDummy(Server, Client, NearRole(Client, -PetDummyOffset, PetDummyOffset));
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

// A move (kind 11) carries the grid point aimed at and the one the pet
// stands on, a stop (14) the point it stopped at; the server echoes both,
// which moves the pet's pawn (the client only plans its route).
void OnPetMove(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    const BYTE Kind = static_cast<BYTE>(ValueAt(Values, 0));
    const std::string Points = Values.size() > 1 ? Values[1].Bytes : std::string();
    std::string Line = "pet move kind " + std::to_string(Kind);
    for (size_t At = 0; At + 4 <= Points.size(); At += 4)
        Line += " (" + std::to_string(static_cast<short>(WordAt(Points, At))) + "," +
                std::to_string(static_cast<short>(WordAt(Points, At + 2))) + ")";
    const DWORD Own = OwnID(Server, Client);
    if (Kind == MOVE_Leg && Points.size() >= 8)
    {
        FPayload Pay;
        Pay.U32(Own).U8(PetSpeed).U16(WordAt(Points, 4)).U16(WordAt(Points, 6));
        Pay.U16(WordAt(Points, 0)).U16(WordAt(Points, 2));
        Server.Send(Client, ZKMSG_Move, static_cast<BYTE>(EMoveSub::PetMove), Pay.Get());
        Line += "; echoed";
    }
    else if (Kind == MOVE_Stop && Points.size() >= 4)
    {
        FPayload Pay;
        Pay.U32(Own).U16(WordAt(Points, 0)).U16(WordAt(Points, 2)).U8(0);
        Server.Send(Client, ZKMSG_Move, static_cast<BYTE>(EMoveSub::PetStop16), Pay.Get());
        Line += "; echoed";
    }
    ScenarioLog(Server, Line);
}
} // namespace PetScenarioLocal

void ZkInstallPetScenario(FZkServer& Server)
{
    PetScenarioLocal::Out().clear();
    PetScenarioLocal::Stops().clear();
    ScheduleAfterMapLoad(Server, {{PetScenarioLocal::SlotAfter, &PetScenarioLocal::SendSlot}});
    Server.OnRequest(ESendSlot::PetCommand, &PetScenarioLocal::OnPetCommand);
    Server.OnRequest(ESendSlot::PetMove, &PetScenarioLocal::OnPetMove);
    Server.OnRequest(ESendSlot::Move, &PetScenarioLocal::OnRoleMove);
    ZkInstallPetFightScenario(Server);
}
