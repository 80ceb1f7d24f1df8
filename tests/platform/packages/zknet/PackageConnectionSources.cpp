// The package's connection, compiled into this test program so that the
// tests speak to the local server as a bare client.
#include "../../../../platform/packages/ZKNethandle/TcpConnection.cpp"
