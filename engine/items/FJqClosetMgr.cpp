#include "items/FJqClosetMgr.h"

FJqClosetMgr::FJqClosetMgr()
{
    guard(FJqClosetMgr::FJqClosetMgr);
    LoadClosetEffectTable();
    LoadTransformRideTable();
    unguard;
}

FJqClosetMgr::~FJqClosetMgr()
{
    guard(FJqClosetMgr::~FJqClosetMgr);
    delete m_ClosetEffectTable;
    delete m_TransformRideTable;
    m_ClosetEffectTable = nullptr;
    m_TransformRideTable = nullptr;
    unguard;
}

void FJqClosetMgr::Tick(FLOAT)
{
    // The costumes' time limits come with the wardrobe code.
}

void FJqClosetMgr::LoadClosetEffectTable()
{
    m_ClosetEffectTable = new ClosetEffectTable("Closet.dat", DataFolder, EMS_LargestID);
}

void FJqClosetMgr::LoadTransformRideTable()
{
    m_TransformRideTable = new TransformRideTable("Closet_Trans.dat", DataFolder, EMS_LargestID);
}
