// The cut-scene road ("cutscene"): the role steps into the field's cut-scene
// block (the block numbered as the scene); the server answers with event
// sub 9, which plays "12_MAT", and logs the client's word that it ended.
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SampleCutScene.h"
#include "net/NetCodes.h"

#include <string>

namespace
{
constexpr BYTE EVENT_Matinee = 9;

void BlockTrigger(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    if (ValueAt(Values, 0) != static_cast<DWORD>(ZkSampleCutScene::Number))
        return;
    Server.Send(Client, ZKMSG_EventMisc, EVENT_Matinee,
                FPayload().U16(static_cast<WORD>(ZkSampleCutScene::Number)).Get());
    ScenarioLog(Server, "sends event sub 9: the cut scene " + std::to_string(ZkSampleCutScene::Number));
}

void Finished(FZkServer& Server, int, const std::vector<FSendValue>&)
{
    ScenarioLog(Server, "Send_MatineeFinished: the cut scene " + std::to_string(ZkSampleCutScene::Number) +
                            " finished");
}
} // namespace

void ZkInstallCutSceneScenario(FZkServer& Server)
{
    Server.OnRequest(ESendSlot::EventTriggerB, &BlockTrigger);
    Server.OnRequest(ESendSlot::MatineeFinished, &Finished);
}
