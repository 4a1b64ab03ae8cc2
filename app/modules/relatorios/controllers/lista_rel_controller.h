#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/relatorios/components/cabecalho_relatorio.h"
#include "app/shared/components/filtros/ultima_consulta.h"
#include "app/shared/reports/stores/report_store.h"

class AppController;

// What the reports that list the rows of one query share: the rows of the last filtering, the
// flags the screen reads, and the header of their PDF and CSV.
template <typename Linha>
class ListaRelController : public ReportStore {
public:
    struct Servicos {
        AppController* appController = nullptr;
        std::shared_ptr<IConfigComprovantesService> configComprovantesService;
        // How a query runs off the user-interface thread; the worker pool when not given.
        UltimaConsulta::Executor executarConsulta{};
    };

    bool loading() const { return loading_; }
    bool filtrado() const { return filtrado_; }
    const QList<Linha>& linhas() const { return linhas_; }

protected:
    ListaRelController(Servicos servicos, QObject* parent)
        : ReportStore(parent), base_(std::move(servicos)), consultas_(base_.executarConsulta) {}

    // Reads on a worker; only the filtering started last lists, `aoListar` running when its rows
    // replace the listed ones. `filtrado` turns true and `loading` false however it ends; a
    // failure keeps the rows listed before and reaches the caller.
    QCoro::Task<> listar(std::function<QList<Linha>()> consulta, std::function<void()> aoListar) {
        set(loading_, true);
        QPointer<ListaRelController> self(this);
        UltimaConsulta::Resposta<QList<Linha>> resposta = co_await consultas_.executar(std::move(consulta));
        if (!self || resposta.substituida) co_return;
        if (resposta.valor) {
            linhas_ = std::move(*resposta.valor);
            if (aoListar) aoListar();
        }
        filtrado_ = true;
        loading_ = false;
        notify();
        if (resposta.falha) std::rethrow_exception(resposta.falha);
    }

    // A report of the listed rows under `titulo` and the company's header; `comLogo` false
    // leaves the logo out whatever the receipt settings say.
    Report<Linha> novoRelatorio(const QString& titulo, bool comLogo = true) const {
        Report<Linha> relatorio;
        relatorio.title = titulo;
        CabecalhoRelatorio::ler(base_.appController, base_.configComprovantesService).aplicar(relatorio);
        relatorio.showLogo = comLogo && relatorio.showLogo;
        relatorio.data = linhas_;
        return relatorio;
    }

private:
    Servicos base_;
    UltimaConsulta consultas_;
    bool loading_ = false;
    bool filtrado_ = false;
    QList<Linha> linhas_;
};
