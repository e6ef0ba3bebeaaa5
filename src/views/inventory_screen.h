// The inventory screen: found treasures, equipment and pack, its commands and its message line.
#pragma once

#include <string>

// The whole mode; returns on Escape with the screen cleared.
void InventoryScreen();
void DrawInventory();
void DrawInventoryHeader();
// Shows prompt on the message line, takes exactly one key, erases the line, returns the key.
std::string PromptInventoryKey(const std::string& prompt);
// Shows text on the message line until a key is pressed; that key and any others are discarded.
void ShowInventoryMessage(const std::string& text);
