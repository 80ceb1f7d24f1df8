// Binds the pages' natives, each group from its own file.
#include "game/hooks/PageNatives.h"

void ZkRegisterPageNatives()
{
    ZkRegisterQuestBookNatives();
    ZkRegisterMartialPageNatives();
    ZkRegisterPartyPanelNatives();
    ZkRegisterSocietyPageNatives();
    ZkRegisterGuildPageNatives();
    ZkRegisterSlotPageNatives();
    ZkRegisterSceneCameraNatives();
    ZkRegisterGuiDataPageNatives();
    ZkRegisterItemPageNatives();
    ZkRegisterMenuPageNatives();
    ZkRegisterExtractPageNatives();
}
