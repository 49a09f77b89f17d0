#pragma once

#include "image/profile.h"

// The second program's profile.
const Profile& w6Profile();
