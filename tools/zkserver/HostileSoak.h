// The hostile soak of zkserver --hostile: once a role has entered the world,
// for a number of seconds every connection in the world gets a stream of
// messages of every family, most with random sub ids and random bytes, some
// well-formed (the move echo), and now and then one connection is dropped in
// the middle of a message. A connection's stream starts a little after its
// client reported its map loaded, so that the client's arrival in each
// entry is seen before the flood. The stream paces itself to the client's
// reading: now and then it asks for the login echo, and it waits while two
// of those are unanswered, so that a drop is not queued behind seconds of
// messages. A seeded generator makes a run repeatable.
#pragma once

#include <random>
#include <string>
#include <vector>

class FZkServer;
struct FServerRole;

class FHostileSoak
{
public:
    FHostileSoak(FZkServer& InServer, int InSeconds, unsigned Seed);
    // Once a turn of the server's loop, after its poll.
    void Tick();
    long MessagesSent() const { return Sent; }
    long ConnectionsDropped() const { return Drops; }
    // "hostile: N messages sent, M connections dropped".
    std::string Summary() const;

private:
    void OnEnterWorld(int Client, const FServerRole& Role);
    void OnMapLoaded(int Client);
    void OnEcho(int Client);
    void SendOne(int Client, unsigned RoleID);
    void DropOne(int Client);
    double Between(double Low, double High);

    struct FTarget
    {
        int Client;
        unsigned RoleID;
        double From = 0.0;  // when its stream starts, or 0 until its map loaded
        int Unanswered = 0; // echo requests the client has not answered
        int SinceEcho = 0;  // messages since the last echo request
    };
    void Stream(FTarget& T);
    FZkServer& Server;
    int Seconds;
    std::mt19937 Random;
    std::vector<FTarget> Targets;
    double Start = -1.0; // the first world entry, or -1 before
    double NextDrop = 0.0;
    long Sent = 0;
    long Drops = 0;
};
