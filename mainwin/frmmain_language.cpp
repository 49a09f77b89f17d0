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

// Reapplies all of the window's texts from Txt after st().Language changes. Any nonzero Language
// counts as Chinese, so exactly one of the two language menu entries ends up checked.
void frmMain::LoadLanguage()
{
    const bool chinese = st().Language != 0;
    platform::useQtTexts(chinese);
    mnuSet_LanC->setChecked(chinese);
    mnuSet_LanE->setChecked(!chinese);
    setCaption(BuildCaption());

    // Each entry pairs an action with its text number. A submenu's title is set through its
    // menuAction(), so submenus and plain entries share one loop.
    const std::pair<QAction*, int> menus[] = {
        {mnuFile->menuAction(), T::File},             {mnuFile_New, T::New1002},
        {mnuFile_Open, T::Open1003},                  {mnuFile_Save, T::Save1004},
        {mnuFile_SaveAs, T::SaveAs},                  {mnuFile_Exit, T::Exit},
        {mnuModel->menuAction(), T::Model},           {mnuModel_Info, T::ModelInformation1010},
        {mnuEdit->menuAction(), T::Edit},             {mnuEdit_Copy, T::Copy},
        {mnuEdit_Paste, T::Paste},                    {mnuEdit_Clear, T::Clear1325},
        {mnuEdit_Delete, T::Delete1326},              {mnuProgram->menuAction(), T::Program},
        {mnuProgram_OPSign, T::OptionalFeatures1013}, {mnuProgram_Advanced, T::Advanced1327},
        {mnuProgram_Deviation, T::QTDQTDeviation},    {mnuProgram_KeyAssign, T::KeyAssignment},
        {mnuProgram_ANI, T::Radio1329},               {mnuProgram_Debug, T::Tuning1330},
        {mnuProgram_EmbMsg, T::EmbeddedMessage1019},  {mnuTransfer->menuAction(), T::Transfer},
        {mnuTransfer_Read, T::ReadFromRadio},         {mnuTransfer_Write, T::WriteToRadio},
        {mnuSet->menuAction(), T::Setup},             {mnuSet_GUI, T::UseAlternateGUI},
        {mnuSet_SingleClick, T::SingleClickEdit},     {mnuSet_Manual, T::Manual1334},
        {mnuSet_COM, T::CommunicationPort1028},       {mnuSet_Lan->menuAction(), T::LanguageSetup},
        {mnuSet_LanE, T::English},                    {mnuSet_LanC, T::Chinese},
        {mnuView->menuAction(), T::View},             {mnuView_Buttons, T::Buttons},
        {mnuView_Status, T::StatusWindow},            {mnuView_Columns, T::VisibleColumns1339},
        {mnuHelp->menuAction(), T::Help},             {mnuHelp_About, T::About1043},
    };
    for (const auto& [action, n] : menus)
        action->setText(Txt(n));

    // Read, Write and About take their text numbers from the active profile rather than from fixed
    // T constants.
    const Profile& profile = *st().profile;
    const std::pair<const char*, int> tooltips[] = {
        {"New", T::New1062},       {"Open", T::Open1063},       {"Save", T::Save1064},
        {"Copy", T::Copy},         {"Paste", T::Paste},         {"Clear", T::Clear1325},
        {"Read", profile.readTip}, {"Write", profile.writeTip}, {"About", profile.aboutTip},
        {"MoveUp", T::CHUp},       {"MoveDown", T::CHDown},     {"Insert", T::Insert},
        {"Delete", T::Delete1343},
    };
    for (const auto& [key, n] : tooltips) {
        // Buttons are found by a key that stays the same in every language. Button text and
        // tooltip both get the same translated string.
        QAction* a = tlbButton(QString::fromLatin1(key));
        a->setText(Txt(n));
        a->setToolTip(Txt(n));
    }

    // The five command buttons take consecutive text numbers starting at T::CHUp, so their order
    // in CmdButtons must match the order of those numbers.
    for (int i = 0; i < 5; ++i)
        CmdButtons[std::size_t(i)]->setText(Txt(T::CHUp + i));

    PicGUI->LoadLanguage();

    for (ChannelArea* a : areas_) {
        // setEntry appends when a list is still shorter. The first call therefore fills the tone
        // list's entry 0 and the power list's two entries, and later calls only rename them.
        setEntry(a->tone, 0, Txt(T::None));
        setEntries(a->list, {Txt(T::Low1109), Txt(T::High1108)});
        // Only header row 0 is rewritten, one cell per channel column.
        for (int c = 0; c < ChannelColumns; ++c)
            a->grid->setTextMatrix(0, c, channelHeader(c));
        // Editor columns are refitted after the header texts change.
        a->fitEditorColumns();
    }

    LblModel->setText(Txt(T::ModelType) + QLatin1Char(':'));
    OptModel[0]->setText(Txt(T::Simple));
    OptModel[2]->setText(Txt(T::TwoTone5Tone));
}
