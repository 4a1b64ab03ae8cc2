#pragma once

#include <QString>
#include <optional>

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/det.h"

// One line of a purchase invoice's XML while its stock entry is prepared: the item read as
// the entry needs it, never stored in a table of its own. The amounts are read from the XML
// text once, when the line is made; an absent element or a text that is no number gives 0.
class NotaFiscalCompraProdutoDto {
public:
    // What the line keeps of its item: the texts as the XML has them (null when absent) and
    // the two tax amounts as the fiscal model reads them.
    struct Campos {
        QString nItem;
        // Of prod.
        QString cProd, xProd, NCM, CEST, EXTIPI, uCom, qCom, cEANTrib, uTrib, qTrib, vProd, vFrete, vSeg, vDesc, vOutro;
        // Of the ICMS group: `orig` null also without the group.
        QString orig;
        double vICMSST = 0;
        // Of IPI/IPITrib; 0 without that group.
        double vIPI = 0;
        // Of IBSCBS; each null when absent, its groups included.
        QString cClassTrib, pIBSUF, pRedAliqIbsUf, pCBS, pRedAliqCbs;
    };

    NotaFiscalCompraProdutoDto(Campos campos, QString cpfCnpjFornecedor);
    // The line of an item of the fiscal model.
    NotaFiscalCompraProdutoDto(const Det& det, QString cpfCnpjFornecedor);

    QString descricao() const;
    // The supplier's own code of the product; none when the line has none.
    std::optional<QString> codigoProduto() const;
    QString unidade() const;
    double qtd() const;
    int qtdCasasDecimais() const;
    // The quantity with its own decimals, a blank and the commercial unit.
    QString qtdDisplay() const;
    QString unidadeTrib() const;
    double qtdTrib() const;
    // The GTIN of the taxable unit; empty when absent or "SEM GTIN" in any letter case.
    QString eanTrib() const;
    // eanTrib of a line whose `cEANTrib` text is the one given.
    static QString eanTribDe(const QString& cEANTrib);
    QString eanTribDisplay() const;
    double valorProduto() const;
    double valorFrete() const;
    double valorSeguro() const;
    double valorOutrasDespesas() const;
    double valorDesconto() const;
    double valorIPI() const;
    double valorICMSST() const;
    // The line's whole landed cost, unrounded and never clamped: a discount above the rest
    // makes it negative.
    double precoCusto() const;
    QString ncm() const;
    QString cest() const;
    QString exTipi() const;
    // The goods origin of the line's ICMS group; none without the group or a whole number.
    std::optional<int> origemMercadoria() const;
    // The line carries IBS/CBS only with a classification code that is not blank; without it
    // the code and the four rates are none, whatever the group holds.
    bool temIbsCbs() const;
    std::optional<QString> cClassTrib() const;
    std::optional<double> pIbsUf() const;
    std::optional<double> pRedAliqIbsUf() const;
    std::optional<double> pCbs() const;
    std::optional<double> pRedAliqCbs() const;

    // As read; the amounts below are taken from it when the line is made.
    Campos campos;
    QString cpfCnpjFornecedor;

private:
    struct Valores {
        double qCom, qTrib, vProd, vFrete, vSeg, vDesc, vOutro;
    };
    static Valores valoresDe(const Campos& campos);

    Valores valores_;
};
