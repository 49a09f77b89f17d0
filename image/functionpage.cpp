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
    return {Txt(1113), Txt(1114)};
}

FieldRow list(const char* control, std::function<QString()> label, std::function<QStringList()> items,
              field::Bits f, int badShows = 0)
{
    return FieldRow{QString::fromLatin1(control), std::move(label), std::move(items), f, badShows};
}

FieldRow check(const char* control, std::function<QString()> label, field::Bits f)
{
    return FieldRow{QString::fromLatin1(control), std::move(label), {}, f};
}

}  // namespace

FieldRows functionRows(const Profile& profile)
{
    FieldRows rows = {
        list("cboSqLevel", [] { return Txt(1075); }, [] { return numbers(0, 9); }, byteAt(0x0834), 5),
        list("cboTot", [] { return Txt(1215); }, [] { return QStringList{Txt(1113)} + numbers(30, 270, Txt(1420), 30); },
             byteAt(0x0835), 0),
        list("cboScanModes", [] { return Txt(1421); }, [] { return QStringList{Txt(1259), Txt(1286), Txt(1447)}; },
             bitsAt(0x0830, 7, 6), 0),
        list("CboChord", [] { return Txt(1444); }, offOn, bitAt(0x0831, 2)),
        list("cboBattSave", [] { return Txt(1078); }, offOn, bitAt(0x0831, 0)),
        list("cboBeepTone", [] { return Txt(1424); }, offOn, bitAt(0x0831, 1)),
        list("cboRogerTone", [] { return Txt(1425); }, offOn, bitAt(0x0832, 1)),
        list("cboLamp", [] { return Txt(1426); }, [] { return QStringList{Txt(1113), Txt(1114), Txt(1439)}; },
             bitsAt(0x0832, 7, 6), 0),
        list("cboChDis", [] { return Txt(1429); }, [] { return QStringList{Txt(1057), Txt(1441)}; }, bitAt(0x0831, 3)),
        list("cboVoxLevel", [] { return Txt(1448); }, [] { return numbers(1, 8); }, bitsAt(0x0836, 3, 0), 5),
        // A stored 0 is the first entry like any other value with an entry, so an untouched
        // delay is written back as it was.
        list("cboVoxDelay", [] { return Txt(1422); }, [] { return numbers(1, 4, Txt(1420)); }, bitsAt(0x0836, 7, 4), 1),
        list("cboMsgMode", [] { return Txt(1427); }, [] { return QStringList{Txt(1113), Txt(1442), Txt(1443)}; },
             bitsAt(0x0833, 7, 6), 0),
        check("chkOp", [] { return Txt(1431); }, bitAt(0x0832, 3)),
        check("chkRecStop", [] { return Txt(1432); }, bitAt(0x0832, 0)),
        check("ChkRelay", [] { return Txt(1433); }, bitAt(0x0830, 2)),
        check("ChkManual", [] { return Txt(1435); }, ManualFlag),
        check("ChkPTTID", [] { return Txt(1438); }, bitAt(0x0832, 2)),
        list("CboPttID", [] { return QStringLiteral("PTT ID ") + Txt(1354); },
             [] { return QStringList{QStringLiteral("MSK"), QStringLiteral("DTMF")}; }, bitAt(0x0832, 4)),
    };
    if (profile.features.functionExtras) {
        rows.push_back(list("cboLocalRoger",
                            [] { return st().Language == 0 ? QStringLiteral("Local Roger-Tone")
                                                           : QStringLiteral("本机结束提示音"); },
                            offOn, bitAt(0x0D26, 2)));
        rows.push_back(list("cboCh1", [] { return Txt(1423); }, [] { return QStringList{Txt(1113)} + numbers(1, 10); },
                            byteAt(0x0D27), 2));
        rows.push_back(check("chkSet(0)", [] { return Txt(1436); }, bitAt(0x0D26, 0)));
        rows.push_back(check("chkSet(1)", [] { return Txt(1437); }, bitAt(0x0D26, 1)));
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
    v.codes = loadPttCodes(m, v.choices.value(fn::PttIdType));
    v.message = powerOnMessage(m);
    return v;
}

void SaveFunctionPage(MemImage& m, const FieldRows& rows, const FunctionValues& v)
{
    saveRows(m, rows, v.choices);
    savePttCodes(m, v.choices.value(fn::PttIdType), v.codes);
    field::set(m, PowerOnMessage, v.message);
}
