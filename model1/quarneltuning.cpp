// The first program's gain and tuning pages: the analog rows at 0x0EE0, and three fixed bands,
// each with a power and squelch grid, two voice-deviation boxes and a deviation grid of ten tone
// groups and the DQT row.

#include "image/state.h"
#include "image/tuningpages.h"

namespace {

struct Band {
    int low;
    int high;
    int maxSegments;
    int power;    // low power; high power follows 3 bytes on
    int squelch;
    int qt;       // ten tone groups per segment
    int dqt;      // one byte per segment
    int voice;    // wide, then narrow
    int apply;
};

constexpr Band bands[] = {
    {400, 490, 9, 0x0FDC, 0x0FEE, 0x0F00, 0x0F5A, 0x0FF7, 16},
    {136, 174, 5, 0x0FE2, 0x0FF1, 0x0F63, 0x0FD1, 0x0FF9, 18},
    {220, 260, 9, 0x0FE8, 0x0FF4, 0x0FA9, 0x0FD8, 0x0FFB, 17},
};

QString chinese(const char* english, const char* chinese)
{
    return st().Language == 1 ? QString::fromUtf8(chinese) : QString::fromUtf8(english);
}

TuningPage page(int i, const Band& b)
{
    TuningPage p;
    p.low = b.low;
    p.high = b.high;
    p.maxSegments = b.maxSegments;
    p.segmentWidth = 10;
    p.tuningRows = {b.power, b.power + 3, b.squelch};
    p.tuningRowLabels = [] {
        return QStringList{Txt(T::Low1375) + Txt(T::Power), Txt(T::High1376) + Txt(T::Power), QStringLiteral("SQ")};
    };
    p.tuningWalkRows = 3;
    p.deviation = {{1, 10, b.qt, 10}, {11, 1, b.dqt, 1}};
    p.deviationRowLabels = [] { return ctcssGroupLabels() << QStringLiteral("DQT ") + Txt(T::Deviation); };
    const QString n = QString::number(i);
    p.boxes = {
        {QStringLiteral("TxtVoiceSWW(%1)").arg(n), b.voice,
         [] { return chinese("VoiceSwing(Wide)", "话音频偏(宽带)"); }},
        {QStringLiteral("TxtVoiceSWN(%1)").arg(n), b.voice + 1,
         [] { return chinese("VoiceSwing(Narrow)", "话音频偏(窄带)"); }},
    };
    p.applyButton = b.apply;
    p.tuningGridHeight = 1150;
    p.deviationGridHeight = 3680;
    return p;
}

}  // namespace

TuningLayout quarnelTuningLayout()
{
    TuningLayout l;
    l.analogBase = 0x0EE0;
    for (int i = 0; i < 3; ++i)
        l.pages.push_back(page(i, bands[i]));
    return l;
}
