// The phantom manager's operations that the roles and notifies call before
// the after-image code brings them; each does the least.
#include "roles/FZkPhantomMgr.h"

// The copy of the pawn's looks comes with the after-image code: the request is counted.
void FZkPhantomMgr::AddPhantom(APawn* Pawn, FLOAT, PhantomType)
{
    if (Pawn)
        PhantomRequests++;
}
