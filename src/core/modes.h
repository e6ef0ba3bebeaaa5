// The two modes switched by secret words on the improvement screen; never saved.
#pragma once

extern int cheatMode, eggMode;
