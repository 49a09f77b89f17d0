// Two faults in one transfer at cable speed, for both programs: a first fault early (at the
// handshake, the ident, the acknowledge step or a block) and a second at a later block. A write's
// acknowledge is one byte that names no block, so only time ties it to its packet: a program that
// once took a reply meant for an earlier packet answers every block after with the reply of the
// block before, and a block the radio then drops goes unnoticed.

#include "link/transfercommands.h"
#include "model2/w6profile.h"
#include "tests/link/linkfixture.h"
#include "tests/support/testmain.h"

#include <QTest>

using platform::Answer;

namespace {

const Profile& programOf(int model)
{
    return shortPlans(model == 2 ? w6Profile() : quarnelProfile());
}

// The columns of a row: the program's model, the direction, and each fault with where it
// strikes ("none" for no second fault).
void columns()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("write");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("firstAt");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("secondAt");
    QTest::addColumn<int>("lateMs");  // how late a late reply comes
}

void row(int model, bool write, const char* first, const char* firstAt, const char* second, const char* secondAt,
         int lateMs = FakeRadioOptions{}.lateMs)
{
    QTest::addRow("%s %s: %s at %s, %s at %s, late %d ms", model == 2 ? "w6" : "quarnel", write ? "write" : "read",
                  first, firstAt, second, secondAt, lateMs)
        << model << write << QString::fromLatin1(first) << QString::fromLatin1(firstAt)
        << QString::fromLatin1(second) << QString::fromLatin1(secondAt) << lateMs;
}

// Every first fault at every early place, each pair once, over both programs' plans, and a
// second fault that the first must not hide.
void pairs(bool write)
{
    columns();
    const char* firsts[] = {"late", "repeat", "garbage", "corrupt"};
    const char* places[] = {"handshake", "ident", "ack", "block 2"};
    const char* seconds[] = {"ignore", "corrupt", "late"};
    int k = 0;
    for (const char* first : firsts) {
        for (const char* place : places) {
            row(1 + k % 2, write, first, place, seconds[k % 3], (k / 2) % 2 ? "last" : "middle");
            ++k;
        }
    }
}

}  // namespace

class TestTwoFaults : public QObject {
    Q_OBJECT

private slots:
    // A late ident reply spills into the first blocks: alone it costs time, never a block, and
    // it hides no block the radio drops later.
    void lateIdentReply_data()
    {
        columns();
        for (int model : {1, 2}) {
            row(model, true, "late", "ident", "none", "-");
            row(model, true, "late", "ident", "ignore", "last");
            row(model, false, "late", "ident", "ignore", "last");
        }
    }
    void lateIdentReply() { transfer(); }

    // A block's acknowledge comes later than the program waits for it, and a block soon after
    // is lost: however late it comes, the late acknowledge must not pass for that block's.
    void lateAckBeforeALostBlock_data()
    {
        columns();
        for (int model : {1, 2})
            for (int lateMs : {900, 1300})
                for (const char* lost : {"block 3", "block 4"})
                    row(model, true, "late", "block 2", "ignore", lost, lateMs);
    }
    void lateAckBeforeALostBlock() { transfer(); }

    void twoFaultsInAWrite_data() { pairs(true); }
    void twoFaultsInAWrite() { transfer(); }

    void twoFaultsInARead_data() { pairs(false); }
    void twoFaultsInARead() { transfer(); }

private:
    // The transfer of the row against a radio at cable speed on a thread of its own: "Complete."
    // with every block where it belongs, each packet sent on its own reply.
    void transfer()
    {
        QFETCH(int, model);
        QFETCH(bool, write);
        QFETCH(QString, first);
        QFETCH(QString, firstAt);
        QFETCH(QString, second);
        QFETCH(QString, secondAt);
        QFETCH(int, lateMs);
        FakeRadioOptions o = FakeRadioOptions::forModel(model);
        o.paced = true;
        o.lateMs = lateMs;
        const Profile& program = programOf(model);
        LinkFixture f(o, program);
        // At cable speed with the real wait before a reply is taken, as the programs run.
        cloneTiming().replyWait = CloneTiming{}.replyWait;
        cloneTiming().endTimeout = 30;  // nothing is awaited after the end packet
        f.radio->memory() = patternMemory(o.memorySize, 13);
        fillImage([](int a) { return uint8_t((a * 11 + 3) & 0xFF); });
        f.radio->options().ident = imageBytes(0x0D00, 16);
        const QByteArray radioBefore = f.radio->memory();
        const QByteArray imageBefore = st().MemData.toByteArray();
        const auto blocks = planBlocks(write ? program.link.cloneWrite : program.link.cloneRead);
        faultAtFirst(*f.radio, first, transferPlace(firstAt, o.handshake, blocks));
        if (second != "none")
            faultAtFirst(*f.radio, second, transferPlace(secondAt, o.handshake, blocks));
        // Noise on the first replies may ask the band question about a radio whose limits are
        // the image's: OK writes on. The Retry/Cancel question is answered Cancel.
        f.prompts.answers << Answer::Ok;
        f.prompts.onMessage = [&](const platform::MessageBox& box) {
            if (box.buttons == platform::Buttons::RetryCancel)
                f.prompts.answers << Answer::Cancel;
        };
        RadioThread own(*f.radio);

        write ? mnuTransfer_Write_Click() : mnuTransfer_Read_Click();
        WAIT_FOR_END(f.host);
        own.join();

        QCOMPARE(f.host.comStatus, QStringLiteral("Complete."));
        for (const auto& box : f.prompts.messages)
            QVERIFY2(box.buttons != platform::Buttons::RetryCancel, "two faults used up the resends");
        QByteArray expected = write ? radioBefore : imageBefore;
        const QByteArray& source = write ? imageBefore : radioBefore;
        for (const auto& [row, length] : blocks)
            expected.replace(row * 16, length, source.mid(row * 16, length));
        QCOMPARE(rowsDiffer(write ? f.radio->memory() : st().MemData.toByteArray(), expected), QString());
        QCOMPARE(outOfStep(*f.radio, o.handshake), QString());
    }
};

QUARNEL_TEST(TestTwoFaults)
#include "tst_twofaults.moc"
