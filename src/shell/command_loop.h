// The command loop of a game in progress: one key, one command, until the game ends.
#pragma once

#include <string>

[[noreturn]] void CommandLoop();

// Runs the command the key names (or nothing for a key the table does not list).
void RunCommand(const std::string& key);
