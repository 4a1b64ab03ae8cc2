/*
 * Runs the shared save, delete and patch paths against a real sample database while recording
 * hooks play the centralised base. Each test sets the switch on `central` and, where the reply
 * matters, `service.answer` before the call it examines. It then compares the hook calls with the
 * rows that `repo` reads back. `service` holds a repository object of its own, so a row seen
 * through `repo` has really reached the database.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "app/shared/dtos/testdata/base_centralizada_de_teste.h"
#include "app/shared/repositories/testdata/sample_repositories.h"
#include "app/shared/services/base_config_service.h"

namespace {

// A service whose write-through hooks record what they saw and answer as told.
class NotaTesteService : public BaseConfigService<NotaTesteDto, NotaTesteRepository> {
public:
    NotaTesteService() : BaseConfigService(std::make_shared<NotaTesteRepository>()) {}

    QStringList calls;
    // Echoes the record unless a test replaces it, which stands for a server that accepts
    // everything unchanged. An empty optional stands for no answer, and a throw for a failed send.
    std::function<std::optional<NotaTesteDto>(const NotaTesteDto&)> answer =
        [](const NotaTesteDto& n) { return n; };
    // Empty until the patch hook runs, so `has_value()` also tells whether it was reached.
    std::optional<JsonPatchDocument> patch;

protected:
    std::optional<NotaTesteDto> onPostBaseCentralizada(const NotaTesteDto& n) override {
        // Recorded before answering, so a call whose answer throws or is empty still counts.
        calls << "post";
        return answer(n);
    }
    std::optional<NotaTesteDto> onPutBaseCentralizada(const NotaTesteDto& n,
                                                      DatabaseExecutor*) override {
        calls << "put";
        return answer(n);
    }
    std::optional<NotaTesteDto> onDeleteBaseCentralizada(const NotaTesteDto& n) override {
        // The base is tested first, so a record without one is logged as a plain "delete" and not
        // dereferenced.
        calls << (n.base && n.base->isDeleted() ? "delete stamped" : "delete");
        return answer(n);
    }
    void onPatchBaseCentralizada(const JsonPatchDocument& document) override { patch = document; }
};

// Overrides the delete hook alone, so its records are saved while the centralised base is off and
// only deleted with it on.
class PedidoTesteService : public BaseService<PedidoTesteDto, PedidoTesteRepository> {
public:
    PedidoTesteService() : BaseService(std::make_shared<PedidoTesteRepository>()) {}
    QStringList calls;

protected:
    std::optional<PedidoTesteDto> onDeleteBaseCentralizada(const PedidoTesteDto& p) override {
        // Needs a record with a base; the delete test passes one that was just saved.
        calls << (p.base->isDeleted() ? "delete stamped" : "delete");
        return p;
    }
};

class BaseServiceTest : public SampleDatabaseTest {
protected:
    BaseCentralizadaDeTeste central;
    NotaTesteService service;
    NotaTesteRepository repo;
};

TEST_F(BaseServiceTest, InactiveCentralisedBaseWritesLocallyOnly) {
    const NotaTesteDto salva = service.saveOrUpdate(novaNota("local"));
    EXPECT_EQ(salva.base->id.size(), 36);
    EXPECT_FALSE(salva.base->dataHoraCriado.isNull());
    EXPECT_TRUE(service.calls.isEmpty());
    EXPECT_EQ(service.get()->descricao, "local");

    // An id together with a creation time makes the save an update. No row has the id "x", so the
    // update changes nothing and must raise instead of inserting.
    NotaTesteDto semLinha = novaNota("sem linha");
    semLinha.base->id = "x";
    semLinha.base->dataHoraCriado = BaseDtoTime::now();
    try {
        service.saveOrUpdate(semLinha);
        // Fails the test when the save returns normally; without it a missing exception would pass
        // unnoticed.
        ADD_FAILURE();
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), "Nenhum registro atualizado");
    }
}

TEST_F(BaseServiceTest, ActiveCentralisedBaseStoresWhatTheServerGaveBack) {
    central.setAtivada(true);
    // The changed text tells the two copies apart: had the sent record been stored, the row would
    // read "enviada".
    service.answer = [](const NotaTesteDto& n) {
        NotaTesteDto server = n;
        server.descricao = "como o servidor guardou";
        return server;
    };
    const NotaTesteDto salva = service.saveOrUpdate(novaNota("enviada"));
    EXPECT_EQ(service.calls, QStringList({"post"}));
    EXPECT_EQ(salva.descricao, "como o servidor guardou");
    EXPECT_EQ(repo.getById(salva.base->id)->descricao, "como o servidor guardou");

    // The record has an id and a creation time but no local row. With the centralised base on it
    // goes to the put hook and is then inserted, whereas the similar record "x" above fails with
    // it off.
    NotaTesteDto soNoServidor = novaNota("do servidor");
    soNoServidor.base->id = "id-servidor";
    soNoServidor.base->dataHoraCriado = QDateTime(QDate(2023, 5, 6), QTime(7, 8, 9));
    service.saveOrUpdate(soNoServidor);
    EXPECT_EQ(service.calls.last(), "put");
    ASSERT_TRUE(repo.getById("id-servidor").has_value()) << "inserted, keeping its id";
    EXPECT_EQ(BaseDtoTime::toIso(repo.getById("id-servidor")->base->dataHoraCriado),
              "2023-05-06T07:08:09.000");
}

TEST_F(BaseServiceTest, HookFailureOrMissingAnswerWritesNothing) {
    central.setAtivada(true);
    // The two ways a send can go wrong, a throw and an empty answer; the save must end in an
    // AppException for both.
    const std::vector<std::function<std::optional<NotaTesteDto>(const NotaTesteDto&)>> answers = {
        [](const NotaTesteDto&) -> std::optional<NotaTesteDto> { throw AppException("Servidor fora do ar."); },
        [](const NotaTesteDto&) -> std::optional<NotaTesteDto> { return std::nullopt; },
    };
    for (const auto& answer : answers) {
        service.answer = answer;
        EXPECT_THROW(service.saveOrUpdate(novaNota("não vai")), AppException);
    }
    EXPECT_EQ(repo.getNumberOfRows(true), 0);

    NotaTesteDto semBase;
    semBase.descricao = "sem base";
    // Puts the echoing answer back. The loop left the one that returns nothing, which would make
    // the save fail for that reason and not for the missing base.
    service.answer = [](const NotaTesteDto& n) { return n; };
    EXPECT_THROW(service.saveOrUpdate(semBase), ArgumentError);
    EXPECT_EQ(service.calls.last(), "put") << "the put hook has run by then";
}

// A save of several records sends each one first and writes them all in one transaction
// afterwards: a refusal of any leaves nothing written, and a failing transaction writes none
// of what the server answered.
TEST_F(BaseServiceTest, SplitSaveSendsEveryRecordBeforeOneTransactionWritesTheAnswers) {
    central.setAtivada(true);
    // Refuses one text only and adds a suffix to the rest, so a stored "a no servidor" proves that
    // the answer was written and not the record sent.
    service.answer = [](const NotaTesteDto& n) -> std::optional<NotaTesteDto> {
        if (n.descricao == "recusada") throw AppException("Servidor recusou.");
        NotaTesteDto server = n;
        server.descricao = n.descricao + " no servidor";
        return server;
    };
    service.enviarBaseCentralizada(novaNota("primeira"));
    EXPECT_THROW(service.enviarBaseCentralizada(novaNota("recusada")), AppException);
    EXPECT_EQ(repo.getNumberOfRows(true), 0) << "sending writes nothing here";

    // `a` and `b` hold the server's answers and are written twice below, first in a transaction
    // that fails and then in one that commits, without being sent again.
    auto a = service.enviarBaseCentralizada(novaNota("a"));
    auto b = service.enviarBaseCentralizada(novaNota("b"));
    // The throw comes after both writes, so finding no rows afterwards shows that both were rolled
    // back.
    EXPECT_THROW(SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        service.gravarInTransaction(a, txn);
        service.gravarInTransaction(b, txn);
        throw AppException("Falha depois das duas.");
    }),
                 AppException);
    EXPECT_EQ(repo.getNumberOfRows(true), 0);

    QString idA;
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        idA = service.gravarInTransaction(a, txn).base->id;
        service.gravarInTransaction(b, txn);
    });
    EXPECT_EQ(repo.getNumberOfRows(), 2);
    ASSERT_TRUE(repo.getById(idA));
    EXPECT_EQ(repo.getById(idA)->descricao, "a no servidor");
    // The four posts are "primeira", "recusada", "a" and "b". The refused one counts because the
    // hook records before it answers, and the four `gravarInTransaction` calls add none.
    EXPECT_EQ(service.calls, QStringList({"post", "post", "post", "post"})) << "writing called the server no more";
}

TEST_F(BaseServiceTest, DatabaseStaysUsableWhileTheHookWaitsOnTheServer) {
    central.setAtivada(true);
    // Two one-shot signals fix the order: the hook reports that it was entered, then blocks until
    // the test lets the server answer. A promise can be set only once, so the hook may run only
    // once here; the second record therefore goes straight to a repository.
    std::promise<void> hookEntered;
    std::promise<void> serverAnswers;
    std::shared_future<void> answered = serverAnswers.get_future().share();
    service.answer = [&](const NotaTesteDto& n) {
        hookEntered.set_value();
        answered.wait();
        return std::optional<NotaTesteDto>(n);
    };
    // `std::launch::async` is required: a deferred task would start only at `get()`, and the wait
    // on `hookEntered` would never end.
    auto writing = std::async(std::launch::async, [&] { return service.saveOrUpdate(novaNota("lenta")); });
    hookEntered.get_future().wait();

    auto other = std::async(std::launch::async, [&] {
        NotaTesteDto outra = novaNota("outra");
        return NotaTesteRepository().save(outra, false);
    });
    // The wait is bounded and its result only kept for now, because the hook must be released
    // before anything can end the test. A future from `std::async` blocks in its destructor until
    // its thread finishes, so leaving early would hang.
    const bool otherFinished =
        other.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    serverAnswers.set_value();
    EXPECT_TRUE(otherFinished) << "another thread must not wait for the server's answer";
    // `get()` rethrows what the thread threw, so a failed save fails the test too.
    writing.get();
    other.get();
    EXPECT_EQ(repo.getNumberOfRows(), 2);
}

TEST_F(BaseServiceTest, DeleteStampsTheTimeBeforeTheHookOnlyForRecordsNotDeviceStamped) {
    PedidoTesteService pedidos;
    // Both records are saved before the switch goes on, so the hooks see nothing but the deletes.
    PedidoTesteDto pedido = pedidos.saveOrUpdate(novoPedido(1));
    NotaTesteDto nota = service.saveOrUpdate(novaNota("nota"));

    central.setAtivada(true);
    pedidos.deleteRecord(pedido);
    service.deleteRecord(nota);
    EXPECT_EQ(pedidos.calls, QStringList({"delete"}));
    EXPECT_EQ(service.calls.last(), "delete stamped");
    EXPECT_FALSE(repo.getById(nota.base->id).has_value());
    EXPECT_FALSE(PedidoTesteRepository().getById(pedido.base->id).has_value());

    // Only the delete should meet the empty answer. The switch goes off around the save because,
    // with it on, that same answer would make the save throw.
    service.answer = [](const NotaTesteDto&) { return std::optional<NotaTesteDto>(); };
    NotaTesteDto fica = novaNota("fica");
    central.setAtivada(false);
    fica = service.saveOrUpdate(fica);
    central.setAtivada(true);
    EXPECT_THROW(service.deleteRecord(fica), ArgumentError);
    EXPECT_TRUE(repo.getById(fica.base->id).has_value());
}

TEST_F(BaseServiceTest, UpdatePatchSortsByRecordAndNumbersMissingPositions) {
    // Given in reverse order and without positions: "a-id" with value 1 must come out first as
    // "0/Versao", and "b-id" with value 2 second as "1/Versao".
    service.updatePatch({Operations("Versao", 2, "b-id"), Operations("Versao", 1, "a-id")});
    ASSERT_TRUE(service.patch.has_value());
    EXPECT_EQ(service.patch->ids(), QStringList({"a-id", "b-id"}));
    const nlohmann::ordered_json json = service.patch->toJson();
    EXPECT_EQ(json["JsonPatchDocument"][0]["path"], "0/Versao");
    EXPECT_EQ(json["JsonPatchDocument"][0]["value"], 1);
    EXPECT_EQ(json["JsonPatchDocument"][1]["path"], "1/Versao");
    EXPECT_EQ(repo.getNumberOfRows(true), 0) << "nothing is written locally";
}

TEST_F(BaseServiceTest, SettingsServiceWithoutLiveRowGivesNothing) {
    EXPECT_FALSE(service.get().has_value());
    // Reading must not create a default row as a side effect.
    EXPECT_EQ(repo.getNumberOfRows(true), 0);
}

}  // namespace
