// A world for the roles' tests: a level, a game manager built over a
// "Status.dat" of the test's own definitions, the effect classes of
// "ZkEffect" that the test names (each an emitter with one particle emitter,
// or a trail whose first particle emitter is a ribbon), and a role whose
// slots count their calls.
#pragma once

#include "../ManagerTables.h"
#include "../WorldFixture.h"

#include "Emitter.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/StatusDataType.h"
#include "game/manager/FZkGameMgr.h"
#include "render/URibbonEmitterEx.h"
#include "roles/base/FZkBaseRole.h"

#include <cstring>
#include <string>
#include <vector>

namespace RoleTest
{
// A status definition of the test's "Status.dat".
inline StatusDataType Def(WORD ID, BYTE Kind = 0, bool bBad = false)
{
    StatusDataType D{};
    D.StatusID = ID;
    D.Kind = Kind;
    D.GoodBadType = bBad ? SGB_Bad : 0;
    std::strcpy(D.BodyEffect, "0");
    std::strcpy(D.TickEmitter, "0");
    std::strcpy(D.TickSound, "0");
    return D;
}

inline StatusDataType Visual(WORD ID, BYTE Mode, BYTE Value)
{
    StatusDataType D = Def(ID);
    D.VisualMode = Mode;
    D.VisualValue = Value;
    return D;
}

// Writes the definitions as "Status.dat" (they must be in ascending ID
// order: the index covers IDs up to the last one).
inline void WriteStatusFile(const std::vector<StatusDataType>& Defs)
{
    std::string Bytes(4, '\0');
    const WORD N = static_cast<WORD>(Defs.size());
    std::memcpy(&Bytes[2], &N, sizeof(N));
    for (const StatusDataType& D : Defs)
        Bytes.append(reinterpret_cast<const char*>(&D), sizeof(D));
    ZkTest::WriteFile(ManagerTables::DataPath("Status.dat"), Bytes);
}

// An effect with one sprite emitter.
class ATestEffect : public AEmitter
{
public:
    static UObject* Make() { return new ATestEffect(); }
    void PostBeginPlay() override { AddEmitter(); }
};

// A trail of the game's fading ribbons, or a plain engine ribbon.
template <class TRibbon> class ATestTrail : public AEmitter
{
public:
    static UObject* Make() { return new ATestTrail(); }
    void PostBeginPlay() override { AddEmitter(TRibbon::StaticClass()); }
};

inline UClass* RegisterEffect(const TCHAR* Name, UClass::FConstructor Make = &ATestEffect::Make)
{
    return appRegisterClass(TEXT("ZkEffect"), Name, AEmitter::StaticClass(), Make,
                            sizeof(ATestTrail<URibbonEmitter>));
}

// A role whose slots are counted.
class FTestRole : public FZkBaseRole
{
public:
    void SubCreateTargetSpinnyAvatar(AActor*) override { SubSpinny++; }
    void DeleteSelf() override { DeleteCalls++; }
    void SetSubFadeStatus(bool bFade) override { SubFade.push_back(bFade); }
    void SetSubFadeAlphaValue(BYTE Alpha) override { SubAlpha.push_back(Alpha); }
    void SetSubTexColorMod(bool, BYTE R, BYTE G, BYTE B) override { SubColor.push_back({R, G, B}); }
    void SetSubMount() override {}
    void SetSubDismount() override {}
    void SetSubCoMount() override {}
    void SetSubDisCoMount() override {}
    void SetSubScaleFactor(FLOAT Scale) override { SubScale.push_back(Scale); }
    using FZkBaseRole::SetScaleFactor;

    INT SubSpinny = 0;
    INT DeleteCalls = 0;
    std::vector<bool> SubFade;
    std::vector<BYTE> SubAlpha;
    std::vector<std::vector<BYTE>> SubColor;
    std::vector<FLOAT> SubScale;
};

class RoleFixture : public WorldFixture
{
protected:
    // Definitions of the manager's "Status.dat"; a fixture sets them before
    // SetUp.
    std::vector<StatusDataType> Defs;

    void SetUp() override
    {
        WorldFixture::SetUp();
        WriteStatusFile(Defs);
        Mgr = new FZkGameMgr();
        GZkGameMgr = Mgr;
    }
    void TearDown() override
    {
        delete Mgr;
        GZkGameMgr = nullptr;
        WorldFixture::TearDown();
    }
    // The actors of a class in the level.
    INT CountOf(UClass* Class) const
    {
        INT N = 0;
        for (AActor* Actor : Level->Actors)
            N += Actor && !Actor->bDeleteMe && Actor->IsA(Class);
        return N;
    }
    // Every live emitter of the level, in spawn order (the effect manager
    // keeps no list of what it spawned).
    std::vector<AEmitter*> LiveEmitters() const
    {
        std::vector<AEmitter*> Found;
        for (AActor* Actor : Level->Actors)
            if (AEmitter* Emitter = Cast<AEmitter>(Actor); Emitter && !Emitter->bDeleteMe)
                Found.push_back(Emitter);
        return Found;
    }
    std::vector<AEmitter*> EmittersNamed(const TCHAR* ClassName) const
    {
        std::vector<AEmitter*> Found;
        for (AActor* Actor : Level->Actors)
            if (Actor && !Actor->bDeleteMe && appStricmp(Actor->GetClass()->GetName(), ClassName) == 0)
                Found.push_back(static_cast<AEmitter*>(Actor));
        return Found;
    }

    FZkGameMgr* Mgr = nullptr;
};
} // namespace RoleTest
