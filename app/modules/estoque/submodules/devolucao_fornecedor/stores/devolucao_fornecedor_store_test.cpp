/*
 * Checks the stores through their factories, from a plain record to edits and back. The first test
 * runs a single line through a series of edits, so each expectation depends on the steps before
 * it. The second covers the limits of the returned share and the precedence of the link texts. The
 * last follows a whole return, with one live and one removed line, through the store and out
 * again, then looks at a new one.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/stores/devolucao_fornecedor_store.h"

#include <gtest/gtest.h>

#include "app/modules/estoque/submodules/devolucao_fornecedor/factories/devolucao_fornecedor_store_factory.h"

namespace devolucao_fornecedor_store_test {

// Builds a minimal line with no tax data. The id is fixed, so a test that needs two lines must
// change it on one of them.
DevolucaoFornecedorItemDto linha(double quantidade, double preco) {
    DevolucaoFornecedorItemDto item;
    item.base = BaseDtoFields{QStringLiteral("i1"), QDateTime(QDate(2026, 3, 1), QTime(9, 0)), {}, {}};
    item.produto.base = BaseDtoFields{QStringLiteral("p1"), {}, {}, {}};
    item.quantidade = quantidade;
    item.precoUnitario = preco;
    item.unidade = QStringLiteral("UN");
    item.origemMercadoria = OrigemMercadoriaDto::getByCodigo(0);
    return item;
}

// What each change of a line rebuilds, and what it leaves: the ICMS and FCP-ST bases follow
// the line's amounts, the returned IPI follows only the quantity, the ICMS-ST base and value
// never follow.
TEST(DevolucaoFornecedorItemStoreTest, WhatAChangeOfALineRecomputes) {
    DevolucaoFornecedorItemDto dto = linha(2, 10);
    dto.vFrete = 3;
    dto.vSeg = 1;
    dto.vOutros = 1;
    dto.vDesc = 5;
    dto.pIcms = 18;
    dto.pFcpSt = 2;
    dto.vBcSt = 50;
    dto.vIcmsSt = 10;
    dto.qTribOriginal = 10;
    dto.vIpiOriginal = 8;
    auto item = DevolucaoFornecedorItemStoreFactory::fromDto(dto);
    EXPECT_FALSE(item->vBC());  // no setter cascade while built

    // The price is the one the line already has, yet the bases are built, because the setter
    // recomputes without checking for a change. The sum is 20 + 3 + 1 + 1 - 5 = 20, which gives
    // 3.6 at 18 percent and 0.4 at 2 percent.
    item->setPrecoUnitario(10);
    EXPECT_DOUBLE_EQ(*item->vBC(), 20);
    EXPECT_DOUBLE_EQ(*item->vICMS(), 3.6);
    EXPECT_DOUBLE_EQ(*item->vBCFCPST(), 20);
    EXPECT_DOUBLE_EQ(*item->vFCPST(), 0.4);
    EXPECT_FALSE(item->vIPIDevol());  // the price leaves the returned IPI

    item->setReducaoBaseCalculoIcms(10);
    EXPECT_DOUBLE_EQ(*item->vBC(), 18);
    // Stays at the unreduced figure, since the reduction setter refreshes the ICMS base alone.
    EXPECT_DOUBLE_EQ(*item->vBCFCPST(), 20);

    // Half of the 10 invoiced units are now returned, so half of the original IPI of 8 follows.
    // The ICMS-ST figures set in the record remain as they were.
    item->setQuantidade(5);
    EXPECT_DOUBLE_EQ(*item->pDevol(), 50);
    EXPECT_DOUBLE_EQ(*item->vIPIDevol(), 4);
    EXPECT_DOUBLE_EQ(*item->vBCST(), 50);
    EXPECT_DOUBLE_EQ(*item->vICMSST(), 10);

    // The gross is 50 + 5 - 1000, well below zero, so the base stops at 0 and the values computed
    // from it are 0 rather than empty.
    item->setDesconto(1000);
    EXPECT_DOUBLE_EQ(*item->vBC(), 0);
    EXPECT_DOUBLE_EQ(*item->vICMS(), 0);
    EXPECT_DOUBLE_EQ(*item->vFCPST(), 0);
    // With the discount gone the gross is 55, and a reduction of 100 percent still brings the base
    // to 0, this time without the floor.
    item->setReducaoBaseCalculoIcms(100);
    item->setDesconto(0);
    EXPECT_DOUBLE_EQ(*item->vBC(), 0);

    // A new rate on the base of 50 gives 6 and replaces the 10 that came with the record.
    item->setAliquotaIcmsSt(12);
    EXPECT_DOUBLE_EQ(*item->vICMSST(), 6);
    item->setAliquotaIcms(std::nullopt);
    EXPECT_FALSE(item->vICMS());
    // A rebuilt base must not bring back a value while the rate is missing. The base itself is 0
    // here, and the last check looks only at its presence.
    item->setQuantidade(6);
    EXPECT_FALSE(item->vICMS());
    EXPECT_TRUE(item->vBC());
}

// The returned share and IPI without an invoiced quantity or IPI, and the texts of a line's link.
TEST(DevolucaoFornecedorItemStoreTest, TheReturnedShareAndTheLinkTexts) {
    // Missing, zero and negative invoiced quantities all leave the share empty.
    for (const std::optional<double> qTrib : {std::optional<double>(), std::optional<double>(0), std::optional<double>(-1)}) {
        DevolucaoFornecedorItemDto dto = linha(2, 1);
        dto.qTribOriginal = qTrib;
        dto.vIpiOriginal = 5;
        auto item = DevolucaoFornecedorItemStoreFactory::fromDto(dto);
        EXPECT_FALSE(item->pDevol());
        item->setQuantidade(3);
        if (!qTrib || *qTrib == 0) EXPECT_FALSE(item->vIPIDevol());
    }
    DevolucaoFornecedorItemDto dto = linha(2, 1);
    dto.qTribOriginal = 8;
    EXPECT_DOUBLE_EQ(*DevolucaoFornecedorItemStoreFactory::fromDto(dto)->pDevol(), 25);

    auto item = DevolucaoFornecedorItemStoreFactory::fromDto(dto);
    EXPECT_EQ(item->notaFiscalReferenciadaItemDisplay(), QStringLiteral("Sem vínculo"));
    EXPECT_EQ(item->notaFiscalReferenciada(), QStringLiteral(""));
    dto.chaveAcesso = QString(44, u'1');
    item = DevolucaoFornecedorItemStoreFactory::fromDto(dto);
    EXPECT_EQ(item->notaFiscalReferenciadaItemDisplay(), QStringLiteral("Chave de acesso"));
    EXPECT_EQ(item->notaFiscalReferenciada(), QString(44, u'1'));
    // The key set above is still there, so the texts below show that number and series take
    // precedence over it.
    dto.numeroNfe = 15;
    dto.serieNfe = 1;
    dto.idEntradaItem = QStringLiteral("ei1");
    dto.numeroItemNfe = 3;
    dto.vIcms = 7;
    item = DevolucaoFornecedorItemStoreFactory::fromDto(dto);
    EXPECT_EQ(item->notaFiscalReferenciadaItemDisplay(), QStringLiteral("NF-e Núm/Série 15/1"));
    EXPECT_EQ(item->notaFiscalReferenciada(), QStringLiteral("15/1"));
    item->limpaDadosNF();
    EXPECT_EQ(item->notaFiscalReferenciadaItemDisplay(), QStringLiteral("Sem vínculo"));
    EXPECT_TRUE(item->idEntradaItem().isEmpty());
    EXPECT_FALSE(item->numeroItemNfe());
    // The tax amount and the quantity survive the unlinking, which clears only the reference to
    // the invoice.
    EXPECT_EQ(item->vICMS(), 7);
    EXPECT_EQ(item->quantidade(), 2);
}

// A return read back and written again: every column comes back but the returned share, now
// computed; a removed line still travels; the automatic information defaults to on; the
// issued documents' fields follow their records.
TEST(DevolucaoFornecedorStoreTest, ARecordThroughTheStoreAndBack) {
    DevolucaoFornecedorDto d;
    d.base = BaseDtoFields{QStringLiteral("d1"), QDateTime(QDate(2026, 3, 1), QTime(9, 0)), {}, {}};
    DevolucaoFornecedorItemDto viva = linha(2, 10);
    viva.qTribOriginal = 8;
    // A deliberately wrong share: 2 of 8 is 25 percent, so finding 25 further down proves that the
    // stored figure is not carried through.
    viva.pDevol = 99;
    viva.vIcmsSt = 1.5;
    viva.chaveAcesso = QString(44, u'2');
    viva.numeroItemNfe = 4;
    viva.sitTribIcms = SituacaoTributariaIcmsDto::getByCodigo(QStringLiteral("900"));
    viva.cfop = ConfiguracaoFiscalCfopDto::getByCodigo(5202);
    DevolucaoFornecedorItemDto removida = linha(1, 3);
    // The helper gives both lines the same id, so the removed one gets its own.
    removida.base->id = QStringLiteral("i2");
    removida.base->dataHoraDeletado = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    d.itens = {viva, removida};
    const auto store = DevolucaoFornecedorStoreFactory::fromDto(d);
    EXPECT_TRUE(store->gerarInfCplAuto());
    // Only the live line counts, 2 times 10; the removed one would have added 3.
    EXPECT_DOUBLE_EQ(store->valorTotal(), 20);
    EXPECT_EQ(store->itensNaoDeletados().size(), 1);
    EXPECT_EQ(store->notaFiscalDisplay(), QStringLiteral(""));

    const DevolucaoFornecedorDto volta = store->toDto();
    // Stops the test on a wrong size, because the checks below index both lines.
    ASSERT_EQ(volta.itens.size(), 2);
    EXPECT_EQ(volta.itens[1].base->dataHoraDeletado, removida.base->dataHoraDeletado);
    EXPECT_DOUBLE_EQ(*volta.itens[0].pDevol, 25);
    EXPECT_EQ(volta.itens[0].vIcmsSt, 1.5);
    EXPECT_EQ(volta.itens[0].chaveAcesso, viva.chaveAcesso);
    EXPECT_EQ(volta.itens[0].numeroItemNfe, 4);
    EXPECT_EQ(volta.itens[0].sitTribIcms->codigo, QStringLiteral("900"));
    EXPECT_EQ(volta.itens[0].cfop->codigo, QStringLiteral("5202"));
    EXPECT_EQ(volta.itens[0].base->id, QStringLiteral("i1"));
    EXPECT_EQ(volta.base->id, QStringLiteral("d1"));

    NotaFiscalDto nota;
    nota.base = BaseDtoFields{QStringLiteral("nf1"), {}, {}, {}};
    nota.serie = 1;
    nota.numero = 15;
    store->setDadosNFe(nota);
    EXPECT_EQ(store->notaFiscalDisplay(), QStringLiteral("NF-e Núm/Série 15/1"));
    store->setDadosNFeRessarcimento(nota);
    EXPECT_EQ(store->notaFiscalRessarcimentoDisplay(), QStringLiteral("NF-e Núm/Série Ressarcimento 15/1"));
    // Clears the return NF-e after both groups were filled from the same note; its text and id
    // must be empty again.
    store->limparDadosNFe();
    EXPECT_EQ(store->notaFiscalDisplay(), QStringLiteral(""));
    EXPECT_TRUE(store->toDto().idNotaFiscal.isEmpty());

    // A new return has an id from the start but no creation time, and its total over no lines is
    // 0.
    const auto novo = DevolucaoFornecedorStoreFactory::novo();
    EXPECT_FALSE(novo->base.id.isEmpty());
    EXPECT_TRUE(novo->base.dataHoraCriado.isNull());
    EXPECT_TRUE(novo->gerarInfCplAuto());
    EXPECT_TRUE(novo->itens().isEmpty());
    EXPECT_DOUBLE_EQ(novo->valorTotal(), 0);
}

}  // namespace devolucao_fornecedor_store_test
