#pragma once
// The Function Setting page's layout as the window uses it.

#include "image/functionlayout.h"

struct Profile;

// The profile's layout, holding only the controls its rows have.
FunctionLayout functionLayout(const Profile& profile);
