#pragma once

#include <QCoroTask>

#include "pkg_balanca_checkout/balanca_config.h"

// One weighing on the application's clock, through the platform's serial ports: the counter and
// the settings screen's test read the scale the same way, and a test moves time instead of
// sleeping.
QCoro::Task<double> lerPesoBalancaCheckout(BalancaConfig config);
