/*
 * Applies the channel grid's edits and list commands to the cell texts of the area shown and to
 * the matching 16-byte records in st().MemData together. A grid row maps through the shown area to
 * a channel number, and each commit writes both the cell and the record field that cell stands
 * for. The row helpers move or swap a record and its texts as one unit, so ChannelList's shifts
 * keep both views aligned. SetRxFreq turns an empty row into a channel, filling the other columns
 * with defaults that setNewChannelOptions also writes into the record.
 */
#include "image/channeledit.h"

#include "image/areas.h"
#include "image/state.h"
#include "image/tones.h"
#include "platform/numtext.h"

namespace {

constexpr int LastRow = AreaChannels;
// Digit bytes of a signal-code slot; the length byte follows at offset 10.
constexpr int SignalCodeDigits = 10;

// Where names stay with the channel number, the name cell of a row that holds a channel shows
// the name stored for that channel, as the decode shows it, and the name bytes stay as they are.
QString nameCellText(int row, const QString& text)
{
    // With names kept in step with the grid, the typed text stays in the cell until
    // SaveChannelNames stores it.
    if (st().profile->syncNamesFromGrid)
        return text;
    return shownChannelName(channelOfRow(row));
}

void setRow(ChannelCells& grid, int row, const std::array<QString, 15>& texts)
{
    // Column 0 is skipped. The name cell is first written as given and then, for a row that holds
    // a channel, replaced by nameCellText.
    for (int c = 1; c < ChannelColumns; ++c)
        grid.setCell(row, c, texts[std::size_t(c)]);
    if (!texts[ColRxFreq].isEmpty())
        grid.setCell(row, ColName, nameCellText(row, texts[ColName]));
}

std::array<QString, 15> rowTexts(const ChannelCells& grid, int row)
{
    std::array<QString, 15> t;
    for (int c = 1; c < ChannelColumns; ++c)
        t[std::size_t(c)] = grid.cell(row, c);
    return t;
}

uint8_t* recordOfRow(int row)
{
    return channelRecord(channelOfRow(row)).bytes();
}

// Leaves the source row as it was; the callers overwrite or empty it afterwards.
void moveRow(ChannelCells& grid, int from, int to)
{
    std::copy_n(recordOfRow(from), 16, recordOfRow(to));
    setRow(grid, to, rowTexts(grid, from));
}

void emptyRow(ChannelCells& grid, int row)
{
    channelRecord(channelOfRow(row)).clear();
    setRow(grid, row, {});
}

void swapRows(ChannelCells& grid, int a, int b)
{
    std::swap_ranges(recordOfRow(a), recordOfRow(a) + 16, recordOfRow(b));
    // Row a's texts are saved before row a is overwritten.
    const auto ta = rowTexts(grid, a);
    setRow(grid, a, rowTexts(grid, b));
    setRow(grid, b, ta);
}

// Index of text among the ids' texts in the current language, or -1.
int indexOf(const QString& text, std::initializer_list<int> ids)
{
    int i = 0;
    for (int id : ids) {
        if (text == Txt(id))
            return i;
        ++i;
    }
    return -1;
}

}  // namespace

int currentRow()
{
    return areaRow(shownArea());
}

void setCurrentRow(int row)
{
    areaRow(shownArea()) = int16_t(row);
}

// Row 5 of area B (1) is channel 133.
int channelOfRow(int row)
{
    return channelOf(shownArea(), row);
}

void SetRxFreq(ChannelCells& grid, QString& text)
{
    const int r = currentRow();
    const int n = channelOfRow(r);
    ChannelRecord rec = channelRecord(n);
    const EditProfile& rules = st().profile->edit;
    // An empty text ends the channel: every cell is blank and all 16 record bytes become 0xFF.
    if (text.isEmpty()) {
        setRow(grid, r, {});
        rec.clear();
        if (rules.blankNames)
            SetChannelName(n, QString());
        return;
    }
    text = st().profile->normalizeFreq(text, FreqKind::Receive, freqLimits());
    grid.setCell(r, ColRxFreq, text);
    rec.setRxFreq(bcd::freqValue(text));

    const QString tx = grid.cell(r, ColTxFreq);
    // When rx and tx lie on different sides of 174 MHz, e.g. rx 150 with tx 440, tx is reset from
    // the rx text. SetTxFreq takes text by reference, so its transmit normalisation is what the
    // rest of this function and the caller then hold.
    if (rules.txFollowsAcross174 && !tx.isEmpty()) {
        const double rxMhz = platform::val(text);
        const double txMhz = platform::val(tx);
        if ((rxMhz <= 174.0) != (txMhz <= 174.0))
            SetTxFreq(grid, text);
    }

    // A decode text marks a row that already held a channel; only a newly begun row gets the
    // defaults below.
    if (!grid.cell(r, ColDecode).isEmpty())
        return;
    // A new channel: defaults for everything but the frequency just typed.
    if (!rules.newTxInBandOnly || inBand(freqLimits(), platform::val(text), FreqKind::Transmit)) {
        grid.setCell(r, ColTxFreq, text);
        std::copy_n(rec.bytes(), 4, rec.bytes() + 4);
    } else {
        grid.setCell(r, ColTxFreq, QString());
        std::fill_n(rec.bytes() + 4, 4, uint8_t(0xFF));
    }
    grid.setCell(r, ColDecode, Txt(T::None));
    grid.setCell(r, ColEncode, grid.cell(r, ColTxFreq).isEmpty() ? QString() : Txt(T::None));
    grid.setCell(r, ColPower, Txt(T::High1108));
    grid.setCell(r, ColScanAdd, Txt(T::Add1322));
    grid.setCell(r, ColWidth, Txt(T::Wide));
    grid.setCell(r, ColName, nameCellText(r, QString()));
    if (rules.blankNames)
        SetChannelName(n, QString());
    for (int c : {ColBcl, ColPttId, ColVox, ColOption})
        grid.setCell(r, c, Txt(T::Off));
    grid.setCell(r, ColScrambler, QStringLiteral("7"));
    grid.setCell(r, ColMore, QStringLiteral(">>"));
    // These bytes match the texts just set: high power, wide, scan add, each Off column 0,
    // scramble group 7.
    rec.setNewChannelOptions();
    // Stored straight into this channel's record: the "000" must never reach another channel.
    storeSignalCode(n, QStringLiteral("000"));
}

void SetTxFreq(ChannelCells& grid, QString& text)
{
    const int r = currentRow();
    ChannelRecord rec = channelRecord(channelOfRow(r));
    if (text.isEmpty()) {
        grid.setCell(r, ColTxFreq, QString());
        grid.setCell(r, ColEncode, QString());
        rec.clearTransmit();
        return;
    }
    text = st().profile->normalizeFreq(text, FreqKind::Transmit, freqLimits());
    grid.setCell(r, ColTxFreq, text);
    rec.setTxFreq(bcd::freqValue(text));
    // An encode tone already chosen is kept; only a blank cell gets None.
    if (grid.cell(r, ColEncode).isEmpty())
        grid.setCell(r, ColEncode, Txt(T::None));
}

void commitTone(ChannelCells& grid, int col, const QString& text)
{
    // Texts outside the tone list leave both the cell and the record as they were.
    if (!toneCode(text))
        return;
    grid.setCell(currentRow(), col, text);
    // The tag is "D" for the decode column and "E" for any other.
    SetChannelTone(text, col == ColDecode ? QStringLiteral("D") : QStringLiteral("E"));
}

QStringList listItems(int col)
{
    switch (col) {
    case ColPower:
        // The item order does not change what is stored, since commitList compares the text
        // itself.
        if (st().profile->edit.powerLowFirst)
            return {Txt(T::Low1109), Txt(T::High1108)};
        return {Txt(T::High1108), Txt(T::Low1109)};
    case ColScanAdd: return {Txt(T::Del), Txt(T::Add1322)};
    case ColWidth: return {Txt(T::Wide), Txt(T::Narrow)};
    case ColBcl: return {Txt(T::Off), Txt(T::Carrier), QStringLiteral("QT/DQT")};
    case ColPttId: return {Txt(T::Off), Txt(T::BOT), Txt(T::EOT), Txt(T::Both)};
    case ColVox: return {Txt(T::Off), Txt(T::On)};
    case ColOption: return {Txt(T::Off), Txt(T::Compand), Txt(T::Scramble)};
    case ColScrambler: return {"1", "2", "3", "4", "5", "6", "7", "8"};
    default: return {};
    }
}

int editColumn(int col, bool rxEmpty, bool txEmpty)
{
    if (rxEmpty)
        return ColRxFreq;
    // On a row with no transmit frequency, an edit begun on encode opens the tx editor.
    if (txEmpty && col == ColEncode)
        return ColTxFreq;
    return col;
}

int enterColumn(int col, bool txEmpty, const std::function<bool(int)>& shown)
{
    int next = col + 1;
    // From decode with a tx frequency Enter goes to encode; from encode, or from decode without
    // tx, it skips to power.
    if (col == ColDecode || col == ColEncode)
        next = col == ColDecode && !txEmpty ? ColEncode : ColPower;
    while (next < ChannelColumns && !shown(next))
        ++next;
    return next < ChannelColumns ? next : col;
}

KeyEdit keyEdit(int col, bool rxEmpty, int key, Qt::KeyboardModifiers mods, const QString& text)
{
    // Ctrl and Alt keys are commands and menu keys, never typing.
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    // The Edit shortcuts' letters never begin an edit, in any shift state.
    const auto editLetter = [](QChar c) { return QStringLiteral("CDIV").contains(c.toUpper()); };
    // The key codes are checked as well, so these letters begin no edit whatever text the key
    // produces.
    if (key == Qt::Key_C || key == Qt::Key_D || key == Qt::Key_I || key == Qt::Key_V)
        return {};

    // Digits and the point, from the main keys or the keypad, begin a frequency.
    QString digit;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        digit = QChar(u'0' + (key - Qt::Key_0));
    else if (key == Qt::Key_Period || (key == Qt::Key_Comma && (mods & Qt::KeypadModifier)))
        digit = QStringLiteral(".");
    if (!digit.isEmpty()) {
        switch (col) {
        case ColRxFreq: return {ColRxFreq, digit};
        case ColTxFreq:
        // On an empty row a digit typed in tx or name opens the rx editor instead.
        case ColName: return {rxEmpty ? int(ColRxFreq) : col, digit};
        default: return {};
        }
    }

    // The name column takes what the key types, when that is one character it can hold.
    if (col != ColName || text.size() != 1)
        return {};
    const QChar c = text[0].toUpper();
    // After toUpper, lower-case letters fall in 65-90; codes under 32 or above 122 and the Edit
    // letters are refused.
    if (c.unicode() < 32 || c.unicode() > 122 || editLetter(c))
        return {};
    if (!rxEmpty)
        return {ColName, QString(c)};
    // An empty row is begun by its frequency: a letter opens that editor empty.
    const bool freqChar = (c >= u'0' && c <= u'9') || c == u'.' || c == u',';
    // A digit, point or comma opens the rx editor with that character; any other accepted
    // character opens it empty.
    return {ColRxFreq, freqChar ? QString(c) : QString()};
}

void commitList(ChannelCells& grid, int col, const QString& text)
{
    if (text.isEmpty())
        return;
    const int r = currentRow();
    grid.setCell(r, col, text);
    ChannelRecord rec = channelRecord(channelOfRow(r));
    switch (col) {
    case ColPower: rec.setHighPower(text == Txt(T::High1108)); break;
    case ColScanAdd: rec.setScanAdd(text == Txt(T::Add1322)); break;
    case ColWidth: rec.setNarrow(text == Txt(T::Narrow)); break;
    // Any unmatched busy-lock text stores 0 (off), and an unknown PTT ID text also stores 0
    // through max. An unknown option or group number leaves its field as it was.
    case ColBcl: rec.setBusyLock(text == QStringLiteral("QT/DQT") ? 2 : text == Txt(T::Carrier) ? 1 : 0); break;
    case ColPttId: rec.setPttId(std::max(0, indexOf(text, {T::Off, T::BOT, T::EOT, T::Both}))); break;
    case ColVox: rec.setVox(text == Txt(T::On)); break;
    case ColOption:
        if (const int i = indexOf(text, {T::Off, T::Compand, T::Scramble}); i >= 0)
            rec.setOption(i);
        break;
    case ColScrambler:
        if (const int g = text.toInt(); g >= 1 && g <= 8)
            rec.setScrambleGroup(g);
        break;
    default: break;
    }
}

void commitName(ChannelCells& grid, const QString& text)
{
    const int r = currentRow();
    grid.setCell(r, ColName, text);
    SetChannelName(channelOfRow(r), text);
}

void SaveChannelNames(const ChannelCells& grid)
{
    if (!st().profile->syncNamesFromGrid)
        return;
    for (int r = 1; r <= LastRow; ++r) {
        // Rows without a receive frequency are skipped, so their name bytes stay as they are.
        if (!grid.cell(r, ColRxFreq).isEmpty())
            SetChannelName(channelOfRow(r), grid.cell(r, ColName));
    }
}

QString storeSignalCode(int n, const QString& code)
{
    QString digits;
    for (QChar c : code) {
        // Only ASCII digits are kept; digits of other scripts are dropped.
        if (c.isDigit() && c.unicode() < 0x80)
            digits += c;
    }
    digits.truncate(SignalCodeDigits);
    // A one- or two-digit code is stored as "000": "12a" keeps "12" and so becomes "000" with
    // length 3. An empty code leaves all ten digit bytes 0xFF and length 0.
    if (digits.size() == 1 || digits.size() == 2)
        digits = QStringLiteral("000");
    uint8_t* rec = st().MemData.ptr(signalCodeAddr(n));
    for (int i = 0; i < SignalCodeDigits; ++i)
        rec[i] = i < digits.size() ? uint8_t(digits[i].unicode() - '0') : uint8_t(0xFF);
    rec[10] = uint8_t(digits.size());
    return digits;
}

QString signalCodeText(int n)
{
    const uint8_t* rec = st().MemData.ptr(signalCodeAddr(n));
    QString code;
    // A length byte above 10 reads as no code, and reading stops at the first byte above 9.
    const int len = rec[10] <= SignalCodeDigits ? rec[10] : 0;
    for (int i = 0; i < len && rec[i] <= 9; ++i)
        code += QChar('0' + rec[i]);
    return code;
}

bool ChannelList::run(ChannelCells& grid, Command cmd, const std::function<bool()>& confirmInsert)
{
    const int r = currentRow();
    // Commands act only when the current row is a grid row, 1-128.
    if (r < 1 || r > LastRow)
        return false;
    switch (cmd) {
    case Up:
        if (r < 2)
            return false;
        swapRows(grid, r, r - 1);
        // The cursor follows the moved channel.
        setCurrentRow(r - 1);
        return true;
    case Down:
        if (r >= LastRow)
            return false;
        swapRows(grid, r, r + 1);
        setCurrentRow(r + 1);
        return true;
    case Insert:
        // A channel in row 128 would be lost by the shift, so the user is asked first.
        if (!grid.cell(LastRow, ColRxFreq).isEmpty() && !confirmInsert())
            return false;
        // Shifts from the bottom up so each row is copied before it is overwritten, then empties
        // the current row.
        for (int i = LastRow - 1; i >= r; --i)
            moveRow(grid, i, i + 1);
        emptyRow(grid, r);
        return true;
    case Delete:
        // Pulls each row below up by one and empties row 128.
        for (int i = r; i < LastRow; ++i)
            moveRow(grid, i + 1, i);
        emptyRow(grid, LastRow);
        return true;
    case Clear: {
        QString empty;
        // Clear goes through SetRxFreq with an empty text, so the profile's name blanking applies
        // just as for a typed empty frequency.
        SetRxFreq(grid, empty);
        return true;
    }
    }
    return false;
}

bool ChannelList::copy(const ChannelCells& grid, int row)
{
    // A first byte of 0xFF means an empty record, since its first nibble ends the BCD number.
    if (row < 1 || row > LastRow || recordOfRow(row)[0] == 0xFF)
        return false;
    ChannelCopied = true;
    std::copy_n(recordOfRow(row), 16, CopyRecord.begin());
    CopyTexts = rowTexts(grid, row);
    return true;
}

void ChannelList::paste(ChannelCells& grid, int row) const
{
    if (row < 1 || row > LastRow)
        return;
    // Record and texts are written together, and the name cell follows setRow's rule.
    std::copy(CopyRecord.begin(), CopyRecord.end(), recordOfRow(row));
    setRow(grid, row, CopyTexts);
}

void ChannelList::clear(ChannelCells& grid, int row) const
{
    if (row < 1 || row > LastRow)
        return;
    emptyRow(grid, row);
}
