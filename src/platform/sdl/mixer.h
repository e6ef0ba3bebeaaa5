// The SDL mixer's private part shared with the input side: closing the device when all is quiet.
#pragma once

#include <SDL.h>

// Whether the event is the mixer's own "it may be quiet now", sent a second after a sound ended.
bool IsQuietCheck(const SDL_Event& event);
// Closes the audio device when no effect and no song sounds; the next sound opens it again.
void CloseAudioDeviceWhenQuiet();
