/*
 * Holds the data of returns to suppliers: the full return with its items, the short form shown in
 * the list, and the list's filters. The full return works out its total from its items, whereas
 * the short form carries total and item count as plain values filled in by whoever builds it. A
 * table at the end ties each item tax value to its JSON key and column, so code that reads or
 * writes them can loop over one list instead of naming each field.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "app/modules/administrativo/fiscal/dtos/configuracao_fiscal_cfop_dto.h"
#include "app/modules/administrativo/fiscal/dtos/situacao_tributaria_icms_dto.h"
#include "app/modules/administrativo/operadores/dtos/operador_simple.h"
#include "app/modules/fornecedor/dtos/fornecedor_dto.h"
#include "app/modules/produto/dtos/origem_mercadoria_dto.h"
#include "app/modules/produto/dtos/produto_dto.h"
#include "app/shared/dtos/i_base_dto.h"

// One product sent back to its supplier, with the purchase invoice it came in and the tax
// values the return NF-e's item carries.
class DevolucaoFornecedorItemDto : public IChildBaseDto {
public:
    QString idDevolucaoFornecedor;
    ProdutoDto produto;
    double quantidade = 0;
    // Not part of the tax value table below, so code that loops over the table does not cover it.
    std::optional<double> qTribOriginal;
    QString unidade;
    double precoUnitario = 0;
    std::optional<int> numeroNfe;
    std::optional<int> serieNfe;
    QDateTime dataHoraEmissao;
    QString idEntradaItem;
    QString chaveAcesso;
    std::optional<int> numeroItemNfe;
    // Unset and zero are different here: an empty optional means no value was given, while 0 is a
    // value. Each of these fields has an entry in devolucaoFornecedorItemValores(); a new one
    // needs its entry too, or loops over the table will skip it.
    std::optional<double> vOutros, vFrete, vDesc, vSeg, vIcms, pIcms, pRedBc, vBc, vIcmsSt, pIcmsSt, vBcSt, vFcpSt,
        pFcpSt, vBcFcpSt, vIpiDevol, pDevol, vIpiOriginal;
    std::optional<SituacaoTributariaIcmsDto> sitTribIcms;
    std::optional<ConfiguracaoFiscalCfopDto> cfop;
    std::optional<OrigemMercadoriaDto> origemMercadoria;

    // Gives the item its link to the return it belongs to, through the interface child records
    // share.
    void setParentId(const QString& id) override { idDevolucaoFornecedor = id; }
};

// Goods returned to a supplier, with the return NF-e and, where the state asks for it, the NF-e
// that reimburses the ICMS withheld by tax substitution.
class DevolucaoFornecedorDto : public IBaseDto {
public:
    QString idNotaFiscal;
    // The reimbursement note has its own id, date, series and number, so it can be absent while
    // the return's note exists.
    QString idNotaFiscalRessarcimento;
    std::optional<FornecedorDto> fornecedor;
    QString infCpl;
    std::optional<bool> gerarInfCplAuto;
    QDateTime dataHoraEmissao;
    std::optional<int> serieNfe;
    std::optional<int> numeroNfe;
    QDateTime dataHoraEmissaoRessarcimento;
    std::optional<int> serieNfeRessarcimento;
    std::optional<int> numeroNfeRessarcimento;
    QList<DevolucaoFornecedorItemDto> itens;
    std::optional<OperadorSimple> operador;

    // What the live items are worth, unrounded.
    double valorTotal() const {
        // Deleted items stay in the list but do not count, while an item without base data does.
        // Quantities 2 and 1 at 30 give 90; with the second marked as deleted, 60. An empty list
        // gives 0.
        double total = 0;
        for (const DevolucaoFornecedorItemDto& item : itens)
            if (!item.base || !item.base->isDeleted()) total += item.quantidade * item.precoUnitario;
        return total;
    }
};

// One line of the list of returns.
class DevolucaoFornecedorSimpleDto : public IBaseDto {
public:
    QString nomeFornecedor;
    QString nomeOperador;
    QString idNotaFiscal;
    std::optional<int> serieNfe;
    std::optional<int> numeroNfe;
    QString idNotaFiscalRessarcimento;
    std::optional<int> serieNfeRessarcimento;
    std::optional<int> numeroNfeRessarcimento;
    // Not derived from anything here, so it has to be filled with the same rule as
    // DevolucaoFornecedorDto::valorTotal() for list and return to agree.
    double valorTotal = 0;
    int quantidadeItens = 0;

    QString notaFiscalDisplay() const {
        // Both number and series are needed; one alone counts as no note. Number 4561 in series 1
        // reads "NF-e Núm/Série 4561/1".
        if (!numeroNfe || !serieNfe) return QStringLiteral("Sem NF-e");
        return QStringLiteral("NF-e Núm/Série %1/%2").arg(*numeroNfe).arg(*serieNfe);
    }
    QString notaFiscalRessarcimentoDisplay() const {
        // Gives an empty text, not a "no note" label, because many returns have no reimbursement
        // note to speak of.
        if (!numeroNfeRessarcimento || !serieNfeRessarcimento) return QStringLiteral("");
        return QStringLiteral("NF-e Núm/Série Ressarcimento %1/%2").arg(*numeroNfeRessarcimento).arg(*serieNfeRessarcimento);
    }
    QString quantidadeItensDisplay() const {
        // Zero takes the singular as well: "0 item", "1 item", "2 itens".
        return QString::number(quantidadeItens) + (quantidadeItens < 2 ? QStringLiteral(" item") : QStringLiteral(" itens"));
    }
};

// The list's filters; each applies only when given.
struct FiltroDevolucoesFornecedor {
    QDateTime dataInicial;
    QDateTime dataFinal;
    QString idFornecedor;
    std::optional<int> numero;
    std::optional<int> serie;
};

// The item's tax values, each under its JSON key and its column, in the order both write them.
struct DevolucaoFornecedorItemValor {
    const char* chave;
    const char* coluna;
    // Pointer to the member, not to a value: item.*campo reads or writes this field on whichever
    // item is at hand.
    std::optional<double> DevolucaoFornecedorItemDto::*campo;
};
inline const std::vector<DevolucaoFornecedorItemValor>& devolucaoFornecedorItemValores() {
    using I = DevolucaoFornecedorItemDto;
    // Built on the first call and shared afterwards, so the returned reference stays valid until
    // the program ends. The text pointers refer to literals, which last as long.
    static const std::vector<DevolucaoFornecedorItemValor> valores{
        {"vOutros", "v_outros", &I::vOutros},       {"vFrete", "v_frete", &I::vFrete},
        {"vDesc", "v_desc", &I::vDesc},             {"vSeg", "v_seg", &I::vSeg},
        {"vIcms", "v_icms", &I::vIcms},             {"pIcms", "p_icms", &I::pIcms},
        {"pRedBc", "p_red_bc", &I::pRedBc},         {"vBc", "v_bc", &I::vBc},
        {"vIcmsSt", "v_icms_st", &I::vIcmsSt},      {"pIcmsSt", "p_icms_st", &I::pIcmsSt},
        {"vBcSt", "v_bc_st", &I::vBcSt},            {"vFcpSt", "v_fcp_st", &I::vFcpSt},
        {"pFcpSt", "p_fcp_st", &I::pFcpSt},         {"vBcFcpSt", "v_bc_fcp_st", &I::vBcFcpSt},
        {"vIpiDevol", "v_ipi_devol", &I::vIpiDevol}, {"pDevol", "p_devol", &I::pDevol},
        {"vIpiOriginal", "v_ipi_original", &I::vIpiOriginal},
    };
    return valores;
}
