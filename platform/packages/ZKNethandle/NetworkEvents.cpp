// The network object's events: the role-creation request, which is no slot
// of the send interface (the GUI package sends "Send_CreateRole" with
// FCreateRoleParms), and "SetNetPartners". Events need nothing of this
// package but their names.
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
        P.HairColour, P.Faction, P.WeaponType, P.Styles[0], P.Styles[1], P.Styles[2], P.Styles[3],
        P.Styles[4]);
}

void OnSetNetPartners(UObject* Self, void* Parms)
{
    static_cast<UZKNetwork*>(Self)->SetPartners(*static_cast<const FZKNetPartners*>(Parms));
}

const bool GEventsBound =
    (UZKNetwork::StaticClass()->AddEvent(FName(TEXT("Send_CreateRole")), &OnCreateRole),
     UZKNetwork::StaticClass()->AddEvent(FName(TEXT("SetNetPartners")), &OnSetNetPartners), true);
} // namespace
