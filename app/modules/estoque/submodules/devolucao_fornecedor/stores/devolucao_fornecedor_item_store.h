#pragma once

#include <optional>

#include "app/modules/estoque/submodules/devolucao_fornecedor/dtos/devolucao_fornecedor_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// One returned product being edited, with the tax values of its line in the return NF-e. A
// change of quantity, price or of an amount of the ICMS base rebuilds the ICMS and FCP-ST
// bases and values from their rates; values stay unrounded. The ICMS-ST base and value change
// only through their own setters.
class DevolucaoFornecedorItemStore : public ObservableStore {
    Q_OBJECT

public:
    // Every field of the record as it stands; no recomputation runs.
    explicit DevolucaoFornecedorItemStore(const DevolucaoFornecedorItemDto& item);

    const std::optional<BaseStoreFields>& base() const { return base_; }
    const ProdutoDto& produto() const { return d_.produto; }
    double quantidade() const { return d_.quantidade; }
    std::optional<double> qTribOriginal() const { return d_.qTribOriginal; }
    const QString& unidade() const { return d_.unidade; }
    double precoUnitario() const { return d_.precoUnitario; }
    std::optional<double> vOutro() const { return d_.vOutros; }
    std::optional<double> vDesc() const { return d_.vDesc; }
    bool selecionado() const { return selecionado_; }
    std::optional<int> numeroNFe() const { return d_.numeroNfe; }
    std::optional<int> serieNFe() const { return d_.serieNfe; }
    std::optional<double> vIPIOriginal() const { return d_.vIpiOriginal; }
    const QDateTime& dataEmissaoNFe() const { return d_.dataHoraEmissao; }
    const QString& idEntradaItem() const { return d_.idEntradaItem; }
    const QString& chaveAcesso() const { return d_.chaveAcesso; }
    std::optional<int> numeroItemNfe() const { return d_.numeroItemNfe; }
    std::optional<double> vFrete() const { return d_.vFrete; }
    std::optional<double> vSeg() const { return d_.vSeg; }
    std::optional<double> vICMS() const { return d_.vIcms; }
    std::optional<double> pICMS() const { return d_.pIcms; }
    std::optional<double> vBC() const { return d_.vBc; }
    std::optional<double> pRedBC() const { return d_.pRedBc; }
    std::optional<double> vICMSST() const { return d_.vIcmsSt; }
    std::optional<double> pICMSST() const { return d_.pIcmsSt; }
    std::optional<double> vBCST() const { return d_.vBcSt; }
    std::optional<double> vFCPST() const { return d_.vFcpSt; }
    std::optional<double> pFCPST() const { return d_.pFcpSt; }
    std::optional<double> vBCFCPST() const { return d_.vBcFcpSt; }
    std::optional<double> vIPIDevol() const { return d_.vIpiDevol; }
    const std::optional<SituacaoTributariaIcmsDto>& sitTribIcms() const { return d_.sitTribIcms; }
    const std::optional<ConfiguracaoFiscalCfopDto>& cfop() const { return d_.cfop; }
    const std::optional<OrigemMercadoriaDto>& origemMercadoria() const { return d_.origemMercadoria; }

    double valorTotal() const { return d_.quantidade * d_.precoUnitario; }
    // The share of the invoice line returned, in percent; none without an invoiced quantity.
    std::optional<double> pDevol() const;
    bool isDeleted() const { return base_ && base_->isDeleted(); }
    // "<number>/<series>" of the purchase NF-e; empty unless both are known.
    QString numeroSerieNFe() const;
    QString notaFiscalReferenciada() const;
    QString notaFiscalReferenciadaItemDisplay() const;

    std::optional<double> calcularValorBCIcms() const;
    std::optional<double> calcularValorIcms() const;
    std::optional<double> calcularValorIcmsSt() const;
    std::optional<double> calcularValorFcpSt() const;
    std::optional<double> calcularValorIpiDevol() const;

    void setQuantidade(double quantidade);
    void setPrecoUnitario(double preco);
    void setDesconto(std::optional<double> valor);
    void setFrete(std::optional<double> valor);
    void setSeguro(std::optional<double> valor);
    void setOutrasDespesas(std::optional<double> valor);
    void setReducaoBaseCalculoIcms(std::optional<double> valor);
    void setAliquotaIcms(std::optional<double> valor);
    void setAliquotaIcmsSt(std::optional<double> valor);
    void setAliquotaFcpSt(std::optional<double> valor);
    void setBaseCalculoIcms(std::optional<double> valor);
    void setBaseCalculoIcmsSt(std::optional<double> valor);
    void setBaseCalculoFcpSt(std::optional<double> valor);
    std::optional<double> setValorIcms(std::optional<double> valor);
    std::optional<double> setValorIcmsSt(std::optional<double> valor);
    std::optional<double> setValorFcpSt(std::optional<double> valor);
    std::optional<double> setValorIpiDevol(std::optional<double> valor);
    bool setSelecionado(bool selecionado);
    // Unlinks the line from its purchase invoice; prices, quantities and taxes stay.
    void limpaDadosNF();
    // Links the line to an NF-e known only by its key (and the item's number in it).
    void setChaveAcesso(const QString& chaveAcesso, std::optional<int> numeroItemNfe);
    void setBase(std::optional<BaseStoreFields> base);
    void setSitTribIcms(std::optional<SituacaoTributariaIcmsDto> situacao);
    void setCfop(std::optional<ConfiguracaoFiscalCfopDto> cfop);

    // The record with `pDevol` as now computed; the parent link is the saving repository's.
    DevolucaoFornecedorItemDto toDto() const;

private:
    // Both bases follow the amounts of the line.
    void recalcularBases();

    std::optional<BaseStoreFields> base_;
    // The record's values; the base fields and the parent link live outside it.
    DevolucaoFornecedorItemDto d_;
    bool selecionado_ = false;
};
