# The units kept out of the unity batches (ZK_UNITY_BUILD), by target. In a
# batch a unit sees the names its earlier neighbours define for themselves
# (in an unnamed namespace, or brought in by a using directive there or at
# the top), so that a name of its own would clash with theirs, or a call
# bind to theirs. A unit keeps such names in a namespace of its own (Foo.cpp:
# FooLocal) and shares its batch: a test, tool or bench file all that
# follows its includes, an engine unit its helpers or those of them that a
# neighbour also defines, named as FooLocal:: where used outside it.
# .ci/check-unity names the units whose calls would reach a neighbour's
# name; the compiler the clashes.
if(NOT ZK_UNITY_BUILD)
  return()
endif()

zk_unity_skip(Engine
  # Their parameters bear the names of a neighbour's constant or type
  # (DataFolder of data/ExternalTable.h, Folder of EventNpcFiles.cpp; A of
  # PetAttrKinds.cpp), which -Wshadow refuses in a batch.
  engine/events/EventPlotFiles.cpp
  engine/pets/PetAttrTrade.cpp
  # The receive handlers, whose includes are being sorted out.
  engine/net/NetRcvActivity.cpp
  engine/net/NetRcvAllyChallenge.cpp
  engine/net/NetRcvAllyChallengeFights.cpp
  engine/net/NetRcvAllyWarehouse.cpp
  engine/net/NetRcvArena.cpp
  engine/net/NetRcvArenaDevil.cpp
  engine/net/NetRcvArenaLists.cpp
  engine/net/NetRcvAuction.cpp
  engine/net/NetRcvAuctionLists.cpp
  engine/net/NetRcvAuctionSales.cpp
  engine/net/NetRcvBasicAttackNotices.cpp
  engine/net/NetRcvChatLines.cpp
  engine/net/NetRcvChatRooms.cpp
  engine/net/NetRcvCreditTrade.cpp
  engine/net/NetRcvDelivery.cpp
  engine/net/NetRcvEmotion.cpp
  engine/net/NetRcvFates.cpp
  engine/net/NetRcvFriends.cpp
  engine/net/NetRcvGuildAction.cpp
  engine/net/NetRcvGuildActionPoints.cpp
  engine/net/NetRcvGuildAllyAlly.cpp
  engine/net/NetRcvGuildAllyGuild.cpp
  engine/net/NetRcvGuildAllyGuildResults.cpp
  engine/net/NetRcvGuildAllyNames.cpp
  engine/net/NetRcvGuildApplyParts.cpp
  engine/net/NetRcvGuildAppointment.cpp
  engine/net/NetRcvGuildChallenge.cpp
  engine/net/NetRcvGuildChallengeFights.cpp
  engine/net/NetRcvItemBag.cpp
  engine/net/NetRcvItemEnhance.cpp
  engine/net/NetRcvItemEquipment.cpp
  engine/net/NetRcvItemExtract.cpp
  engine/net/NetRcvItemGround.cpp
  engine/net/NetRcvItemInlay.cpp
  engine/net/NetRcvItemLocks.cpp
  engine/net/NetRcvKingAlly.cpp
  engine/net/NetRcvLifeSkill.cpp
  engine/net/NetRcvMate.cpp
  engine/net/NetRcvMateMessages.cpp
  engine/net/NetRcvMateParts.cpp
  engine/net/NetRcvMove.cpp
  engine/net/NetRcvNpc.cpp
  engine/net/NetRcvPetFields.cpp
  engine/net/NetRcvPetParts.cpp
  engine/net/NetRcvPetResults.cpp
  engine/net/NetRcvPlayerInfo.cpp
  engine/net/NetRcvPlayerInfoKinds.cpp
  engine/net/NetRcvPlayerInfoLevel.cpp
  engine/net/NetRcvPlayerInfoQuests.cpp
  engine/net/NetRcvPlayerInfoSteps.cpp
  engine/net/NetRcvPositioner.cpp
  engine/net/NetRcvSafeTrade.cpp
  engine/net/NetRcvStatus.cpp
  engine/net/NetRcvStatusHits.cpp
  engine/net/NetRcvSysSetup.cpp
  engine/net/NetRcvTeamMisc.cpp
  engine/net/NetRcvTradeCode.cpp
  engine/net/NetRcvTradeTreasure.cpp
)

# A table built in raw storage and asked after its destructor ran: in a
# batch g++ 12 follows the inlined reads past the object's end of life and
# warns that its members may be uninitialised (-Wmaybe-uninitialized).
zk_unity_skip(test_engine_data
  tests/engine/data/ExternalTableTest.cpp
)

# The replaced global allocation operators: in a batch with callers of new
# and delete, g++ 12 sees the new expressions' storage reach their free and
# warns falsely (-Wmismatched-new-delete).
zk_unity_skip(bench_zk
  bench/AllocationCount.cpp
)
zk_unity_skip(test_engine_world
  tests/engine/world/LargestAllocation.cpp
)
