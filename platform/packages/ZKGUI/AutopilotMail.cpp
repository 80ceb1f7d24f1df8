// The autopilot's "mail": the server's two mails come by themselves (the
// blocked role's is refused without a word, the game's opens its box and
// is stored), so the road waits until both are past, counted from arrival.
#include "Autopilot.h"

namespace
{
// Seconds after arrival by which the game's mail has come, with a little
// spare.
constexpr DOUBLE MailOverAfter = 25.0;
} // namespace

void FAutopilot::BeginMail()
{
    AwaitServerRoadFor(TEXT("waits for the mail"), MailOverAfter);
}
