/*
 * Checks the store and record of the centralised base: how the shown status follows activation, a
 * kept failure and the sync phase, and what survives switching sync off, a round trip or a clone.
 * Stores are built from a record through the factory, changed by setters, then read back through
 * getters or `toDto()`. The threaded test goes through the global `BaseCentralizadaState` instead,
 * and must put the former store back when it ends.
 */
#include "app/modules/administrativo/base_centralizada/stores/base_centralizada_store.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "app/modules/administrativo/base_centralizada/factories/base_centralizada_factory.h"
#include "app/shared/dtos/base_centralizada_state.h"

namespace base_centralizada_store_test {

// A fresh factory record switched on. A null message, like one made of spaces, leaves the built
// store synchronised rather than failed.
BaseCentralizadaDto ativo(const QString& mensagem = QString()) {
    BaseCentralizadaDto record = BaseCentralizadaFactory::newDto();
    record.ativada = true;
    record.mensagemErro = mensagem;
    return record;
}

TEST(BaseCentralizadaStoreTest, TheStatusFollowsTheActivationAndAKeptFailure) {
    EXPECT_EQ(BaseCentralizadaFactory::newStore()->status(), EnumStatusCloud::desabilitado);
    EXPECT_FALSE(BaseCentralizadaFactory::newStore()->displayStatus());
    const struct {
        QString mensagem;
        EnumStatusCloud status;
    } casos[] = {{QString(), EnumStatusCloud::sincronizado},
                 {QStringLiteral("   "), EnumStatusCloud::sincronizado},
                 {QStringLiteral("Erro ao enviar dados para a nuvem.\nDetalhe"), EnumStatusCloud::erro}};
    for (const auto& caso : casos) {
        const auto store = BaseCentralizadaFactory::fromDto(ativo(caso.mensagem));
        EXPECT_EQ(store->status(), caso.status) << caso.mensagem.toStdString();
        EXPECT_EQ(store->displayStatusCloud(), caso.status);
    }
    // A kept message shows as a failure whatever the status says.
    const auto store = BaseCentralizadaFactory::fromDto(ativo(QStringLiteral("Falhou")));
    // Overwrites the failure status the message gave at construction, so the next check shows that
    // `displayStatusCloud()` weighs the message and does not simply return `status()`.
    store->setStatus(EnumStatusCloud::sincronizandoEnviandoDados);
    EXPECT_EQ(store->displayStatusCloud(), EnumStatusCloud::erro);
}

TEST(BaseCentralizadaStoreTest, TheStatusLinesNameTheLastCheckAndUpdate) {
    const auto store = BaseCentralizadaFactory::fromDto(ativo());
    // With both dates null the labels stay and nothing follows them; the space after each colon is
    // part of the text.
    EXPECT_EQ(store->displayStatus(), QStringLiteral("Última verificação: \nÚltima atualização de dados: "));
    store->setDataUltimaVerificacao(QDateTime(QDate(2026, 3, 5), QTime(9, 7)));
    store->setDataUltimaSincronizacao(QDateTime(QDate(2026, 3, 4), QTime(18, 30)));
    EXPECT_EQ(store->displayStatus(),
              QStringLiteral("Última verificação: 05/03/2026 09:07\nÚltima atualização de dados: 04/03/2026 18:30"));
    // A running download or upload replaces both date lines, although the two dates are set by
    // now.
    store->setStatus(EnumStatusCloud::sincronizandoBaixandoDados);
    EXPECT_EQ(store->displayStatus(), QStringLiteral("Baixando dados"));
    store->setStatus(EnumStatusCloud::sincronizandoEnviandoDados);
    EXPECT_EQ(store->displayStatus(), QStringLiteral("Enviando dados"));
}

TEST(BaseCentralizadaStoreTest, SwitchingSyncOffKeepsTheStoresEnvironmentButResetsTheRecords) {
    BaseCentralizadaDto record = ativo(QStringLiteral("Falhou"));
    record.idDispositivo = QStringLiteral("d-1");
    record.codigoDispositivo = 4;
    record.idEmpresa = QStringLiteral("e-1");
    record.ultimoIdSincronizado = 90;
    record.cargaInicial = record.sincronizando = record.ambienteAlteradoRequerReativacao = true;
    record.tabelasSincronizadas = {QStringLiteral("clientes")};
    record.dataUltimaVerificacao = QDateTime(QDate(2026, 3, 5), QTime(9, 7));
    record.ambienteServidorCloud = EnumAmbienteServidorCloud::redeLocalComReplicacao;
    record.ipServidorLocal = QStringLiteral("192.168.0.10");

    const auto store = BaseCentralizadaFactory::fromDto(record);
    store->setAtributosSincronizacaoDesativada();
    // The store and the plain record each have a reset of this name. Both start from equal data,
    // so the checks below can compare what each one clears.
    BaseCentralizadaDto registro = record;
    registro.setAtributosSincronizacaoDesativada();

    // The part the two resets share: flags, company, message, tables and last id (90 to 0) go,
    // while the device id and code stay. Change one method here and the other must follow.
    for (const BaseCentralizadaDto& desativado : {store->toDto(), registro}) {
        EXPECT_FALSE(desativado.ativada || desativado.sincronizando || desativado.cargaInicial ||
                     desativado.ambienteAlteradoRequerReativacao);
        EXPECT_TRUE(desativado.idEmpresa.isEmpty() && desativado.mensagemErro.isEmpty());
        EXPECT_TRUE(desativado.tabelasSincronizadas.isEmpty());
        EXPECT_EQ(desativado.ultimoIdSincronizado, 0);
        EXPECT_EQ(desativado.idDispositivo, QStringLiteral("d-1"));
        EXPECT_EQ(desativado.codigoDispositivo, 4);
    }
    EXPECT_EQ(store->status(), EnumStatusCloud::desabilitado);
    // Here they differ: the store keeps its environment, local address and last check, while the
    // record falls back to the cloud with an empty address and a null date.
    EXPECT_EQ(store->ambienteServidorCloud(), EnumAmbienteServidorCloud::redeLocalComReplicacao);
    EXPECT_EQ(store->ipServidorLocal(), QStringLiteral("192.168.0.10"));
    EXPECT_FALSE(store->dataUltimaVerificacao().isNull());
    EXPECT_EQ(registro.ambienteServidorCloud, EnumAmbienteServidorCloud::nuvem);
    EXPECT_TRUE(registro.ipServidorLocal.isEmpty());
    EXPECT_TRUE(registro.dataUltimaVerificacao.isNull());
}

TEST(BaseCentralizadaStoreTest, AStoreGivesBackEveryFieldOfItsRecordAndACloneIsItsOwn) {
    BaseCentralizadaDto record = ativo(QStringLiteral("x"));
    record.idUsuario = QStringLiteral("u");
    record.tabelasSincronizadas = {QStringLiteral("a"), QStringLiteral("b")};
    record.ambienteServidorCloud = EnumAmbienteServidorCloud::redeLocal;
    const auto store = BaseCentralizadaFactory::fromDto(record);
    const BaseCentralizadaDto back = store->toDto();
    EXPECT_EQ(back.idUsuario, record.idUsuario);
    EXPECT_EQ(back.tabelasSincronizadas, record.tabelasSincronizadas);
    EXPECT_EQ(back.base->id, record.base->id);
    EXPECT_TRUE(store->redeLocal());
    EXPECT_FALSE(store->replicacaoAtivada());

    const auto copia = store->clone();
    copia->setIpServidorLocal(QStringLiteral("10.0.0.1"));
    EXPECT_EQ(copia->status(), EnumStatusCloud::erro);
    EXPECT_TRUE(store->ipServidorLocal().isEmpty());
}

// A sale written on a worker stamps this device's id while the interface thread takes a new
// record (the device registering, sync switched off): the worker reads a whole id, the old one
// or the new one, never a string being replaced under it.
TEST(BaseCentralizadaStoreTest, AWorkerReadsAWholeDeviceIdWhileTheInterfaceRewritesTheRecord) {
    // The global state will point to this local store, so the worker must be joined and the former
    // store restored before the test returns.
    BaseCentralizadaStore store;
    const IBaseCentralizada* anterior = BaseCentralizadaState::setStore(&store);
    // The ids a read may give: the zero id, which the worker can meet before the first write, and
    // two of different lengths, so a mix of old and new would not be in the list.
    const QStringList ids{IBaseCentralizada::kIdDispositivoZero, QStringLiteral("dispositivo-a"),
                          QStringLiteral("dispositivo-b-com-um-identificador-bem-mais-longo")};
    std::atomic<bool> parar{false};
    std::atomic<int> leituras{0};
    std::atomic<int> estranhas{0};
    // Keep ASSERTs and early returns out of the stretch from here to the join: destroying a
    // joinable `std::thread` terminates the process.
    std::thread trabalhador([&] {
        while (!parar) {
            const QString lido = BaseCentralizadaState::idDispositivo();
            if (!ids.contains(lido)) ++estranhas;
            if (BaseCentralizadaState::codigoDispositivo() < 1) ++estranhas;
            (void)BaseCentralizadaState::ativada();
            ++leituras;
        }
    });
    // The interface thread does not begin before the worker reads, so both sides overlap.
    while (leituras == 0) std::this_thread::yield();
    for (int i = 0; i < 20000; ++i) {
        BaseCentralizadaDto record = ativo();
        // The id changes within each round: for i = 0 the record brings `ids[1]` and the setter
        // then `ids[2]`; for i = 1 it is `ids[2]`, then `ids[1]`.
        record.idDispositivo = ids[1 + i % 2];
        // Gives 1 to 7, and the setter below 2 to 6, so no round writes a code the worker would
        // count as strange.
        record.codigoDispositivo = 1 + i % 7;
        store.fromDto(record);
        store.setIdDispositivo(ids[2 - i % 2]);
        store.setCodigoDispositivo(2 + i % 5);
        // Rounds 0, 3, 6 and so on also switch sync off, which leaves the device id and code
        // alone, so the worker's checks still hold.
        if (i % 3 == 0) store.setAtributosSincronizacaoDesativada();
        store.setAtivada(i % 2 == 0);
    }
    // The order matters: the flag ends the worker's loop, the join ensures it reads no more, and
    // then the state can let go of `store`.
    parar = true;
    trabalhador.join();
    BaseCentralizadaState::setStore(anterior);
    EXPECT_EQ(estranhas, 0);
    EXPECT_GT(leituras, 1);
}

TEST(BaseCentralizadaStoreTest, StatusColours) {
    // Written as 0xAARRGGBB, so the leading FF, full opacity, is compared too. The synchronised
    // state and both running directions share one green.
    const std::pair<EnumStatusCloud, QRgb> casos[] = {
        {EnumStatusCloud::erro, 0xFFE53935},
        {EnumStatusCloud::desabilitado, 0xFF757575},
        {EnumStatusCloud::sincronizado, 0xFF43A047},
        {EnumStatusCloud::sincronizandoEnviandoDados, 0xFF43A047},
        {EnumStatusCloud::sincronizandoBaixandoDados, 0xFF43A047},
        {EnumStatusCloud::sincronizadoReadOnly, 0xFFFB8C00},
    };
    for (const auto& [status, cor] : casos) EXPECT_EQ(EnumStatusCloudHelper::getColor(status).rgba(), cor);
}

}  // namespace base_centralizada_store_test
