// Layout rules that depend only on the screen: pure functions, so views and tests can feed them
// any size. QML reaches them through the `Screens` singleton.
#pragma once

#include "app_type.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tabivo {

// True when the shortest side is under 600 logical pixels; a size that is not a number is not
// a mobile device.
bool isMobileDevice(double width, double height);
bool isPortrait(double width, double height);
// The wide point-of-sale layout: a staff device that is not a phone, held in landscape.
bool isPOSmode(App_type appType, double width, double height);

class ScreenRules : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE bool isMobileDevice(double width, double height) const;
    Q_INVOKABLE bool isPortrait(double width, double height) const;
    Q_INVOKABLE bool isPOSmode(int appType, double width, double height) const;
};

} // namespace tabivo
