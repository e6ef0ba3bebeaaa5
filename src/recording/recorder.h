// Recording the running game: its start, then every answer the keyboard gave, as it goes.
#pragma once

#include <cstdint>
#include <string>

// Starts recording into path: moves an earlier recording there to previousPath (unless that is
// empty), writes the header (the seed, whether sound works, the save files in the folder) and
// puts the recorder between the keyboard services and the platform. With digestEveryKey each key
// carries the digest of both records before it, so a replay finds the first key where it parts
// from the game. When the file cannot be made the game goes on unrecorded, after one line on
// standard error.
void StartRecording(const std::string& path, const std::string& previousPath, uint64_t seed,
                    bool digestEveryKey = true);

// The game ended by itself (quit, death, victory): closes the recording with the digest of
// both records. Does nothing when not recording.
void FinishRecording();

// Closes the recording as it stands, without an end (a game cut off from outside).
void StopRecording();

// Whether a recording is being written.
bool IsRecording();

// The keys the game has taken since the recording started.
long RecordedKeys();
