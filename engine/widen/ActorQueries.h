// The game's type queries of AActor, included inside the class between
// IsAPickUp and PostRender: each answers 1 only in the game class it names,
// so the game tells its pawn kinds apart with one virtual call.
virtual INT IsAZkMatineeNPCPawn()
{
    return 0;
}
virtual INT IsAZkMatineePlayerPawn()
{
    return 0;
}
virtual INT IsMatineeUsePlayer()
{
    return 0;
}
virtual INT IsAZkBasePawn()
{
    return 0;
}
virtual INT IsAZkNpcPawn()
{
    return 0;
}
virtual INT IsAZkPetPawn()
{
    return 0;
}
virtual INT IsAZkSceneObjPawn()
{
    return 0;
}
virtual INT IsAJqSpinnyWeap()
{
    return 0;
}
virtual INT IsAStaticMeshFSActor()
{
    return 0;
}
