#pragma once

#include <QCoroTask>

#include <QWidget>
#include <exception>
#include <memory>

class PrimeirosPassosController;
class QLabel;

// The first screen of every start: the application's name and a status line while the local
// state loads, then, once, the decision where the operator lands.
class PrimeirosPassosPage : public QWidget {
    Q_OBJECT
public:
    explicit PrimeirosPassosPage(std::shared_ptr<PrimeirosPassosController> controller,
                                 QWidget* parent = nullptr);

private:
    QCoro::Task<> runInitTasks(std::exception_ptr falhaAberturaBanco);
    QCoro::Task<> retomarSincronizacaoInicial();

    std::shared_ptr<PrimeirosPassosController> controller_;
    QLabel* status_;
};
