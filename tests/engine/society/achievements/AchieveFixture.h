// The achievement tests' world: a game manager whose achievement tables the
// test writes from records it builds, the own role whose marks and values
// the test sets, and a recording GUI and network.
#pragma once

#include "../../GameRig.h"
#include "../../ManagerTables.h"

#include "RecordingGUI.h"
#include "society/achievements/FVORN_AchievementMgr.h"

#include <cstring>
#include <string>
#include <vector>

namespace AchieveFiles
{
// A table file: a 16-bit value, the count, the records.
template <class R> std::string Table(const std::vector<R>& Records)
{
    std::string Bytes(4, '\0');
    const WORD N = static_cast<WORD>(Records.size());
    std::memcpy(&Bytes[2], &N, sizeof(N));
    for (const R& Record : Records)
        Bytes.append(reinterpret_cast<const char*>(&Record), sizeof(R));
    return Bytes;
}

inline AchieveCondition Cond(BYTE Kind, WORD Param, BYTE Compare, DWORD Target)
{
    return AchieveCondition{Kind, Param, Compare, Target};
}

// An achievement of category 1, subcategory 1 with these conditions in its
// first slots.
inline AchievementDataType Achievement(WORD ID, std::vector<AchieveCondition> Conditions = {})
{
    AchievementDataType R{};
    R.ID = ID;
    R.Category = 1;
    R.SubCategory = 1;
    std::snprintf(R.Texts, sizeof(R.Texts), "A%u", ID);
    for (size_t i = 0; i < Conditions.size() && i < AchievementDataType::CONDITIONS; i++)
        R.Conditions[i] = Conditions[i];
    return R;
}

// A record of "Pim_Title.dat" (189 bytes): its ID and reputation.
inline std::string TitleRecord(WORD TitleID, BYTE Reputation)
{
    std::string R(189, '\0');
    std::memcpy(&R[0], &TitleID, 2);
    R[2] = static_cast<char>(Reputation);
    return R;
}
} // namespace AchieveFiles

class AchieveWorld : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        GUI = AddGUI<URecordingGUI>();
        AddNet();
    }
    void TearDown() override
    {
        GameRig::TearDown();
        for (const char* File :
             {"Achieve.dat", "Achieve2.dat", "AchieveTitle.dat", "Achieve_Channel.dat", "Pim_Title.dat"})
            ManagerTables::RemoveFile(File);
    }
    // Writes the tables and makes the game manager. Titles are {ID,
    // reputation} pairs.
    void Load(const std::vector<AchievementDataType>& Records,
              const std::vector<std::pair<WORD, BYTE>>& Titles = {},
              const std::vector<AchieveChannelType>& Channels = {},
              const std::vector<AchievementDataType_Two>& Groups = {})
    {
        ZkTest::WriteFile(ManagerTables::DataPath("Achieve.dat"), AchieveFiles::Table(Records));
        ZkTest::WriteFile(ManagerTables::DataPath("Achieve_Channel.dat"), AchieveFiles::Table(Channels));
        ZkTest::WriteFile(ManagerTables::DataPath("Achieve2.dat"), AchieveFiles::Table(Groups));
        std::string TitleBytes(4, '\0');
        TitleBytes[2] = static_cast<char>(Titles.size());
        for (const auto& [ID, Reputation] : Titles)
            TitleBytes += AchieveFiles::TitleRecord(ID, Reputation);
        ZkTest::WriteFile(ManagerTables::DataPath("Pim_Title.dat"), TitleBytes);
        AddMgr();
        A = Mgr->m_FVORN_AchievementMgr;
        ASSERT_NE(A, nullptr);
    }
    // The login's sequence.
    void Login()
    {
        A->Reset();
        A->SetCompleteAchieveWhileLogin();
        A->ReCaculateAllAchieve();
    }
    void HoldMark(WORD Mark, bool bHeld = true)
    {
        // Bool mark n is bit n % 8 of position (n - 1) / 8 + 1.
        BYTE& Byte = Mgr->GetMyRoleData()->EventFlags[(Mark - 1) / 8 + 1];
        Byte = static_cast<BYTE>(bHeld ? Byte | 1 << (Mark % 8) : Byte & ~(1 << (Mark % 8)));
    }
    void SetDynMark(WORD Mark, WORD Value)
    {
        Mgr->GetMyRoleData()->DynaMarks[1] = _ZK_RoleEventDynaMark{Mark, Value, 0};
    }
    // A value of a compared kind as its reporter gives it.
    void Value(ACHIEVECONDITIONKIND Kind, DWORD V)
    {
        if (A->CheckValueChanged(Kind, V))
            A->CondiCaculator(Kind, 0);
    }
    const AcheiveCompleteListType& Entry(WORD ID)
    {
        const AcheiveCompleteListType* E = A->GetAchieveCompleteData(ID);
        EXPECT_NE(E, nullptr) << ID;
        static const AcheiveCompleteListType None{};
        return E ? *E : None;
    }
    std::vector<WORD> Reports() const
    {
        return std::vector<WORD>(A->ReportList.GetData(), A->ReportList.GetData() + A->ReportList.Num());
    }
    // The IDs each report carried.
    std::vector<std::vector<WORD>> Sent() const
    {
        std::vector<std::vector<WORD>> Out;
        for (const FNetCall& Call : Net->CallsTo("Send_ReportAchievements"))
        {
            std::vector<WORD> IDs;
            const std::string& Bytes = Call.Args[1].Data;
            for (size_t i = 0; i + 1 < Bytes.size(); i += 2)
                IDs.push_back(static_cast<WORD>(BYTE(Bytes[i]) | BYTE(Bytes[i + 1]) << 8));
            Out.push_back(IDs);
        }
        return Out;
    }
    void Seconds(FLOAT S, FLOAT Step = 0.5f)
    {
        for (FLOAT T = 0; T < S; T += Step)
            A->Tick(Step);
    }

    URecordingGUI* GUI = nullptr;
    FVORN_AchievementMgr* A = nullptr;
};
