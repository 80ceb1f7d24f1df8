// The preview road ("previews", after "pets"): once the pet slot is filled
// the server sets two of its pet's event marks, which the pet attribute
// page shows.
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SamplePets.h"
#include "net/NetCodes.h"

namespace
{
constexpr BYTE FIELD_Mark = 18; // slot field 18: a mark and whether it is set
constexpr BYTE Marks[] = {2, 5};
// After the pet road has filled the slot.
constexpr double MarksAfter = 5.0;

void SetMarks(FZkServer& Server, int Client)
{
    for (const BYTE Mark : Marks)
    {
        Server.Send(Client, ZKMSG_Pet, static_cast<BYTE>(EPetSub::SlotField),
                    FPayload().U8(ZkSamplePets::Slot).U8(FIELD_Mark).U8(Mark).U8(1).Get());
        ScenarioLog(Server, "pet slot " + std::to_string(ZkSamplePets::Slot) + ": event mark " +
                                std::to_string(Mark) + " set");
    }
}
} // namespace

void ZkInstallPreviewScenario(FZkServer& Server)
{
    ScheduleAfterMapLoad(Server, {{MarksAfter, &SetMarks}});
}
