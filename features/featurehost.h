#pragma once
// What the feature windows need of the main window. Each program's main window implements it
// and hands itself to the window it opens; tests hand a double.

class FeatureHost {
public:
    virtual ~FeatureHost();
    // The check mark of Setup > Manual.
    virtual void setManualChecked(bool on) = 0;
    // The DTMF save's reach into the single-channel panel: the ID-code box takes `maxLength`
    // and the text "000", which is then stored as the current channel's ID code as when the
    // box is left.
    virtual void rearmSignalCode(int maxLength) = 0;
};
