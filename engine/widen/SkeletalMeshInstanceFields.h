// The game's fields of USkeletalMeshInstance, included at the end of the
// class.

// Set by the role that was hit (1: the last hit asks for the third hurt
// sound); read by the hurt notify.
BYTE HitMark = 0;
