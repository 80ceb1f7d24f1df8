// The local server's core, compiled into this test program so that the
// tests drive it in-process beside the client.
#include "../../../tools/zkserver/RoleRecords.cpp"
#include "../../../tools/zkserver/ServerConfig.cpp"
#include "../../../tools/zkserver/ZkServer.cpp"
