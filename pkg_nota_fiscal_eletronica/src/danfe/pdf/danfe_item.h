#pragma once

#include <QList>
#include <QString>

class Det;
class InfNFe;

// The values of one item (det) as the DANFE prints them; amounts are the document's decimal
// texts read as numbers, a missing one counting as 0.
class DanfeItem {
public:
    explicit DanfeItem(const Det& det);
    // The items of the document in document order.
    static QList<DanfeItem> doDocumento(const InfNFe& infNFe);

    QString codigo;
    QString descricao;
    QString un;
    QString qtd;
    QString ncm;
    QString cfop;
    // The CST or CSOSN of the item's ICMS situation; empty without one.
    QString csosnCst;
    QString infAdProd;
    double valorUnitario = 0;
    // The document's vProd; vUnCom × qCom only when vProd is absent.
    double valorTotalBruto = 0;
    double desconto = 0;
    double frete = 0;
    double acrescimo = 0;

    double valorTotalLiquido() const { return valorTotalBruto - desconto + frete + acrescimo; }
};
