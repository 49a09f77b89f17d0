/*
 * Maps the program's COM numbers to serial device paths. A setting Ports/COMn names a device
 * outright. Every other number takes, in turn, the next system device that no override names, from
 * the list that serialDevices sorts with orderedPortNames. setComPortOverride writes or clears
 * that setting, and comPortDevice(n) reads all overrides back before the ranking.
 */
#include "platform/comports.h"

#include <QFileInfo>
#include <QSerialPortInfo>
#include <QSettings>
#include <algorithm>

namespace platform {

namespace {

int groupOf(const QString& name)
{
    if (name.startsWith(QLatin1String("ttyUSB")))
        return 0;
    if (name.startsWith(QLatin1String("ttyACM")))
        return 1;
    return 2;
}

// "ttyUSB10" -> ("ttyUSB", 10), so ttyUSB2 comes before ttyUSB10.
std::pair<QString, long long> splitNumber(const QString& name)
{
    qsizetype i = name.size();
    while (i > 0 && name[i - 1].isDigit())
        --i;
    // A name with no trailing digits gets -1, so a bare name sorts before its numbered siblings.
    if (i == name.size())
        return {name, -1};
    return {name.left(i), name.mid(i).toLongLong()};
}

// A device path as the system resolves it, so a link and its target count as one device.
QString samePath(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

QString overrideKey(int n)
{
    return QStringLiteral("Ports/COM%1").arg(n);
}

}  // namespace

QStringList orderedPortNames(QStringList names)
{
    // The sort is stable, so names that compare equal, such as ttyUSB01 and ttyUSB1, keep the
    // system's order.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int ga = groupOf(a), gb = groupOf(b);
        if (ga != gb)
            return ga < gb;
        const auto sa = splitNumber(a), sb = splitNumber(b);
        if (sa.first != sb.first)
            return sa.first < sb.first;
        return sa.second < sb.second;
    });
    return names;
}

QStringList serialDevices()
{
    QStringList names;
    QHash<QString, QString> location;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        names << info.portName();
        location.insert(info.portName(), info.systemLocation());
    }
    QStringList paths;
    for (const QString& n : orderedPortNames(names))
        paths << location.value(n);
    return paths;
}

void setComPortOverride(int n, const QString& device)
{
    QSettings s;
    if (device.isEmpty())
        s.remove(overrideKey(n));
    else
        s.setValue(overrideKey(n), device);
}

QString comPortDevice(int n, const QMap<int, QString>& overrides, const QStringList& devices)
{
    if (n < 1)
        return {};
    if (overrides.contains(n))
        return overrides.value(n);
    QStringList named;
    for (const QString& d : overrides)
        named << samePath(d);
    // free counts the numbers below n that have no override, which is how many unclaimed devices
    // to pass. Example: with override {2: ttyUSB1}, devices ttyUSB0, ttyUSB1, ttyACM0 and n 3,
    // free is 1. ttyUSB0 is passed, ttyUSB1 is skipped as claimed, and ttyACM0 is returned.
    int free = 0;
    for (int m = 1; m < n; ++m)
        free += overrides.contains(m) ? 0 : 1;
    for (const QString& d : devices) {
        if (named.contains(samePath(d)))
            continue;
        if (free-- == 0)
            return d;
    }
    return {};
}

QString comPortDevice(int n)
{
    if (n < 1)
        return {};
    QMap<int, QString> overrides;
    QSettings s;
    s.beginGroup(QStringLiteral("Ports"));
    for (const QString& key : s.childKeys()) {
        bool ok = false;
        // Only keys made of COM plus a number of 1 or more, with a non-blank trimmed value, become
        // overrides; any other key or value is ignored.
        const int m = key.startsWith(QLatin1String("COM")) ? key.mid(3).toInt(&ok) : 0;
        const QString device = s.value(key).toString().trimmed();
        if (ok && m >= 1 && !device.isEmpty())
            overrides.insert(m, device);
    }
    // Only what the answer needs: the system's devices are not listed for an override.
    if (overrides.contains(n))
        return overrides.value(n);
    return comPortDevice(n, overrides, serialDevices());
}

}  // namespace platform
