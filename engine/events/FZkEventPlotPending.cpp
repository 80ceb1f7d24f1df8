// The plot books' operations before the event scripts bring them; each does
// the least.
#include "events/FZkEventPlot.h"

// The books come with the event scripts: no quest is known.
FString FZkEventPlot::GetDTitle(const INT&)
{
    return FString();
}
BYTE FZkEventPlot::GetDKind(const INT&)
{
    return 0;
}
FString FZkEventPlot::GetDStepTrack(const INT&, const INT&)
{
    return FString();
}
// The alliance plot book comes with the event scripts: no flag has a title.
FString FZkEventPlot::GetAllyDTitle(const INT&)
{
    return FString(TEXT("-"));
}
// The guild plot book comes with the event scripts: no flag has a title.
FString FZkEventPlot::GetOrgDTitle(const INT&)
{
    return FString(TEXT("-"));
}
