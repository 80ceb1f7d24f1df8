// Adapter 0 of Direct3D 8, as the three hardware checks read it.
#pragma once

#include "WinDirect3D8.h"

// The Direct3D object, released when the scope ends.
class FDirect3D
{
public:
    FDirect3D() : Object(Direct3DCreate8(D3D_SDK_VERSION)) {}
    ~FDirect3D()
    {
        if (Object)
            Object->Release();
    }
    FDirect3D(const FDirect3D&) = delete;
    FDirect3D& operator=(const FDirect3D&) = delete;

    explicit operator bool() const { return Object != nullptr; }
    IDirect3D8* operator->() const { return Object; }

    // The identifier of adapter 0 (without the WHQL level); false, with the
    // identifier all zeros, when it cannot be had.
    bool GetIdentifier(D3DADAPTER_IDENTIFIER8& Identifier) const;

private:
    IDirect3D8* Object;
};
