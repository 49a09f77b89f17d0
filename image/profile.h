#pragma once
// What differs between the two programs in values rather than in kind.

#include "image/bandlimits.h"
#include "image/functionlayout.h"
#include "image/tuningpages.h"

#include <QByteArray>
#include <QDate>
#include <QRect>
#include <QString>
#include <array>
#include <vector>

// A run of equal transfer blocks: blocks start at rows first, first + rows, ... up to last, and
// each moves `rows` rows of 16 bytes.
struct BlockRun {
    int first = 0;
    int last = 0;
    int rows = 4;
};
// The blocks of one transfer, in the order they go over the wire.
using BlockPlan = std::vector<BlockRun>;

// One of the factory transfers, chosen by the factory window's CloneTunStatus.
struct FactoryPlan {
    BlockPlan blocks;            // one-row blocks
    bool write = false;
    int identCheckBytes = 0;     // ident reply bytes compared with the limit row before a write
};

// String-table ids of the link's texts; each program numbers its own table.
struct LinkTexts {
    int percent = 0;             // "Completion percentage"
    int readCaption = 0;         // clone window caption and Read confirmation
    int writeCaption = 0;
    int readConfirm = 0;
    int writeConfirm = 0;
    int continueQuestion = 0;    // "Do you wish to continue?"
    int cannotOpen = 0;          // "Cannot Open Communication Port."
    int retryQuestion = 0;       // "Check Connection. Retry or Cancel?"
    int readDone = 0;
    int writeDone = 0;
    int opening = 0;             // "Opening Port..."
    int transferring = 0;        // "Transfering data blocks..."
    int panelTransferring = 0;   // "Transfering..."
    int modelWrong = 0;
    int timeout = 0;             // "ERROR:Timeout while waiting for data blocks."
    int portClosed = 0;
    int panelError = 0;
    int panelComplete = 0;
    int bandChanged = 0;         // clone write's band check
    int warningTitle = 0;        // 0: the fixed title "Warning"
    int factoryBandChanged = 0;  // factory write's identity check
    int portWindow = 0;          // "Communication Port"
    int ok = 0;
    int cancel = 0;
};

// How a program talks to its radio: handshake, block plans, checks and texts. One engine runs
// every plan.
struct LinkProfile {
    QByteArray handshake;               // sent as is, no terminator
    bool clearInputBeforeHandshake = true;
    int identAddr = 0x0D00;             // image bytes the ident reply is compared with

    BlockPlan cloneRead;
    BlockPlan cloneWrite;
    int progressRead = 0;               // progress bar maximum of a read
    int progressWrite = 0;
    bool progressFullAtEnd = true;      // the end packet fills the bar
    bool caretToEndAtEnd = true;        // the end step's log leaves the status box at its end
    bool modelCheckAsks = false;        // false: a radio of another model ends the write
    int bandCheckBytes = 8;

    std::array<FactoryPlan, 4> factory;
    LinkTexts texts;
};

// The optional-features windows. (Their icon is the profile's `icon`, as for every window.)
struct FeaturesProfile {
    // The Function Setting page's Local Roger-Tone, Alarm delay, Vibration and Upend, at
    // 0x0D26 and 0x0D27. Without them the page neither shows nor touches those two bytes.
    bool functionExtras = false;
    FunctionLayout functionLayout;
    // Twips from the window's left edge to the page area; the tree takes the width before it.
    int pageAreaLeft = 2640;
    // The FM presets' raster in units of 10 Hz (250: 2.5 kHz).
    int fmPresetStep = 250;
    // The program's own text for a control of the signalling pages, or a null text to take
    // the page's own (pagetexts.h).
    QString (*ownPageText)(const QString& control) = nullptr;
};

// The factory window: its pages, tree and buttons, its band-limit rows and rule, and the
// password in front of it.
struct FactoryNode {
    QString key;        // the page key the node stands for ("Root", "A", "B", "B0", ...)
    QString parent;     // empty for the root
    int text = 0;       // string id; 0: `fixedText`
    QString fixedText;
    int band = -1;      // a tuning page's node: its page in the tuning layout, whose caption
                        // follows the text
};

// Where a button CmdAdv(index) sits: on the window (empty page) or on a page, by its key.
struct FactoryButton {
    int index = 0;
    QString page;
    int left = 0;       // twips
    int top = 0;
    bool shown = true;
};

// A row of the band-limit grid: its label and the fixed text after it.
struct LimitRow {
    int label = 0;
    QString suffix;
};

// What an edit of a band-limit cell leaves: the cell's text, whether it counts as a change, and
// a new text for the row's other cell (empty: it stays).
struct LimitEdit {
    QString text;
    bool changed = false;
    QString otherText;
};

// A password setting and the salted hash that holds while the setting is absent.
struct PasswordSetting {
    QString key;
    QString defaultHash;
};

// A tuning page given another band: its page in the tuning layout, the band in whole MHz and
// the width of its segments in MHz.
struct TuningBand {
    int page = 0;
    int low = 0;
    int high = 0;
    int width = 0;
};

struct FactoryProfile {
    std::vector<FactoryNode> tree;
    std::vector<FactoryButton> buttons;
    std::vector<LimitRow> limitRows;
    int limitGridHeight = 0;  // twips
    int label2Left = 0;       // twips; the busy label
    QRect tuningArea;         // twips; the pane of the tuning pages
    // The editor's check of a text typed into row (from 1), column 1 MIN or 2 MAX, over the
    // cell's old text, against the row's other cell. A text equal to the old one or empty never
    // reaches it.
    LimitEdit (*limitRule)(int row, int col, const QString& typed, const QString& old, const QString& other) = nullptr;
    // A limit changed since the page was last refreshed offers File New on apply.
    bool applyOffersNew = false;
    // Run with the limits just applied, once they are in the image: the tuning page that follows
    // them. Unset in the first program, whose pages keep their bands.
    TuningBand (*afterLimitsApplied)(const FreqLimits& limits) = nullptr;
    // Opening a tuning page from the tree lays it out afresh from the profile's tuning layout
    // and reloads it from the image.
    bool reloadTuningOnOpen = false;
    PasswordSetting login;
};

// The channel editors' rules that differ between the programs; the defaults are the first
// program's.
struct EditProfile {
    // Clearing a channel, and beginning a new one, write a blank name. Without it the name bytes
    // stay as they are: names stay with the channel number.
    bool blankNames = true;
    // A receive frequency moved to the other side of 174 MHz takes the transmit frequency with
    // it.
    bool txFollowsAcross174 = true;
    // A new channel transmits only where its frequency lies in a transmit band; without it
    // always, on its receive frequency.
    bool newTxInBandOnly = true;
    // The power list offers "Low" before "High".
    bool powerLowFirst = false;
    // Names typed into the grid's editor and the panel's box are upper-cased.
    bool namesUpperCase = true;
    // The grid's name editor takes no character, typed or pasted, while it holds a full name,
    // not even over a selection. Without it a character typed over a selection replaces it.
    bool fullNameRefusesTyping = false;
    // Paste acts only while its menu entry is enabled. Without it, whenever a channel has been
    // copied; Ctrl+C, Ctrl+V and Ctrl+D in the grid and its editors then reach Copy, Paste and
    // Clear also while their menu entries are disabled.
    bool pasteNeedsMenuEntry = true;
    // The single-channel panel picks its channel in the channel box, by its number. Without it
    // the pick is an area box ("A7", "B12") over a hidden channel number.
    bool channelBoxPicks = false;
};

struct Profile {
    QString product;          // caption, message titles, settings application name
    QString version;          // caption suffix, " V1.11"
    QString aboutVersion;     // the about box's version, "1.11"
    QDate releaseDate;        // the about box's release date
    QString stringTable;      // resource path of the program's string table
    QString stringOverlay;    // texts of its own over that table's, or none
    QString icon;             // resource of the windows' icon; empty: no icon

    int imageRows = 0;        // 1024 or 512
    int channelAreas = 1;     // 2 or 1, of 128 channels each
    int channelRecordBase = 0;
    int channelNameBase = 0;
    int signalCodeBase = 0;
    // The names shown in the grid are copied into the image before a save, a write and a
    // language or area switch, so a name moves with its row. Without it names stay with the
    // channel number: a name reaches the image only when it is edited, and a row a list
    // operation moves, pastes or begins shows the name stored for its channel.
    bool syncNamesFromGrid = false;
    bool scrambleGroupShown = false;  // the grid's scramble-group column and the panel's list
    bool twoToneMode = false;         // signalling mode 2 (2-tone/5-tone) on the toolbar
    bool focusGridAfterNew = false;   // File New gives the grid the focus
    // File New and the grid decode set the current row and column to 1 themselves. Without it
    // they leave them to the grid, whose move to its first cell sets them as any move does.
    bool newSetsCurrentCell = true;
    // String ids of the toolbar's Read, Write and About tooltips.
    int readTip = 0;
    int writeTip = 0;
    int aboutTip = 0;

    EditProfile edit;
    LinkProfile link;
    FeaturesProfile features;
    FactoryProfile factory;

    // Behaviour that differs in kind: band limits and new-image defaults, on the image and the
    // limits they are given. The windows run them on their shared state through state.h.
    FreqLimits (*defaultFreqLimits)() = nullptr;
    void (*writeFreqLimits)(MemImage& image, const FreqLimits& limits) = nullptr;
    // The program's pairs of the image's limit row into limits; all of them the defaults when
    // any is implausible. The image is left as it is.
    void (*readFreqLimits)(const MemImage& image, FreqLimits& limits) = nullptr;
    QString (*normalizeFreq)(const QString& text, FreqKind kind, const FreqLimits& limits) = nullptr;
    // A new image, its limit row and VFO records from the limits.
    void (*initMemData)(MemImage& image, const FreqLimits& limits) = nullptr;
    // The factory window's gain and tuning pages for the limits in force; every program has
    // them, and a factory tree.
    TuningLayout (*tuningLayout)(const FreqLimits& limits) = nullptr;
};
