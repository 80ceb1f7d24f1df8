// The marks of the pending spell; the selection and marks come with the
// target code.
#include "game/FZkGameMgr.h"

#include "game/AZKDynamicProjector.h"

void FZkGameMgr::UpdateSpellMark(AActor* Actor, WORD, WORD, WORD)
{
    if (SpellMark)
        SpellMark->eventUpdateAttachActor(Actor);
}
