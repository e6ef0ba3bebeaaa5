// The details page of one item: a yellow frame, the title on its top edge and a line a row pair.
#include "views/item_details.h"

#include <string>

#include "items/description.h"
#include "presentation/colours.h"
#include "presentation/messages.h"
#include "presentation/screen.h"

void ShowItemDetails(const Item& item) {
  const ItemDetails details = DetailsOf(item);
  SetColour(kWhite, kBlack);
  ClearScreen();
  DrawBox(kYellow, 2, 2, 76, 58);
  SetColour(kWhite, kBlack);
  PrintCentered(59, "  Press any Key  ");
  int row = 4;
  for (const std::string& line : details.lines) {
    MoveCursor(row, 4);
    PrintText(line, false);
    row += 2;
  }
  PrintCentered(2, UpperCase("  Details for " + details.title + "  "));
  WaitKey();
  FlushKeys();
}
