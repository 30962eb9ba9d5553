// Reacts to the application coming back to the foreground or going inactive. Coming back asks
// the POS server for the current orders again, since pushes may have been missed meanwhile.
#pragma once

#include <QObject>
#include <functional>

namespace tabivo {

class LifecycleWatcher : public QObject
{
    Q_OBJECT
public:
    // `onResume` runs after "application resume" is printed.
    explicit LifecycleWatcher(std::function<void()> onResume, QObject *parent = nullptr);

    // Follows QGuiApplication's state; the first activation at start-up is not a resume.
    void handleStateChange(Qt::ApplicationState state);

private:
    std::function<void()> m_onResume;
    bool m_wasActive = false;
    bool m_leftForeground = false;
};

} // namespace tabivo
