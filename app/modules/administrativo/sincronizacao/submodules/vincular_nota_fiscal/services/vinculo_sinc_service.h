#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/sincronizacao/services/i_sinc_service.h"

class IDevolucaoFornecedorRepositoryLocal;
class NotaFiscalService;
class NotaFiscalSincService;

// The upload of one link between records that already exist (a sale and its fiscal document, a
// supplier return and its NF-e, a returned line and its voucher). Links only travel up: a feed row naming one, the initial
// loads and clearing the cloud's table do nothing. A queue row whose record is gone is done
// without a request; a 409 means the centralised base holds the link already, and the row is
// done too.
class VinculoSincService : public ISincService {
public:
    // The body for the record a queue row names; none when the record is gone.
    using Corpo = std::function<std::optional<nlohmann::ordered_json>(const QString& idEntidade)>;
    // What must reach the centralised base before the link the body describes; its failure
    // keeps the row for the next cycle.
    using Antes = std::function<void(const nlohmann::ordered_json& corpo)>;

    VinculoSincService(QString nomeEntidade, QString endPoint, QString descricao, Corpo corpo, bool registraConflito,
                       Antes antes = {})
        : nomeEntidade_(std::move(nomeEntidade)),
          endPoint_(std::move(endPoint)),
          descricao_(std::move(descricao)),
          corpo_(std::move(corpo)),
          registraConflito_(registraConflito),
          antes_(std::move(antes)) {}

    QString endPoint() const override { return endPoint_; }
    QString getNomeEntidade() const override { return nomeEntidade_; }
    QString getDescricaoEntidade() const override { return descricao_; }

    void sincToCloud(const SincronizacaoDto& row) override;
    void sincFromCloud(const SincronizacaoContract&) override {}
    void enviarCargaInicial(LoadingDialogController&) override {}
    void buscarCargaInicial(LoadingDialogController&) override {}
    void limparTabela() override {}

private:
    QString nomeEntidade_;
    QString endPoint_;
    QString descricao_;
    Corpo corpo_;
    bool registraConflito_;
    Antes antes_;
};

// "vincular_venda_nota_fiscal": the sale, read with its deleted rows, and its fiscal document.
class VincularVendaNotaFiscalSincService : public VinculoSincService {
public:
    VincularVendaNotaFiscalSincService();
};

// "vincular_devolucao_cupom_troca": a returned sale line and its exchange voucher; a conflict
// also goes to the daily log.
class VincularDevolucaoCupomTrocaSincService : public VinculoSincService {
public:
    VincularDevolucaoCupomTrocaSincService();
};

// "vincular_devolucao_fornecedor_nota_fiscal": a return to a supplier, read with its deleted
// rows, and its return and reimbursement NF-e. Each document the centralised base lacks is sent
// first, from the local fiscal documents, so that the link never names one it cannot find.
class VincularDevolucaoNotaFiscalSincService : public VinculoSincService {
public:
    VincularDevolucaoNotaFiscalSincService(std::shared_ptr<const IDevolucaoFornecedorRepositoryLocal> devolucoes,
                                           std::shared_ptr<const NotaFiscalService> notas,
                                           std::shared_ptr<NotaFiscalSincService> notasSinc);
};
