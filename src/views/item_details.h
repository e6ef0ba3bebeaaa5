// The full-screen details page of one item, shown from the inventory's examine command.
#pragma once

#include "core/records.h"

// Shows the page and returns after a key, with every waiting key discarded.
void ShowItemDetails(const Item& item);
