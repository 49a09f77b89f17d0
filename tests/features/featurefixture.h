#pragma once
// Helpers shared by the feature-window tests: a fresh new image and a main window stand-in.

#include "features/featurehost.h"
#include "features/frmopsign.h"
#include "image/state.h"
#include "tests/mainwin/mainfixture.h"

#include <QTest>
#include <QTreeWidget>

// The program as at start, holding a new image, in `language`, of signalling mode `mode`.
inline void freshImage(uint8_t language = 0, char mode = '0')
{
    freshStart();
    InitMemData();
    st().Language = language;
    st().SignalMode = mode;
}

// Records what the window asks of the main window.
class HostSpy : public FeatureHost {
public:
    int manualCalls = 0;
    bool manualChecked = false;
    void setManualChecked(bool on) override
    {
        ++manualCalls;
        manualChecked = on;
    }
    QList<int> rearms;  // the ID-code lengths asked for
    void rearmSignalCode(int maxLength) override { rearms << maxLength; }
};

// The keys of the window's tree nodes, in the order they were added.
inline QStringList nodeKeys(const FrmOpSign& w)
{
    QStringList keys;
    for (int i = 1; i <= w.nodeCount(); ++i)
        keys << w.node(i)->data(0, Qt::UserRole).toString();
    return keys;
}

// The window's tree node of a key.
inline QTreeWidgetItem* nodeOf(const FrmOpSign& w, const QString& key)
{
    for (int i = 1; i <= w.nodeCount(); ++i)
        if (w.node(i)->data(0, Qt::UserRole).toString() == key)
            return w.node(i);
    return nullptr;
}

// A click on a tree node as the user makes it.
inline void clickNode(QTreeWidget* tree, QTreeWidgetItem* item)
{
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}
