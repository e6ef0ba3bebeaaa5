// The single way the program ends (quit, F12, window close, death, victory).
#pragma once

// Ends the process with the status. Callers run ShutDown first.
[[noreturn]] void EndProgram(int status);

// Tests replace the ending so a scenario can observe it; the hook must not return
// (a test's hook throws ProgramEnded).
using ProgramEndHook = void (*)(int status);
void SetProgramEndHook(ProgramEndHook hook);

struct ProgramEnded {
  int status;
};
