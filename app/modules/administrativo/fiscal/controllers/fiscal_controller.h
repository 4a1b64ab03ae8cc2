#pragma once

#include <QCoroTask>

#include <QObject>

// "Configurações fiscais": opens the outgoing rules or the CFOP defaults.
class FiscalController : public QObject {
    Q_OBJECT
public:
    QCoro::Task<> configuracoesFiscaisSaida();
    QCoro::Task<> configuracoesFiscaisCfop();
};
