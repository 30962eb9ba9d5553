// Makes the process-wide objects reachable from every QML file under the import "Tabivo.Core":
// the store (`Store`), the screen rules (`Screens`), the shell (`AppShell`) and the enumerations.
#pragma once

class Vantro15Store;

namespace tabivo {
class AppShell;
void registerQmlTypes(Vantro15Store *store, AppShell *shell);
} // namespace tabivo
