// Ends the process, or hands the ending to the hook a test installed.
#include "core/program_end.h"

#include "platform/platform.h"

namespace {
ProgramEndHook endHook = nullptr;
}

void SetProgramEndHook(ProgramEndHook hook) { endHook = hook; }

void EndProgram(int status) {
  if (endHook != nullptr) endHook(status);
  PlatformExit(status);
}
