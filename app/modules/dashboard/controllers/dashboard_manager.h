#pragma once

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <memory>

#include "app/modules/administrativo/operadores/enums/enum_funcao_operador.h"

class AppController;
class DashboardAlertasController;
class DashboardController;

// What the home screen and its pieces share: the controllers of the page, its cards and its
// notices, loaded together; the screens opened from the home screen, after which everything
// is read again; and the operator checks that decide which pieces show.
class DashboardManager : public QObject {
    Q_OBJECT
public:
    struct Controllers {
        std::shared_ptr<DashboardController> controller;
        std::shared_ptr<DashboardAlertasController> dashboardAlertasController;
    };

    DashboardManager(AppController& app, Controllers controllers, QObject* parent = nullptr);

    DashboardController& controller() const { return *controllers_.controller; }
    const std::shared_ptr<DashboardController>& controllerPtr() const { return controllers_.controller; }
    const std::shared_ptr<DashboardAlertasController>& dashboardAlertasController() const {
        return controllers_.dashboardAlertasController;
    }

    // The page's load and every card's and notice's, together; the cards whose showing depends
    // on the page's settings wait for its load. Every load is let to end; the first failure is
    // then passed on.
    QCoro::Task<> load();
    // Opens `path` over the home screen and, once it closes, loads everything again.
    QCoro::Task<> toRoute(QString path, QVariantMap args = {});

    // Nobody logged in passes every check.
    bool verificarAcessoOperador(const QList<EnumFuncaoOperador>& funcoes) const;
    bool verificarAcessoDorvakCard() const;

private:
    AppController& app_;
    Controllers controllers_;
};
