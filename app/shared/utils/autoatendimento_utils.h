#pragma once

#include <QCoroTask>

#include <functional>

class QWidget;

namespace AutoatendimentoUtils {

// Runs an action that leaves the self-service kiosk's ground (such as opening the printer
// settings). The kiosk lock is AppController's. Outside the kiosk it runs at once; in it, only after an administrator has
// authorised it, with the kiosk lock off while it runs and on again afterwards, whether it
// succeeded or failed (its failure is passed on). A refusal runs nothing.
QCoro::Task<> wrapperSairAutoatendimento(std::function<QCoro::Task<>()> action,
                                         QWidget* context = nullptr);

}  // namespace AutoatendimentoUtils
