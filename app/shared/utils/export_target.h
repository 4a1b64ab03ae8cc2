#pragma once

#include <QCoroTask>

#include <QString>

#include "app/shared/plugins/share_plugin.h"

// What the file exports share: the check for a screen, the operator's choice of target and
// the cloud upload with its download link.
namespace ExportTarget {

// The share environment of the process's share adapter.
ShareEnvironment& processEnvironment();

// Asks for the target; a cloud target is handled here (fails with "Não foi possível gerar o
// link de download." when no link comes back). True when the operator chose this computer,
// which the caller handles; false when there is nothing more to do. Without a screen, fails
// with noScreenMessage.
QCoro::Task<bool> choose(QString file, QString name, ShareEnvironment& environment, QString noScreenMessage);

}  // namespace ExportTarget
