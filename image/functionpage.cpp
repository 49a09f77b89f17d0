/*
 * Describes the Function Setting page as FieldRows, then loads and saves it. The lists and check
 * boxes go through loadRows and saveRows, the PTT ID codes are loaded and saved with the PTT ID
 * type the rows hold, and the power-on message is a text run at 0x0840. The profile's
 * functionExtras feature appends four more rows after the base ones.
 */
#include "image/functionpage.h"

#include "image/manualflag.h"
#include "image/profile.h"
#include "image/state.h"
#include "platform/charsets.h"

namespace {

using field::bitAt;
using field::bitsAt;
using field::byteAt;

constexpr field::TextRun PowerOnMessage{0x0840, PowerOnMessageLength, 0x20};

QStringList offOn()
{
    return {Txt(T::Off), Txt(T::On)};
}

// Scale, offset and count keep their defaults, so item i stores as i and the item count comes from
// the list.
FieldRow list(const char* control, std::function<QString()> label, std::function<QStringList()> items,
              field::Bits f, int badShows = 0)
{
    return FieldRow{QString::fromLatin1(control), std::move(label), std::move(items), f, badShows};
}

FieldRow check(const char* control, std::function<QString()> label, field::Bits f)
{
    // No items and a count of 0 make isCheck true, so the row has the two values 0 and 1.
    return FieldRow{QString::fromLatin1(control), std::move(label), {}, f};
}

}  // namespace

FieldRows functionRows(const Profile& profile)
{
    // Each list stores its item index as is: cboSqLevel's byte 0x0834 holds 0-9 and a larger byte
    // shows item 5; cboTot's ten items are Off and 30-270 seconds, so a byte of 10 or more shows
    // Off.
    FieldRows rows = {
        list("cboSqLevel", [] { return Txt(T::SquelchLevel); }, [] { return numbers(0, 9); }, byteAt(0x0834), 5),
        list("cboTot", [] { return Txt(T::TimeOutTimer); }, [] { return QStringList{Txt(T::Off)} + numbers(30, 270, Txt(T::Sec), 30); },
             byteAt(0x0835), 0),
        list("cboScanModes", [] { return Txt(T::ScanRev); }, [] { return QStringList{Txt(T::Time), Txt(T::Carrier), Txt(T::Seek)}; },
             bitsAt(0x0830, 7, 6), 0),
        list("CboChord", [] { return Txt(T::Chord); }, offOn, bitAt(0x0831, 2)),
        list("cboBattSave", [] { return Txt(T::BatterySave); }, offOn, bitAt(0x0831, 0)),
        list("cboBeepTone", [] { return Txt(T::BeepTone); }, offOn, bitAt(0x0831, 1)),
        list("cboRogerTone", [] { return Txt(T::RogerTone); }, offOn, bitAt(0x0832, 1)),
        list("cboLamp", [] { return Txt(T::Lamp); }, [] { return QStringList{Txt(T::Off), Txt(T::On), Txt(T::Auto)}; },
             bitsAt(0x0832, 7, 6), 0),
        list("cboChDis", [] { return Txt(T::ChannelDis); }, [] { return QStringList{Txt(T::Frequency), Txt(T::Name)}; }, bitAt(0x0831, 3)),
        list("cboVoxLevel", [] { return Txt(T::VoxGainLevel); }, [] { return numbers(1, 8); }, bitsAt(0x0836, 3, 0), 5),
        // A stored 0 is the first entry like any other value with an entry, so an untouched
        // delay is written back as it was.
        list("cboVoxDelay", [] { return Txt(T::VOXDelayTime); }, [] { return numbers(1, 4, Txt(T::Sec)); }, bitsAt(0x0836, 7, 4), 1),
        list("cboMsgMode", [] { return Txt(T::MsgMode); }, [] { return QStringList{Txt(T::Off), Txt(T::DC), Txt(T::MSG)}; },
             bitsAt(0x0833, 7, 6), 0),
        check("chkOp", [] { return Txt(T::CancelCodeSquelchWhenPressPTT); }, bitAt(0x0832, 3)),
        check("chkRecStop", [] { return Txt(T::InhibitReceiverWhenRadioWorking); }, bitAt(0x0832, 0)),
        check("ChkRelay", [] { return Txt(T::RelayTransfer); }, bitAt(0x0830, 2)),
        check("ChkManual", [] { return Txt(T::Manual1435); }, ManualFlag),
        check("ChkPTTID", [] { return Txt(T::ANI); }, bitAt(0x0832, 2)),
        list("CboPttID", [] { return QStringLiteral("PTT ID ") + Txt(T::Type); },
             [] { return QStringList{QStringLiteral("MSK"), QStringLiteral("DTMF")}; }, bitAt(0x0832, 4)),
    };
    if (profile.features.functionExtras) {
        // The label is chosen at each call: Language 0 gets English, any other value Chinese.
        rows.push_back(list("cboLocalRoger",
                            [] { return st().Language == 0 ? QStringLiteral("Local Roger-Tone")
                                                           : QStringLiteral("本机结束提示音"); },
                            offOn, bitAt(0x0D26, 2)));
        // Eleven items, Off and 1-10, so a byte of 11 or more shows item 2, which is "2".
        rows.push_back(list("cboCh1", [] { return Txt(T::AlarmDelay); }, [] { return QStringList{Txt(T::Off)} + numbers(1, 10); },
                            byteAt(0x0D27), 2));
        rows.push_back(check("chkSet(0)", [] { return Txt(T::Vibration); }, bitAt(0x0D26, 0)));
        rows.push_back(check("chkSet(1)", [] { return Txt(T::Upend); }, bitAt(0x0D26, 1)));
    }
    return rows;
}

QString powerOnMessage(MemImage& m)
{
    return field::getPrintable(m, PowerOnMessage);
}

bool powerOnMessageAccepts(QChar c)
{
    return platform::isNameChar(c);
}

FunctionValues LoadFunctionPage(MemImage& m, const FieldRows& rows)
{
    FunctionValues v;
    v.choices = loadRows(m, rows);
    // The codes take the PTT ID type the rows just loaded, so the rows load first; a hash without
    // that key gives 0.
    v.codes = loadPttCodes(m, v.choices.value(fn::PttIdType));
    v.message = powerOnMessage(m);
    return v;
}

void SaveFunctionPage(MemImage& m, const FieldRows& rows, const FunctionValues& v)
{
    saveRows(m, rows, v.choices);
    // The type passed is the one being saved from the page, not the one held in the image before.
    savePttCodes(m, v.choices.value(fn::PttIdType), v.codes);
    field::set(m, PowerOnMessage, v.message);
}
