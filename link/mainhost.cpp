/*
 * Stores the single host; mainHost gives nullptr until setMainHost installs one.
 */
#include "link/mainhost.h"

namespace {
MainHost* host = nullptr;
}

MainHost* mainHost()
{
    return host;
}

void setMainHost(MainHost* h)
{
    host = h;
}
