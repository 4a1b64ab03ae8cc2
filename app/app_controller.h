#pragma once

#include <QObject>

#include "app/modules/administrativo/base_centralizada/stores/base_centralizada_store.h"

// The application-wide state, created once and kept for the life of the process.
class AppController : public QObject {
    Q_OBJECT

public:
    static AppController& instance();

    BaseCentralizadaStore& baseCentralizada() { return baseCentralizada_; }

private:
    AppController() = default;

    BaseCentralizadaStore baseCentralizada_;
};
