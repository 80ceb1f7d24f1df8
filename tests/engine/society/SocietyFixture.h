// What the alliance and guild tests' worlds share: a game manager with its
// society manager, a recording GUI and network, and the own role (1, its
// record saying so), whose record fields the tests set and read by byte.
#pragma once

#include "../GameRig.h"
#include "../net/WireBytes.h"

#include "RecordingGUI.h"
#include "society/FXqSocietyMgr.h"

#include <cstring>
#include <string>

class SocietyWorld : public GameRig
{
protected:
    enum : DWORD
    {
        OWN = 1,
        FOX = 5,
    };
    void SetUp() override
    {
        GameRig::SetUp();
        GUI = AddGUI<URecordingGUI>();
        AddNet();
        AddMgr();
        Society = Mgr->m_FXqSocietyMgr;
        SetOwn(1, OWN);
    }
    // A field of the own role record at its byte position.
    template <class T> void SetOwn(int Byte, T Value)
    {
        std::memcpy(Mgr->GetMyRoleData()->Bytes + Byte, &Value, sizeof(T));
    }
    template <class T> T Own(int Byte) const
    {
        T Value;
        std::memcpy(&Value, Mgr->GetMyRoleData()->Bytes + Byte, sizeof(T));
        return Value;
    }
    // The text of a TCHAR field as Big5.
    static std::string Big5(const TCHAR* Text) { return ZkTest::Big5(FString(Text)); }

    URecordingGUI* GUI = nullptr;
    FXqSocietyMgr* Society = nullptr;
};
