/*
 * Checks that committed database work outlives the sudden death of the process that wrote it. Each
 * scenario registers a writer under a name, and its test gives that name, the database path and a
 * check to the kill harness. A writer's commit returns a text line with what the check needs to
 * find the record again. The check opens the same file, compares it with the reported lines, looks
 * for partial writes that nobody reported, and closes it. The connection is shared through
 * SQFLiteHelper, so the tests close it before the harness starts.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <random>

#include "app/app_schema.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/modules/pdv/submodules/venda/services/venda_transferencia_service.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "testing/kill_test_harness.h"
#include "testing/temp_folder.h"
#include "testing/venda_de_teste.h"

namespace {

// A record with children, written the way the screens write it: the catalogue settings with
// one to seven opening periods, through the service's one transaction. The subdomain names
// how many periods the record was written with, so that a record the child committed but
// could not report is still checked whole.
QString durabilitySubdominio(int periods) { return QStringLiteral("duravel%1").arg(periods); }

// Start times differ by period, so a swapped or repeated row is noticed: period 0 gives
// 08:00-03:00 and period 6, the last one used, gives 14:00-03:00, still before the common end at
// 23:00.
QString durabilityInicio(int period) { return QStringLiteral("%1:00-03:00").arg(8 + period, 2, 10, QLatin1Char('0')); }

// Builds the record from the count alone, so the check can work out every expected value from the
// number in the reported line. Periods must stay between 1 and 7, because each one takes its own
// weekday value, p + 1.
ConfiguracaoCatalogoDto durabilityRecord(int periods) {
    ConfiguracaoCatalogoDto config;
    config.base = BaseDtoFields();
    config.setHabilitar(true);
    config.subdominio = durabilitySubdominio(periods);
    config.corPrimariaLightMode = QStringLiteral("ff112233");
    config.corPrimariaDarkMode = QStringLiteral("ff000000");
    QList<CatalogoHorarioAtendimentoDto> horarios;
    for (int p = 0; p < periods; ++p) {
        CatalogoHorarioAtendimentoDto horario;
        horario.base = BaseDtoFields();
        horario.diaDaSemana = EnumDiaAtendimentoHelper::getByValue(p + 1);
        horario.inicio = TimeOfDayWithTimeZone::fromTimeString(durabilityInicio(p));
        horario.fim = TimeOfDayWithTimeZone::fromTimeString(QStringLiteral("23:00-03:00"));
        horarios << horario;
    }
    config.horarios = horarios;
    return config;
}

// Registered while the program's globals are built, before any test runs. The text is the key: the
// test's options.writer must match it exactly. The outer function does the set-up and returns the
// inner one, which makes a single commit per call.
const KillTestHarness::Registration durabilityWriter("catalogue settings with opening periods", [] {
    // Opened once, as the application does at start-up.
    AppSchema::registrar();
    SQFLiteHelper().getDb();
    auto service = std::make_shared<ConfiguracaoCatalogoService>(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>());
    // Held by shared pointer so that the returned function, whose captures are const, can still
    // advance the generator, and copies of that function continue one sequence instead of
    // repeating it.
    auto random = std::make_shared<std::mt19937>(std::random_device{}());
    return KillTestHarness::Commit([service, random] {
        const int periods = 1 + int((*random)() % 7);
        const ConfiguracaoCatalogoDto stored = service->saveOrUpdate(durabilityRecord(periods));
        // The line is built only after saveOrUpdate has returned, so a reported id stands for
        // finished work. Its format is the id, one space and the count, for example "abc 3"; the
        // check splits at the space, so neither part may contain one.
        return stored.base->id + QLatin1Char(' ') + QString::number(periods);
    });
});

// A finished counter sale of one to five lines of one unit each of the same product, paid in
// cash, saved in one transaction; its note names how many lines it was written with.
QString durabilityVendaNota(int linhas) { return QStringLiteral("duravel-%1").arg(linhas); }
const QString kDurabilityProduto = QStringLiteral("produto-duravel");
// Starting stock of the product. The stock check subtracts the units sold from this number, so the
// product must be inserted with exactly this value.
constexpr double kDurabilityEstoque = 100000;

// Three lines give three items of one unit at 10, a cash payment of 30 and the note "duravel-3".
// The check recomputes all of these from the line count, so a change here must be repeated there.
VendaDto durabilityVenda(int linhas) {
    VendaItemStores itens;
    for (int i = 0; i < linhas; ++i) itens << linhaDeVenda(Uuid::v1(), kDurabilityProduto, QStringLiteral("Produto"), 1, 10);
    VendaDto venda = vendaPagaEmDinheiro(itens, QStringLiteral("dispositivo-duravel"));
    venda.observacao = durabilityVendaNota(linhas);
    return venda;
}

// Expects the product row to be in the file already: the sales test inserts it before starting the
// harness, and its check reads that row's stock. The reported line has the same form as above, id
// and count with a space between.
const KillTestHarness::Registration durabilityVendaWriter("finished sales", [] {
    AppSchema::registrar();
    SQFLiteHelper().getDb();
    auto repository = std::make_shared<VendaRepositoryLocal>();
    auto random = std::make_shared<std::mt19937>(std::random_device{}());
    return KillTestHarness::Commit([repository, random] {
        const int linhas = 1 + int((*random)() % 5);
        VendaDto venda = durabilityVenda(linhas);
        const QString id = repository->save(venda);
        return id + QLatin1Char(' ') + QString::number(linhas);
    });
});

// Leaves each test with a complete, closed database file in its working folder. Closing first
// drops a connection that an earlier test may have left open, since the connection outlives any
// single SQFLiteHelper object.
class DatabaseDurabilityTest : public WorkingFolderTest {
protected:
    void SetUp() override {
        WorkingFolderTest::SetUp();
        SQFLiteHelper::closeDb();
        AppSchema::registrar();
        SQFLiteHelper::setSchemaForTesting(std::nullopt);
        // The application's whole schema, built once; every child then opens an existing file.
        SQFLiteHelper().getDb();
        SQFLiteHelper::closeDb();
    }
    void TearDown() override {
        // Closed before the base class ends its work on the folder, in the reverse order of SetUp.
        SQFLiteHelper::closeDb();
        WorkingFolderTest::TearDown();
    }
};

TEST_F(DatabaseDurabilityTest, EveryReportedCommitSurvivesAHundredKillsWholeAndNothingIsHalfWritten) {
    ConfiguracaoCatalogoService service(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>());
    // Lives outside the check so that it keeps its value between calls. It counts the reported
    // lines already read back in full, which works because the reported list keeps its earlier
    // lines and grows at the end.
    qsizetype checkedInDetail = 0;
    KillTestHarness::Options options;
    options.writer = QStringLiteral("catalogue settings with opening periods");
    options.databasePath = SQFLiteHelper().getPath();
    options.check = [&](const QStringList& reported) {
        // Opened again as the application does after the crash, and closed for the next child.
        auto db = SQFLiteHelper().getDb();
        // All ids are loaded at once because every reported line is looked up again at each check:
        // a later kill could also damage a record that an earlier check had found.
        QSet<QString> stored;
        for (const SqlRow& row : db->rawQuery(QStringLiteral("SELECT id_config_catalogo FROM config_catalogo")))
            stored.insert(row.first().toString());
        for (const QString& line : reported) {
            const QString id = line.section(QLatin1Char(' '), 0, 0);
            EXPECT_TRUE(stored.contains(id)) << "reported commit lost: " << id.toStdString();
        }
        // The records reported since the last kill are read back whole through the service.
        for (; checkedInDetail < reported.size(); ++checkedInDetail) {
            const QString& line = reported.at(checkedInDetail);
            const QString id = line.section(QLatin1Char(' '), 0, 0);
            const int periods = line.section(QLatin1Char(' '), 1, 1).toInt();
            const std::optional<ConfiguracaoCatalogoDto> back = service.getById(id);
            // Has to be an ASSERT, as the lines below dereference both values. It leaves only this
            // lambda, not the test. The size check that follows likewise protects the at(p) calls.
            ASSERT_TRUE(back && back->horarios) << id.toStdString();
            EXPECT_EQ(back->subdominio, durabilitySubdominio(periods));
            ASSERT_EQ(back->horarios->size(), periods) << id.toStdString();
            for (int p = 0; p < periods; ++p) {
                EXPECT_EQ(back->horarios->at(p).diaDaSemana, EnumDiaAtendimentoHelper::getByValue(p + 1));
                EXPECT_EQ(back->horarios->at(p).inicio->toString(), durabilityInicio(p));
            }
        }
        // No record in the file, reported or not, lacks any of its periods.
        const QList<SqlRow> halfWritten = db->rawQuery(QStringLiteral(
            "SELECT c.id_config_catalogo, c.subdominio, COUNT(h.id_config_catalogo_horario_atendimento) AS n "
            "FROM config_catalogo c LEFT JOIN config_catalogo_horario_atendimento h "
            "ON h.id_config_catalogo = c.id_config_catalogo WHERE c.subdominio LIKE 'duravel%' "
            "GROUP BY c.id_config_catalogo HAVING c.subdominio IS NOT ('duravel' || n)"));
        // Each row is a record whose name disagrees with its number of periods. "duravel5" with
        // three stored periods is compared with "duravel3" and listed. The LEFT JOIN keeps a
        // record without any period, which counts 0 and is compared with "duravel0", a name the
        // writer never uses.
        for (const SqlRow& row : halfWritten)
            ADD_FAILURE() << "half-written record " << row.value("id_config_catalogo").toString().toStdString()
                          << ": " << row.value("n").toInt() << " periods for "
                          << row.value("subdominio").toString().toStdString();
        SQFLiteHelper::closeDb();
    };
    const KillTestHarness::Result result = KillTestHarness::run(options);
    EXPECT_EQ(result.kills, 100);
    // Without this the test could pass while proving nothing: if every child died before its first
    // commit, the loops over reported lines would have no work.
    EXPECT_GT(result.reported, 0) << "the children must have committed something to lose";
    RecordProperty("reported_commits", result.reported);
}

}  // namespace

namespace {

// Adds a side effect to the question: a sale also lowers the product's stock, so the sale, its
// lines, its payment and the stock must all be stored together or not at all.
TEST_F(DatabaseDurabilityTest, EveryReportedSaleSurvivesAHundredKillsWholeWithItsStockMovedOnce) {
    {
        auto db = SQFLiteHelper().getDb();
        VendaBancoFixture::inserir(*db, QStringLiteral("produto"),
                                   {{"id_produto", kDurabilityProduto}, {"qtd_estoque", kDurabilityEstoque}});
        // Closed before the harness starts, so that the children and the check each open the file
        // for themselves.
        SQFLiteHelper::closeDb();
    }
    VendaRepositoryLocal repository;
    qsizetype checkedInDetail = 0;
    KillTestHarness::Options options;
    options.writer = QStringLiteral("finished sales");
    options.databasePath = SQFLiteHelper().getPath();
    options.check = [&](const QStringList& reported) {
        auto db = SQFLiteHelper().getDb();
        // Reads back in full only the sales reported since the previous check. Older ones stay
        // covered by the queries below, which look at the whole file.
        for (; checkedInDetail < reported.size(); ++checkedInDetail) {
            const QString& line = reported.at(checkedInDetail);
            const QString id = line.section(QLatin1Char(' '), 0, 0);
            const int linhas = line.section(QLatin1Char(' '), 1, 1).toInt();
            const std::optional<VendaDto> venda = repository.getById(id);
            ASSERT_TRUE(venda) << "reported sale lost: " << id.toStdString();
            EXPECT_EQ(venda->observacao, durabilityVendaNota(linhas));
            EXPECT_EQ(venda->itens.size(), linhas) << id.toStdString();
            // Exactly one payment is required before first() is called on the list. For a sale of
            // three lines its value must then be 30.
            ASSERT_EQ(venda->pagamento.todas().size(), 1) << id.toStdString();
            EXPECT_DOUBLE_EQ(venda->pagamento.todas().first().valor, 10.0 * linhas);
        }
        // No sale in the file, reported or not, lacks a line or its payment.
        const QList<SqlRow> halfWritten = db->rawQuery(QStringLiteral(
            "SELECT v.id_venda, v.observacao, (SELECT COUNT(*) FROM venda_item i WHERE i.id_venda = v.id_venda) AS n, "
            "(SELECT COUNT(*) FROM venda_forma_pagamento f WHERE f.id_venda = v.id_venda) AS pagamentos FROM venda v "
            "WHERE v.observacao LIKE 'duravel-%'"));
        // The note is rebuilt from the lines actually found: a sale noted "duravel-4" with three
        // lines gives "duravel-3" and fails. A sale whose payment is absent or doubled fails on
        // the second condition.
        for (const SqlRow& row : halfWritten)
            if (row.value("observacao").toString() != durabilityVendaNota(row.value("n").toInt()) ||
                row.value("pagamentos").toInt() != 1)
                ADD_FAILURE() << "half-written sale " << row.value("id_venda").toString().toStdString();
        // The stock moved once for every line stored, and for nothing else.
        const double vendido = db->rawQuery(QStringLiteral("SELECT COALESCE(SUM(qtd), 0) FROM venda_item")).first().first().toDouble();
        const double estoque = db->rawQuery(QStringLiteral("SELECT qtd_estoque FROM produto WHERE id_produto = ?"),
                                            {kDurabilityProduto})
                                   .first()
                                   .first()
                                   .toDouble();
        EXPECT_DOUBLE_EQ(estoque, kDurabilityEstoque - vendido);
        SQFLiteHelper::closeDb();
    };
    const KillTestHarness::Result result = KillTestHarness::run(options);
    EXPECT_EQ(result.kills, 100);
    EXPECT_GT(result.reported, 0) << "the children must have committed something to lose";
    RecordProperty("reported_sales", result.reported);
}

}  // namespace

namespace {

// Two open tables, 5 and 7, each served 1000 units of one product; every commit moves one unit
// of the larger line of one of them to the other, as the moving dialog does.
const QString kMovimentoMesa5 = QStringLiteral("venda-mesa-5");
// The ids are fixed because the writer process must find sales that the test process created; no
// other message tells it which ones to load.
const QString kMovimentoMesa7 = QStringLiteral("venda-mesa-7");
constexpr double kMovimentoUnidades = 1000;

// Turns the paid counter sale into an open table sale: no finishing time, no payment, nothing
// paid, and an attendance record that ties it to the table. The quantity becomes 1000, so every
// total must be raised with it, to 10 × 1000 = 10000.
VendaDto durabilityMesa(const QString& id, const QString& idMesa, const QString& numero) {
    VendaDto venda = durabilityVenda(1);
    venda.base->id = id;
    venda.tipoVenda = EnumTipoVenda::atendimento;
    venda.dataHoraFinalizada = QDateTime();
    venda.pagamento = VendaPagamento();
    venda.valorPago = 0;
    venda.itens[0].qtd = kMovimentoUnidades;
    venda.itens[0].valorTotalBruto = venda.itens[0].valorTotalLiquido = venda.itens[0].valorTotalOperacao =
        venda.valorTotalBrutoItens = venda.valorTotalLiquidoItens = venda.valorTotalLiquido = venda.valorTotal =
            10 * kMovimentoUnidades;
    VendaAtendimentoDto atendimento;
    atendimento.base = BaseDtoFields();
    atendimento.base->id = Uuid::v1();
    atendimento.idMesa = idMesa;
    atendimento.identificador = numero;
    venda.atendimento = atendimento;
    return venda;
}

const KillTestHarness::Registration durabilityMovimentoWriter("items moved between tables", [] {
    AppSchema::registrar();
    SQFLiteHelper().getDb();
    auto vendas = std::make_shared<VendaRepositoryLocal>();
    VendaService::Dependencias dependencias;
    dependencias.repository = vendas;
    VendaTransferenciaService::Dependencias d;
    d.vendas = vendas;
    d.transferencias = std::make_shared<VendaItemTransferenciaRepositoryLocal>();
    d.atendimentos = std::make_shared<VendaAtendimentoRepository>();
    d.vendaService = std::make_shared<VendaService>(dependencias);
    auto servico = std::make_shared<VendaTransferenciaService>(d);
    auto random = std::make_shared<std::mt19937>(std::random_device{}());
    return KillTestHarness::Commit([vendas, servico, random] {
        // Picks the direction at random, so both sales serve as source and as destination, and
        // reads both afresh for each move because the previous move changed them.
        const bool daCinco = (*random)() % 2 == 0;
        const VendaDto origem = *vendas->getById(daCinco ? kMovimentoMesa5 : kMovimentoMesa7);
        const VendaDto destino = *vendas->getById(daCinco ? kMovimentoMesa7 : kMovimentoMesa5);
        // Each move leaves a one-unit line at its destination, so a table soon holds many small
        // lines. Taking the largest line, for example 999 rather than 1, draws from one with units
        // to spare. The pointer refers into origem.itens, so origem must stay alive and unchanged
        // while it is used.
        const VendaItemDto* maior = nullptr;
        for (const VendaItemDto& item : origem.itens)
            if (!item.cancelado && (!maior || item.qtd > maior->qtd)) maior = &item;
        auto linha = std::make_shared<VendaItemTransferenciaStore>(VendaItemTransferenciaStore::Campos{
            .idVendaOriginal = origem.base->id,
            .idVendaItem = maior->base.id,
            .dataHoraAberturaVendaOriginal = origem.atendimento->base->dataHoraCriado,
            .qtd = 1});
        VendaAtendimentoSimpleDto ocupada;
        ocupada.atendimento = *destino.atendimento;
        ocupada.idVenda = destino.base->id;
        servico->transferirItens({linha}, MesaComandaDto{.venda = ocupada});
        // Reports the id of the move row and the id of the line it refers to, read after the
        // transfer has returned. The check needs both to match the same row.
        return linha->base.id + QLatin1Char(' ') + linha->idVendaItem();
    });
});

// Checks totals that hold after any number of moves, so a move that was committed but never
// reported is covered as well. The setup stores both tables with one line each and closes the
// file; the harness then kills the writer between and during moves.
TEST_F(DatabaseDurabilityTest, ItemsMovedBetweenTablesSurviveAHundredKillsWithBothSalesAndTheirMoveRowsTogether) {
    {
        auto db = SQFLiteHelper().getDb();
        VendaBancoFixture::inserir(*db, QStringLiteral("produto"),
                                   {{"id_produto", kDurabilityProduto}, {"qtd_estoque", kDurabilityEstoque}});
        for (const auto& [id, numero] : {std::pair{"m5", 5}, {"m7", 7}})
            VendaBancoFixture::inserir(*db, QStringLiteral("mesa_config"), {{"id_mesa_config", id}, {"numero", numero}});
        VendaRepositoryLocal repository;
        VendaDto cinco = durabilityMesa(kMovimentoMesa5, QStringLiteral("m5"), QStringLiteral("5"));
        VendaDto sete = durabilityMesa(kMovimentoMesa7, QStringLiteral("m7"), QStringLiteral("7"));
        repository.save(cinco);
        repository.save(sete);
        SQFLiteHelper::closeDb();
    }
    KillTestHarness::Options options;
    options.writer = QStringLiteral("items moved between tables");
    options.databasePath = SQFLiteHelper().getPath();
    // A move reads both sales whole first: kills land later so that most children commit some.
    options.maxDelayMs = 250;
    options.check = [&](const QStringList& reported) {
        auto db = SQFLiteHelper().getDb();
        // Returns the first column of the first row, so it suits only queries that always give a
        // row, such as COUNT and SUM without GROUP BY.
        const auto numero = [&](const char* sql) { return db->rawQuery(QString::fromLatin1(sql)).first().first().toDouble(); };
        const double movimentos = numero("SELECT COUNT(*) FROM venda_item_transferencia");
        // Every move added one line to its destination and one row of its own, and raised both
        // sales' versions by one: a move is in the file whole or not at all.
        EXPECT_DOUBLE_EQ(numero("SELECT COUNT(*) FROM venda_item") - 2, movimentos);
        // Both sales start at version 1, hence the 2 taken away. After ten moves there are 12
        // lines and ten move rows, and the versions add up to 22, because each move raises the
        // source and the destination.
        EXPECT_DOUBLE_EQ(numero("SELECT SUM(versao) FROM venda") - 2, 2 * movimentos);
        EXPECT_DOUBLE_EQ(numero("SELECT SUM(versao) FROM venda_atendimento") - 2, 2 * movimentos);
        EXPECT_DOUBLE_EQ(numero("SELECT SUM(qtd) FROM venda_item WHERE cancelado = 0 AND data_hora_deletado IS NULL"),
                         2 * kMovimentoUnidades)
            << "no unit is lost or made twice";
        // Looks for move rows whose line does not exist, which the equal counts above would not
        // show.
        EXPECT_DOUBLE_EQ(numero("SELECT COUNT(*) FROM venda_item_transferencia t LEFT JOIN venda_item i "
                                "ON i.id_venda_item = t.id_venda_item WHERE i.id_venda_item IS NULL"),
                         0);
        // All reported moves are looked up again at each check, not just the new ones, so one lost
        // by a later kill is found too.
        for (const QString& line : reported) {
            const QList<SqlRow> row = db->rawQuery(
                QStringLiteral("SELECT qtd FROM venda_item_transferencia WHERE id_venda_item_transferencia = ? "
                               "AND id_venda_item = ?"),
                {line.section(QLatin1Char(' '), 0, 0), line.section(QLatin1Char(' '), 1, 1)});
            ASSERT_EQ(row.size(), 1) << "reported move lost: " << line.toStdString();
        }
        SQFLiteHelper::closeDb();
    };
    const KillTestHarness::Result result = KillTestHarness::run(options);
    EXPECT_EQ(result.kills, 100);
    // The totals also hold for the untouched starting data, so only this line proves that any move
    // took place.
    EXPECT_GT(result.reported, 0) << "the children must have moved something to lose";
    RecordProperty("reported_moves", result.reported);
}

}  // namespace
