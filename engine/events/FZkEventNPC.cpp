#include "events/FZkEventNPC.h"

bool FZkEventNPC::GetNPCIndexRangeBySceneID(const WORD& SceneID, WORD& First, WORD& Count) const
{
    for (const FZkNpcSceneRange& Range : SceneRanges)
        if (Range.SceneNo == SceneID)
        {
            First = Range.First;
            Count = Range.Count;
            return true;
        }
    return false;
}
