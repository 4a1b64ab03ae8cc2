#pragma once

#include <QList>
#include <memory>
#include <optional>

#include "app/modules/estoque/submodules/devolucao_fornecedor/stores/devolucao_fornecedor_item_store.h"
#include "app/modules/fornecedor/stores/fornecedor_store.h"
#include "app/modules/nota_fiscal/dtos/nota_fiscal_dto.h"

// A return to a supplier being edited: the supplier, the return NF-e and the reimbursement NF-e
// it is linked to, the additional information and every line, removed ones included until the
// save soft-deletes them.
class DevolucaoFornecedorStore : public ObservableStore {
    Q_OBJECT

public:
    explicit DevolucaoFornecedorStore(BaseStoreFields base = BaseStoreFields()) : base(std::move(base)) {}

    BaseStoreFields base;

    const QString& idNotaFiscal() const { return idNotaFiscal_; }
    const QString& idNotaFiscalRessarcimento() const { return idNotaFiscalRessarcimento_; }
    const std::shared_ptr<FornecedorStore>& fornecedor() const { return fornecedor_; }
    const QString& infCpl() const { return infCpl_; }
    bool gerarInfCplAuto() const { return gerarInfCplAuto_; }
    const QDateTime& dataEmissaoNFe() const { return dataEmissaoNFe_; }
    std::optional<int> serieNFe() const { return serieNFe_; }
    std::optional<int> numeroNFe() const { return numeroNFe_; }
    const QDateTime& dataEmissaoNFeRessarcimento() const { return dataEmissaoNFeRessarcimento_; }
    std::optional<int> serieNFeRessarcimento() const { return serieNFeRessarcimento_; }
    std::optional<int> numeroNFeRessarcimento() const { return numeroNFeRessarcimento_; }
    const std::optional<OperadorSimple>& operador() const { return operador_; }
    const QList<std::shared_ptr<DevolucaoFornecedorItemStore>>& itens() const { return itens_; }

    // The lines not removed, in list order.
    QList<std::shared_ptr<DevolucaoFornecedorItemStore>> itensNaoDeletados() const;
    double valorTotal() const;
    QString notaFiscalDisplay() const;
    QString notaFiscalRessarcimentoDisplay() const;

    void setFornecedor(std::shared_ptr<FornecedorStore> fornecedor);
    QString setInfoComplementar(const QString& texto);
    void setGerarInfCplAuto(bool gerar);
    void setOperador(std::optional<OperadorSimple> operador);
    void setItens(QList<std::shared_ptr<DevolucaoFornecedorItemStore>> itens);
    // Copies the issued return NF-e's id, issue time, series and number.
    void setDadosNFe(const NotaFiscalDto& nota);
    void limparDadosNFe();
    void setDadosNFeRessarcimento(const NotaFiscalDto& nota);
    void limparDadosNFeRessarcimento();

    // Every line's record, removed ones included, so that saving soft-deletes them.
    DevolucaoFornecedorDto toDto() const;

private:
    QString idNotaFiscal_;
    QString idNotaFiscalRessarcimento_;
    std::shared_ptr<FornecedorStore> fornecedor_;
    QString infCpl_;
    bool gerarInfCplAuto_ = true;
    QDateTime dataEmissaoNFe_;
    std::optional<int> serieNFe_;
    std::optional<int> numeroNFe_;
    QDateTime dataEmissaoNFeRessarcimento_;
    std::optional<int> serieNFeRessarcimento_;
    std::optional<int> numeroNFeRessarcimento_;
    std::optional<OperadorSimple> operador_;
    QList<std::shared_ptr<DevolucaoFornecedorItemStore>> itens_;

    friend class DevolucaoFornecedorStoreFactory;
};
