#pragma once

#include <QCoroTask>

#include <functional>
#include <memory>

#include "app/shared/utils/i_autoatendimento_kiosk.h"

class QWidget;

namespace AutoatendimentoUtils {

// The shell installs the kiosk it runs; an empty one removes it. Without one there is no
// kiosk, so actions run at once.
void setKiosk(std::shared_ptr<IAutoatendimentoKiosk> kiosk);

// True while the installed kiosk runs; false without one.
bool autoatendimentoAtivo();

// Runs an action that leaves the self-service kiosk's ground (such as opening the printer
// settings). Outside the kiosk it runs at once; in it, only after an administrator has
// authorised it, with the kiosk lock off while it runs and on again afterwards, whether it
// succeeded or failed (its failure is passed on). A refusal runs nothing.
QCoro::Task<> wrapperSairAutoatendimento(std::function<QCoro::Task<>()> action,
                                         QWidget* context = nullptr);

}  // namespace AutoatendimentoUtils
