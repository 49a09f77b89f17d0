#pragma once

#include "image/profile.h"

// The first program's profile.
const Profile& quarnelProfile();

// The link's texts by the first program's numbering, which the second program's table keeps.
LinkTexts firstProgramLinkTexts();
