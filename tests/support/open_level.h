// Hand-built levels for tests: an open floor inside a ring of rock, and single tiles set by hand.
#pragma once

// Every cell of 0..79 becomes floor except the outer ring (0 and 79), which is rock.
void BuildOpenLevel();

// Every cell of 0..79 becomes rock.
void BuildSolidLevel();
