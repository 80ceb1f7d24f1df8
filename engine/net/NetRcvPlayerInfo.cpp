// The own role's attribute messages: sub id 1 names the attribute by a kind
// byte. Built here: kind 17, the learned martial arts; the other kinds are
// logged as unhandled. Sub id 2, the own bag, has its own file.
#include "Engine.h"
#include "combat/FZkFightMgr.h"
#include "combat/OwnRoleFields.h"
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvOwnBag.h"
#include "net/PacketReader.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

namespace
{
const BYTE AttributeSub = 1;
const BYTE OwnBagSub = 2; // the own bag and equipment, NetRcvOwnBag.cpp
const BYTE LearnedArtsKind = 17;

bool HasFightAndRole(const FZkGameMgr& Mgr)
{
    return Mgr.m_FZkFightMgr && Mgr.GetMyRoleData();
}

void Refresh(const TCHAR* Page, INT Part)
{
    if (GGUIController)
        GGUIController->UpDateUI(FString(Page), Part);
}

// Records {16-bit entry index, 5-byte entry} to the end of the payload. An
// entry index outside 1-255 names no entry and is passed over.
bool RcvLearnedArts(FZkGameMgr& Mgr, FPacketReader& In)
{
    FZkFightMgr& Fight = *Mgr.m_FZkFightMgr;
    _ZK_RoleDataType& Role = *Mgr.GetMyRoleData();
    while (In.Remaining() > 0)
    {
        const WORD Index = In.Word();
        _ZK_MartialType Entry{};
        In.Bytes(&Entry, sizeof(Entry), sizeof(Entry));
        if (!In.Ok())
            return false;
        if (Index < 1 || Index >= ZkOwnRole::LearnedEntries)
            continue;
        BYTE* Slot = Role.Bytes + ZkOwnRole::LearnedByte + ZkOwnRole::LearnedEntryBytes * Index;
        WORD OldID;
        std::memcpy(&OldID, Slot, sizeof(OldID));
        std::memcpy(Slot, &Entry, sizeof(Entry));
        if (OldID && OldID != Entry.WogonID)
            Fight.SetLearnedWogonNdx(OldID, 0);
        if (Entry.WogonID)
            Fight.SetLearnedWogonNdx(Entry.WogonID, static_cast<BYTE>(Index));
    }
    Refresh(TEXT("ZKGUI.ZK_MainMenu"), 100);
    Fight.UpdateLearnedWogonAmount();
    Refresh(TEXT("ZKGUI.VORN_MartialUI"), 0);
    Refresh(TEXT("ZKGUI.VORN_MartialUI_UnFinishedWugon"), 0);
    if (Mgr.m_FZkGUIDataMgr)
        Mgr.m_FZkGUIDataMgr->CheckHaveWogon();
    return true;
}

const FZkRcvCase AttributeCases[] = {
    {LearnedArtsKind, &RcvLearnedArts},
};
// The kind byte at payload 0 selects the case.
const FZkRcvFamily AttributeFamily{TEXT("FZKNetRcv::RCV_PlayerInfo"), AttributeCases, &HasFightAndRole, 0};
} // namespace

void FZKNetRcv::RCV_PlayerInfo(FSMessagePacket& Packet)
{
    if (Packet.SubID == AttributeSub && Packet.Length > 0 &&
        static_cast<BYTE>(Packet.Payload[0]) == LearnedArtsKind)
        ZkRcvDispatch(AttributeFamily, Packet);
    else if (Packet.SubID == OwnBagSub)
        ZkRcvOwnBag(Packet);
    else
        ZkRcvUnhandled(Packet);
}
