// The main window's texts in the current language.

#include "image/channels.h"
#include "image/filecommands.h"
#include "image/state.h"
#include "mainwin/channelgridview.h"
#include "mainwin/channelpanel.h"
#include "mainwin/frmmain.h"
#include "mainwin/listentries.h"
#include "platform/qttexts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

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

    PicGUI->LoadLanguage();

    for (ChannelArea* a : areas_) {
        setEntry(a->tone, 0, Txt(1107));
        setEntries(a->list, {Txt(1109), Txt(1108)});
        for (int c = 0; c < ChannelColumns; ++c)
            a->grid->setTextMatrix(0, c, channelHeader(c));
        a->fitEditorColumns();
    }

    LblModel->setText(Txt(1056) + QLatin1Char(':'));
    OptModel[0]->setText(Txt(1357));
    OptModel[2]->setText(Txt(1358));
}
