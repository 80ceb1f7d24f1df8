// The local server's core and the package's connection, compiled into this
// test program so that the tests drive the server in-process and speak to
// it as a bare client.
#include "../../../../platform/packages/ZKNethandle/TcpConnection.cpp"
#include "../../../../tools/zkserver/RoleRecords.cpp"
#include "../../../../tools/zkserver/ServerConfig.cpp"
#include "../../../../tools/zkserver/ZkServer.cpp"
