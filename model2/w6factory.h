#pragma once
// The second program's factory window: its tree, its four shared buttons, its three limit rows
// with their check, the relabelled tuning page after applied limits, and the passwords.

#include "image/profile.h"

namespace w6 {

FactoryProfile factoryProfile();

// The band-limit editor's check: MAX at most 530 and above the row's MIN, else refused; MIN from
// 50 to 529, and a MAX not above it becomes MIN + 1. Values are read without rounding and a text
// that passes stays as typed.
LimitEdit FreqSetRule(int row, int col, const QString& typed, const QString& old, const QString& other);

// The setting of the second password window and the salted hash that holds while it is absent.
PasswordSetting login1Password();

}  // namespace w6
