// The start-up check against known cheating tools. No tools are named for
// this client, so the check finds nothing; it keeps its place in the start.
#pragma once

// True when a known cheating tool is running.
bool RunProtectionCheck();
