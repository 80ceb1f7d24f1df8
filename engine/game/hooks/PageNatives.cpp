// Binds the pages' natives, each group from its own file.
#include "game/hooks/PageNatives.h"

// Runs each page group's registration function in the listed order; ZkRegisterMenuPageNatives, for
// one, hands its table of names and handlers to ZkBindPageNatives. A new group needs its own call
// here to be bound along with the rest.
void ZkRegisterPageNatives()
{
    ZkRegisterQuestBookNatives();
    ZkRegisterMartialPageNatives();
    ZkRegisterPartyPanelNatives();
    ZkRegisterSocietyPageNatives();
    ZkRegisterGuildPageNatives();
    ZkRegisterSlotPageNatives();
    ZkRegisterSceneCameraNatives();
    ZkRegisterMiniGamePageNatives();
    ZkRegisterTreasurePageNatives();
    ZkRegisterStorePageNatives();
    ZkRegisterPreviewPageNatives();
    ZkRegisterGuiDataPageNatives();
    ZkRegisterItemPageNatives();
    ZkRegisterMenuPageNatives();
    ZkRegisterExtractPageNatives();
    ZkRegisterMiniMapPageNatives();
    ZkRegisterCastleWarNatives();
    ZkRegisterSkillWindowNatives();
    ZkRegisterRoleBarNatives();
}
