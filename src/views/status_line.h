// The three status rows at the foot of the play screen.
#pragma once

// Redraws text rows 57 to 59 (equipment, depth, name, hit points, experience, conditions) and
// then the message box.
void DrawStatusLine();
