// The achievements of the sample installation: "Achieve.dat" with the
// achievement the server's counters meet (kind 3 at least 10, rewarded with
// the title "江湖豪傑") and one behind a prerequisite mark the role lacks;
// "Achieve2.dat" with one group of marks, "AchieveTitle.dat" with one title
// family, and "Achieve_Channel.dat" with the world channel's template that
// names the player and his achievement. They replace the generic tables.
#include "BinaryWriter.h"
#include "InstallWriters.h"
#include "SampleAchievements.h"

#include "society/achievements/AchieveChannelType.h"
#include "society/achievements/AchievementDataType.h"
#include "society/achievements/AchievementDataType_Two.h"
#include "society/achievements/AchievementTitleType.h"

#include <cstring>
#include <vector>

namespace
{
using namespace ZkSampleAchievements;

AchievementDataType Achievement(WORD ID, const char* Name, BYTE Sort)
{
    AchievementDataType R{};
    R.ID = ID;
    R.Category = 1;
    R.SubCategory = 1;
    R.SortOrder = Sort;
    R.CompleteMark = static_cast<WORD>(CompleteMarkBase + ID);
    std::memcpy(R.Texts, Name, std::strlen(Name));
    R.ChannelID = WorldChannel;
    return R;
}

std::vector<AchievementDataType> Achievements()
{
    AchievementDataType Counted = Achievement(CountedID, CountedName, 1);
    Counted.Conditions[0] = AchieveCondition{CounterKind, 0, 3, CounterTarget};
    Counted.TitleID = RewardTitle;
    AchievementDataType Behind = Achievement(BehindID, "深藏不露", 2);
    Behind.PrerequisiteType = AchievementDataType::PREREQUISITE_Mark;
    Behind.PrerequisiteMark = PrerequisiteMark;
    Behind.Conditions[0] = AchieveCondition{CounterKind, 0, 3, 1};
    return {Counted, Behind};
}

std::vector<AchievementDataType_Two> MarkGroups()
{
    AchievementDataType_Two R{};
    R.ID = 1;
    R.Groups[0].Mark = PrerequisiteMark;
    return {R};
}

std::vector<AchievementTitleType> Titles()
{
    AchievementTitleType R{};
    R.ID = 1;
    return {R};
}

std::vector<AchieveChannelType> Channels()
{
    AchieveChannelType R{};
    R.ID = WorldChannel;
    std::memcpy(R.Template, ChannelTemplate, std::strlen(ChannelTemplate));
    return {R};
}
} // namespace

void WriteAchieveFiles(const fs::path& Data)
{
    WriteWholeFile(Data / "Achieve.dat", CountedFile(Achievements()));
    WriteWholeFile(Data / "Achieve2.dat", CountedFile(MarkGroups()));
    WriteWholeFile(Data / "AchieveTitle.dat", CountedFile(Titles()));
    WriteWholeFile(Data / "Achieve_Channel.dat", CountedFile(Channels()));
}
