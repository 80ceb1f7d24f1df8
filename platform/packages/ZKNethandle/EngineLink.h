// The engine object as the network object's default partner: its receive
// object takes the messages, its connection members take the results.
#pragma once

class FZKNetRcv;

FZKNetRcv* ZkEngineReceiver();
void ZkEngineOnConnect();
void ZkEngineOnDisconnect();
