#pragma once

class QLineEdit;

namespace setup {

// Turns what is typed into `box` into upper case as it is typed, the cursor kept
// where it was.
void keepUpperCase(QLineEdit* box);

}  // namespace setup
