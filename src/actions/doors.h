// The door command: pick a lock ("o") or bash a door ("b") next to the character.
#pragma once

#include <string>

void DoorCommand(const std::string& key);
