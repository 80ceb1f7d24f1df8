/*
 * Fetches the default adapter's identifier and reports whether that worked.
 */
#include "Direct3DAdapter.h"

bool FDirect3D::GetIdentifier(D3DADAPTER_IDENTIFIER8& Identifier) const
{
    Identifier = D3DADAPTER_IDENTIFIER8{};
    if (Object &&
        SUCCEEDED(Object->GetAdapterIdentifier(D3DADAPTER_DEFAULT, D3DENUM_NO_WHQL_LEVEL, &Identifier)))
        return true;
    // A failed call may have filled in part of it, so it is cleared again.
    Identifier = D3DADAPTER_IDENTIFIER8{};
    return false;
}
