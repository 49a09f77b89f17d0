#pragma once
// The data files' lossless compressor. Each pass removes the most frequent byte value and
// records where it stood in control bytes; the stored form ends with the number of passes.
// All functions work in place and leave `data` untouched when they return false.

#include <QByteArray>

// One compression pass; false when it does not pay (or its counts overflow 24 bits).
bool EliminatePass(QByteArray& data);

// Replaces data by its stored form. False for empty data and when more than 255 passes
// would be accepted.
bool EncodeEliminator(QByteArray& data);

// Undoes one pass. False for a malformed block or one that would decode to more than maxSize bytes.
bool RestorePass(QByteArray& data, qsizetype maxSize = 1 << 20);

// Replaces a stored form by the bytes that were encoded. False for anything malformed, and when
// the input or any intermediate result exceeds maxSize bytes.
bool DecodeEliminator(QByteArray& data, qsizetype maxSize = 1 << 20);
