#pragma once

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <exception>
#include <memory>
#include <optional>

#include "app/modules/administrativo/operadores/enums/enum_funcao_operador.h"
#include "app/shared/extensions/async_result.h"

class AppController;
class AvisoConfigNFCePendenteController;
class ContaDigitalCardController;
class DashboardAlertasController;
class DashboardController;
class DorvakCardController;
class TotaisCaixaAtualCardController;
class TotalAReceberCardController;
class TotalVendasHojeCardController;

// What the home screen and its pieces share: the controllers of the page, its cards and its
// notices, loaded together; the screens opened from the home screen, after which everything
// is read again; and the operator checks that decide which pieces show.
class DashboardManager : public QObject {
    Q_OBJECT
public:
    // Only the page's controller is required; a piece without its controller is left out.
    struct Controllers {
        std::shared_ptr<DashboardController> controller;
        std::shared_ptr<DashboardAlertasController> dashboardAlertasController;
        std::shared_ptr<ContaDigitalCardController> contaDigitalCardController;
        std::shared_ptr<TotaisCaixaAtualCardController> totaisCaixaAtualCardController;
        std::shared_ptr<TotalAReceberCardController> totalAReceberCardController;
        std::shared_ptr<TotalVendasHojeCardController> totalVendasHojeCardController;
        std::shared_ptr<AvisoConfigNFCePendenteController> avisoConfigNFCePendenteController;
        std::shared_ptr<DorvakCardController> dorvakCardController;
    };

    DashboardManager(AppController& app, Controllers controllers, QObject* parent = nullptr);

    DashboardController& controller() const { return *controllers_.controller; }
    const std::shared_ptr<DashboardController>& controllerPtr() const { return controllers_.controller; }
    const Controllers& controllers() const { return controllers_; }
    const std::shared_ptr<DashboardAlertasController>& dashboardAlertasController() const {
        return controllers_.dashboardAlertasController;
    }

    // The page's load and every card's and notice's, together; the digital account's and the
    // tax-data cards, whose showing depends on what the page's load reads, wait for it (the
    // tax-data card stops when it no longer shows). Every load is let to end; the first failure
    // is then passed on. A load asked while one runs joins it and ends with it, with its failure.
    QCoro::Task<> load();
    // What is read from now on may differ from what the running load has read (the operator
    // leaves the home screen): the next load starts afresh instead of joining it.
    void esquecerCargaEmCurso() { emCurso_.reset(); }
    // Opens `path` over the home screen and, once it closes, loads everything again. Fails when
    // the screen cannot be opened (an unknown route, a guard's refusal); a failed reload is logged.
    QCoro::Task<> toRoute(QString path, QVariantMap args = {});

    // Nobody logged in passes every check.
    bool verificarAcessoOperador(const QList<EnumFuncaoOperador>& funcoes) const;
    bool verificarAcessoDorvakCard() const;

private:
    struct Carga {
        quint64 numero;
        AsyncResult<std::exception_ptr> fim;
    };
    // The whole load, which tells its end (the first failure, or none) through `carga.fim`.
    QCoro::Task<> carregarTudo(Carga carga);

    AppController& app_;
    Controllers controllers_;
    // The load running, which a load asked meanwhile joins.
    std::optional<Carga> emCurso_;
    quint64 cargas_ = 0;
};
