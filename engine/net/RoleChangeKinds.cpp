/*
 * Applies one change to a role in the world. ZkRcvRoleChange reads the role's ID and a kind byte,
 * finds the player and hands the reader to the matching entry of ChangeKinds, which reads the
 * value. Handlers of fixed-size values test Ok before they touch the player, so a short payload
 * returns false and leaves the player as it was. An unknown role or kind is skipped and still
 * returns true. The look handlers also write the own role's record, so record and player stay in
 * step.
 */
#include <cstring>
#include <string_view>

#include "Emitter.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "data/PacketReader.h"
#include "game/manager/GameMgrRecords.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvRoleChange.h"
#include "net/NetRcvShow.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "pets/VORN_Pet_Look_Table.h"
#include "roles/RoleWorld.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
enum
{
    KIND_RoleState = 1,
    KIND_Nickname = 3,
    KIND_StampedValue = 4,
    KIND_Guild = 5,
    KIND_FaceStyle = 10,
    KIND_HairStyle = 11,
    KIND_HairColor = 12,
    KIND_SkinColor = 13,
    KIND_WholeLook = 14,
    KIND_PetName = 15,
    KIND_TitleID = 16,
    KIND_SpItem = 17,
    KIND_GUIValue21 = 21,
    KIND_FightingPoint = 22,
    KIND_GUIValue23 = 23,
    LOOK_BYTES = 7,
    // In bytes, without the terminator.
    PET_NAME_MAX = 10,
    EMOTION_FaceOff = 11,
};

// A change as its handler sees it: the role, whether it is the own one, and
// the value's reader.
struct FRoleChange
{
    FZkGameMgr& Mgr;
    FZkPlayer& Player;
    bool bOwn;
    // Stands just after the kind byte when a handler gets it.
    FPacketReader& In;
};

// The own role record's look; null for another role or without the record.
_ZK_RoleBaseLook* OwnLook(const FRoleChange& C)
{
    _ZK_RoleDataType* Record = C.bOwn ? ZkGame::MyRoleData() : nullptr;
    return Record ? &Record->Lobby.Look : nullptr;
}

// The own role record keeps the look the server gave.
void KeepOwnLook(const FRoleChange& C, BYTE _ZK_RoleBaseLook::*Choice, BYTE Value)
{
    // The pointer to member lets the four single-part look handlers share this function; for
    // another role OwnLook is null and nothing is stored.
    if (_ZK_RoleBaseLook* Look = OwnLook(C))
        Look->*Choice = Value;
}

bool RoleState(const FRoleChange& C)
{
    const BYTE State = C.In.Byte();
    if (!C.In.Ok())
        return false;
    C.Player.RoleState = State;
    return true;
}

// The nickname is the rest of the payload, cut to its field.
bool Nickname(const FRoleChange& C)
{
    const std::string_view Text = C.In.Rest();
    // Without a zero byte find gives npos, and substr then takes the whole rest.
    const size_t Len = Text.substr(0, Text.find('\0')).size();
    // At most the field's size less one is copied over the zeroed field, so the name is always
    // terminated. An empty rest clears the nickname.
    const size_t Kept = Len < sizeof(C.Player.SubName) ? Len : sizeof(C.Player.SubName) - 1;
    std::memset(C.Player.SubName, 0, sizeof(C.Player.SubName));
    std::memcpy(C.Player.SubName, Text.data(), Kept);
    // The width belongs to the old text, so it is dropped along with it.
    if (C.Player.Pawn)
        C.Player.Pawn->NickWidth = 0;
    return true;
}

bool StampedValue(const FRoleChange& C)
{
    const DWORD Value = C.In.Dword();
    if (!C.In.Ok())
        return false;
    C.Player.StampedValue = Value;
    // The arrival time is set together with the value, so the two always belong to the same
    // message.
    C.Player.StampedValueTime = appTimeGetTime();
    return true;
}

bool Guild(const FRoleChange& C)
{
    const WORD ID = C.In.Word();
    if (!C.In.Ok())
        return false;
    C.Player.SetGuildID(ID);
    return true;
}

bool FaceStyle(const FRoleChange& C)
{
    const BYTE Value = C.In.Byte();
    if (!C.In.Ok())
        return false;
    C.Player.ChangeFaceStyle(Value);
    KeepOwnLook(C, &_ZK_RoleBaseLook::FaceStyle, Value);
    return true;
}

bool HairStyle(const FRoleChange& C)
{
    const BYTE Value = C.In.Byte();
    if (!C.In.Ok())
        return false;
    // ChangeHair takes style and color together, so the half that did not change comes from the
    // player's present look; HairColor does the reverse.
    C.Player.ChangeHair(Value, C.Player.Look.HairColor);
    KeepOwnLook(C, &_ZK_RoleBaseLook::HairStyle, Value);
    return true;
}

bool HairColor(const FRoleChange& C)
{
    const BYTE Value = C.In.Byte();
    if (!C.In.Ok())
        return false;
    C.Player.ChangeHair(C.Player.Look.HairStyle, Value);
    KeepOwnLook(C, &_ZK_RoleBaseLook::HairColor, Value);
    return true;
}

bool SkinColor(const FRoleChange& C)
{
    const BYTE Value = C.In.Byte();
    if (!C.In.Ok())
        return false;
    C.Player.ChangeSkinColor(Value);
    KeepOwnLook(C, &_ZK_RoleBaseLook::SkinColor, Value);
    return true;
}

// The own player shows off its new look where it stands.
void ShowNewOwnLook(FZkPlayer& Player)
{
    // A moving pawn is left alone, so the turn and the emotion do not cut into its movement.
    APawn* Pawn = Player.Pawn;
    if (!Pawn || Pawn->bZkMoving)
        return;
    UViewport* Viewport = ZkRoles::FirstViewport();
    // Turns the player towards the viewport's actor before the emotion starts.
    if (Viewport && Viewport->Actor)
        Player.FaceLoc(Viewport->Actor->Location);
    Player.PlayEmotion(EMOTION_FaceOff);
    // The effect is based on the pawn, so it follows when the pawn moves on.
    if (ZkGame::Effects())
        if (AEmitter* Effect = ZkGame::Effects()->AddEffect(TEXT("FX_8006_Computer02b"), Pawn->Location,
                                                            Pawn->Rotation, 1.f, false))
            Effect->SetBase(Pawn);
}

bool WholeLook(const FRoleChange& C)
{
    // Wire order: byte 1 hair style, 2 hair color, 3 trait, 4 face, 5 skin, 6 underwear. Byte 0
    // goes only into the own record.
    BYTE B[LOOK_BYTES];
    C.In.Bytes(B, sizeof(B), LOOK_BYTES);
    if (!C.In.Ok())
        return false;
    C.Player.ChangeHair(B[1], B[2]);
    C.Player.ChangeTrait(B[3]);
    C.Player.ChangeFaceStyle(B[4]);
    C.Player.ChangeSkinColor(B[5]);
    C.Player.ChangeUnderwearStyle(B[6]);
    // The record's members stand in another order than the wire bytes: face and skin (4 and 5)
    // come before hair color and trait (2 and 3). The initializer goes by position, so it must
    // follow the struct.
    _ZK_RoleBaseLook* Look = OwnLook(C);
    // Another role is done here; the emotion, the notice and the closing of the page are for the
    // own player only.
    if (!Look)
        return true;
    *Look = _ZK_RoleBaseLook{B[0], B[1], B[4], B[5], B[2], B[3], B[6]};
    ShowNewOwnLook(C.Player);
    ZkUi::HudMsg(ZkRcvShow::Yellow, 3.f, "造型置換成功");
    ZkRcvShow::ClosePage(TEXT("ZKGUI.VORN_FaceOff"));
    return true;
}

bool TitleID(const FRoleChange& C)
{
    const WORD ID = C.In.Word();
    if (!C.In.Ok())
        return false;
    C.Player.SetTitleID(ID);
    return true;
}

bool SpItem(const FRoleChange& C)
{
    const WORD ID = C.In.Word();
    if (!C.In.Ok())
        return false;
    C.Player.SetSpItemEmitter(ID);
    return true;
}

bool GUIValue21(const FRoleChange& C)
{
    const BYTE Value = C.In.Byte();
    if (!C.In.Ok())
        return false;
    // Kind 21 fills slot 0 and kind 23 slot 1.
    C.Player.GUIValues[0] = Value;
    return true;
}

bool GUIValue23(const FRoleChange& C)
{
    const BYTE Value = C.In.Byte();
    if (!C.In.Ok())
        return false;
    C.Player.GUIValues[1] = Value;
    return true;
}

// Takes the current points only. For the own role a maximum follows, which ZkRcvRoleChange has
// already read.
bool FightingPoint(const FRoleChange& C)
{
    const BYTE Point = C.In.Byte();
    if (!C.In.Ok())
        return false;
    C.Player.SetFightingPoint(Point);
    return true;
}

using FChangeProc = bool (*)(const FRoleChange&);
struct FChangeKind
{
    BYTE Kind;
    FChangeProc Proc;
};
// Kind 15 is missing on purpose: it changes a pet, not the player, and ZkRcvRoleChange sends it to
// PetName before this table is searched.
const FChangeKind ChangeKinds[] = {
    {KIND_RoleState, &RoleState},
    {KIND_Nickname, &Nickname},
    {KIND_StampedValue, &StampedValue},
    {KIND_Guild, &Guild},
    {KIND_FaceStyle, &FaceStyle},
    {KIND_HairStyle, &HairStyle},
    {KIND_HairColor, &HairColor},
    {KIND_SkinColor, &SkinColor},
    {KIND_WholeLook, &WholeLook},
    {KIND_TitleID, &TitleID},
    {KIND_SpItem, &SpItem},
    {KIND_GUIValue21, &GUIValue21},
    {KIND_FightingPoint, &FightingPoint},
    {KIND_GUIValue23, &GUIValue23},
};

// Kind 15 names a pet (its master's ID); the pet shows the name, or its
// look's default name when the name is empty.
bool PetName(FPacketReader& In, DWORD MasterID)
{
    const INT Len = In.Byte();
    char Name[PET_NAME_MAX + 1] = {};
    // Bytes alone would accept 11, since Name has room for 11, and would leave no terminator.
    // Failing the reader first makes it refuse.
    if (Len > PET_NAME_MAX)
        In.Fail();
    In.Bytes(Name, sizeof(Name), Len);
    if (!In.Ok())
        return false;
    FTzPet* Pet = ZkGame::Pets() ? ZkGame::Pets()->SearchPet(MasterID) : nullptr;
    // A pet that is not there or has no pawn has nothing to rename; the message was still well
    // formed.
    if (!Pet || !Pet->Pawn)
        return true;
    Pet->Pawn->NameWidth = 0;
    const VORN_Pet_Look_Table* Look = Pet->GetPetData();
    if (Name[0])
        Pet->Pawn->ShowName = appBig5ToString(Name);
    else
        Pet->Pawn->ShowName = Look ? appBig5ToString(Look->TypeName, sizeof(Look->TypeName)) : FString();
    return true;
}
} // namespace

bool ZkRcvRoleChange(FZkGameMgr& Mgr, FPacketReader& In, DWORD OwnRoleID)
{
    const DWORD ID = In.Dword();
    const BYTE Kind = In.Byte();
    if (!In.Ok())
        return false;
    const bool bOwn = ID == OwnRoleID;
    // For the own role the UI wants current and maximum points. This runs before the player
    // lookup, so the UI is updated even when the player is not found.
    if (Kind == KIND_FightingPoint && bOwn)
    {
        const INT Start = In.Offset();
        const BYTE Current = In.Byte();
        const BYTE Maximum = In.Byte();
        if (!In.Ok())
            return false;
        if (ZkGame::Ui())
            ZkGame::Ui()->SetFightingPoint(Current, Maximum);
        // Goes back to the current points, because the FightingPoint handler reads them again;
        // without this it would start after the maximum.
        In.Seek(Start);
    }
    FZkPlayer* Player = ZkGame::Roles() ? ZkGame::Roles()->GetPlayerbyID(ID) : nullptr;
    // Comes before the pet case, so a pet's new name is also dropped when its master is not found.
    if (!Player)
        return true;
    if (Kind == KIND_PetName)
        return PetName(In, ID);
    for (const FChangeKind& K : ChangeKinds)
        if (K.Kind == Kind)
            return K.Proc(FRoleChange{Mgr, *Player, bOwn, In});
    return true;
}
