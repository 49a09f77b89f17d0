// The factory window's tuning pages and analog page as a user works them: the cell editors and
// their walks, the boxes, the save prompt, a tuning read from the fake radio, and a whole edit
// from the main window's hidden entry to a file and to the radio.

#include "factory/frmadv.h"
#include "image/state.h"
#include "mainwin/mainwindowaccess.h"
#include "platform/updown.h"
#include "tests/factory/factoryfixture.h"
#include "tests/link/linkfixture.h"
#include "tests/mainwin/mainfixture.h"
#include "tests/support/testmain.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using platform::Answer;

namespace {

bool red(const FlexGrid* g, int row, int col)
{
    const QBrush b = g->cellItem(row, col)->background();
    return b.style() != Qt::NoBrush && b.color() == QColor(255, 0, 0);
}

std::pair<int, int> cellOf(const FlexGrid* g)
{
    return {g->row(), g->col()};
}

// The first program has no tree node for the analog page; the page switch still knows its key.
void showAnalogPage(frmAdv& w)
{
    auto* item = new QTreeWidgetItem(w.TreeAdv, {QStringLiteral("C")});
    item->setData(0, Qt::UserRole, QStringLiteral("C"));
    w.selectNode(QStringLiteral("C"));
    w.TreeAdv_NodeClick();
}

QByteArray rows238to255(int seed)
{
    QByteArray b(288, 0);
    for (int i = 0; i < b.size(); ++i)
        b[i] = char((i * 13 + seed) % 251 + 1);
    return b;
}

}  // namespace

class TestTuningWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<FactoryState> state;

private slots:
    void init() { state = std::make_unique<FactoryState>(); }
    void cleanup() { state.reset(); }

    void build()
    {
        frmAdv w(nullptr);
        QStringList shown;
        for (int c = 0; c < 4; ++c)
            shown << w.TunGrid[1]->textMatrix(0, c);
        for (int r = 1; r < 4; ++r)
            shown << w.TunGrid[1]->textMatrix(r, 0);
        QCOMPARE(shown, QStringList({"", "Low", "Mid", "High", "LowPower", "HighPower", "SQ"}));
        QCOMPARE(w.QTDevGrid[1]->rows(), 12);
        QCOMPARE(w.QTDevGrid[1]->textMatrix(0, 0), QString());
        QCOMPARE(w.QTDevGrid[1]->textMatrix(11, 0), QStringLiteral("DQT Deviation"));
        QStringList columns;
        for (int i = 0; i < 3; ++i)
            columns << QString::number(w.QTDevGrid[i]->cols() - 1) + " " + w.QTDevGrid[i]->textMatrix(0, w.QTDevGrid[i]->cols() - 1);
        QCOMPARE(columns, QStringList({"9 480-489", "5 170-173", "4 250-259"}));
        QCOMPARE(w.TuningBoxes[2][1]->objectName(), QStringLiteral("TxtVoiceSWN(2)"));
        QVERIFY(w.TxtTun->isHidden());
        QVERIFY(w.TxtTun2->isHidden());
    }

    // A new image shows 255 everywhere and nothing red; a 0 shows red until a non-zero value
    // is typed over it.
    void valuesAndRed()
    {
        frmAdv w(nullptr);
        for (int p = 0; p < 3; ++p) {
            for (FlexGrid* g : {w.TunGrid[p], w.QTDevGrid[p]})
                for (int r = 1; r < g->rows(); ++r)
                    for (int c = 1; c < g->cols(); ++c) {
                        QCOMPARE(g->textMatrix(r, c), QStringLiteral("255"));
                        QVERIFY(!red(g, r, c));
                    }
            for (QLineEdit* box : w.TuningBoxes[p])
                QCOMPARE(box->text(), QStringLiteral("255"));
        }

        st().MemData.at(0x0FF3) = 0;
        st().MemData.at(0x0F6D) = 0;
        st().MemData.at(0x0FFA) = 0;
        w.RefreshDevDatas();
        QVERIFY(red(w.TunGrid[1], 3, 3));
        QVERIFY(red(w.QTDevGrid[1], 1, 2));
        QVERIFY(!red(w.QTDevGrid[1], 1, 1));
        QCOMPARE(w.TuningBoxes[1][1]->text(), QStringLiteral("0"));

        QVERIFY(showActive(w));
        clickNode(w, "B1");
        clickCell(w.TunGrid[1], 3, 3);
        QCOMPARE(w.TxtTun->selectedText(), QStringLiteral("0"));
        typeEnter(w.TxtTun, "7");
        QCOMPARE(w.TunGrid[1]->textMatrix(3, 3), QStringLiteral("7"));
        QVERIFY(!red(w.TunGrid[1], 3, 3));
        QCOMPARE(w.AdvChanged(), -1);

        // Typed 300 is 255; an emptied cell is a red 0.
        typeDeviation(w, 1, 2, 2, "300");
        QCOMPARE(w.QTDevGrid[1]->textMatrix(2, 2), QStringLiteral("255"));
        clickCell(w.QTDevGrid[1], 3, 2);
        QTest::keyClick(w.TxtTun2, Qt::Key_Backspace);
        QTest::keyClick(w.TxtTun2, Qt::Key_Return);
        QCOMPARE(w.QTDevGrid[1]->textMatrix(3, 2), QStringLiteral("0"));
        QVERIFY(red(w.QTDevGrid[1], 3, 2));
    }

    // Enter walks each grid row by row, from the tuning grid's last cell into the deviation
    // grid, and from the last DQT cell to the page's Apply.
    void walks_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("apply");
        QTest::newRow("band 400-490") << "B0" << 0 << 16;
        QTest::newRow("band 136-174") << "B1" << 1 << 18;
        QTest::newRow("band 220-260") << "B2" << 2 << 17;
    }
    void walks()
    {
        QFETCH(QString, node);
        QFETCH(int, page);
        QFETCH(int, apply);
        frmAdv w(nullptr);
        QVERIFY(showActive(w));
        clickNode(w, node);
        FlexGrid* tun = w.TunGrid[page];
        FlexGrid* dev = w.QTDevGrid[page];

        clickCell(tun, 1, 3);
        typeEnter(w.TxtTun, "1");
        QCOMPARE(cellOf(tun), std::make_pair(2, 1));
        QCOMPARE(focused(), static_cast<QWidget*>(tun));
        tun->setCell(3, 3);
        QTest::keyClick(tun, Qt::Key_Return);
        typeEnter(w.TxtTun, "2");
        QCOMPARE(focused(), static_cast<QWidget*>(dev));
        QCOMPARE(cellOf(dev), std::make_pair(1, 1));
        QCOMPARE(std::make_pair(w.DevRow, w.DevCol), std::make_pair(1, 1));

        const int last = dev->cols() - 1;
        dev->setCell(10, last);
        QTest::keyClick(dev, Qt::Key_3);
        typeEnter(w.TxtTun2, "");
        QCOMPARE(cellOf(dev), std::make_pair(11, 1));
        dev->setCell(11, last);
        QTest::keyClick(dev, Qt::Key_4);
        typeEnter(w.TxtTun2, "");
        QCOMPARE(focused(), static_cast<QWidget*>(w.CmdAdv(apply)));
        QCOMPARE(dev->textMatrix(11, last), QStringLiteral("4"));
        QCOMPARE(dev->textMatrix(10, last), QStringLiteral("3"));
        QCOMPARE(tun->textMatrix(3, 3), QStringLiteral("2"));
        QCOMPARE(tun->textMatrix(1, 3), QStringLiteral("1"));
    }

    // A grid left on a column another page's grid lacks: the walk goes on from the grid being
    // edited, never beyond its last column.
    void walkFromTheGridsOwnCell()
    {
        ActingPrompts prompts;
        frmAdv w(nullptr);
        QVERIFY(showActive(w));
        clickNode(w, "B0");
        typeDeviation(w, 0, 1, 8, "9");
        QCOMPARE(w.DevCol, 9);

        clickNode(w, "B2");
        w.QTDevGrid[2]->setFocus();
        QCOMPARE(cellOf(w.QTDevGrid[2]), std::make_pair(1, 1));
        QTest::keyClick(w.QTDevGrid[2], Qt::Key_5);
        typeEnter(w.TxtTun2, "");
        QCOMPARE(w.QTDevGrid[2]->textMatrix(1, 1), QStringLiteral("5"));
        QCOMPARE(cellOf(w.QTDevGrid[2]), std::make_pair(1, 2));
        QCOMPARE(w.QTDevGrid[0]->textMatrix(1, 8), QStringLiteral("9"));
    }

    // Keys on a grid: Enter opens the editor on the cell's text, a digit (or a keypad digit)
    // on that digit alone; a point does nothing.
    void gridKeys_data()
    {
        QTest::addColumn<bool>("deviation");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("editor");  // the editor's text, or "-" when none opens
        QTest::newRow("digit") << true << int(Qt::Key_5) << int(Qt::NoModifier) << "5";
        QTest::newRow("keypad digit") << true << int(Qt::Key_7) << int(Qt::KeypadModifier) << "7";
        QTest::newRow("Enter") << true << int(Qt::Key_Return) << int(Qt::NoModifier) << "255";
        QTest::newRow("keypad Enter") << true << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "255";
        QTest::newRow("full stop") << true << int(Qt::Key_Period) << int(Qt::NoModifier) << "-";
        QTest::newRow("keypad point") << true << int(Qt::Key_Period) << int(Qt::KeypadModifier) << "-";
        QTest::newRow("letter") << true << int(Qt::Key_A) << int(Qt::NoModifier) << "-";
        QTest::newRow("tuning digit") << false << int(Qt::Key_0) << int(Qt::NoModifier) << "0";
        QTest::newRow("tuning keypad digit") << false << int(Qt::Key_9) << int(Qt::KeypadModifier) << "9";
        QTest::newRow("tuning point") << false << int(Qt::Key_Period) << int(Qt::NoModifier) << "-";
    }
    void gridKeys()
    {
        QFETCH(bool, deviation);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, editor);
        frmAdv w(nullptr);
        QVERIFY(showActive(w));
        clickNode(w, "B1");
        FlexGrid* g = deviation ? w.QTDevGrid[1] : w.TunGrid[1];
        QLineEdit* e = deviation ? w.TxtTun2 : w.TxtTun;
        g->setFocus();
        g->setCell(2, 2);
        QTest::keyClick(g, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (editor == QLatin1String("-")) {
            QVERIFY(e->isHidden());
            QCOMPARE(g->textMatrix(2, 2), QStringLiteral("255"));
            QCOMPARE(cellOf(g), std::make_pair(2, 2));
            return;
        }
        QVERIFY(e->isVisible());
        QCOMPARE(e->text(), editor);
        QCOMPARE(focused(), static_cast<QWidget*>(e));
        // Only digits go in, three at most, also when pasted.
        e->selectAll();
        QTest::keyClicks(e, "1a2.34");
        QCOMPARE(e->text(), QStringLiteral("123"));
        QGuiApplication::clipboard()->setText(QStringLiteral("-4x56"));
        e->selectAll();
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e->text(), QStringLiteral("456"));
    }

    // Esc puts back the cell's text or the box's own text; nothing counts as changed.
    void escape()
    {
        frmAdv w(nullptr);
        QVERIFY(showActive(w));
        clickNode(w, "B2");
        clickCell(w.TunGrid[2], 2, 2);
        QTest::keyClicks(w.TxtTun, "12");
        QTest::keyClick(w.TxtTun, Qt::Key_Escape);
        QVERIFY(w.TxtTun->isHidden());
        QVERIFY(w.isVisible());
        QCOMPARE(w.TunGrid[2]->textMatrix(2, 2), QStringLiteral("255"));
        QCOMPARE(focused(), static_cast<QWidget*>(w.TunGrid[2]));

        QLineEdit* wide = w.TuningBoxes[2][0];
        QLineEdit* narrow = w.TuningBoxes[2][1];
        narrow->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(narrow, "9");
        QCOMPARE(narrow->text(), QStringLiteral("9"));
        QTest::keyClick(narrow, Qt::Key_Escape);
        QCOMPARE(narrow->text(), QStringLiteral("255"));
        QVERIFY(w.isVisible());
        w.TunGrid[2]->setFocus();
        QCOMPARE(w.AdvChanged(), 0);

        // Enter moves on as Tab does; a box keeps three digits and is left at 255 at most.
        wide->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(wide, "3001");
        QCOMPARE(wide->text(), QStringLiteral("300"));
        QTest::keyClick(wide, Qt::Key_Return);
        QCOMPARE(focused(), static_cast<QWidget*>(narrow));
        QCOMPARE(wide->text(), QStringLiteral("255"));
        QCOMPARE(w.AdvChanged(), 0);
        narrow->clear();
        QTest::keyClick(narrow, Qt::Key_Tab);
        QCOMPARE(narrow->text(), QStringLiteral("0"));
        QCOMPARE(w.AdvChanged(), -1);
    }

    // A click on the page commits the open editor; so does the window's CommitAdvEdit.
    void frameClickCommits()
    {
        frmAdv w(nullptr);
        QVERIFY(showActive(w));
        clickNode(w, "B1");
        clickCell(w.QTDevGrid[1], 4, 4);
        QTest::keyClicks(w.TxtTun2, "44");
        QGroupBox* frame = w.Frame1[1];
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() - 10, frame->height() / 3));
        QVERIFY(w.TxtTun2->isHidden());
        QCOMPARE(w.QTDevGrid[1]->textMatrix(4, 4), QStringLiteral("44"));
        QCOMPARE(focused(), static_cast<QWidget*>(w.QTDevGrid[1]));

        clickCell(w.TunGrid[1], 1, 1);
        QTest::keyClicks(w.TxtTun, "45");
        w.CommitAdvEdit();
        QVERIFY(w.TxtTun->isHidden());
        QCOMPARE(w.TunGrid[1]->textMatrix(1, 1), QStringLiteral("45"));
    }

    // Leaving a tuning page with edits: Yes writes every page's cells into the image, No
    // shows the image again.
    void savePrompt_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("cell");
        QTest::newRow("Yes") << int(Answer::Yes) << 42 << "42";
        QTest::newRow("No") << int(Answer::No) << 255 << "255";
    }
    void savePrompt()
    {
        QFETCH(int, answer);
        QFETCH(int, byte);
        QFETCH(QString, cell);
        ActingPrompts prompts;
        frmAdv w(nullptr);
        QVERIFY(showActive(w));
        clickNode(w, "B1");
        typeDeviation(w, 1, 1, 1, "42");
        const QByteArray before = st().MemData.toByteArray();
        prompts.answers << Answer(answer);
        clickNode(w, "A");
        QCOMPARE(prompts.texts(), QStringList{"Data has been changed,Save?"});
        QCOMPARE(int(st().MemData.at(0x0F63)), byte);
        QCOMPARE(w.QTDevGrid[1]->textMatrix(1, 1), cell);
        QCOMPARE(w.AdvChanged(), 0);
        QByteArray after = st().MemData.toByteArray();
        after[0x0F63] = before[0x0F63];
        QCOMPARE(after, before);
    }

    // A tuning Read brings rows 238-255 into the image and into both pages, over edits not
    // applied, and leaves nothing counted as changed.
    void tuningRead()
    {
        LinkFixture link;
        QVERIFY(link.radio->isOpen());
        const QByteArray rows = rows238to255(5);
        link.radio->memory().replace(0x0EE0, rows.size(), rows);
        link.radio->memory()[0x0F64] = 0;
        frmAdv w(nullptr);
        QVERIFY(showActive(w));
        clickNode(w, "B1");
        clickCell(w.TunGrid[1], 1, 1);
        typeEnter(w.TxtTun, "9");
        QCOMPARE(w.AdvChanged(), -1);

        QTest::mouseClick(w.CmdAdv(8), Qt::LeftButton);
        QVERIFY(link.prompts.messages.isEmpty());
        QVERIFY(waitFor([&] { return w.Label2()->isHidden(); }));
        QCOMPARE(imageBytes(0x0EE0, 288), link.radio->memory().mid(0x0EE0, 288));
        QCOMPARE(w.AdvChanged(), 0);
        QCOMPARE(w.TunGrid[1]->textMatrix(1, 1), QString::number(uint8_t(link.radio->memory()[0x0FE2])));
        QCOMPARE(w.QTDevGrid[1]->textMatrix(2, 1), QStringLiteral("0"));
        QVERIFY(red(w.QTDevGrid[1], 2, 1));
        QCOMPARE(w.TuningBoxes[0][0]->text(), QString::number(uint8_t(link.radio->memory()[0x0FF7])));
        const AnalogValues a = RefreshAnalog(st().MemData, 0x0EE0);
        QCOMPARE(w.Text1[3]->text(), a.fine[3]);
        QCOMPARE(w.Cbooutput[7]->currentIndex(), a.output[7]);
    }
};

class TestAnalogWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<FactoryState> state;

private slots:
    void init() { state = std::make_unique<FactoryState>(); }
    void cleanup() { state.reset(); }

    void build()
    {
        frmAdv w(nullptr);
        QCOMPARE(w.fraAnalogue->title(), QStringLiteral("Analogue Setting Gain"));
        QStringList frames;
        for (QGroupBox* f : w.Frame2)
            frames << f->title();
        QCOMPARE(frames, QStringList({"Wide", "Narrow", "Compand|Wide", "Compand|Narrow"}));
        QCOMPARE(w.Cboinput[0]->count(), 8);
        QCOMPARE(w.Cbooutput[3]->itemText(0), QStringLiteral("Mute"));
        QCOMPARE(w.Cbooutput[3]->currentText(), QStringLiteral("-12.8db"));
        QCOMPARE(w.Text1[6]->text(), QStringLiteral("3000"));
        QCOMPARE(w.AdvChanged(), 0);
        QVERIFY(w.fraAnalogue->isHidden());
    }

    // The page shows through the page switch's key "C"; its boxes, arrows and lists.
    void editing()
    {
        frmAdv w(nullptr);
        QVERIFY(showActive(w));
        showAnalogPage(w);
        QCOMPARE(w.pageShown(), frmAdv::Page::analogue());
        QVERIFY(w.fraAnalogue->isVisible());
        QCOMPARE(w.AdvChanged(), 0);

        QLineEdit* gain = w.Text1[0];
        gain->setFocus(Qt::TabFocusReason);
        QGuiApplication::clipboard()->setText(QStringLiteral("-1234567"));
        QTest::keyClick(gain, Qt::Key_V, Qt::ControlModifier);  // a pasted sign is left out
        QCOMPARE(gain->text(), QStringLiteral("12345"));
        gain->selectAll();
        QTest::keyClicks(gain, "200001");  // a sixth digit is refused
        QCOMPARE(gain->text(), QStringLiteral("20000"));
        QTest::keyClick(gain, Qt::Key_Return);  // on as Tab, and the clamp on leaving
        QCOMPARE(focused(), static_cast<QWidget*>(w.Text1[1]));
        QCOMPARE(gain->text(), QStringLiteral("16383"));
        QCOMPARE(w.AdvChanged(), -1);

        w.RefreshAnalogSet();
        QCOMPARE(w.AdvChanged(), 0);
        QCOMPARE(gain->text(), QStringLiteral("0"));

        // Down at 0 wraps to the top; an arrow step is an edit.
        gain->setFocus(Qt::TabFocusReason);
        QTest::keyClick(gain, Qt::Key_Down);
        QCOMPARE(gain->text(), QStringLiteral("16383"));
        QCOMPARE(w.AdvChanged(), -1);
        QTest::keyClick(gain, Qt::Key_Up);
        QCOMPARE(gain->text(), QStringLiteral("0"));
        QTest::keyClick(gain, Qt::Key_Up);
        QCOMPARE(gain->text(), QStringLiteral("1"));
        QCOMPARE(gain->selectedText(), QStringLiteral("1"));

        // The tone level takes four digits; its arrows commit it, then step and wrap.
        QLineEdit* tone = w.Text1[ToneLevelBox];
        tone->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(tone, "30001");
        QCOMPARE(tone->text(), QStringLiteral("3000"));
        auto arrows = w.UpDown1[ToneLevelBox]->findChildren<QToolButton*>();
        QCOMPARE(arrows.size(), 2);
        QTest::mouseClick(arrows[0], Qt::LeftButton);
        QCOMPARE(tone->text(), QStringLiteral("0"));
        QTest::mouseClick(arrows[1], Qt::LeftButton);
        QCOMPARE(tone->text(), QStringLiteral("2047"));
        QTest::mouseClick(arrows[1], Qt::LeftButton);
        QCOMPARE(tone->text(), QStringLiteral("2046"));

        // A list's choice by the user is an edit; Enter on it moves on.
        w.RefreshAnalogSet();
        QComboBox* list = w.Cbooutput[1];
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex(), 5);
        QCOMPARE(w.AdvChanged(), -1);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(focused(), static_cast<QWidget*>(w.Cboinput[2]));
    }

    // Apply through the prompt when the page is left.
    void applyOnLeaving()
    {
        ActingPrompts prompts;
        QStringList spied;
        AdvSpy w(spied);
        QVERIFY(showActive(w));
        showAnalogPage(w);
        w.Text1[2]->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w.Text1[2], "300");
        w.Text1[4]->setFocus(Qt::TabFocusReason);
        w.Text1[4]->clear();
        w.Cboinput[7]->setCurrentIndex(5);
        emit w.Cboinput[7]->activated(5);
        spied.clear();
        prompts.answers << Answer::Yes;
        clickNode(w, "A");
        QCOMPARE(spied, QStringList{"ApplyAnalogSet"});
        QCOMPARE(imageBytes(0x0EF4, 6), QByteArray::fromHex("012C 2AF8 0000"));
        QCOMPARE(int(st().MemData.at(0x0EEE)), 5);
        QCOMPARE(w.AdvChanged(), 0);
    }
};

// The whole path as a person takes it: the hidden entry, the password, a band's page, the
// prompt, a file, and a tuning write to the radio.
class TestTuningFromMain : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void editSaveOpenWrite()
    {
        freshStart();
        LinkFixture link;
        link.radio->memory().replace(0x0EE0, 288, rows238to255(9));
        QSettings(QStringLiteral("Norvane"), QStringLiteral("Quarnel"))
            .setValue(QStringLiteral("LoginPassword"), storedPassword(QStringLiteral("424242"), 1000, "tuning-test-salt"));
        MainWindow main;
        QVERIFY(showActive(main));
        ScriptedPrompts prompts;
        const QByteArray before = imageBytes(0x0EE0, 288);

        bool reached = false;
        logInToFactory("424242", [&](frmAdv& w) {
            reached = true;
            clickNode(w, "B1");
            clickCell(w.TunGrid[1], 3, 3);
            typeEnter(w.TxtTun, "77");
            QCOMPARE(focused(), static_cast<QWidget*>(w.QTDevGrid[1]));
            QTest::keyClick(w.QTDevGrid[1], Qt::Key_1);
            typeEnter(w.TxtTun2, "23");
            QTest::keyClick(w.QTDevGrid[1], Qt::Key_4, Qt::KeypadModifier);
            typeEnter(w.TxtTun2, "5");
            prompts.answers << Answer::Yes;
            clickNode(w, "B0");
            QTest::mouseClick(w.CmdAdv(2), Qt::LeftButton);
        });
        ui(main).mnuProgram_Advanced->trigger();
        QVERIFY(reached);
        QCOMPARE(prompts.texts(), QStringList{"Data has been changed,Save?"});

        const QString file = dir.filePath(QStringLiteral("tuning.dat"));
        prompts.files.enqueue(file);
        ui(main).mnuFile_SaveAs->trigger();
        prompts.answers.enqueue(Answer::Ok);
        ui(main).mnuFile_New->trigger();
        prompts.files.enqueue(file);
        ui(main).mnuFile_Open->trigger();
        QByteArray expected = before;
        expected[0x0FF3 - 0x0EE0] = char(77);
        expected[0x0F63 - 0x0EE0] = char(123);
        expected[0x0F6D - 0x0EE0] = char(45);
        QCOMPARE(imageBytes(0x0EE0, 288), expected);

        // A tuning Write from the page leaves the image's rows 238-255 in the radio.
        logInToFactory("424242", [&](frmAdv& w) {
            clickNode(w, "B2");
            QTest::mouseClick(w.CmdAdv(7), Qt::LeftButton);
            QVERIFY(waitFor([&] { return w.Label2()->isHidden(); }));
        });
        ui(main).mnuProgram_Advanced->trigger();
        QCOMPARE(link.radio->memory().mid(0x0EE0, 288), expected);
    }
};

QUARNEL_TEST(TestTuningWindow)
QUARNEL_TEST(TestAnalogWindow)
QUARNEL_TEST(TestTuningFromMain)
#include "tst_tuningwindow.moc"
