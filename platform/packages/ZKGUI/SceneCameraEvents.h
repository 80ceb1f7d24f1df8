// Binds the script side of the cut scenes' camera events to the scenes'
// sub-action classes, once they are registered.
#pragma once

void ZkBindSceneCameraEvents();
