// A time span as the game writes it: days, hours, minutes and seconds from
// the largest unit that is not 0, the seconds optionally with hundredths.
#include "combat/FZkFightMgr.h"

FString FZkFightMgr::SecondsToDayHourMinSec(double Seconds, bool bFraction)
{
    const INT S = static_cast<INT>(Clamp(Seconds, -2147483648.0, 2147483647.0));
    const INT Days = S / 86400;
    const INT Hours = (S - Days * 86400) / 3600;
    const INT Minutes = (S - (Days * 24 + Hours) * 3600) / 60;
    const INT Secs = (S - (Days * 24 + Hours) * 3600) % 60;
    const double Fraction = Secs + (Seconds - S);
    if (Days)
        return bFraction
                   ? FString::Printf(*appBig5ToString("%d天%d時%d分%2.2f秒"), Days, Hours, Minutes, Fraction)
                   : FString::Printf(*appBig5ToString("%d天%d時%d分%d秒"), Days, Hours, Minutes, Secs);
    if (Hours)
        return bFraction ? FString::Printf(*appBig5ToString("%d時%d分%2.2f秒"), Hours, Minutes, Fraction)
                         : FString::Printf(*appBig5ToString("%d時%d分%d秒"), Hours, Minutes, Secs);
    if (Minutes)
        return bFraction ? FString::Printf(*appBig5ToString("%d分%2.2f秒"), Minutes, Fraction)
                         : FString::Printf(*appBig5ToString("%d分%d秒"), Minutes, Secs);
    return bFraction ? FString::Printf(*appBig5ToString("%2.2f秒"), Fraction)
                     : FString::Printf(*appBig5ToString("%d秒"), Secs);
}
