#pragma once

#include <QCoroTask>
#include <memory>

#include "app/modules/mesas_comandas/services/i_mesa_comanda_service.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_transferencia_service.h"
#include "app/modules/pdv/submodules/venda/submodules/venda_item_transferencia/stores/venda_transferencia_store.h"

class VendaStore;

// One move of items while its dialog is open: the source sale's lines with the quantities
// chosen, the cards that may receive them and the card chosen. Every opening starts over.
class TransferirProdutosController : public ObservableStore {
    Q_OBJECT

public:
    TransferirProdutosController(std::shared_ptr<IVendaTransferenciaService> transferencias,
                                 std::shared_ptr<IMesaComandaService> mesasComandas);
    ~TransferirProdutosController() override;

    int indexPage() const { return indexPage_; }
    bool isLoading() const { return isLoading_; }
    const std::shared_ptr<VendaTransferenciaStore>& transferencia() const { return transferencia_; }
    // The cards offered: not the source's own, not a blocked table, not a bill being closed.
    const QList<MesaComandaDto>& mesasComandas() const { return mesasComandas_; }

    void setIndexPage(int pagina) { set(indexPage_, pagina); }
    void setIsLoading(bool loading) { set(isLoading_, loading); }

    // One line per live item of the saved table-service sale, nothing chosen.
    QCoro::Task<> load(VendaDto venda);
    // Moves copies of the lines to the chosen card; the lines held here stay as they were.
    QCoro::Task<> transferirProdutos();

    // A line whose item (or its composed line) has a paid share is never changed.
    static bool travada(const VendaItemTransferenciaStore& linha);
    // The first line of the list that belongs to that line's composed line; the line itself
    // for a plain item.
    bool primeiraDaComposicao(const VendaItemTransferenciaStore& linha) const;
    // The chosen quantities of the lines of that composed line.
    double qtdComposicao(const VendaItemTransferenciaStore& linha) const;
    bool temItemTravado() const;

    bool podeAdicionar(const VendaItemTransferenciaStore& linha) const;
    bool podeRemover(const VendaItemTransferenciaStore& linha) const;
    // A unit more (the whole quantity for a weighed item) / a unit less (none for a weighed one).
    void adicionar(VendaItemTransferenciaStore& linha);
    void remover(VendaItemTransferenciaStore& linha);
    // A composed line moves whole or not at all.
    void adicionarComposicao(const VendaItemTransferenciaStore& primeira);
    void removerComposicao(const VendaItemTransferenciaStore& primeira);
    bool podeSelecionarTodos() const;
    void selecionarTodos();
    void escolherDestino(const MesaComandaDto& destino);

private:
    VendaItemTransferenciaStores linhasDaComposicao(const VendaItemTransferenciaStore& linha) const;

    std::shared_ptr<IVendaTransferenciaService> transferencias_;
    std::shared_ptr<IMesaComandaService> mesasComandasService_;
    int indexPage_ = 0;
    bool isLoading_ = false;
    // Holds the items the lines show.
    std::shared_ptr<VendaStore> venda_;
    std::shared_ptr<VendaTransferenciaStore> transferencia_;
    QList<MesaComandaDto> mesasComandas_;
};
