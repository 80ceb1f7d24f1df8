// The look-collection cabinet of the pet family: the pet looks the player
// has collected, added and taken out one at a time or sent whole, and the
// cabinet's answers.
#include "data/PacketReader.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/ZkGame.h"
#include "items/FJqRoleAttrMgr.h"
#include "net/NetRcvPetParts.h"
#include "net/NetRcvShow.h"
#include "pets/FTzPetMgr.h"

namespace
{
using namespace ZkPetRcv;

enum : INT
{
    PET_LookView = 40, // + the view number
    PET_LookAdded = 4,
    CABINET_BYTES = FTzPetMgr::TAMING_LOOKS / 8,
};
enum ELookAnswer : BYTE
{
    ANSWER_Changed = 2,
    ANSWER_Taken = 3,
    ANSWER_Seen = 4,
    ANSWER_Put = 5,
};

bool IsLook(WORD Look)
{
    return Look >= 1 && Look <= FTzPetMgr::TAMING_LOOKS;
}

void LooksChanged()
{
    if (ZkGame::RoleAttr())
        ZkGame::RoleAttr()->f_UpdateAttr(AU_PetLook, false);
}
} // namespace

bool ZkRcvPetLookAnswer(FZkGameMgr&, FPacketReader& In)
{
    In.Skip(1); // the slot
    const BYTE Kind = In.Byte();
    if (Kind == ANSWER_Changed || Kind == ANSWER_Taken || Kind == ANSWER_Put)
        In.Skip(2); // a value carried, not used
    if (!In.Ok())
        return false;
    if (Kind == ANSWER_Changed || Kind == ANSWER_Taken || Kind == ANSWER_Put)
        Refresh(PetPage, View() + PET_LookView);
    else if (Kind == ANSWER_Seen)
    {
        // The byte that marks news of the cabinet (1 after a new login).
        ZkGame::Pets()->bFirstPetInfo = 0;
        Refresh(PetPage, View());
    }
    return true;
}

// A look number outside the cabinet changes nothing.
bool ZkRcvPetLookAdded(FZkGameMgr&, FPacketReader& In)
{
    const WORD Look = In.Word();
    if (!In.Ok())
        return false;
    if (!IsLook(Look))
        return true;
    FTzPetMgr& Pets = *ZkGame::Pets();
    Pets.TamingFlags[Look - 1] = 1;
    Pets.NewTamingLookID = Look;
    if (GGUIController && GGUIController->eventFindZKUI(FString(PetPage)) == -1)
        ZkRcvShow::OpenPage(PetPage);
    Refresh(PetPage, PET_LookAdded);
    LooksChanged();
    return true;
}

bool ZkRcvPetLookRemoved(FZkGameMgr&, FPacketReader& In)
{
    const WORD Look = In.Word();
    if (!In.Ok())
        return false;
    if (!IsLook(Look))
        return true;
    FTzPetMgr& Pets = *ZkGame::Pets();
    Pets.TamingFlags[Look - 1] = 0;
    Pets.bFirstPetInfo = 0;
    Refresh(PetPage, View());
    LooksChanged();
    return true;
}

// The manager reads the bit map and has the attributes recomputed.
bool ZkRcvPetCabinet(FZkGameMgr&, FPacketReader& In)
{
    char Bits[CABINET_BYTES];
    In.Bytes(Bits, sizeof(Bits), sizeof(Bits));
    if (!In.Ok())
        return false;
    ZkGame::Pets()->RcvAllTamingPetInfo(Bits);
    return true;
}

bool ZkRcvPetLookOwned(FZkGameMgr&, FPacketReader&)
{
    ChatAndHud("收集櫃裡已有此神獸外型");
    return true;
}
