// The bag page's events and texture loads: whether a slot is offered for
// sale, a slot's lock type, and the textures the game asks for by package
// number and name.
#include "ZK_GUIController.h"

#include "Engine.h"
#include "game/hooks/GUIEventRecords.h"

namespace
{
UZK_GUIController& GUI(UObject* Self)
{
    return *static_cast<UZK_GUIController*>(Self);
}

void GetSellIndex(UObject* Self, void* P)
{
    FGUIEventByteRetByte& R = *static_cast<FGUIEventByteRetByte*>(P);
    R.ReturnValue = GUI(Self).SellSlots.ContainsItem(R.Slot) ? 1 : 0;
}

void GetLockEID(UObject* Self, void* P)
{
    FGUIEventByteRetByte& R = *static_cast<FGUIEventByteRetByte*>(P);
    R.ReturnValue = 0;
    for (const FGUILockItem& Lock : GUI(Self).LockItems)
        if (Lock.Slot == R.Slot)
            R.ReturnValue = Lock.Kind;
}

const bool BagEventsBound = []
{
    UZK_GUIController::StaticClass()->AddEvent(FName(TEXT("GetSellIndex")), &GetSellIndex);
    UZK_GUIController::StaticClass()->AddEvent(FName(TEXT("GetLockEID")), &GetLockEID);
    return true;
}();
} // namespace

// Package 1 holds the item icons ("ItemIcon.<number>"); the others are
// "ZKTexture<package>.<name>". A texture the catalogue does not list loads
// as nothing.
UMaterial* UZK_GUIController::LoadZKTexture(BYTE Package, const TCHAR* TextureName)
{
    const FString Path = Package == 1 ? FString(TEXT("ItemIcon.")) + TextureName
                                      : FString::Printf(TEXT("ZKTexture%d."), Package) + TextureName;
    LastTextureAsked = Path;
    return Cast<UMaterial>(StaticLoadObject(UMaterial::StaticClass(), nullptr, *Path, nullptr, LOAD_NoWarn));
}
