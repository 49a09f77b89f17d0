#pragma once
// Where the program keeps its settings between runs: under the maker's name and the program's
// own product name, so the two programs never share one.

#include <QSettings>

QSettings programSettings();
