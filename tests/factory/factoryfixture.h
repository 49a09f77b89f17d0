#pragma once
// Helpers shared by the factory-window tests: a window that records the page operations the
// later pages fill in, and clicks and keys as a user gives them.

#include "factory/frmadv.h"
#include "factory/frmlogin.h"
#include "factory/password.h"
#include "image/state.h"
#include "model1/quarnelprofile.h"
#include "platform/flexgrid.h"
#include "tests/link/linkfixture.h"
#include "tests/support/modal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>
#include <functional>

// Records the analog and tuning pages' refreshes and applies in a list that outlives it.
class AdvSpy : public frmAdv {
public:
    explicit AdvSpy(QStringList& calls, QWidget* owner = nullptr) : frmAdv(owner), calls_(calls) {}

    void RefreshAnalogSet() override
    {
        calls_ << QStringLiteral("RefreshAnalogSet");
        frmAdv::RefreshAnalogSet();
    }
    void RefreshDevDatas() override
    {
        calls_ << QStringLiteral("RefreshDevDatas");
        frmAdv::RefreshDevDatas();
    }
    void ApplyAnalogSet() override
    {
        calls_ << QStringLiteral("ApplyAnalogSet");
        frmAdv::ApplyAnalogSet();
    }
    void ApplyDevDatas() override
    {
        calls_ << QStringLiteral("ApplyDevDatas");
        frmAdv::ApplyDevDatas();
    }

private:
    QStringList& calls_;
};

// A new image of a program (the first by default) with its snapshot, and a main window double
// behind the factory window for as long as it lives.
struct FactoryState {
    HostDouble host;
    explicit FactoryState(const Profile& profile = quarnelProfile())
    {
        resetState(profile);
        InitMemData();
        BackupMemData();
        setMainHost(&host);
    }
    ~FactoryState() { setMainHost(nullptr); }
};

// `size` bytes of calibration rows as a radio holds them: every byte set, none 0xFF.
inline QByteArray calibrationRows(int size)
{
    QByteArray rows(size, 0);
    for (int i = 0; i < rows.size(); ++i)
        rows[i] = char(i % 200 + 20);
    return rows;
}

// A page in a failed comparison, as the tree names it.
inline char* toString(const frmAdv::Page& page)
{
    switch (page.kind()) {
    case frmAdv::PageKind::FreqSet: return qstrdup("FreqSet");
    case frmAdv::PageKind::Analogue: return qstrdup("Analogue");
    case frmAdv::PageKind::Tuning: break;
    }
    return qstrdup(QByteArray("Tuning ").append(QByteArray::number(page.band())).constData());
}

inline QString nodeKey(const frmAdv& w)
{
    const QTreeWidgetItem* item = w.TreeAdv->currentItem();
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

// A left click on the node of `key`, on its text.
inline void clickNode(frmAdv& w, const QString& key)
{
    QTreeWidgetItem* item = w.node(key);
    QVERIFY(item);
    const QPoint at = w.TreeAdv->visualItemRect(item).center();
    QTest::mouseClick(w.TreeAdv->viewport(), Qt::LeftButton, {}, at);
    // The switch runs once the tree is through with the click.
    QCoreApplication::processEvents();
}

// A left click on data cell (row, col) of a grid.
inline void clickCell(FlexGrid* g, int row, int col)
{
    const QRect r = g->visualRect(g->model()->index(row - 1, col - 1));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

inline void clickCell(frmAdv& w, int row, int col)
{
    clickCell(w.GridFreqSet, row, col);
}

// The texts of the band-limit grid's limit cells, row by row.
inline QStringList limitCells(const frmAdv& w)
{
    QStringList t;
    for (int r = 1; r < w.GridFreqSet->rows(); ++r)
        t << w.GridFreqSet->textMatrix(r, 1) << w.GridFreqSet->textMatrix(r, 2);
    return t;
}

inline QWidget* focused()
{
    return QApplication::focusWidget();
}

// Types a value into the editor that is open and presses Enter.
inline void typeEnter(QLineEdit* editor, const char* text)
{
    QVERIFY(editor->isVisible());
    QTest::keyClicks(editor, QString::fromLatin1(text));
    QTest::keyClick(editor, Qt::Key_Return);
}

// A limit typed over the band-limit grid's current cell, then Enter: the first digit opens the
// editor.
inline void typeLimit(frmAdv& w, const char* text)
{
    QTest::keyClick(w.GridFreqSet, text[0]);
    QTest::keyClicks(w.TxtFreqSet, QString::fromLatin1(text + 1));
    QTest::keyClick(w.TxtFreqSet, Qt::Key_Return);
}

// A limit typed into band-limit cell (row, col) as a user does: a click opens the editor over
// it, Enter commits.
inline void typeLimit(frmAdv& w, int row, int col, const char* text)
{
    clickCell(w, row, col);
    typeEnter(w.TxtFreqSet, text);
}

// A value typed into cell (row, col) of the tuning grid of the tuning page of `band`, shown.
inline void typeTuning(frmAdv& w, int band, int row, int col, const char* text)
{
    clickCell(w.TunGrid.at(std::size_t(band)), row, col);
    typeEnter(w.TxtTun, text);
}

// The same in the deviation grid of that page.
inline void typeDeviation(frmAdv& w, int band, int row, int col, const char* text)
{
    clickCell(w.QTDevGrid.at(std::size_t(band)), row, col);
    typeEnter(w.TxtTun2, text);
}

// A window opened over another that has just hidden itself: the activation may still be on
// its way, so wait until the window is the active one.
inline bool takesKeys(QWidget* w)
{
    QElapsedTimer clock;
    clock.start();
    while (QApplication::activeWindow() != w && clock.elapsed() < 5000) {
        w->activateWindow();
        QTest::qWait(20);
    }
    return QApplication::activeWindow() == w;
}

// Closes a modal window when a test's step on it ends, also after a failed check, so a failure
// never leaves the test waiting on it.
struct CloseAtEnd {
    QPointer<QWidget> window;
    ~CloseAtEnd()
    {
        if (window && window->isVisible())
            window->close();
    }
};

// A stored password made here, with few rounds to keep the tests quick.
inline QString storedPassword(const QString& password, int count = 1000, const QByteArray& salt = "0123456789abcdef")
{
    const QByteArray key = factory::pbkdf2Sha256(password.toUtf8(), salt, count, 32);
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(count)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(key.toBase64()));
}

// For the password window the next step opens: types `password`, Enter, and Enter on OK, then
// runs `inside` on the factory window once it takes keys. Both windows close when it ends.
inline void logInToFactory(const char* password, const std::function<void(frmAdv&)>& inside)
{
    testsupport::onNextModal([password, inside](QWidget* login) {
        CloseAtEnd closeLogin{login};
        auto* l = qobject_cast<frmLogin*>(login);
        QVERIFY(l);
        testsupport::onNextModal([inside](QWidget* modal) {
            CloseAtEnd closeAdv{modal};
            auto* w = qobject_cast<frmAdv*>(modal);
            QVERIFY(w);
            QVERIFY(takesKeys(w));
            inside(*w);
        });
        l->txtPassword->setFocus();
        QTest::keyClicks(l->txtPassword, password);
        QTest::keyClick(l->txtPassword, Qt::Key_Return);
        QTest::keyClick(l->CmdOk, Qt::Key_Return);
    });
}
