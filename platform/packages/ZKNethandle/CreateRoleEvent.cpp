// The role-creation request, which is no slot of the send interface: the GUI
// package sends the event "Send_CreateRole" with FCreateRoleParms to the
// network object, so it needs nothing of this package but the event's name.
#include "ZKNetwork.h"

#include <cstring>

namespace
{
void OnCreateRole(UObject* Self, void* Parms)
{
    const FCreateRoleParms& P = *static_cast<const FCreateRoleParms*>(Parms);
    char Name[sizeof(P.Name) + 1] = {};
    std::memcpy(Name, P.Name, sizeof(P.Name));
    static_cast<UZKNetwork*>(Self)->Send<ESendSlot::CreateRole>(
        P.Slot, static_cast<const char*>(Name), P.Gender, P.Face, P.Trait, P.Underwear, P.Skin, P.Hair,
        P.HairColour, P.Faction, P.WeaponType, P.Styles[0], P.Styles[1], P.Styles[2], P.Styles[3], P.Styles[4]);
}

const bool GCreateRoleBound =
    (UZKNetwork::StaticClass()->AddEvent(FName(TEXT("Send_CreateRole")), &OnCreateRole), true);
} // namespace
