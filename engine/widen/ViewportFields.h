// The editor's fields of UViewport that the map grid's drawing and picking
// read, included inside the class.

// The camera's render map (top views 13 and 37, side views 14 and 15).
INT RendMap = 0;
// How many sectors around the one under the view centre the map grid draws
// (0: every visible sector).
INT MapDrawRadius = 0;
// What the editor's map data draws over the scene (bits: 1 height grid, 2
// blocked and suspicious cells, 4 property grid and letters, 8 floors, 0x20
// dynamic obstacles).
DWORD MapShowFlags = 0;
