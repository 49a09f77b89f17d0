#pragma once
// The language the program keeps between runs, as decimal text.

#include <QString>
#include <QVariant>
#include <cstdint>

// The language a stored value stands for: its leading number rounded to a whole number;
// nothing stored, or anything but 0 or 1, is English (0).
uint8_t languageFromStored(const QVariant& stored);

// Read at start-up and written at close, under the program's own settings.
uint8_t readLanguage();
void writeLanguage(uint8_t language);
