/*
 * Runs the voucher controller, service and repository together against a real database. The
 * fixture writes each sale line twice, as a row and as a DTO, because the controller takes the
 * lines from the DTO while vouchers are read from and tied to the rows. The tests cover which
 * units are offered, numbering and reuse, index use, barcode clashes and a save that fails midway.
 * Reopening the dialog is imitated by loading the same sale into a new controller.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/modules/pdv/submodules/cupom_troca/controllers/selecionar_itens_cupom_troca_controller.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/sqflite/testdata/planos_das_instrucoes.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace cupom_troca_test {

// A finished sale "v1" of device code 7 on a real file: 3 units of water, a cancelled line,
// 1.5 kg of meat and a composition line.
class CupomTrocaTest : public ProdutoDatabaseTest {
protected:
    void SetUp() override {
        // The base set-up goes first because the inserts below already use db().
        ProdutoDatabaseTest::SetUp();
        VendaBancoFixture::inserir(*db(), "venda", {{"id_venda", "v1"}, {"codigo_dispositivo", 7}, {"tipo_venda", 1},
                                                    {"data_hora_finalizada", "2026-01-02T10:00:00.000"}});
        linha("i1", "Água", 3, "UN", 0);
        linha("i2", "Suco", 1, "UN", 0, true);
        linha("i3", "Picanha", 1.5, "KG", 3);
        linha("i4", "Sabor", 1, "UN", 0, false, "c1");
        venda.base = BaseDtoFields{"v1", QDateTime(QDate(2026, 1, 2), QTime(9, 0)), {}, {}};
        venda.codigoDispositivo = 7;
    }

    // Adds one line to both the database and the DTO under the same id, so a voucher generated
    // from the DTO finds its row. A non-empty composicao also creates the composition row, before
    // the line that names it.
    void linha(const QString& id, const QString& descricao, double qtd, const QString& unidade, int decimais,
               bool cancelado = false, const QString& composicao = {}) {
        if (!composicao.isEmpty())
            VendaBancoFixture::inserir(*db(), "venda_item_composicao", {{"id_venda_item_composicao", composicao},
                                                                        {"id_venda", "v1"}});
        ColumnMap colunas{{"id_venda_item", id}, {"id_venda", "v1"}, {"qtd", qtd},
                          {"casas_decimais_unidade", decimais}, {"cancelado", cancelado ? 1 : 0}, {"descricao", descricao}};
        if (!composicao.isEmpty()) colunas.insert("id_venda_item_composicao", composicao);
        VendaBancoFixture::inserir(*db(), "venda_item", colunas);
        VendaItemDto item;
        item.base = BaseDtoFields{id, QDateTime(QDate(2026, 1, 2), QTime(9, 0)), {}, {}};
        item.descricao = descricao;
        item.qtd = qtd;
        item.unidade = unidade;
        item.casasDecimaisUnidade = decimais;
        item.cancelado = cancelado;
        item.idVendaItemComposicao = composicao;
        venda.itens << item;
    }

    // One text per entry, in list order, so a single comparison checks which entries exist, their
    // quantity and their voucher state.
    QStringList entradas(SelecionarItensCupomTrocaController& c) const {
        QStringList textos;
        for (const auto& item : c.itens())
            textos << item->vendaItem().descricao + " " + item->unidadeDisplay() + " " + item->cupomGeradoDisplay();
        return textos;
    }

    // Reads the table directly, without the repository's filters, so deleted vouchers count too.
    // Each text is number, barcode, line and quantity, as in "2 007000002 i3 1.5"; a quantity of
    // 1.0 prints as "1".
    QStringList codigos() {
        QStringList lidos;
        for (const SqlRow& row : db()->rawQuery("SELECT codigo_cupom, codigo_barras, id_venda_item, quantidade "
                                                "FROM cupom_troca ORDER BY codigo_cupom"))
            lidos << QString("%1 %2 %3 %4")
                         .arg(row.value("codigo_cupom").toInt())
                         .arg(row.value("codigo_barras").toString(), row.value("id_venda_item").toString())
                         .arg(row.value("quantidade").toDouble());
        return lidos;
    }

    std::shared_ptr<CupomTrocaService> service = std::make_shared<CupomTrocaService>(
        std::make_shared<CupomDeTrocaRepository>(), std::make_shared<VendaItemRepositoryLocal>());
    VendaDto venda;
};

TEST_F(CupomTrocaTest, EveryLiveUnitOutsideCompositionsIsOfferedAndAUnitWithDecimalsAsAWhole) {
    SelecionarItensCupomTrocaController c(service, "d1");
    c.load(venda);
    // Three units of water give three entries and the 1.5 kg of meat gives one. The cancelled
    // juice and the composition line give none.
    EXPECT_EQ(entradas(c), (QStringList{"Água 1 UN Cupom pendente", "Água 1 UN Cupom pendente",
                                        "Água 1 UN Cupom pendente", "Picanha 1,500 KG Cupom pendente"}));

    // "Selecionar todos": unticked with any entry unticked, ticks all, then unticks all.
    EXPECT_FALSE(c.todosSelecionados());
    // With one of four ticked, the first call must tick the rest rather than invert each entry;
    // only the second call, with all ticked, clears them.
    c.itens().at(1)->setSelecionado(true);
    c.selecionarTodos();
    EXPECT_TRUE(c.todosSelecionados());
    c.selecionarTodos();
    for (const auto& item : c.itens()) EXPECT_FALSE(item->selecionado());
    try {
        // With nothing ticked this stores nothing and does not throw; the refusal comes from
        // collecting the vouchers.
        c.gerarCupons();
        c.getCuponsItensSelecionados();
        ADD_FAILURE() << "nothing was ticked";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), "Nenhum cupom foi selecionado.");
    }
    EXPECT_TRUE(codigos().isEmpty());

    SelecionarItensCupomTrocaController vazio(service, "d1");
    vazio.load(VendaDto());
    // A sale without lines must not count as fully ticked, which a plain "no entry is unticked"
    // check would answer.
    EXPECT_FALSE(vazio.todosSelecionados());
}

TEST_F(CupomTrocaTest, VouchersAreNumberedPerDeviceAndReusedOnAReprint) {
    SelecionarItensCupomTrocaController c(service, "d1");
    c.load(venda);
    // Entry 0 is the first unit of water and entry 3 the meat, after the three units of water.
    c.itens().at(0)->setSelecionado(true);
    c.itens().at(3)->setSelecionado(true);
    c.gerarCupons();
    const QList<CupomTrocaDto> primeiros = c.getCuponsItensSelecionados();
    ASSERT_EQ(primeiros.size(), 2);
    EXPECT_EQ(primeiros.at(0).codigoBarras, "007000001");
    // Numbers follow list order across lines: the sale's device code 7 becomes "007", followed by
    // the number in six digits. The meat's voucher carries the whole 1.5.
    EXPECT_EQ(codigos(), (QStringList{"1 007000001 i1 1", "2 007000002 i3 1.5"}));

    // Reopened: the two show as generated; all three units of water and the meat confirmed
    // create two new vouchers only, and the result keeps the list order.
    SelecionarItensCupomTrocaController reaberto(service, "d1");
    reaberto.load(venda);
    // The stored voucher of the water line lands on its first unit, leaving the other two pending.
    EXPECT_EQ(entradas(reaberto), (QStringList{"Água 1 UN Cupom gerado", "Água 1 UN Cupom pendente",
                                               "Água 1 UN Cupom pendente", "Picanha 1,500 KG Cupom gerado"}));
    reaberto.selecionarTodos();
    reaberto.gerarCupons();
    QStringList barras;
    for (const CupomTrocaDto& cupom : reaberto.getCuponsItensSelecionados()) barras << cupom.codigoBarras;
    // The second and third units of water take numbers 3 and 4, while the meat keeps 2. List order
    // therefore gives 1, 3, 4, 2 and not the numeric order.
    EXPECT_EQ(barras, (QStringList{"007000001", "007000003", "007000004", "007000002"}));
    EXPECT_EQ(codigos().size(), 4);

    // A deleted voucher is offered again as pending, and its number is never given again.
    db()->execute("UPDATE cupom_troca SET data_hora_deletado = '2026-01-03T10:00:00.000' WHERE codigo_cupom = 4");
    SelecionarItensCupomTrocaController depois(service, "d1");
    // Vouchers 1 and 3 remain live for the water and fill its first two units, so the third is the
    // one left without.
    depois.load(venda);
    EXPECT_EQ(depois.itens().at(2)->cupomGeradoDisplay(), "Cupom pendente");
    depois.itens().at(2)->setSelecionado(true);
    depois.gerarCupons();
    // The deleted row still holds number 4, so the greatest plus one is 5.
    EXPECT_EQ(depois.getCuponsItensSelecionados().first().codigoCupom, 5);

    // Another device numbers its own from 1.
    EXPECT_EQ(service->getProximoCodigoCupom("d2"), 1);
}

// A voucher's number (the device's greatest plus one), the check that its barcode is free and
// the voucher of a barcode are read off indexes: generating or finding a voucher never walks
// every voucher of the file.
TEST_F(CupomTrocaTest, VouchersAreNumberedAndFoundWithoutWalkingEveryVoucher) {
    const CupomDeTrocaRepository repositorio;
    // One query to examine: a label for failure messages, the call that runs it and the values
    // bound to its statement.
    struct Caso {
        const char* nome;
        std::function<void()> leitura;
        QVariantList argumentos;
    };
    // No voucher exists in this test, so the barcode lookup throws; catching that inside the case
    // lets the plan check go on.
    const Caso casos[] = {
        {"next number", [&] { repositorio.getProximoCodigoCupom("d1"); }, {"d1"}},
        {"barcode taken", [&] { repositorio.existeCodigoBarras("007000001"); }, {"007000001"}},
        {"voucher of a barcode",
         [&] { EXPECT_THROW(repositorio.getCupomTrocaByCodigoBarras("007000001"), AppException); },
         {"007000001", 1}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QStringList planos = planosDasInstrucoes(*db(), caso.leitura, caso.argumentos);
        // Each read must run exactly one statement, so the plan checked below is the whole cost of
        // the call.
        ASSERT_EQ(planos.size(), 1);
        // SQLite writes "USING" when an index serves the query, but a walk over a whole index also
        // reads "SCAN ... USING". Both checks are needed to prove a direct search.
        EXPECT_TRUE(planos.first().contains(QStringLiteral(" USING "))) << planos.first().toStdString();
        EXPECT_FALSE(planos.first().contains(QStringLiteral("SCAN"))) << planos.first().toStdString();
    }
}

TEST_F(CupomTrocaTest, OneBarcodeNamesOneVoucher) {
    // Another device already gave a voucher of this sale's device code the barcode this
    // device's next number would take: the number is skipped.
    db()->execute("INSERT INTO cupom_troca (id_cupom_troca, codigo_barras, codigo_cupom, quantidade, id_dispositivo, "
                  "id_venda_item) VALUES ('x', '007000001', 1, 1, 'd2', 'i1')");
    // Device d1 has no voucher yet, so it would start at 1, but 007000001 is taken by d2's row and
    // it moves on to 2.
    const CupomTrocaDto gerado = service->gerarCupom("d1", 7, "i1", 1);
    EXPECT_EQ(gerado.codigoCupom, 2);
    EXPECT_EQ(gerado.codigoBarras, "007000002");

    // The lookup takes a live voucher before a deleted one, then the lowest number.
    db()->execute("INSERT INTO cupom_troca (id_cupom_troca, data_hora_deletado, codigo_barras, codigo_cupom, quantidade, "
                  "id_dispositivo, id_venda_item) VALUES ('apagado', '2026-01-01T00:00:00.000', '555000001', 1, 1, 'd3', 'i1'),"
                  " ('vivo', NULL, '555000001', 9, 1, 'd4', 'i1'), ('vivo2', NULL, '555000001', 12, 1, 'd5', 'i1')");
    // Three vouchers share the barcode: the deleted one has number 1, the live ones 9 and 12.
    // Being live outranks the lower number, so 9 wins.
    EXPECT_EQ(service->getCupomTrocaByCodigoBarras("555000001").base->id, "vivo");
    db()->execute("UPDATE cupom_troca SET data_hora_deletado = '2026-01-01T00:00:00.000' WHERE id_cupom_troca LIKE 'vivo%'");
    // With all three deleted only the number decides, and 1 comes first.
    EXPECT_EQ(service->getCupomTrocaByCodigoBarras("555000001").base->id, "apagado");
    try {
        service->getCupomTrocaByCodigoBarras("000000000");
        ADD_FAILURE() << "no voucher carries it";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), "Cupom não encontrado.");
    }
    ASSERT_TRUE(service->getVendaItemCupom("i3").has_value());
    EXPECT_EQ(service->getVendaItemCupom("i3")->descricao, "Picanha");
    // Padding sets a least width and never cuts: a 4-digit device code and a 7-digit number pass
    // through whole.
    EXPECT_EQ(CupomTrocaService::codigoBarras(1234, 1234567), "1234" "1234567");
}

TEST_F(CupomTrocaTest, AFailedSaveStopsThereAndKeepsTheVouchersAlreadyStored) {
    // Copies the water line, 3 units, under an id with no row in venda_item. Inserted second, it
    // makes entries 0 to 2 real water, 3 to 5 the unknown line and 6 the meat.
    VendaItemDto fantasma = venda.itens.first();
    fantasma.base.id = "nao-existe";
    venda.itens.insert(1, fantasma);
    SelecionarItensCupomTrocaController c(service, "d1");
    c.load(venda);
    c.itens().at(0)->setSelecionado(true);
    c.itens().at(3)->setSelecionado(true);  // the line the database does not know
    c.itens().at(6)->setSelecionado(true);
    // Entry 0 is stored, entry 3 fails, and the exception leaves the loop before entry 6 is
    // reached.
    EXPECT_THROW(c.gerarCupons(), std::exception);
    EXPECT_EQ(codigos(), QStringList{"1 007000001 i1 1"});
    EXPECT_TRUE(c.itens().at(0)->temCupom());
    EXPECT_FALSE(c.itens().at(6)->temCupom());

    // Confirmed again without the bad line: nothing duplicated.
    c.itens().at(3)->setSelecionado(false);
    c.gerarCupons();
    // Entry 0 already has its voucher and is skipped. The failed attempt left no row behind, so
    // the meat takes number 2 with no gap.
    EXPECT_EQ(codigos(), (QStringList{"1 007000001 i1 1", "2 007000002 i3 1.5"}));
}

}  // namespace cupom_troca_test
