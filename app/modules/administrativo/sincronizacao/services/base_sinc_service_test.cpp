#include "app/modules/administrativo/sincronizacao/services/base_sinc_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/shared/components/dialogs/loading_dialog_cancel_exception.h"
#include "app/shared/sqflite/testdata/rollback_recusado.h"

namespace {

using Json = nlohmann::ordered_json;

class BaseSincServiceTest : public SincronizacaoNuvemTest {
public:
    static SincronizacaoDto linha(const QString& idEntidade, const QString& operacao) {
        SincronizacaoDto row;
        row.nomeEntidade = QStringLiteral("sangria");
        row.idEntidade = idEntidade;
        row.operacao = operacao;
        return row;
    }
    static SincronizacaoContract entrada(const QString& idEntidade, const QString& operacao, const QString& dispositivo) {
        SincronizacaoDto change = linha(idEntidade, operacao);
        change.base = BaseDtoFields{QStringLiteral("1"), {}, {}, {}};
        Json json = SincronizacaoContract(change, QString()).toJson();
        json["idDispositivo"] = dispositivo.toStdString();
        SincronizacaoContract contract(std::nullopt, kEste);
        contract.fromJson(json);
        return contract;
    }
    void naNuvem(const Json& record) {
        base.withStore([&](FakeCentralizedBaseStore& s) { s.put(QStringLiteral("sangrias"), record); });
    }
    std::optional<SangriaDto> local(const QString& id) { return SangriaRepositoryLocal().getById(id, true); }

    SangriaSincDeTeste sinc;
    LoadingDialogController loading{QStringLiteral("Carregando")};
};

TEST_F(BaseSincServiceTest, AnOutboxRowPostsOrPutsTheLocalRecordAsItStandsNow) {
    sangria(QStringLiteral("s1"), -10);
    sinc.sincToCloud(linha(QStringLiteral("s1"), SincronizacaoDto::kInsert));
    ASSERT_EQ(sangriasNaNuvem().size(), 1u);
    EXPECT_EQ(sangriasNaNuvem()[0].at("valor"), -10.0);
    EXPECT_EQ(sangriasNaNuvem()[0].at("idDispositivo"), kEste.toStdString());

    // A deletion travels as an update carrying the deletion time.
    SangriaDto apagada = *local(QStringLiteral("s1"));
    SangriaRepositoryLocal().deleteRecord(apagada);
    sinc.sincToCloud(linha(QStringLiteral("s1"), SincronizacaoDto::kUpdate));
    EXPECT_FALSE(sangriasNaNuvem()[0].at("dataHoraDeletado").is_null());

    // A record removed from this device for good sends nothing.
    db()->execute(QStringLiteral("DELETE FROM sangria"));
    sinc.sincToCloud(linha(QStringLiteral("s1"), SincronizacaoDto::kUpdate));
    EXPECT_EQ(chamadas(), (QStringList{"POST sangrias", "PUT sangrias"}));
}

// After a kill between the answer and the row's removal, the insert is sent again: the
// centralised base refuses it as known and the row counts as sent, without a put that could
// overwrite what another device wrote to the record since.
TEST_F(BaseSincServiceTest, AnInsertTheCentralisedBaseAlreadyHoldsCountsAsSent) {
    sangria(QStringLiteral("s1"), -10);
    naNuvem(sangriaNuvem(QStringLiteral("s1"), -9, kOutro));
    EXPECT_NO_THROW(sinc.sincToCloud(linha(QStringLiteral("s1"), SincronizacaoDto::kInsert)));
    EXPECT_EQ(chamadas(), (QStringList{"POST sangrias"}));
    EXPECT_EQ(sangriasNaNuvem()[0].at("valor"), -9.0);
}

TEST_F(BaseSincServiceTest, AFeedEntryIsAppliedByItsOperation) {
    struct Caso {
        const char* caso;
        bool existeLocal;
        const char* operacao;
        const char* dispositivo;
        double valorLocalEsperado;  // 0: no local row
    };
    for (const Caso& caso : {
             Caso{"an insert of a record already here leaves it", true, "insert", "outro", -5},
             Caso{"an insert of a new record stores it", false, "insert", "outro", -7},
             Caso{"an update replaces the local row", true, "update", "outro", -7},
             Caso{"an update of a record missing here inserts it", false, "update", "outro", -7},
             Caso{"a delete changes nothing here", true, "delete", "outro", -5},
             Caso{"this device's own change is not applied again", true, "update", "este", -5},
         }) {
        SCOPED_TRACE(caso.caso);
        db()->execute(QStringLiteral("DELETE FROM sangria"));
        sinc.depoisDeSalvarVistos.clear();
        if (caso.existeLocal) sangria(QStringLiteral("s1"), -5, kOutro);
        naNuvem(sangriaNuvem(QStringLiteral("s1"), -7));
        const QString dispositivo = QString::fromLatin1(caso.dispositivo) == QLatin1String("este") ? kEste : kOutro;
        sinc.sincFromCloud(entrada(QStringLiteral("s1"), QString::fromLatin1(caso.operacao), dispositivo));
        const auto guardada = local(QStringLiteral("s1"));
        ASSERT_TRUE(guardada.has_value());
        EXPECT_EQ(guardada->valor, caso.valorLocalEsperado);
        const bool proprio = dispositivo == kEste;
        EXPECT_EQ(sinc.depoisDeSalvarVistos, proprio ? QStringList() : QStringList{"s1"});
    }
}

TEST_F(BaseSincServiceTest, ARecordGoneFromTheCentralisedBaseFailsAnEntryUnlessItIsADelete) {
    sangria(QStringLiteral("s1"), -5, kOutro);
    EXPECT_NO_THROW(sinc.sincFromCloud(entrada(QStringLiteral("s1"), SincronizacaoDto::kDelete, kOutro)));
    EXPECT_THROW(sinc.sincFromCloud(entrada(QStringLiteral("s1"), SincronizacaoDto::kUpdate, kOutro)), NotFoundException);
    EXPECT_EQ(local(QStringLiteral("s1"))->valor, -5);
}

// 301 local rows, soft-deleted ones among them, go after one DELETE of the cloud's table as
// pages of 300 and 1, oldest first.
TEST_F(BaseSincServiceTest, TheInitialUploadReplacesTheCloudTableInPages) {
    naNuvem(sangriaNuvem(QStringLiteral("velha"), -1));
    db()->execute(QStringLiteral("UPDATE base_centralizada SET ativada = 0"));
    db()->transaction([&](Transaction& txn) {
        for (int i = 0; i < 301; ++i)
            txn.execute(QStringLiteral("INSERT INTO sangria (id_sangria, data_hora_criado, data_hora_deletado, valor, "
                                       "id_dispositivo) VALUES (?, ?, ?, -1, ?)"),
                        {QStringLiteral("s%1").arg(i, 3, 10, QLatin1Char('0')),
                         QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(301 - i).toString(Qt::ISODateWithMs),
                         i % 7 == 0 ? QVariant(QStringLiteral("2026-02-01T00:00:00.000")) : QVariant(), kEste});
    });
    QStringList mensagens;
    loading.setOnMessageChanged([&](const QString& m) { mensagens << m; });

    sinc.enviarCargaInicial(loading);

    EXPECT_EQ(chamadas(), (QStringList{"DELETE sangrias/remover/todos", "POST sangrias/carga-inicial",
                                       "POST sangrias/carga-inicial"}));
    const std::vector<Json> nuvem = sangriasNaNuvem();
    ASSERT_EQ(nuvem.size(), 301u);
    EXPECT_EQ(nuvem[0].at("id"), "s299");  // the first page sorted by creation time
    EXPECT_EQ(mensagens, (QStringList{"Enviando sangrias\n0 de 301 já enviados.", "Enviando sangrias\n300 de 301 já enviados."}));

    // With no local rows nothing is sent and the cloud's table is left as it is.
    db()->execute(QStringLiteral("DELETE FROM sangria"));
    sinc.enviarCargaInicial(loading);
    EXPECT_EQ(chamadas().size(), 3);
}

// The cursor goes back as the centralised base wrote the time: with microseconds and an
// offset, a time re-formatted to milliseconds would bring a page's last row back again.
TEST_F(BaseSincServiceTest, TheInitialDownloadReplacesTheLocalRowsPageByPage) {
    for (const char* forma : {"2026-12-01T09:00:0%1.000", "2026-12-01T09:00:0%1.123456-03:00"}) {
        SCOPED_TRACE(forma);
        base.withStore([](FakeCentralizedBaseStore& s) { s.clearRecords(QStringLiteral("sangrias")); });
        const qsizetype paginasAntes = chamadas().filter(QStringLiteral("carga-inicial-cursor")).size();
        sangria(QStringLiteral("so-aqui"), -1);
        for (int i = 0; i < 5; ++i)
            naNuvem(sangriaNuvem(QStringLiteral("n%1").arg(i), -i, kOutro, QString::fromLatin1(forma).arg(i % 2)));
        struct PaginaDeDois : SangriaSincDeTeste {
            int dadosPorRequisicaoBuscaInicial() const override { return 2; }
        } sincEmPaginas;

        sincEmPaginas.buscarCargaInicial(loading);

        QStringList ids;
        for (const SangriaDto& s : SangriaRepositoryLocal().getAll()) ids << s.base->id;
        ids.sort();
        EXPECT_EQ(ids, (QStringList{"n0", "n1", "n2", "n3", "n4"}));
        EXPECT_EQ(chamadas().filter(QStringLiteral("carga-inicial-cursor")).size() - paginasAntes, 3);
    }
}

TEST_F(BaseSincServiceTest, AnInitialDownloadEndsAtTheFirstEmptyPageOrAtACountOfZero) {
    base.script(QStringLiteral("GET"), QStringLiteral("sangrias/count"), {LoopbackResponse::of(200, R"({"value":10})")});
    naNuvem(sangriaNuvem(QStringLiteral("n1"), -1));
    sinc.buscarCargaInicial(loading);
    EXPECT_EQ(linhas(QStringLiteral("sangria")), 1);
    EXPECT_EQ(chamadas().filter(QStringLiteral("carga-inicial-cursor")).size(), 2);

    base.script(QStringLiteral("GET"), QStringLiteral("sangrias/count"), {LoopbackResponse::of(200, R"({"value":0})")});
    sinc.buscarCargaInicial(loading);
    EXPECT_EQ(linhas(QStringLiteral("sangria")), 0);
    EXPECT_EQ(chamadas().filter(QStringLiteral("carga-inicial-cursor")).size(), 2);
}

// Cancelled during its first page, the download stops without fetching the second; the page written
// stays (the caller's restore point undoes it) and the file is sound. Run again, the entity
// restarts whole from its first page, with no row twice.
TEST_F(BaseSincServiceTest, ACancelledInitialDownloadStopsAtTheNextPageAndARunAgainRestartsTheEntity) {
    sangria(QStringLiteral("antes-1"), -1);
    for (int i = 0; i < 3; ++i) naNuvem(sangriaNuvem(QStringLiteral("n%1").arg(i), -i));
    struct PaginaDeUm : SangriaSincDeTeste {
        int dadosPorRequisicaoBuscaInicial() const override { return 1; }
    } sincEmPaginas;
    int mensagens = 0;
    loading.setOnMessageChanged([&](const QString&) {
        // Pressed while the first page is on its way: it takes effect at the next page.
        if (++mensagens == 1) loading.setCancel(true);
    });
    const auto ids = [] {
        QStringList found;
        for (const SangriaDto& s : SangriaRepositoryLocal().getAll()) found << s.base->id;
        found.sort();
        return found;
    };

    EXPECT_THROW(sincEmPaginas.buscarCargaInicial(loading), LoadingDialogCancelException);
    EXPECT_EQ(ids(), QStringList{"n0"});
    EXPECT_EQ(chamadas().filter(QStringLiteral("carga-inicial-cursor")).size(), 1);
    EXPECT_EQ(integrityCheck(), QStringLiteral("ok"));

    loading.setOnMessageChanged({});
    loading.setCancel(false);
    sincEmPaginas.buscarCargaInicial(loading);
    EXPECT_EQ(ids(), (QStringList{"n0", "n1", "n2"}));
    EXPECT_EQ(integrityCheck(), QStringLiteral("ok"));
}

// While a page is on its way, nothing of the database is held: another connection writes to
// the same file and the counter's own connection reads from another thread, both at once.
TEST_F(BaseSincServiceTest, NoTransactionIsOpenWhileAnInitialDownloadPageIsFetched) {
    for (int i = 0; i < 2; ++i) naNuvem(sangriaNuvem(QStringLiteral("n%1").arg(i), -i, kOutro));
    struct PaginaDeUm : SangriaSincDeTeste {
        int dadosPorRequisicaoBuscaInicial() const override { return 1; }
    } sincEmPaginas;
    EscritorDeOutraConexao outra = escritorDeOutraConexao();
    QStringList& falhas = outra.falhas;
    base.withStore([&](FakeCentralizedBaseStore& s) {
        s.setOnInitialPage([&] {
            outra.escrever();
            // A read of the shared connection, as the interface thread makes one.
            // Detached: should it wait on a held lock, the download still gets its answer.
            std::promise<void> lida;
            std::future<void> leitura = lida.get_future();
            std::thread([compartilhada = db(), lida = std::move(lida)]() mutable {
                compartilhada->rawQuery(QStringLiteral("SELECT COUNT(*) FROM sangria"));
                lida.set_value();
            }).detach();
            if (leitura.wait_for(std::chrono::seconds(5)) != std::future_status::ready)
                falhas << QStringLiteral("the shared connection's read waited for the download");
        });
    });

    sincEmPaginas.buscarCargaInicial(loading);
    base.withStore([](FakeCentralizedBaseStore& s) { s.setOnInitialPage({}); });

    EXPECT_EQ(falhas, QStringList());
    EXPECT_EQ(outra.escritas, 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM sangria")), 4);
    EXPECT_EQ(integrityCheck(), QStringLiteral("ok"));
}

}  // namespace

// The shared connection closed between two pages (a ROLLBACK of the counter's that SQLite
// refused twice) gives way to a new one: the download goes on and ends whole, every row once.
TEST_F(BaseSincServiceTest, AnInitialDownloadGoesOnWhenTheSharedConnectionIsClosedBetweenPages) {
    for (int i = 0; i < 3; ++i) naNuvem(sangriaNuvem(QStringLiteral("n%1").arg(i), -i, kOutro));
    struct PaginaDeUm : SangriaSincDeTeste {
        int dadosPorRequisicaoBuscaInicial() const override { return 1; }
    } sincEmPaginas;
    int paginas = 0;
    base.withStore([&](FakeCentralizedBaseStore& s) {
        s.setOnInitialPage([&] {
            if (++paginas != 2) return;
            const std::shared_ptr<SqliteDatabase> compartilhada = db();
            fecharPorRollbackRecusado(*compartilhada);
            if (compartilhada->isOpen()) ADD_FAILURE() << "the connection was not closed";
        });
    });

    sincEmPaginas.buscarCargaInicial(loading);
    base.withStore([](FakeCentralizedBaseStore& s) { s.setOnInitialPage({}); });

    QStringList ids;
    for (const SangriaDto& s : SangriaRepositoryLocal().getAll()) ids << s.base->id;
    ids.sort();
    EXPECT_EQ(ids, (QStringList{"n0", "n1", "n2"}));
    EXPECT_EQ(integrityCheck(), QStringLiteral("ok"));
}
