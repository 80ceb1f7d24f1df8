// The receive families that no step group sends on its way: one message of
// each, sent after the co-mount group's own, so that a run of the whole road
// shows every family of the client decoded.
#pragma once

#include "CoreTypes.h"

#include <span>

class FPayload;
class FZkServer;

// One family's message: its ids, how its payload is written and what it is.
struct FFamilySample
{
    BYTE Main;
    BYTE Sub;
    void (*Fill)(FPayload& P);
    const char* What;
};

// The messages, in the order they are sent.
std::span<const FFamilySample> ZkFamilySamples();

// Sends each of them to Client, the first From seconds from now and one
// every Gap seconds; each is logged as "family <main>/<sub>: <what>".
void ZkScheduleFamilySamples(FZkServer& Server, int Client, double From, double Gap);
