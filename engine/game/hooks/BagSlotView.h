// The view of one bag slot that the bag pages read (the bag's and the
// treasure bag's): the item, its count and its name.
#pragma once

struct FGUINativeBagSlot;
struct _ZK_ObjType;

// Fills the view from the slot's entry; a null entry (a slot outside the
// bag) leaves it empty with ReturnValue 0.
void ZkShowBagSlot(FGUINativeBagSlot& Parms, const _ZK_ObjType* Entry);
