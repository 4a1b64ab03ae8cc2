#pragma once

#include <QString>
#include <functional>

// While the centralised base is active one device of the company polls a channel: the one its
// settings name. The all-zero id names nobody yet: this device takes the role, puts its id in
// `idDispositivoPolling` and has `salvar` store the settings (written through to the cloud
// there, on the caller's thread). Without an active base every device polls. True when this
// device polls.
bool ehDispositivoDoPolling(QString& idDispositivoPolling, const std::function<void()>& salvar);
