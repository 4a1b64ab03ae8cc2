#pragma once

#include "pkg_comprovante_impresso/i_comprovante.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/inf_nfe.h"

// The items, totals and payments of a DANFE receipt, shared by the NFC-e receipt and the
// simplified NF-e receipt. On a narrow printer (`compacto`) each item's figures go on a
// second, right-aligned line.
class DanfeItensBloco {
public:
    struct Opcoes {
        bool compacto = false;
        // The NFC-e shows each item's code before its description.
        bool comCodigo = true;
        // The NFC-e shows the paid amounts as money with "R$"; the simplified receipt without.
        bool valorComSimbolo = true;
    };

    DanfeItensBloco(IComprovante& comprovante, const InfNFe& infNFe, Opcoes opcoes);

    void itens();
    // The totals, the payments' heading, each payment and the change.
    void totaisEPagamentos();

private:
    IComprovante& comprovante_;
    const InfNFe& infNFe_;
    Opcoes opcoes_;
};
