#pragma once

#include <QCoroTask>
#include <QStringList>
#include <functional>
#include <memory>

#include "app/modules/administrativo/paf/services/i_registro_paf_nfce_service.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_controller.h"
#include "app/shared/stores/observable_store.h"

// The registry dialog's choices: the period (today at first), the stock option and the
// products of the partial stock. One per opening of the dialog.
class RegistroPAFNFCeController : public ObservableStore {
    Q_OBJECT
public:
    explicit RegistroPAFNFCeController(std::shared_ptr<IRegistroPAFNFCeService> service, QObject* parent = nullptr);

    FiltroPeriodoController* filtroPeriodoController() const { return filtroPeriodo_; }
    EnumFiltroOpcaoEstoque filtroOpcaoEstoque() const { return opcao_; }
    EnumFiltroOpcaoEstoque setFiltroOpcaoEstoque(EnumFiltroOpcaoEstoque opcao) { return set(opcao_, opcao); }
    const QList<ProdutoDto>& filtroProdutos() const { return produtos_; }
    void setFiltroProdutos(QList<ProdutoDto> produtos);
    // Opens the product multi-selection with the chosen ones ticked; its "Salvar" keeps the
    // ticked ones, leaving it keeps the choice.
    QCoro::Task<> selecionarProdutos();

    // Sends the usage event and takes the choices now; the work it gives writes the two files
    // and may run on a worker. An empty start is today 00:00, an end (empty: today) runs to
    // the last millisecond of its minute, so nothing of the period's last second is left out.
    std::function<QStringList()> gerarArquivosRegistroPAFNFCe(const QDateTime& agora = QDateTime::currentDateTime());

private:
    std::shared_ptr<IRegistroPAFNFCeService> service_;
    FiltroPeriodoController* filtroPeriodo_;
    EnumFiltroOpcaoEstoque opcao_ = EnumFiltroOpcaoEstoque::total;
    QList<ProdutoDto> produtos_;
};

// The sales dialog's choices: month and year (the previous month at first) and the buyer.
class VendasIdentificadasPeloCpfCnpjPAFNFCeController : public ObservableStore {
    Q_OBJECT
public:
    explicit VendasIdentificadasPeloCpfCnpjPAFNFCeController(std::shared_ptr<IRegistroPAFNFCeService> service,
                                                             QObject* parent = nullptr);

    std::optional<int> mes() const { return mes_; }
    std::optional<int> ano() const { return ano_; }
    const QString& cpfCnpj() const { return cpfCnpj_; }
    std::optional<int> setMes(std::optional<int> mes) { return set(mes_, mes); }
    std::optional<int> setAno(std::optional<int> ano) { return set(ano_, ano); }
    QString setCpfCnpj(QString cpfCnpj) { return set(cpfCnpj_, std::move(cpfCnpj)); }

    // The first day of the month before `hoje`'s.
    static QDate mesPassado(const QDate& hoje);

    // As the registry's: "Mês não informado" / "Ano não informado" without them.
    std::function<QStringList()> gerarArquivosVendasIdentificadasPeloCpfCnpj();

private:
    std::shared_ptr<IRegistroPAFNFCeService> service_;
    std::optional<int> mes_;
    std::optional<int> ano_;
    QString cpfCnpj_;
};
