// Makes the process-wide objects reachable from every QML file under the import "Tabivo.Core":
// the store (`Store`), the screen rules (`Screens`), the shell (`AppShell`) and the enumerations.
#pragma once

class Vantro15Store;

namespace tabivo {
class AppShell;
class ScreenServices;
// Also registers the screens' helpers: `Util` (feedback, notifications, bell; `services`, or
// desktop defaults owned by the shell when none is given), `StartScreen`, `PrinterSwitches` and
// the creatable `TableGridModel`.
void registerQmlTypes(Vantro15Store *store, AppShell *shell, ScreenServices *services = nullptr);
} // namespace tabivo
