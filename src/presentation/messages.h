// The message log at the foot of the play screen, boxes and status lines.
#pragma once

#include <string>

// Adds a line to the ten-line message log and shows it.
void ShowMessage(const std::string& text);
