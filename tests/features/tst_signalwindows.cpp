// The DTMF, MSK and 5-tone pages in the optional-features window: their keys, editors, the
// 5-tone check and the DTMF save's re-arm of the main window's ID-code box.

#include "features/dtmfview.h"
#include "features/fivetoneview.h"
#include "features/frmopsign.h"
#include "features/mskview.h"
#include "image/state.h"
#include "platform/flexgrid.h"
#include "platform/updown.h"
#include "tests/features/featurefixture.h"
#include "tests/support/imagebytes.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

namespace {

QString focusName()
{
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QString();
}

void press(Qt::Key key, Qt::KeyboardModifiers mods = {})
{
    QTest::keyClick(QApplication::focusWidget(), key, mods);
}

void type(const QString& text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

void paste(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    press(Qt::Key_V, Qt::ControlModifier);
}

// The window shown in signalling mode `mode`, on the page of `key`.
struct Opened {
    HostSpy host;
    FrmOpSign w{host, nullptr};
    explicit Opened(const char* key)
    {
        if (!showActive(w))
            qWarning("window not active");
        clickNode(w.TreeOPS, nodeOf(w, QString::fromLatin1(key)));
    }
};

QByteArray image(int addr, int n)
{
    return bytesAt(st().MemData, addr, n);
}

}  // namespace

class TestSignalPageWindows : public QObject {
    Q_OBJECT

private slots:
    void init() { freshImage(); }

    // The pages show the image: codes, options, lists and the standard display at CCIR1.
    void pagesShowTheImage()
    {
        st().SignalMode = '2';
        MemImage& m = st().MemData;
        put(m, 0x0DB0 + 16 * 9, hex("01 FF 02 0E 0F"));
        put(m, 0x0D22, hex("02 07 0C 0B"));
        put(m, 0x0E50, hex("01 02 03 FF FF FF FF FF FF FF"));
        put(m, 0x0D30, hex("1A 0F FF FF"));
        put(m, 0x0E78, hex("0E 01 02 03 04 05 06 07"));
        put(m, 0x0EAC, hex("03 01 02 FF 03 04 06 0A 0B"));
        Opened o("C4");
        FrmOpSign& w = o.w;
        QCOMPARE(w.dtmfPage->GridDTMF->textMatrix(10, 1), QStringLiteral("12*#"));
        QCOMPARE(w.dtmfPage->GridDTMF->textMatrix(0, 1), QStringLiteral("Fast Call List"));
        QCOMPARE(w.dtmfPage->CboDTMFd[1]->currentText(), QStringLiteral("C"));
        QCOMPARE(w.dtmfPage->CboDTMFd[2]->currentText(), QStringLiteral("B"));
        QCOMPARE(w.dtmfPage->TxtDTMFd[0]->text(), QStringLiteral("123"));
        QCOMPARE(w.mskPage->TxtMSK[0]->text(), QStringLiteral("1AF"));
        FiveToneView* f = w.fiveTonePage;
        QCOMPARE(f->Cbo5Tone[1]->currentText(), QStringLiteral("15sec"));
        QCOMPARE(f->Cbo5Tone[2]->currentIndex(), 0);
        QCOMPARE(f->Txt5Tone2[1]->text(), QStringLiteral("1234567"));
        QCOMPARE(f->Grid5Tone->textMatrix(3, 1), QStringLiteral("EEA"));
        QCOMPARE(f->Grid5Tone->textMatrix(3, 2), QString());
        QCOMPARE(f->Grid5Tone->textMatrix(4, 1), QStringLiteral("ZVEI1"));
        QCOMPARE(f->Grid5Tone->textMatrix(0, 2), QStringLiteral("ID"));
        QCOMPARE(f->Cbo5Tone[0]->currentText(), QStringLiteral("CCIR1"));
        QCOMPARE(f->txtTone[0]->text(), QStringLiteral("1981.0"));
        QCOMPARE(f->txtTone[15]->text(), QStringLiteral("0.0"));
        QVERIFY(!f->txtTone[3]->isEnabled());
        QVERIFY(!f->updTone[3]->isEnabled());
        QCOMPARE(f->updTone[3]->focusPolicy(), Qt::NoFocus);

        // Another standard shows its tones; Reset shows CCIR1 again.
        f->Cbo5Tone[0]->setFocus();
        press(Qt::Key_End);
        QCOMPARE(f->Cbo5Tone[0]->currentText(), QStringLiteral("ZVEI2"));
        QCOMPARE(f->txtTone[12]->text(), QStringLiteral("740.0"));
        w.CmdOps[1]->click();
        QCOMPARE(f->txtTone[12]->text(), QStringLiteral("2247.0"));
    }

    // A code of 1 to 6 characters refuses Save, Reset and a change of page with its message,
    // and the focus goes to it; Close still closes.
    void fiveToneCheck_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("English") << 0 << "Code Count must be 7!";
        QTest::newRow("Chinese") << 1 << QString::fromUtf8("代码个数必须为7\xEF\xBC\x81");
    }
    void fiveToneCheck()
    {
        QFETCH(int, language);
        QFETCH(QString, message);
        freshImage(uint8_t(language), '2');
        ScriptedPrompts prompts;
        Opened o("C4");
        FrmOpSign& w = o.w;
        QLineEdit* code = w.fiveTonePage->Txt5Tone2[1];
        code->setFocus();
        type(QStringLiteral("12345"));
        w.fiveTonePage->Txt5Tone2[2]->setFocus();
        const MemImage before = st().MemData;
        w.CmdOps[0]->click();
        w.CmdOps[1]->click();
        clickNode(w.TreeOPS, nodeOf(w, QStringLiteral("B0")));
        QCOMPARE(prompts.messages.size(), 3);
        for (const platform::MessageBox& box : prompts.messages) {
            QCOMPARE(box.text, message);
            QCOMPARE(box.title, QStringLiteral("Quarnel"));
            QCOMPARE(int(box.icon), int(platform::Icon::Exclamation));
            QCOMPARE(int(box.buttons), int(platform::Buttons::Ok));
        }
        QCOMPARE(w.CurPage, 4);
        QCOMPARE(code->text(), QStringLiteral("12345"));
        QCOMPARE(focusName(), QStringLiteral("Txt5Tone2(1)"));
        QVERIFY(st().MemData == before);
        QCOMPARE(o.host.rearms.size(), 0);

        // Complete, it passes; an empty box passes too.
        code->end(false);
        type(QStringLiteral("AB"));
        w.CmdOps[0]->click();
        QCOMPARE(prompts.messages.size(), 3);
        QCOMPARE(image(0x0E78, 8), hex("0E 01 02 03 04 05 0A 0B"));
        code->setText(QStringLiteral("1"));
        w.CmdOps[2]->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(prompts.messages.size(), 3);
    }

    // Only while the 5-tone page is shown: from another page a short code from a damaged image
    // saves, and the bytes behind its digits stay as they were.
    void fiveToneCheckOnlyOnItsPage()
    {
        freshImage(0, '2');
        put(st().MemData, 0x0E70, hex("0E 05 06 FF 20 30 40 FF"));
        ScriptedPrompts prompts;
        HostSpy host;
        FrmOpSign w(host, nullptr);
        QVERIFY(showActive(w));
        QCOMPARE(w.fiveTonePage->Txt5Tone2[0]->text(), QStringLiteral("56"));
        st().MemData.at(0x0E73) = 0x77;
        w.CmdOps[0]->click();
        QCOMPARE(prompts.messages.size(), 0);
        QCOMPARE(image(0x0E70, 8), hex("0E 05 06 77 20 30 40 FF"));
    }

    // The DTMF grid, its editor and the inhibit boxes take "0"-"9", "A"-"D", "*" and "#", a-d
    // as A-D; Enter walks down to Save, Esc puts the cell back.
    void dtmfKeys()
    {
        st().SignalMode = '1';
        Opened o("C1");
        DtmfView* d = o.w.dtmfPage;
        FlexGrid* grid = d->GridDTMF;
        grid->setFocus();
        grid->setCell(3, 1);
        type(QStringLiteral("EF -"));
        QVERIFY(d->TxtDTMF->isHidden());
        type(QStringLiteral("a"));
        QVERIFY(d->TxtDTMF->isVisible());
        QCOMPARE(focusName(), QStringLiteral("TxtDTMF"));
        QCOMPARE(d->TxtDTMF->text(), QStringLiteral("A"));
        type(QStringLiteral("123456789ef 0*#b6"));
        QCOMPARE(d->TxtDTMF->text(), QStringLiteral("A1234567890*#B6"));
        type(QStringLiteral("77"));
        QCOMPARE(d->TxtDTMF->text(), QStringLiteral("A1234567890*#B67"));  // the 17th is refused
        d->TxtDTMF->setSelection(0, 1);
        type(QStringLiteral("d"));
        QCOMPARE(d->TxtDTMF->text(), QStringLiteral("D1234567890*#B67"));
        press(Qt::Key_Return);
        QCOMPARE(grid->textMatrix(3, 1), QStringLiteral("D1234567890*#B67"));
        QCOMPARE(grid->row(), 4);
        QCOMPARE(focusName(), QStringLiteral("GridDTMF"));

        // Esc puts back the cell's text as the editor found it.
        grid->setCell(3, 1);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(2, 0)).center());
        QCOMPARE(d->TxtDTMF->text(), QStringLiteral("D1234567890*#B67"));
        type(QStringLiteral("9"));
        press(Qt::Key_Escape);
        QVERIFY(d->TxtDTMF->isHidden());
        QCOMPARE(grid->textMatrix(3, 1), QStringLiteral("D1234567890*#B67"));
        QVERIFY(o.w.isVisible());

        // Enter in the last row goes to Save, from the grid and from the editor.
        grid->setCell(10, 1);
        press(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("CmdOps(0)"));
        grid->setFocus();
        type(QStringLiteral("#"));
        press(Qt::Key_Return);
        QCOMPARE(grid->textMatrix(10, 1), QStringLiteral("#"));
        QCOMPARE(focusName(), QStringLiteral("CmdOps(0)"));

        // The inhibit boxes: ten characters of the same set; Enter moves on, then to Save.
        QLineEdit* box = d->TxtDTMFd[0];
        box->setFocus();
        type(QStringLiteral("12ef ab*#99999"));
        QCOMPARE(box->text(), QStringLiteral("12AB*#9999"));
        press(Qt::Key_Escape);
        QCOMPARE(box->text(), QString());
        type(QStringLiteral("c5"));
        press(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("TxtDTMFd(1)"));
        press(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("CmdOps(0)"));
        press(Qt::Key_Return);
        QCOMPARE(image(0x0DB0 + 16 * 2, 16), hex("0D 01 02 03 04 05 06 07 08 09 00 0E 0F 0B 06 07"));
        QCOMPARE(image(0x0DB0 + 16 * 9, 2), hex("0F FF"));
        QCOMPARE(image(0x0E50, 11), hex("0C 05 FF FF FF FF FF FF FF FF 02"));
    }

    // MSK and 5-tone boxes take a paste by their typed-key rule and length: nothing lands past a
    // code's bytes.
    void pastes()
    {
        st().SignalMode = '2';
        Opened o("C2");
        FrmOpSign& w = o.w;
        MskView* msk = w.mskPage;
        msk->TxtMSK[0]->setFocus();
        paste(QStringLiteral("g1-f2x3"));
        QCOMPARE(msk->TxtMSK[0]->text(), QStringLiteral("1F23"));
        msk->GridMSK->setFocus();
        msk->GridMSK->setCell(10, 1);
        press(Qt::Key_Return);  // from the last row to Save; the editor opens by a key
        msk->GridMSK->setFocus();
        type(QStringLiteral("1"));
        paste(QStringLiteral("a1b1c1d"));
        QCOMPARE(msk->TxtMSK[1]->text(), QStringLiteral("1A1B"));

        clickNode(w.TreeOPS, nodeOf(w, QStringLiteral("C4")));
        FiveToneView* f = w.fiveTonePage;
        f->Txt5Tone2[2]->setFocus();
        paste(QStringLiteral("1g2abcdEF345"));
        QCOMPARE(f->Txt5Tone2[2]->text(), QStringLiteral("12ABCD3"));
        f->Grid5Tone->setFocus();
        f->Grid5Tone->setCell(2, 2);
        type(QStringLiteral("9"));
        paste(QStringLiteral("e8*7g6543"));
        QCOMPARE(f->Txt5T->text(), QStringLiteral("98765"));
        w.CmdOps[0]->click();
        QCOMPARE(image(0x0E80, 9), hex("0E 01 02 0A 0B 0C 0D 03 FF"));
        QCOMPARE(image(0x0EA6, 6), hex("00 09 08 07 06 05"));
        QCOMPARE(image(0x0D5C, 4), hex("01 0A 01 0B"));
        QCOMPARE(image(0x0D60, 4), hex("FF FF FF FF"));
    }

    // The fast-call editor and the inhibit boxes take a paste by their rule: entry 9 holds at
    // most 16 digits and the inhibit codes behind it stay.
    void dtmfPastes()
    {
        st().SignalMode = '1';
        put(st().MemData, 0x0E50, hex("01 02 03 FF FF FF FF FF FF FF 03 04 FF FF FF FF FF FF FF FF FF 01"));
        Opened o("C1");
        DtmfView* d = o.w.dtmfPage;
        d->GridDTMF->setFocus();
        d->GridDTMF->setCell(10, 1);
        type(QStringLiteral("1"));
        paste(QStringLiteral("2345678901234567890"));
        QCOMPARE(d->TxtDTMF->text(), QStringLiteral("1234567890123456"));
        press(Qt::Key_Return);
        d->TxtDTMFd[1]->setFocus();
        d->TxtDTMFd[1]->selectAll();
        paste(QStringLiteral("1e2f3* x#4567890"));
        QCOMPARE(d->TxtDTMFd[1]->text(), QStringLiteral("123*#45678"));
        d->TxtDTMFd[0]->setFocus();
        o.w.CmdOps[0]->click();
        QCOMPARE(image(0x0DB0 + 16 * 9, 16), hex("01 02 03 04 05 06 07 08 09 00 01 02 03 04 05 06"));
        QCOMPARE(image(0x0E50, 11), hex("01 02 03 FF FF FF FF FF FF FF 03"));
        QCOMPARE(image(0x0E5B, 11), hex("01 02 03 0E 0F 04 05 06 07 08 0A"));
    }

    // The MSK page: hexadecimal digits, four at most; Esc in the own-ID box does nothing and
    // Enter there moves on; the list walks down to Save.
    void mskKeys()
    {
        put(st().MemData, 0x0D30, hex("0A 0B FF FF"));
        Opened o("C2");
        MskView* m = o.w.mskPage;
        QLineEdit* own = m->TxtMSK[0];
        own->setFocus();
        QCOMPARE(own->selectedText(), QStringLiteral("AB"));
        type(QStringLiteral("fg1e2"));
        QCOMPARE(own->text(), QStringLiteral("F1E2"));
        type(QStringLiteral("3"));
        QCOMPARE(own->text(), QStringLiteral("F1E2"));
        press(Qt::Key_Escape);
        QCOMPARE(own->text(), QStringLiteral("F1E2"));
        QVERIFY(o.w.isVisible());
        press(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("GridMSK"));
        QCOMPARE(m->GridMSK->textMatrix(1, 1), QString());

        FlexGrid* grid = m->GridMSK;
        grid->setCell(1, 1);
        press(Qt::Key_Return);
        QCOMPARE(grid->row(), 2);
        type(QStringLiteral("G"));
        QVERIFY(m->TxtMSK[1]->isHidden());
        type(QStringLiteral("b"));
        QCOMPARE(m->TxtMSK[1]->text(), QStringLiteral("B"));
        type(QStringLiteral("cdef"));
        QCOMPARE(m->TxtMSK[1]->text(), QStringLiteral("BCDE"));
        m->TxtMSK[1]->setSelection(3, 1);
        type(QStringLiteral("0"));
        press(Qt::Key_Return);
        QCOMPARE(grid->textMatrix(2, 1), QStringLiteral("BCD0"));
        QCOMPARE(grid->row(), 3);
        type(QStringLiteral("7"));
        press(Qt::Key_Escape);
        QCOMPARE(grid->textMatrix(3, 1), QString());
        grid->setCell(10, 1);
        type(QStringLiteral("9"));
        press(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("CmdOps(0)"));
        press(Qt::Key_Return);
        QCOMPARE(image(0x0D30, 8), hex("0F 01 0E 02 FF FF FF FF"));
        QCOMPARE(image(0x0D3C, 4), hex("0B 0C 0D 00"));
        QCOMPARE(image(0x0D5C, 4), hex("09 FF FF FF"));
    }

    // The signalling list: selective call re-arms the panel's box with 3 digits, code squelch
    // with 10 and greys the intermediate code, which is saved all the same. A typed text that
    // is no entry keeps the stored bit, and the re-arm follows it.
    void dtmfOptions()
    {
        st().SignalMode = '1';
        put(st().MemData, 0x0D24, hex("0B 0E"));
        Opened o("C1");
        DtmfView* d = o.w.dtmfPage;
        QComboBox* signalling = d->CboDTMFd[0];
        QComboBox* intermediate = d->CboDTMFd[1];
        QCOMPARE(signalling->currentIndex(), 0);
        QVERIFY(!intermediate->isEnabled());
        QCOMPARE(intermediate->palette().color(QPalette::Disabled, QPalette::Base), QColor(0x80, 0x80, 0x80));
        o.w.CmdOps[0]->click();
        QCOMPARE(o.host.rearms, QList<int>{10});
        QCOMPARE(int(st().MemData.at(0x0833) & 0x04), 0);
        QCOMPARE(image(0x0D24, 2), hex("0B 0E"));

        signalling->setFocus();
        press(Qt::Key_Down);
        QVERIFY(intermediate->isEnabled());
        QVERIFY(intermediate->palette().color(QPalette::Active, QPalette::Base) != QColor(0x80, 0x80, 0x80));
        press(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("CboDTMFd(1)"));
        press(Qt::Key_Up);
        d->CboDTMFd[2]->setFocus();
        for (int i = 0; i < 6; ++i)
            press(Qt::Key_Up);
        o.w.CmdOps[0]->click();
        QCOMPARE(o.host.rearms, (QList<int>{10, 3}));
        QCOMPARE(int(st().MemData.at(0x0833) & 0x04), 0x04);
        QCOMPARE(image(0x0D24, 2), hex("0A 00"));

        // Text typed over an entry: no entry chosen, the stored bit and bytes stay.
        for (QComboBox* list : d->CboDTMFd) {
            list->setFocus();
            list->lineEdit()->selectAll();
            type(QStringLiteral("xyz"));
            press(Qt::Key_Return);
        }
        QCOMPARE(signalling->count(), 2);
        o.w.CmdOps[0]->click();
        QCOMPARE(o.host.rearms, (QList<int>{10, 3, 3}));
        QCOMPARE(int(st().MemData.at(0x0833) & 0x04), 0x04);
        QCOMPARE(image(0x0D24, 2), hex("0A 00"));
    }

    // The decode list: typing an ID into an empty row pads it and gives CCIR1; a standard for
    // an empty row gives 12345; Backspace in the list deletes the entry; Esc in the ID editor
    // puts its text back and leaves it open.
    void fiveToneDecodeList()
    {
        st().SignalMode = '2';
        Opened o("C4");
        FiveToneView* f = o.w.fiveTonePage;
        FlexGrid* grid = f->Grid5Tone;
        grid->setFocus();
        grid->setCell(3, 2);
        type(QStringLiteral("x"));
        QVERIFY(f->Txt5T->isHidden());
        type(QStringLiteral("1"));
        QVERIFY(f->Txt5T->isVisible());
        type(QStringLiteral("2"));
        press(Qt::Key_Escape);
        QCOMPARE(f->Txt5T->text(), QString());
        QVERIFY(f->Txt5T->isVisible());
        type(QStringLiteral("1e2"));
        press(Qt::Key_Return);
        QCOMPARE(grid->textMatrix(3, 2), QStringLiteral("12AAA"));
        QCOMPARE(grid->textMatrix(3, 1), QStringLiteral("CCIR1"));
        QCOMPARE(grid->row(), 4);
        QCOMPARE(grid->col(), 1);

        press(Qt::Key_Return);
        QVERIFY(f->Cbo5T->isVisible());
        QCOMPARE(f->Cbo5T->currentText(), QStringLiteral("CCIR1"));
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QVERIFY(f->Cbo5T->isHidden());
        QCOMPARE(grid->textMatrix(4, 1), QStringLiteral("CCIR2"));
        QCOMPARE(grid->textMatrix(4, 2), QStringLiteral("12345"));
        QCOMPARE(grid->col(), 2);
        QCOMPARE(focusName(), QStringLiteral("Grid5Tone"));

        grid->setCell(4, 1);
        press(Qt::Key_Return);
        press(Qt::Key_Down);
        press(Qt::Key_Escape);
        QCOMPARE(grid->textMatrix(4, 1), QStringLiteral("CCIR2"));
        press(Qt::Key_Return);
        press(Qt::Key_Backspace);
        QCOMPARE(grid->textMatrix(4, 1), QString());
        QCOMPARE(grid->textMatrix(4, 2), QString());

        // Enter in the ID column moves to the next row's standard, not past the last row.
        grid->setCell(8, 2);
        press(Qt::Key_Return);
        QCOMPARE(grid->row(), 8);
        o.w.CmdOps[0]->click();
        QCOMPARE(image(0x0EAC, 12), hex("00 01 02 0A 0A 0A FF FF FF FF FF FF"));
    }

    // An editor still open when Save is reached by its access key, or when the page's
    // background is clicked, commits first.
    void openEditorsCommit()
    {
        st().SignalMode = '2';
        Opened o("C4");
        FiveToneView* f = o.w.fiveTonePage;
        f->Grid5Tone->setFocus();
        f->Grid5Tone->setCell(1, 2);
        type(QStringLiteral("7"));
        QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(f->width() - 5, f->height() - 5));
        QVERIFY(f->Txt5T->isHidden());
        QCOMPARE(f->Grid5Tone->textMatrix(1, 2), QStringLiteral("7AAAA"));
        f->Grid5Tone->setFocus();
        f->Grid5Tone->setCell(2, 1);
        press(Qt::Key_Return);
        QTest::keyClick(&o.w, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(image(0x0EA0, 12), hex("00 07 0A 0A 0A 0A 00 01 02 03 04 05"));

        clickNode(o.w.TreeOPS, nodeOf(o.w, QStringLiteral("C2")));
        MskView* m = o.w.mskPage;
        m->GridMSK->setFocus();
        type(QStringLiteral("c"));
        QTest::keyClick(&o.w, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(image(0x0D38, 4), hex("0C FF FF FF"));
    }

    // Mode "0" offers none of the DTMF and 5-tone pages, yet Save writes them from what they
    // loaded; an image the window wrote is written again byte for byte.
    void hiddenPagesSaved()
    {
        QRandomGenerator random(20140101);
        for (int round = 0; round < 4; ++round) {
            freshImage(0, '0');
            MemImage& m = st().MemData;
            QByteArray noise(m.size(), Qt::Uninitialized);
            random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
            m.assign(noise.constData());
            put(m, 0x0DB0, hex("01 FF 02") + QByteArray(13, char(0xFF)));
            put(m, 0x0EA0, hex("09 01 02 03 04 05"));
            // Codes as the window writes them: a short code keeps the bytes behind its digits,
            // which a damaged image may hold.
            put(m, 0x0E70, hex("0E 01 02 03 04 05 06 07 FF FF FF FF FF FF FF FF 0E 0A 0B 0C 0D 00 01 02"));
            {
                HostSpy host;
                FrmOpSign w(host, nullptr);
                w.CmdOps[0]->click();
                QCOMPARE(host.rearms.size(), 1);
            }
            QCOMPARE(image(0x0DB0, 3), hex("01 02 FF"));
            QCOMPARE(image(0x0EA0, 1), hex("00"));
            const MemImage written = m;
            HostSpy host;
            FrmOpSign w(host, nullptr);
            w.CmdOps[0]->click();
            QVERIFY(m == written);
        }
    }
};

QUARNEL_TEST(TestSignalPageWindows)
#include "tst_signalwindows.moc"
