// The society manager's byte kept in a word: the respect of the pupil being
// taught comes back whole above 127.
#include "GuildFixture.h"

namespace SocietyAccessorsTestLocal
{
using namespace GuildTest;

using SocietyAccessors = GuildWorld;

TEST_F(SocietyAccessors, APupilsRespectAbove127ComesBackWhole)
{
    Society->SetBeTeachPupilRespect(200);
    EXPECT_EQ(Society->GetBeTeachPupilRespect(), 200);
    EXPECT_EQ(Society->BeTeachPupilRespect, 200) << "widened with a zero high byte";
}
} // namespace SocietyAccessorsTestLocal
