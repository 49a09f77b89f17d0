#pragma once
// The toolbar's 16 x 16 pictures, drawn rather than shipped as bitmaps.

#include <QIcon>
#include <QString>

// The picture of the toolbar button with this key ("New", "Open", ... "About").
QIcon toolbarIcon(const QString& key);
