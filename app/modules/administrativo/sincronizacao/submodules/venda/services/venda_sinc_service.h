#pragma once

#include "app/modules/administrativo/sincronizacao/repositories/sincronizacao_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/base_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/services/busca_referencia.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/services/i_venda_sinc_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"

// The sales' sync. A downloaded sale is refused while this device still queues a change of the
// same delivery or finished table sale; before it is stored, every record it refers to that this
// device lacks is fetched once, in a fixed order, so no foreign key fails; it never takes away
// the fiscal document or exchange vouchers this device linked. Every sale a download handled
// is told to the listeners of `salvas()`.
class VendaSincService : public BaseSincService<VendaDto, VendaContract, VendaRepositoryLocal>, public IVendaSincService {
public:
    struct Dependencias {
        std::shared_ptr<VendaRepositoryLocal> repository;
        BuscaReferencia buscar;
        // Recounts the delivery orders waiting for the store (posted to the interface thread).
        std::function<void()> recontarDeliveriesAguardando;
        // Whether a delivery poller (online catalogue, marketplace) runs, and the silencing of
        // both new-order sound alerts (posted to the interface thread): once a stored sale
        // leaves no delivery order awaiting confirmation, nothing is left to alert to.
        std::function<bool()> pollerDeliveryAtivo;
        std::function<void()> silenciarAvisosSonoros;
    };

    explicit VendaSincService(Dependencias d);

    QString endPoint() const override { return QStringLiteral("vendas"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("vendas"); }
    bool afetaEstoque() const override { return true; }
    int dadosPorRequisicao() const override { return 20; }
    int dadosPorRequisicaoBuscaInicial() const override { return 200; }

    std::optional<VendaDto> post(const VendaDto& venda) override { return BaseSincService::post(venda).record(); }
    std::optional<VendaDto> put(const VendaDto& venda) override { return BaseSincService::put(venda).record(); }
    QList<VendaDto> updatePatch(const JsonPatchDocument& documento) override;
    void finalizarAtendimentos(const nlohmann::ordered_json& corpo) override;
    nlohmann::ordered_json transferirItens(const nlohmann::ordered_json& corpo) override;
    std::optional<VendaDto> getById(const QString& id) override;
    std::optional<VendaDto> getByIdMesa(const QString& idMesa) override;
    std::optional<VendaDto> getByIdComanda(const QString& idComanda) override;
    VendaDto antesDeSalvar(const VendaDto& venda) override;

    void enviarCargaInicial(LoadingDialogController& loading) override;
    void buscarCargaInicial(LoadingDialogController& loading) override;

protected:
    void antesDeSalvar(VendaDto& venda) override;
    void depoisDeSalvar(const VendaDto& venda) override;
    // With its receivables, and a deleted sale with its children, as the sale's own save; what it
    // keeps of this device's row is read just before, in the same transaction (none when new).
    void gravarNovo(VendaDto& venda, DatabaseExecutor& txn) override {
        manterVinculosLocais(venda, false);
        repository().saveComContas(venda, txn, true);
    }
    void gravarSobre(VendaDto& venda, DatabaseExecutor& txn) override {
        manterVinculosLocais(venda, true);
        repository().updateInTransactionComContas(venda, txn, true);
    }
    void onSincToCloud(VendaDto& venda) override;
    // The centralised base completes the sales this device sent: they are applied here too.
    bool ignoraAlteracoesDoDispositivo() const override { return false; }

private:
    std::optional<VendaDto> vendaDaResposta(const QString& caminho);
    void buscarPontoEProduto(const QString& idPontoImpressao, const QString& idProduto, const QString& idDispositivo);
    OperadorSimple operador(QList<OperadorSimple>& conhecidos, const QString& idOperador);
    // `guardadaAqui`: whether this device may hold a row of the sale (false only once it is
    // known absent in the transaction that writes it).
    void manterVinculosLocais(VendaDto& venda, bool guardadaAqui);

    Dependencias d_;
    SincronizacaoRepositoryLocal fila_;
};
