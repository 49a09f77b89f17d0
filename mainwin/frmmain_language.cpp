// The main window's texts in the current language.

#include "image/channels.h"
#include "image/filecommands.h"
#include "image/state.h"
#include "mainwin/channelgridview.h"
#include "mainwin/channelpanel.h"
#include "mainwin/frmmain.h"
#include "platform/qttexts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Sets entry `index` of a list; a list that is shorter gets the entry appended.
void setEntry(QComboBox* list, int index, const QString& text)
{
    if (index < list->count())
        list->setItemText(index, text);
    else
        list->addItem(text);
}

void setEntries(QComboBox* list, std::initializer_list<QString> texts)
{
    int i = 0;
    for (const QString& t : texts)
        setEntry(list, i++, t);
}

}  // namespace

void frmMain::LoadLanguage()
{
    const bool chinese = st().Language != 0;
    platform::useQtTexts(chinese);
    mnuSet_LanC->setChecked(chinese);
    mnuSet_LanE->setChecked(!chinese);
    setCaption(BuildCaption());

    const std::pair<QAction*, int> menus[] = {
        {mnuFile->menuAction(), 1001},     {mnuFile_New, 1002},
        {mnuFile_Open, 1003},              {mnuFile_Save, 1004},
        {mnuFile_SaveAs, 1005},            {mnuFile_Exit, 1008},
        {mnuModel->menuAction(), 1009},    {mnuModel_Info, 1010},
        {mnuEdit->menuAction(), 1011},     {mnuEdit_Copy, 1323},
        {mnuEdit_Paste, 1324},             {mnuEdit_Clear, 1325},
        {mnuEdit_Delete, 1326},            {mnuProgram->menuAction(), 1020},
        {mnuProgram_OPSign, 1013},         {mnuProgram_Advanced, 1327},
        {mnuProgram_Deviation, 1328},      {mnuProgram_KeyAssign, 1014},
        {mnuProgram_ANI, 1329},            {mnuProgram_Debug, 1330},
        {mnuProgram_EmbMsg, 1019},         {mnuTransfer->menuAction(), 1331},
        {mnuTransfer_Read, 1021},          {mnuTransfer_Write, 1022},
        {mnuSet->menuAction(), 1027},      {mnuSet_GUI, 1332},
        {mnuSet_SingleClick, 1333},        {mnuSet_Manual, 1334},
        {mnuSet_COM, 1028},                {mnuSet_Lan->menuAction(), 1312},
        {mnuSet_LanE, 1335},               {mnuSet_LanC, 1336},
        {mnuView->menuAction(), 1030},     {mnuView_Buttons, 1337},
        {mnuView_Status, 1338},            {mnuView_Columns, 1339},
        {mnuHelp->menuAction(), 1060},     {mnuHelp_About, 1043},
    };
    for (const auto& [action, n] : menus)
        action->setText(Txt(n));

    const Profile& profile = *st().profile;
    const std::pair<const char*, int> tooltips[] = {
        {"New", 1062},    {"Open", 1063},     {"Save", 1064},   {"Copy", 1323},   {"Paste", 1324},
        {"Clear", 1325},  {"Read", profile.readTip}, {"Write", profile.writeTip}, {"About", profile.aboutTip},
        {"MoveUp", 1340}, {"MoveDown", 1341}, {"Insert", 1342}, {"Delete", 1343},
    };
    for (const auto& [key, n] : tooltips) {
        QAction* a = tlbButton(QString::fromLatin1(key));
        a->setText(Txt(n));
        a->setToolTip(Txt(n));
    }

    for (int i = 0; i < 5; ++i)
        CmdButtons[std::size_t(i)]->setText(Txt(1340 + i));

    ChannelPanel* p = PicGUI;
    const std::pair<QWidget*, int> labels[] = {
        {p->LblChannelGUI, 1345},   {p->LblChNameGUI, 1346},  {p->LblRxFreqGUI, 1347},
        {p->LblTxFreqGUI, 1348},    {p->LblDecodeGUI, 1140},  {p->LblEncodeGUI, 1139},
        {p->lblScanGUI, 1051},      {p->LblPowerGUI, 1049},   {p->LblWNGUI, 1050},
        {p->LblBCLGUI, 1349},       {p->LblVoxGUI, 1350},     {p->LblOptionGUI, 1351},
        {p->LblSCRGroupGUI, 1352},  {p->fraSignalGUI, 1353},  {p->LblSignalGUI[0], 1354},
        {p->LblSignalGUI[1], 1139}, {p->LblSignalGUI[2], 1140}, {p->LblSignalGUI[3], 1355},
    };
    for (const auto& [w, n] : labels) {
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(Txt(n));
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            g->setTitle(Txt(n));
    }

    setEntry(p->CboDecodeGUI, 0, Txt(1107));
    setEntry(p->CboEncodeGUI, 0, Txt(1107));
    setEntries(p->CboScanGUI, {Txt(1321), Txt(1322)});
    setEntries(p->CboTxPowerGUI, {Txt(1109), Txt(1108)});
    setEntries(p->CboWNGUI, {Txt(1110), Txt(1111)});
    setEntries(p->CboBCLGUI, {Txt(1113), Txt(1286), QStringLiteral("QT/DQT")});
    setEntries(p->CboVoxGUI, {Txt(1113), Txt(1114)});
    setEntries(p->CboPttIDGUI, {Txt(1113), Txt(1103), Txt(1104), Txt(1102)});
    setEntries(p->CboOptionGUI, {Txt(1113), Txt(1317), Txt(1318)});
    fillSignalTypeList();
    // The auto-reply entries follow the language only in the simple signalling mode.
    if (st().SignalMode != '1' && st().SignalMode != '2')
        setEntries(p->CboSignalGUI[1], {Txt(1113), Txt(1114)});

    p->CmdClearGUI->setText(Txt(1325));

    for (const ChannelArea& a : areas_) {
        setEntry(a.tone, 0, Txt(1107));
        setEntries(a.list, {Txt(1109), Txt(1108)});
        for (int c = 0; c < ChannelColumns; ++c)
            a.grid->setTextMatrix(0, c, channelHeader(c));
    }
    fitEditorColumns();

    LblModel->setText(Txt(1056) + QLatin1Char(':'));
    OptModel[0]->setText(Txt(1357));
    OptModel[2]->setText(Txt(1358));
}
