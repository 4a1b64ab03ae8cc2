/*
 * Checks the sale store through its public calls: defaults, discount arithmetic, content
 * fingerprint, change notification, record round trip, renewal of ids, labels, bill split and
 * apportionment of payments. Small builders at the top and again before the bill-split tests make
 * lines, shares, fees and payments with known numbers, so the expected amounts can be worked out
 * by hand. Tests that depend on time hold a manual clock, declared before the stores so that it is
 * destroyed after them, and move it forward themselves. Several tests keep a shared pointer to a
 * child and look at it again after the sale has acted on it.
 */
#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <QSignalSpy>
#include <functional>

#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_contract.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

// A fixed, valid creation time. The tests of renewed ids rely on its being valid, because they
// expect the creation time to be invalid afterwards.
const QDateTime kCriado(QDate(2026, 1, 2), QTime(9, 0));


// Builds a line whose product id comes from its price, so two calls with the same price describe
// the same product: linha(10, 1) twice gives "p-10" both times, which the grouping test uses.
std::shared_ptr<VendaItemStore> linha(double valorUnitario, double qtd, const QString& id = QString()) {
    VendaItemStore::Campos campos;
    // A null id leaves the base unset, so the line does not get a known id or kCriado; tests that
    // compare ids have to pass one.
    if (!id.isNull()) campos.base = BaseStoreFields(id, kCriado);
    campos.idProduto = QStringLiteral("p-") + QString::number(valorUnitario);
    campos.descricao = QStringLiteral("Produto");
    campos.descricaoUnidade = QStringLiteral("UN");
    campos.valorUnitario = valorUnitario;
    campos.qtd = qtd;
    return std::make_shared<VendaItemStore>(campos);
}

// A share of quantity 1 worth 10. Its paid mark follows the argument: with a payment id the share
// is paid by that entry, with a null id it is still free.
std::shared_ptr<VendaItemPagamentoParcelaStore> parcela(const QString& idPagamento) {
    VendaItemPagamentoParcelaStore::Campos campos;
    campos.idVendaFormaPagamento = idPagamento;
    campos.quantidade = 1;
    campos.valor = 10;
    campos.pago = !idPagamento.isNull();
    return std::make_shared<VendaItemPagamentoParcelaStore>(campos);
}

// A sale with a bit of everything that carries an id: two lines (one deleted), a fee with a
// share, a payment with a transaction that one line's share points to, a payment nobody's
// share points to, a receipt and a table session.
std::shared_ptr<VendaStore> vendaCompleta() {
    // The payments come first because the line's share and the transaction below copy an id from
    // them.
    auto pago = VendaFormaPagamentoStore::novo(EnumFormaPagamento::cartaoCredito, QStringLiteral("disp"),
                                               QStringLiteral("v-old"), 10);
    // Replaces the identity the entry was built with by a known one. This has to precede every
    // read of `pago->base().id` below, or the copies would hold the earlier id and point to no
    // entry.
    pago->setBase(BaseStoreFields(QStringLiteral("fp-pago")));
    VendaFormaPagamentoTransacaoStore transacao;
    // A second copy of the entry's id, besides the one in the line's share. Renewing the ids has
    // to rewrite both.
    transacao.idVendaFormaPagamento = pago->base().id;
    pago->setTransacao(transacao);
    auto solto = VendaFormaPagamentoStore::novo(EnumFormaPagamento::dinheiro, QStringLiteral("disp"),
                                                QStringLiteral("v-old"), 5);
    solto->setBase(BaseStoreFields(QStringLiteral("fp-solto")));

    auto primeira = linha(10, 1, QStringLiteral("i-1"));
    primeira->setParcelas({parcela(pago->base().id)});
    auto apagada = linha(4, 1, QStringLiteral("i-2"));
    // Sets the base again under the same id, this time with a deletion time one minute after
    // creation, which is what makes the line count as deleted.
    apagada->setBase(BaseStoreFields(QStringLiteral("i-2"), kCriado, kCriado.addSecs(60)));

    VendaTaxaServicoStore::Campos taxa;
    taxa.nome = QStringLiteral("Serviço");
    taxa.valor = 10;
    taxa.selecionada = true;
    // The fee's share is free, so renewing the ids must link it to its fee and still leave its
    // payment id null.
    taxa.parcelas = {parcela(QString())};
    auto recebimento = std::make_shared<RecebimentoPagamentoStore>();
    // The receipt holds the sale's id as a plain copy, like the payments and the table session, so
    // it has to follow when the sale gets another id.
    recebimento->idVenda = QStringLiteral("v-old");

    // Designated initialisers must stand in the order in which Campos declares its fields; those
    // left out keep the defaults given there.
    return std::make_shared<VendaStore>(VendaStore::Campos{
        .base = BaseStoreFields(QStringLiteral("v-old"), kCriado),
        .idDispositivo = QStringLiteral("disp"),
        .pagamento = std::make_shared<VendaPagamentoStore>(FormasPagamentoStores{pago, solto}),
        .itens = {primeira, apagada},
        .recebimentos = {recebimento},
        .tipoVenda = EnumTipoVenda::atendimento,
        .atendimento = std::make_shared<VendaAtendimentoStore>(BaseStoreFields(QStringLiteral("at"), kCriado),
                                                               QStringLiteral("v-old"), QStringLiteral("mesa"),
                                                               QString(), QStringLiteral("12"), false, QString(), 1),
        .taxasServico = {std::make_shared<VendaTaxaServicoStore>(taxa)},
    });
}

// Goes through the factory with no record at all, which must give a usable sale rather than a null
// pointer.
TEST(VendaStoreTest, ANewSaleStartsEmptyWithAFreshId) {
    ManualClock clock;
    const auto vazia = VendaStoreFactory::fromDto(std::nullopt);
    EXPECT_EQ(vazia->tipoVenda(), EnumTipoVenda::negociacao);
    EXPECT_EQ(vazia->versao(), 1);
    EXPECT_EQ(vazia->quantidadeRateio(), 1);
    EXPECT_FALSE(vazia->vendaCancelada());
    EXPECT_EQ(vazia->descontoPercentual(), 0);
    EXPECT_TRUE(vazia->itens().isEmpty() && vazia->recebimentos().isEmpty() && vazia->taxasServico().isEmpty() &&
                vazia->ordensPagamento().isEmpty() && vazia->itensDevolvidos().isEmpty());
    EXPECT_FALSE(vazia->base().id.isEmpty());
    // Two sales built without a base must not share an id, whether they come from the factory or
    // from the default constructor.
    EXPECT_NE(VendaStore().base().id, vazia->base().id);
    EXPECT_EQ(vazia->valorTotal(), 0);
    EXPECT_EQ(vazia->valorTroco(), 0);
    EXPECT_FALSE(vazia->existeCrediarioLiquidado.has_value());
}

// Values below 1 are raised to 1 instead of being refused: 0 and -3 both read back as 1, while 4
// is kept.
TEST(VendaStoreTest, QuantidadeRateioIsAtLeastOne) {
    VendaStore venda;
    for (const auto& [dado, esperado] : {std::pair{0, 1}, {-3, 1}, {4, 4}}) {
        venda.setQuantidadeRateio(dado);
        EXPECT_EQ(venda.quantidadeRateio(), esperado) << dado;
    }
}

// The amount is turned into a percentage of lines plus fees: 10 on 95 + 5 gives 10 %, and 10 on 30
// gives 33.33333 %, cut to five decimals. That rounding is why the percentages can be compared
// exactly.
TEST(VendaStoreTest, DiscountTypedAsAnAmount) {
    struct Case {
        double item;
        double taxaFixa;
        double desconto;
        double percentual;
    };
    const Case cases[] = {{95, 5, 10, 10.0}, {30, 0, 10, 33.33333}};
    for (const Case& c : cases) {
        VendaTaxaServicoStore::Campos taxa;
        taxa.tipo = EnumTipoTaxaServico::valor;
        taxa.valor = c.taxaFixa;
        // In the second case the fee is worth 0 and is left unselected, so the base of the
        // percentage is the line's 30 alone.
        taxa.selecionada = c.taxaFixa > 0;
        VendaStore venda({.itens = {linha(c.item, 1)},
                          .taxasServico = {std::make_shared<VendaTaxaServicoStore>(taxa)}});
        venda.setDescontoReaisTotal(c.desconto);
        EXPECT_EQ(venda.descontoPercentual(), c.percentual);
    }
    // With nothing to take a percentage of, the amount is refused by an exception. The 2 % set
    // beforehand must survive, so the refusal has to come before the percentage is written.
    VendaStore semValor;
    semValor.setDescontoPercentual(2);
    EXPECT_THROW(semValor.setDescontoReaisTotal(5), AppException);
    EXPECT_EQ(semValor.descontoPercentual(), 2);
}

// The two sales differ in their own ids, their line ids and the sale's creation time, yet hold the
// same goods. Their fingerprints must agree until a quantity differs.
TEST(VendaStoreTest, FingerprintIgnoresIdsAndCreationTimesButNotQuantities) {
    ManualClock clock(kCriado);
    const auto a = std::make_shared<VendaStore>(VendaStore::Campos{.itens = {linha(10, 2, QStringLiteral("x"))}});
    const auto b = std::make_shared<VendaStore>(VendaStore::Campos{
        .base = BaseStoreFields(QStringLiteral("outra"), kCriado.addDays(-3)), .itens = {linha(10, 2, QStringLiteral("y"))}});
    EXPECT_EQ(a->generateHash(), b->generateHash());
    // SHA-512 yields 64 bytes, written as two hexadecimal digits each.
    EXPECT_EQ(a->generateHash().size(), 128);
    b->itens().first()->setQtd(3);
    EXPECT_NE(a->generateHash(), b->generateHash());
}

// The fingerprint's definition, step by step: the contract's object with "id" and
// "dataHoraCriado" removed from it and from every object nested in it, at any depth, as JSON
// text in key order, and the SHA-512 of its UTF-8 bytes.
void semIdentidade(nlohmann::ordered_json& json) {
    // Erasing a key that is absent does nothing, so objects without an id or creation time pass
    // through unchanged. The ordered JSON type keeps the remaining keys in the order the contract
    // wrote them, which matters because the digest depends on the text.
    if (json.is_object()) {
        json.erase("id");
        json.erase("dataHoraCriado");
    }
    // Structured means object or array. Arrays have no keys to erase but must still be entered,
    // since lines, shares and payments sit inside them.
    if (json.is_structured())
        for (auto& filho : json) semIdentidade(filho);
}

// Computes the expected digest with one OpenSSL call over the whole text, separately from the
// store's own generateHash, so the two can be checked against each other.
QString sha512(const std::string& texto) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int tamanho = 0;
    EVP_Digest(texto.data(), texto.size(), digest, &tamanho, EVP_sha512(), nullptr);
    // The length is passed explicitly because a digest may contain zero bytes, at which a
    // length-less conversion would stop.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(tamanho)).toHex());
}

// Rebuilds the fingerprint from the contract and compares it with the store's answer, first for a
// small sale with many kinds of children and then for a long one.
TEST(VendaStoreTest, FingerprintIsTheDigestOfTheContractTextWithoutIdsAndCreationTimes) {
    ManualClock clock(kCriado);
    const auto venda = vendaCompleta();
    nlohmann::ordered_json json = VendaContract(venda->toDto(), venda->idDispositivo()).toJson();
    // These three checks make sure the sale really has a share, a transaction and a table session
    // in its JSON. Without them the test could pass with no nested ids to remove.
    ASSERT_FALSE(json["vendaItens"][0]["vendaItemPagamentoParcelas"].empty());
    ASSERT_TRUE(json["vendaFormasPagamentos"][0]["vendaFormaPagamentoTransacao"].is_object());
    ASSERT_TRUE(json["vendaAtendimento"].is_object());
    semIdentidade(json);
    EXPECT_EQ(venda->generateHash(), sha512(json.dump()));

    // A sale whose text is digested in several pieces.
    VendaItemStores linhas;
    for (int i = 0; i < 300; ++i) linhas << linha(1 + i % 7, 1 + i % 3, QStringLiteral("l-%1").arg(i));
    const VendaStore grande({.itens = linhas, .descontoPercentual = 3.33333});
    nlohmann::ordered_json jsonGrande = VendaContract(grande.toDto(), grande.idDispositivo()).toJson();
    semIdentidade(jsonGrande);
    // Requires more than 196,608 bytes of text, so the sale stays long enough for this check even
    // if the contract becomes shorter.
    ASSERT_GT(jsonGrande.dump().size(), 3u * 64 * 1024);
    EXPECT_EQ(grande.generateHash(), sha512(jsonGrande.dump()));
}

// Stored sales and peers keep fingerprints: the same content must keep giving the same digest,
// whatever way the text is written.
TEST(VendaStoreTest, FingerprintOfAKnownSaleNeverChanges) {
    ManualClock clock(kCriado);
    // The literal depends on the builders as well as on the algorithm: editing content of
    // vendaCompleta, linha or parcela that the fingerprint covers breaks this test although the
    // digest is computed as before.
    EXPECT_EQ(vendaCompleta()->generateHash().toStdString(),
              "889b6d0846b6932e386afa16f52a0cfd2ac99562ba82b6b71ae5e32abf4b1aa7e5d8ec8a7a10110f20cbe61d0cb66681390838112ac1f26a3929e23e715413ae");
}

// Applies one small change at a time to one of two equal sales and expects their fingerprints to
// part.
TEST(VendaStoreTest, FingerprintTellsEveryKindOfChangeApart) {
    ManualClock clock(kCriado);
    struct Caso {
        const char* nome;
        std::function<void(VendaStore&)> mudar;
    };
    const Caso casos[] = {
        {"a line's note", [](VendaStore& v) { v.itens().first()->setObservacao(QStringLiteral("sem gelo")); }},
        {"a note that differs by a quote", [](VendaStore& v) { v.itens().first()->setObservacao(QStringLiteral("a\"b")); }},
        {"a line cancelled", [](VendaStore& v) { v.itens().first()->setCancelado(true); }},
        {"a line's discount", [](VendaStore& v) { v.itens().first()->setDescontoPercentual(0.001); }},
        {"the sale's note", [](VendaStore& v) { v.setObservacao(QStringLiteral("mesa 4")); }},
        {"the sale's discount", [](VendaStore& v) { v.setDescontoPercentual(5); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Both sales are built anew for each case, so a change made by one case does not carry
        // over into the next.
        VendaStore antes(VendaStore::Campos{.itens = {linha(10, 2, QStringLiteral("x")), linha(3, 1, QStringLiteral("y"))}});
        VendaStore depois(VendaStore::Campos{.itens = {linha(10, 2, QStringLiteral("x")), linha(3, 1, QStringLiteral("y"))}});
        // Both first lines start with a note of four characters: a, backslash, quote, b. The quote
        // case then sets a, quote, b, so it differs by the backslash alone and fails if escaping
        // in the JSON text makes the two alike.
        depois.itens().first()->setObservacao(QStringLiteral("a\\\"b"));
        antes.itens().first()->setObservacao(QStringLiteral("a\\\"b"));
        // Confirms that the twins agree before the change; otherwise the inequality below would
        // prove nothing.
        ASSERT_EQ(antes.generateHash(), depois.generateHash());
        caso.mudar(depois);
        EXPECT_NE(antes.generateHash(), depois.generateHash());
    }
}

TEST(VendaStoreTest, TheReferenceFingerprintIsTakenHalfASecondAfterConstruction) {
    ManualClock clock(kCriado);
    VendaStore venda({.itens = {linha(10, 1)}});
    venda.itens().first()->setQtd(2);  // before the snapshot: part of the reference
    // One millisecond short of the snapshot there is no reference yet, and a sale without a
    // reference reports no change even though its quantity was edited.
    clock.advance(499);
    EXPECT_FALSE(venda.hash());
    EXPECT_FALSE(venda.alterada());
    // Reaches exactly 500 ms. The reference now includes quantity 2, so the earlier edit does not
    // count as a change.
    clock.advance(1);
    ASSERT_TRUE(venda.hash());
    EXPECT_FALSE(venda.alterada());
    venda.setObservacao(QStringLiteral("sem cebola"));
    EXPECT_TRUE(venda.alterada());
    // Putting the note back makes the sale unchanged again: the answer comes from comparing
    // content, not from a flag that remembers a write.
    venda.setObservacao(QString());
    EXPECT_FALSE(venda.alterada());
}

// Covers stores destroyed while their snapshot timer is still running, which must cancel it; a
// timer firing later would reach a store that no longer exists.
TEST(VendaStoreTest, AStoreGoneBeforeItsSnapshotNeverTakesIt) {
    ManualClock clock(kCriado);
    {
        // This sale dies at the end of the block, 250 ms into its 500 ms wait.
        auto curta = std::make_shared<VendaStore>(VendaStore::Campos{.itens = {linha(10, 1)}});
        clock.advance(250);
    }
    // Every read of the grouped lines builds a throw-away sale with its own timer.
    VendaStore venda({.itens = {linha(10, 1), linha(10, 1)}});
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(venda.itensAgrupados().isEmpty());
    clock.advance(2000);  // would fire the timers of every store above if they outlived them
    // The surviving sale was built at 250 ms, so its snapshot was due at 750 ms, well before the
    // clock reaches 2,250 ms.
    EXPECT_TRUE(venda.hash());
}

// The sale listens to its lines while it holds them and must stop when they are replaced.
TEST(VendaStoreTest, AChildsChangeNotifiesTheSale) {
    VendaStore venda({.itens = {linha(10, 1)}});
    QSignalSpy spy(&venda, &ObservableStore::changed);
    venda.itens().first()->setQtd(2);
    EXPECT_EQ(spy.count(), 1);
    // Copies the shared pointer, keeping the line alive after the sale drops it, so that its later
    // change can be observed.
    const auto antiga = venda.itens().first();
    venda.setItens({});
    // Replacing the list notified the sale's readers as well; the count restarts so that only the
    // detached line's change could be seen.
    spy.clear();
    antiga->setQtd(3);
    EXPECT_EQ(spy.count(), 0);
}

// Turns a sale into a record, spoils the record's derived amounts, builds a store from it and
// turns that into a record again. Identities and the percentage must survive, while amounts are
// worked out afresh.
TEST(VendaStoreTest, RecordRoundTripKeepsIdsAndRecomputesTotals) {
    ManualClock clock(kCriado);
    const auto origem = vendaCompleta();
    origem->setDescontoPercentual(5);
    origem->setCodigoVenda(123);
    origem->setCodigoDispositivo(7);
    VendaDto record = origem->toDto();
    // The display code puts the device code, padded to three digits, before the sale code: 7 and
    // 123 give "007.123".
    EXPECT_EQ(record.codigoVendaDisplay(), QStringLiteral("007.123"));
    EXPECT_EQ(record.tituloVendaDisplay(), QStringLiteral("Mesa 12"));
    record.descontoReais = 999;  // the currency amount is never read back
    // Like the discount amount above, this total is deliberately wrong. If the factory trusted it,
    // the comparison with the original sale's total below would fail.
    record.valorTotal = 999;
    // The store does not carry these accounts, so the one added here must be gone from the second
    // record.
    record.contasPagarReceber.append(ContaPagarReceberDto());
    const auto copia = VendaStoreFactory::fromDto(record);
    const VendaDto volta = copia->toDto();
    EXPECT_EQ(volta.base->id, QStringLiteral("v-old"));
    EXPECT_EQ(volta.codigoVenda, 123);
    ASSERT_EQ(volta.itens.size(), 2);
    EXPECT_EQ(volta.itens[0].base.id, QStringLiteral("i-1"));
    EXPECT_TRUE(volta.itens[1].base.isDeleted());
    EXPECT_EQ(volta.pagamento.todas().size(), 2);
    EXPECT_EQ(volta.taxasServico.size(), 1);
    EXPECT_EQ(volta.atendimento->identificador, QStringLiteral("12"));
    EXPECT_EQ(volta.descontoPercentual, 5);
    EXPECT_EQ(volta.descontoReais, origem->toDto().descontoReais);
    EXPECT_EQ(volta.valorTotal, origem->valorTotal());
    EXPECT_EQ(volta.informadoDescontoPercentualOuReais, true);
    EXPECT_TRUE(volta.contasPagarReceber.isEmpty());
    // The strongest check of the trip: content covered by the fingerprint that was lost or altered
    // on the way would change the digest.
    EXPECT_EQ(copia->generateHash(), origem->generateHash());

    // A record without a kind is read as a counter sale.
    VendaDto semTipo = record;
    semTipo.tipoVenda.reset();
    EXPECT_EQ(VendaStoreFactory::fromDto(semTipo)->toDto().tipoVenda, EnumTipoVenda::negociacao);
}

// Follows every link of the tree after its ids are renewed: child to sale, share to line or fee,
// share to payment and transaction to payment.
TEST(VendaStoreTest, RecriarIdsGivesTheWholeTreeNewIdentities) {
    ManualClock clock(kCriado);
    const auto venda = vendaCompleta();
    const auto pago = venda->pagamento()->getPagamentos()[0];
    const auto solto = venda->pagamento()->getPagamentos()[1];
    // Copied by value before the call. `base()` returns a reference, so holding that instead would
    // compare the new id with itself.
    const QString idPagoAntigo = pago->base().id;
    const QString idSoltoAntigo = solto->base().id;
    const BaseStoreFields destino(QStringLiteral("v-destino"));
    venda->recriarIds(destino);

    EXPECT_EQ(venda->base().id, QStringLiteral("v-destino"));
    for (const auto& item : venda->itens()) {
        EXPECT_NE(item->base().id, QStringLiteral("i-1"));
        EXPECT_NE(item->base().id, QStringLiteral("i-2"));
        // The lines were built with a valid creation time, so an invalid one here shows that
        // renewal clears it.
        EXPECT_FALSE(item->base().dataHoraCriado.isValid());
        EXPECT_EQ(item->idVenda, QStringLiteral("v-destino"));
        // Shares name their line by id, so each has to take the new id of the line that holds it.
        for (const auto& p : item->parcelas()) EXPECT_EQ(p->idVendaItem(), item->base().id);
    }
    EXPECT_TRUE(venda->itens()[1]->base().isDeleted());  // deletion time kept
    EXPECT_NE(pago->base().id, idPagoAntigo);
    // A payment with no share pointing to it is renewed too; renewal must not be driven by the
    // shares alone.
    EXPECT_NE(solto->base().id, idSoltoAntigo);
    EXPECT_EQ(pago->idVenda, QStringLiteral("v-destino"));
    // The share and the transaction must agree with the entry's new id, or releasing that payment
    // later would not find its shares.
    EXPECT_EQ(venda->itens()[0]->parcelas()[0]->idVendaFormaPagamento(), pago->base().id);
    EXPECT_EQ(pago->transacao()->idVendaFormaPagamento, pago->base().id);
    const auto taxa = venda->taxasServico().first();
    EXPECT_EQ(taxa->idVenda, QStringLiteral("v-destino"));
    EXPECT_EQ(taxa->parcelas().first()->idTaxaServico(), taxa->base.id);
    EXPECT_TRUE(taxa->parcelas().first()->idVendaFormaPagamento().isNull());  // no payment changed it
    EXPECT_EQ(venda->recebimentos().first()->idVenda, QStringLiteral("v-destino"));
    EXPECT_NE(venda->atendimento()->base.id, QStringLiteral("at"));
    EXPECT_EQ(venda->atendimento()->idVenda, QStringLiteral("v-destino"));

    VendaStore simples({.itens = {linha(3, 1, QStringLiteral("s"))}});
    // Without a target the sale makes an id of its own, and its lines must take that one.
    // Comparing with a null string checks that the id is not empty, since Qt treats the two as
    // equal.
    simples.recriarIds();
    EXPECT_NE(simples.base().id, QString());
    EXPECT_NE(simples.itens().first()->base().id, QStringLiteral("s"));
    EXPECT_EQ(simples.itens().first()->idVenda, simples.base().id);
}

TEST(VendaStoreTest, SharedChildrenAfterAtualizarDados) {
    VendaStore tela;
    VendaStore copia({.itens = {linha(10, 1)}, .descontoPercentual = 3});
    copia.idOperador = QStringLiteral("op");
    tela.atualizarDados(copia);
    // The lists hold shared pointers, so equality here means the very same line stores, not lines
    // with equal content.
    EXPECT_EQ(tela.itens(), copia.itens());
    EXPECT_EQ(tela.descontoPercentual(), 3);
    EXPECT_EQ(tela.idOperador, QStringLiteral("op"));
    // 10 less 3 % is 9.7. After the quantity becomes 5, the gross is 50 and the net 48.5.
    EXPECT_DOUBLE_EQ(copia.valorTotal(), 9.7);
    tela.itens().first()->setQtd(5);  // the same line: the copy's total follows, less its 3 %
    EXPECT_DOUBLE_EQ(copia.valorTotal(), 48.5);

    // A cancelled line is used because the clearing must also reach lines that a walk over the
    // live ones would skip.
    auto cancelado = linha(2, 1);
    cancelado->setCancelado(true);
    cancelado->setMarcadoParaImpressaoCancelamento(true);
    tela.setItens({cancelado});
    tela.limparItensMarcadosParaImpressaoCancelamento();
    EXPECT_FALSE(cancelado->marcadoParaImpressaoCancelamento());
}

TEST(VendaStoreTest, PaidLabelAndRemainder) {
    struct Case {
        double item;
        std::optional<double> pago;  // none: no payment set
        const char* label;
        double restante;
    };
    // A sale worth nothing with an empty payment set counts as paid; 20 of 50 leaves 30; 70 on 50
    // leaves 0 rather than -20. With 50 to pay and nothing received the label is empty, whether
    // the payment set is empty or absent.
    const Case cases[] = {
        {0, 0, "PAGO", 0}, {50, 20, "PARCIALMENTE PAGO", 30}, {50, 70, "PAGO", 0}, {50, 0, "", 50},
        {50, std::nullopt, "", 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::shared_ptr<VendaPagamentoStore> pagamento;
        // A payment of 0 gives a payment set without entries, whereas no value leaves the pointer
        // null. The sale has to cope with both.
        if (c.pago) {
            pagamento = std::make_shared<VendaPagamentoStore>();
            if (*c.pago > 0)
                pagamento->adicionarPagamento(
                    VendaFormaPagamentoStore::novo(EnumFormaPagamento::dinheiro, QString(), QString(), *c.pago));
        }
        VendaItemStores itens;
        // A price of 0 means no line at all, not a line worth 0.
        if (c.item > 0) itens << linha(c.item, 1);
        VendaStore venda({.pagamento = pagamento, .itens = itens});
        EXPECT_EQ(venda.pagoDescricaoDisplay(), QString::fromUtf8(c.label));
        EXPECT_EQ(venda.valorRestante(), c.restante);
    }
}

TEST(VendaStoreTest, DeliveryButtonStatusAndLabels) {
    const auto pedido = [](EnumDeliveryTipoEntrega tipo, EnumDeliveryPedidoStatus status) {
        return std::make_shared<VendaDeliveryStore>(VendaDeliveryStore::Campos{.tipoEntrega = tipo, .status = status});
    };
    const auto umPagamento = std::make_shared<VendaPagamentoStore>(
        FormasPagamentoStores{VendaFormaPagamentoStore::novo(EnumFormaPagamento::pix, QString(), QString(), 5)});
    using T = EnumDeliveryTipoEntrega;
    using S = EnumDeliveryPedidoStatus;
    struct Case {
        const char* nome;
        T tipo;
        S status;
        bool comPagamento;
        bool comNota;
        bool mostra;
    };
    // As these rows show, a pick-up order needs a payment before the button appears, while an
    // order for an address needs to have left, paid or not. An invoice id hides the button even
    // when the order is finished and paid.
    const Case cases[] = {
        {"retirada com pagamento", T::retiradaNoLocal, S::aberto, true, false, true},
        {"retirada sem pagamento", T::retiradaNoLocal, S::saiuParaEntrega, false, false, false},
        {"endereco em preparo", T::entregaNoEndereco, S::emPreparo, true, false, false},
        {"endereco a confirmar", T::entregaNoEndereco, S::aguardandoConfirmacao, false, false, false},
        {"endereco saiu", T::entregaNoEndereco, S::saiuParaEntrega, false, false, true},
        {"com nota", T::retiradaNoLocal, S::finalizado, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        VendaStore venda({.pagamento = c.comPagamento ? umPagamento : nullptr,
                          .idNotaFiscal = c.comNota ? QStringLiteral("nf") : QString(),
                          .tipoVenda = EnumTipoVenda::delivery,
                          .delivery = pedido(c.tipo, c.status)});
        EXPECT_EQ(venda.showButtonNFCe(), c.mostra);
    }
    // A default sale is a counter sale, not a delivery, so it does not offer the button.
    EXPECT_FALSE(VendaStore().showButtonNFCe());

    VendaStore apagada({.dataHoraDeletado = kCriado});
    EXPECT_TRUE(apagada.cancelada());
    VendaStore soOperador({.vendaCancelada = true});
    EXPECT_FALSE(soOperador.cancelada());
    // With no payment order at all the answer is true, so callers cannot take it as proof that an
    // order exists.
    EXPECT_TRUE(VendaStore().ultimaOrdemPagamentoCancelada());
    EXPECT_EQ(VendaStore().tituloVendaDisplay(), QStringLiteral("Negociação"));
    EXPECT_EQ(VendaStore().clienteDisplay(), QStringLiteral("Não selecionado"));
    // Here the fourth argument is filled instead of the third, which vendaCompleta fills to get
    // "Mesa 12". That makes the session a tab, whose title differs between the ordinary and the
    // PAF display.
    VendaStore comanda({.tipoVenda = EnumTipoVenda::atendimento,
                        .atendimento = std::make_shared<VendaAtendimentoStore>(
                            BaseStoreFields(), QString(), QString(), QStringLiteral("c"), QStringLiteral("7"), false,
                            QString(), 1)});
    EXPECT_EQ(comanda.tituloVendaDisplay(), QStringLiteral("Comanda 7"));
    EXPECT_EQ(comanda.tituloVendaPAFDisplay(), QStringLiteral("Conta de Cliente 7"));
}

// Unlike `parcela`, this share takes its own value and selection and leaves the payment id and
// paid mark at their defaults, as a share waiting to be paid.
std::shared_ptr<VendaItemPagamentoParcelaStore> cotaDaConta(double valor, bool selecionada) {
    VendaItemPagamentoParcelaStore::Campos campos;
    campos.quantidade = 1;
    campos.valor = valor;
    campos.selecionado = selecionada;
    return std::make_shared<VendaItemPagamentoParcelaStore>(campos);
}

std::shared_ptr<VendaTaxaServicoStore> taxaDaConta(EnumTipoTaxaServico tipo, double valor,
                                                    const VendaItemPagamentoParcelaStores& cotas = {}) {
    VendaTaxaServicoStore::Campos campos;
    campos.tipo = tipo;
    campos.valor = valor;
    // The fee is selected, so it takes part in the sale's totals.
    campos.selecionada = true;
    campos.parcelas = cotas;
    return std::make_shared<VendaTaxaServicoStore>(campos);
}

std::shared_ptr<VendaPagamentoStore> pagoEm(EnumFormaPagamento forma, double valor) {
    return std::make_shared<VendaPagamentoStore>(
        FormasPagamentoStores{VendaFormaPagamentoStore::novo(forma, QStringLiteral("disp"), QStringLiteral("v"), valor)});
}

// Searches the list that also holds the entries apportionment adds for the sale and the return.
// The first match is returned, or null when there is none. The sale must have a payment set, since
// the pointer is used unchecked.
std::shared_ptr<VendaFormaPagamentoStore> entradaDe(const VendaStore& venda, EnumFormaPagamento forma) {
    for (const auto& f : venda.pagamento()->formasPagamentosComOperacoes())
        if (f->formaPagamento() == forma) return f;
    return nullptr;
}

TEST(VendaStoreTest, TheSelectionIsWeighedAgainstTheSalesOwnTotals) {
    // Lines netting 100 under a 10 % fee, 30 already paid in cash: a line share of 40 carries
    // 4 of the fee; with nothing selected the page proposes what is still open.
    auto linhaDividida = linha(100, 1);
    // The two shares add up to the line's 100, and 40 is ticked. Its part of the 10 % fee is 4,
    // giving the 44 expected below.
    linhaDividida->setParcelas({cotaDaConta(60, false), cotaDaConta(40, true)});
    VendaStore venda({.pagamento = pagoEm(EnumFormaPagamento::dinheiro, 30),
                      .itens = {linhaDividida},
                      .taxasServico = {taxaDaConta(EnumTipoTaxaServico::percentual, 10)}});
    EXPECT_TRUE(venda.temParcelaSelecionada());
    EXPECT_FALSE(venda.possuiParcelaPaga());
    EXPECT_EQ(venda.valorTotalItensSelecionados(), 44);
    // Stays 0 because no share of the fee itself is ticked; the 4 belongs to the line's share and
    // is already counted in the 44.
    EXPECT_EQ(venda.totalSelecionadoPagamentoTaxaServico(), 0);
    EXPECT_EQ(venda.valorTotalItensTaxasServicoSelecionados(), 44);
    EXPECT_EQ(venda.valorTotalItensMaisTaxasSelecionadas(), 44);

    linhaDividida->parcelas()[1]->setSelecionado(false);
    EXPECT_FALSE(venda.temParcelaSelecionada());
    // 100 for the line plus 10 for the fee, less the 30 paid.
    EXPECT_EQ(venda.valorRestante(), 80);
    EXPECT_EQ(venda.valorTotalItensMaisTaxasSelecionadas(), 80);

    const VendaStore vazia;
    EXPECT_FALSE(vazia.temParcelaSelecionada() || vazia.possuiParcelaPaga());
    EXPECT_EQ(vazia.valorTotalItensTaxasServicoSelecionados(), 0);
}

// Pays, pays again and releases shares spread over two lines and a fee, counting the sale's
// notifications to show that several writes reach its readers as one change.
TEST(VendaStoreTest, PayingAndReleasingSharesIsOneChangeOfTheSale) {
    auto a = linha(50, 1);
    a->setParcelas({cotaDaConta(25, true), cotaDaConta(25, false)});
    auto b = linha(30, 1);
    b->setParcelas({cotaDaConta(30, true)});
    const auto taxa = taxaDaConta(EnumTipoTaxaServico::valor, 5, {cotaDaConta(5, true)});
    VendaStore venda({.itens = {a, b}, .taxasServico = {taxa}});
    // Holds the three ticked shares by pointer, because paying clears their selection and they
    // could no longer be found by it.
    const VendaItemPagamentoParcelaStores primeiroPagamento = {a->parcelas()[0], b->parcelas()[0], taxa->parcelas()[0]};
    QSignalSpy spy(&venda, &ObservableStore::changed);

    // Three shares, worth 25, 30 and 5, become paid in one call and cause one signal instead of
    // one per share.
    venda.marcarParcelasSelecionadasComoPagas(QStringLiteral("pg-1"));
    EXPECT_EQ(spy.count(), 1);
    for (const auto& p : primeiroPagamento) {
        EXPECT_TRUE(p->pago() && !p->selecionado());
        EXPECT_EQ(p->idVendaFormaPagamento(), QStringLiteral("pg-1"));
    }
    EXPECT_FALSE(a->parcelas()[1]->pago());
    EXPECT_TRUE(venda.possuiParcelaPaga());
    EXPECT_FALSE(venda.temParcelaSelecionada());

    spy.clear();
    venda.marcarParcelasSelecionadasComoPagas(QStringLiteral("pg-x"));
    EXPECT_EQ(spy.count(), 0) << "nothing selected, nothing changed";

    // The share left over is paid by a second entry, so the release of the first has something it
    // must not touch.
    a->parcelas()[1]->setSelecionado(true);
    venda.marcarParcelasSelecionadasComoPagas(QStringLiteral("pg-2"));
    spy.clear();
    venda.desmarcarParcelas(QStringLiteral("pg-1"));
    EXPECT_EQ(spy.count(), 1);
    for (const auto& p : primeiroPagamento) {
        // A released share returns to being free, not to being ticked: the selection it had before
        // payment is not restored.
        EXPECT_FALSE(p->pago() || p->selecionado());
        EXPECT_TRUE(p->idVendaFormaPagamento().isNull());
    }
    EXPECT_TRUE(a->parcelas()[1]->pago()) << "another payment's share stays paid";
    EXPECT_EQ(a->parcelas()[1]->idVendaFormaPagamento(), QStringLiteral("pg-2"));

    spy.clear();
    // Releasing the same payment a second time finds no share with its id and must stay silent.
    venda.desmarcarParcelas(QStringLiteral("pg-1"));
    EXPECT_EQ(spy.count(), 0);
}

// An exchange needs two additional entries, one for the sale and one for the return, and they must
// balance: the 80 of goods is covered by 50 returned and 30 in cash.
TEST(VendaStoreTest, AnExchangeIsApportionedFromTheSalesOwnValues) {
    // Goods of 80 taken, goods of 50 brought back, 30 paid in cash.
    VendaItemDevolvidoStore::Campos devolvido;
    // Two units at 25 make the returned 50.
    devolvido.precoVenda = 25;
    devolvido.quantidade = 2;
    VendaStore venda({.base = BaseStoreFields(QStringLiteral("v-9"), kCriado),
                      .idDispositivo = QStringLiteral("caixa-2"),
                      .pagamento = pagoEm(EnumFormaPagamento::dinheiro, 30),
                      .itens = {linha(80, 1)},
                      .itensDevolvidos = {std::make_shared<VendaItemDevolvidoStore>(devolvido)}});
    // Fetched before the call and read after it, so the test also shows that the existing cash
    // entry is updated in place.
    const auto dinheiro = entradaDe(venda, EnumFormaPagamento::dinheiro);
    QSignalSpy spy(&venda, &ObservableStore::changed);

    venda.calcularValorFormasPagamentoOperacao();
    // New entries are added and amounts written, yet the sale's readers are told once.
    EXPECT_EQ(spy.count(), 1);
    // These two entries are looked up after the call because the apportionment itself creates
    // them.
    const auto vendaEntrada = entradaDe(venda, EnumFormaPagamento::venda);
    const auto devolucao = entradaDe(venda, EnumFormaPagamento::devolucao);
    ASSERT_TRUE(vendaEntrada && devolucao);
    EXPECT_EQ(vendaEntrada->valor(), 80);
    EXPECT_EQ(vendaEntrada->valorDevolucao(), 50);
    EXPECT_EQ(devolucao->valor(), 50);
    EXPECT_EQ(devolucao->valorVenda(), 50);
    EXPECT_EQ(dinheiro->valorVenda(), 30);
    for (const auto& entrada : {vendaEntrada, devolucao}) {
        // The created entries must carry this sale's id and device, since nobody else fills them
        // in.
        EXPECT_EQ(entrada->idVenda, QStringLiteral("v-9"));
        EXPECT_EQ(entrada->idDispositivo, QStringLiteral("caixa-2"));
    }
}

TEST(VendaStoreTest, ApportionmentReachesTheSalesInstalmentsAndLeavesADeliveryFeeAlone) {
    // An instalment of 50 received with goods of 30, one card of 80.
    auto parcela = std::make_shared<RecebimentoPagamentoStore>();
    // The card's 80 covers the instalment's 50 and the goods' 30, leaving nothing for a return.
    parcela->contaPagarReceber.valor = 50;
    VendaStore comParcela({.pagamento = pagoEm(EnumFormaPagamento::cartaoCredito, 80),
                           .itens = {linha(30, 1)},
                           .recebimentos = {parcela}});
    comParcela.calcularValorFormasPagamentoOperacao();
    const auto cartao = entradaDe(comParcela, EnumFormaPagamento::cartaoCredito);
    EXPECT_EQ(cartao->valorRecebimento(), 50);
    EXPECT_EQ(cartao->valorVenda(), 30);
    // The settled amount is written back to the instalment itself, not just to the card entry.
    EXPECT_EQ(parcela->valorLiquidado(), 50);
    EXPECT_EQ(comParcela.pagamento()->formasPagamentosComOperacoes().size(), 1) << "both operation entries went again";

    // A delivery fee alone is no operation: nothing is apportioned.
    VendaDeliveryStore::Campos delivery;
    delivery.taxaEntrega = std::make_shared<VendaDeliveryTaxaEntregaStore>(QStringLiteral("Centro"), 7);
    // The payment equals the delivery fee of 7 and there are no lines, so the three apportioned
    // parts must add up to 0 and no operation entry may appear.
    VendaStore soEntrega({.pagamento = pagoEm(EnumFormaPagamento::pix, 7),
                          .tipoVenda = EnumTipoVenda::delivery,
                          .delivery = std::make_shared<VendaDeliveryStore>(delivery)});
    soEntrega.calcularValorFormasPagamentoOperacao();
    const auto pix = entradaDe(soEntrega, EnumFormaPagamento::pix);
    EXPECT_EQ(pix->valorVenda() + pix->valorRecebimento() + pix->valorDevolucao(), 0);
    EXPECT_EQ(soEntrega.pagamento()->formasPagamentosComOperacoes().size(), 1);

    // Without a payment set the call must return without creating one and without notifying
    // anybody.
    VendaStore semPagamento({.itens = {linha(10, 1)}});
    QSignalSpy spy(&semPagamento, &ObservableStore::changed);
    semPagamento.calcularValorFormasPagamentoOperacao();
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(semPagamento.pagamento(), nullptr);
}

}  // namespace
