#include "platform/comports.h"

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
    if (i == name.size())
        return {name, -1};
    return {name.left(i), name.mid(i).toLongLong()};
}

QString overrideKey(int n)
{
    return QStringLiteral("Ports/COM%1").arg(n);
}

}  // namespace

QStringList orderedPortNames(QStringList names)
{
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

QString comPortOverride(int n)
{
    return QSettings().value(overrideKey(n)).toString().trimmed();
}

void setComPortOverride(int n, const QString& device)
{
    QSettings s;
    if (device.isEmpty())
        s.remove(overrideKey(n));
    else
        s.setValue(overrideKey(n), device);
}

QString comPortDevice(int n)
{
    if (n < 1)
        return {};
    const QString forced = comPortOverride(n);
    if (!forced.isEmpty())
        return forced;
    return serialDevices().value(n - 1);
}

}  // namespace platform
