// The slot machine after arrival ("slot"): the server opens the machine with
// the player's coins and the prize dish of the sample top prizes, then tells
// the player that the coins were inserted.
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"
#include "mkinstall/SampleItems.h"

#include "net/NetCodes.h"

#include <string>

namespace
{
constexpr BYTE SlotMachineSub = 70;
enum : BYTE
{
    SLOT_Open = 1,
    SLOT_Dish = 2,
    SLOT_Notice = 4,
};
constexpr BYTE NoticeInserted = 4; // "投入大洋成功"
constexpr DWORD Coins = 100;

// Seconds after the map-load report.
constexpr double OpenAfter = 124.0;
constexpr double DishAfter = 125.0;
constexpr double InsertedAfter = 126.0;

void Open(FZkServer& Server, int Client)
{
    // Coins, none inserted yet, stake 1, a dish that may be changed.
    Server.Send(Client, ZKMSG_OtherMisc, SlotMachineSub,
                FPayload().U8(SLOT_Open).U32(Coins).U8(0).U8(1).U8(0).Get());
    ScenarioLog(Server, "slot machine opened with " + std::to_string(Coins) + " coins");
}

// Twenty prizes numbered 1 to 20, the first three the sample top prizes.
void Dish(FZkServer& Server, int Client)
{
    const WORD Items[] = {ZkSampleItems::Sword, ZkSampleItems::Medicine, ZkSampleItems::Garment};
    FPayload P;
    P.U8(SLOT_Dish);
    for (int i = 0; i < 20; i++)
        P.U8(static_cast<BYTE>(i + 1)).U16(i < 3 ? Items[i] : ZkSampleItems::Medicine).U8(1);
    Server.Send(Client, ZKMSG_OtherMisc, SlotMachineSub, P.Get());
    ScenarioLog(Server, "slot machine dish of 20 prizes");
}

void Inserted(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_OtherMisc, SlotMachineSub, FPayload().U8(SLOT_Notice).U8(NoticeInserted).Get());
    ScenarioLog(Server, "slot machine coins inserted");
}
} // namespace

void ZkInstallSlotScenario(FZkServer& Server)
{
    ScheduleAfterMapLoad(Server, {{OpenAfter, &Open}, {DishAfter, &Dish}, {InsertedAfter, &Inserted}});
}
