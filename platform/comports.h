#pragma once
// COM port numbers on a machine that has device paths. COM n is the n-th serial device in a
// stable order (USB adapters ttyUSB*, then ttyACM*, then the rest), unless the settings hold
// "Ports/COMn" with a device path, which wins; the devices no override names then fill the
// other numbers in that order.

#include <QMap>
#include <QString>
#include <QStringList>

namespace platform {

// Port names ("ttyUSB1", "ttyS0", ...) in the order COM numbers follow.
QStringList orderedPortNames(QStringList names);

// Device paths of the serial devices present, in COM order.
QStringList serialDevices();

// The device of COM n (n from 1); empty when there is none.
QString comPortDevice(int n);
// The same from given overrides (COM number to device) and devices in COM order: a COM number
// without an override takes the next device that no override names, so pointing one number
// elsewhere hides no device.
QString comPortDevice(int n, const QMap<int, QString>& overrides, const QStringList& devices);

// Sets the settings override of COM n; an empty device removes it.
void setComPortOverride(int n, const QString& device);

}  // namespace platform
