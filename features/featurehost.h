#pragma once
// What the feature windows need of the main window. Each program's main window implements it
// and hands itself to the window it opens; tests hand a double.

class FeatureHost {
public:
    virtual ~FeatureHost();
    // The check mark of Setup > Manual.
    virtual void setManualChecked(bool on) = 0;
};
