#pragma once
// The Function Setting and PTT ID Setting pages of the optional-features window: one load and
// one save serve both. Their lists and check boxes are rows of a table, which a program's
// profile shapes; the power-on message and the PTT ID codes have rules of their own.

#include "image/fieldrows.h"
#include "image/pttidpage.h"

struct Profile;

// The rows of both pages for a program. The TOT-penalty bit (0x0831 bit 5) has no row: no
// control shows it, and every save keeps it.
FieldRows functionRows(const Profile& profile);

struct FunctionValues {
    FieldValues choices;  // by control name, as the rows give them
    QString message;      // the power-on message
    PttCodes codes;       // of the PTT ID type chosen
};

// Also writes the power-on message's unprintable bytes back as spaces.
FunctionValues LoadFunctionPage(MemImage& m, const FieldRows& rows);
// The message is stored in every message mode; only the chosen type's codes are stored.
void SaveFunctionPage(MemImage& m, const FieldRows& rows, const FunctionValues& v);

// The power-on message as the page shows it: seven characters; bytes outside 32-122 are
// first written back as spaces.
QString powerOnMessage(MemImage& m);
inline constexpr int PowerOnMessageLength = 7;
bool powerOnMessageAccepts(QChar c);

// Items of lists the window reads by value.
inline constexpr int MsgModeMsg = 2;

// The row's control names the window and the logic share.
namespace fn {
inline const QString Manual = QStringLiteral("ChkManual");
inline const QString MsgMode = QStringLiteral("cboMsgMode");
inline const QString PttIdType = QStringLiteral("CboPttID");
}  // namespace fn
