/*
 * Flattens each det of the note into plain texts and numbers ready for printing, keeping defaults
 * where the product or tax group is absent.
 */
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_item.h"

#include "pkg_nota_fiscal_eletronica/src/danfe/danfe_format.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/inf_nfe.h"

DanfeItem::DanfeItem(const Det& det) : infAdProd(det.infAdProd) {
    using DanfeFormat::numero;
    if (det.prod) {
        const Prod& p = *det.prod;
        codigo = p.cProd;
        descricao = p.xProd;
        un = p.uCom;
        qtd = p.qCom;
        ncm = p.NCM;
        cfop = p.CFOP;
        valorUnitario = numero(p.vUnCom);
        // A blank vProd counts as absent, but "0" does not and stays 0. The unit price must
        // already be read, as the product uses it.
        valorTotalBruto = p.vProd.trimmed().isEmpty() ? valorUnitario * numero(p.qCom) : numero(p.vProd);
        desconto = numero(p.vDesc);
        frete = numero(p.vFrete);
        acrescimo = numero(p.vOutro);
    }
    // Each level may be missing, so each is checked before the next is reached.
    if (det.imposto && det.imposto->ICMS && det.imposto->ICMS->item) csosnCst = det.imposto->ICMS->item->CsosnCst();
}

QList<DanfeItem> DanfeItem::doDocumento(const InfNFe& infNFe) {
    QList<DanfeItem> itens;
    itens.reserve(infNFe.det.size());
    for (const Det& det : infNFe.det) itens.append(DanfeItem(det));
    return itens;
}
