/*
 * Defines the interface's virtual destructor out of line.
 */
#include "features/featurehost.h"

FeatureHost::~FeatureHost() = default;
