// The effect manager's operations that the roles call before the effect
// code brings them; each does the least.
#include "combat/CI_ZkEffectMgr.h"

// The numbers' drawing and merging come with the effect code: each is kept for it.
bool CI_ZkEffectMgr::AddDamageValueEffect(QWORD Value, EDamageValueType Kind, bool bHighlight,
                                          FVector Location)
{
    DamageValues.AddItem(FZkDamageValue{Value, Kind, bHighlight, Location});
    return true;
}
