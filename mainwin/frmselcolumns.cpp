/*
 * Builds a dialog with one check box per channel-grid column, each checked from st().ColVisible.
 * Only columns 2 to 13 are shown and can change, laid out in two columns of six. Select All and
 * Inverse act on those twelve boxes alone. OK copies each of them into the column visibility of
 * every channel area and then accepts, while Cancel leaves the stored visibility as it was.
 */
#include "mainwin/frmselcolumns.h"

#include "image/areas.h"
#include "image/channels.h"
#include "image/state.h"
#include "platform/dialogsetup.h"
#include "platform/editkit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Columns the user may hide; the channel number, receive frequency and "More" always show.
constexpr int FirstChoosable = 2;
constexpr int LastChoosable = 13;
}  // namespace

frmSelColumns::frmSelColumns(QWidget* owner) : QDialog(owner)
{
    platform::setUpFixedDialog(this, Txt(T::VisibleColumns1449), st().profile->icon);

    auto* boxes = new QGridLayout;
    for (int i = 0; i < ChannelColumns; ++i) {
        const QString caption = i == 0 ? QStringLiteral("CH") : channelHeader(i);
        auto* box = new QCheckBox(caption, this);
        ColumnSel[std::size_t(i)] = box;
        box->setChecked(st().ColVisible[std::size_t(i)]);
        // Boxes outside the range are still created and stored in ColumnSel, only hidden.
        if (i < FirstChoosable || i > LastChoosable) {
            box->hide();
            continue;
        }
        const bool left = i <= 7;
        // Columns 2..7 go to the left in rows 0..5, and 8..13 to the right in rows 0..5. Column
        // 13, for example, lands in row 5, right.
        boxes->addWidget(box, left ? i - FirstChoosable : i - 8, left ? 0 : 1);
        // Enter moves on like Tab instead of pressing the default button.
        platform::handleEditKeys(box, {[this] {
                                           focusNextChild();
                                           return true;
                                       },
                                       {}, {}, {}});
    }

    Command1 = new QPushButton(Txt(T::SelectAll), this);
    Command2 = new QPushButton(Txt(T::Inverse), this);
    CmdOk = new QPushButton(Txt(T::OK), this);
    CmdCancel = new QPushButton(Txt(T::Cancel), this);
    for (QPushButton* b : {Command1, Command2, CmdOk, CmdCancel})
        b->setAutoDefault(false);

    connect(Command1, &QPushButton::clicked, this, [this] {
        forEachChoosable([](QCheckBox* b) { b->setChecked(true); });
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        forEachChoosable([](QCheckBox* b) { b->setChecked(!b->isChecked()); });
    });
    connect(CmdOk, &QPushButton::clicked, this, &frmSelColumns::CmdOk_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {Command1, Command2, CmdOk, CmdCancel})
        buttons->addWidget(b);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(boxes);
    layout->addLayout(buttons);
    // The dialog keeps the size its layout needs and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmSelColumns::forEachChoosable(const std::function<void(QCheckBox*)>& f)
{
    for (int i = FirstChoosable; i <= LastChoosable; ++i)
        f(ColumnSel[std::size_t(i)]);
}

void frmSelColumns::CmdOk_Click()
{
    // Only columns 2 to 13 are written; the other columns keep whatever visibility each area
    // already had.
    for (int i = FirstChoosable; i <= LastChoosable; ++i) {
        const bool on = ColumnSel[std::size_t(i)]->isChecked();
        for (int area = 0; area < areaCount(); ++area)
            areaColVisible(area)[std::size_t(i)] = on;
    }
    accept();
}
