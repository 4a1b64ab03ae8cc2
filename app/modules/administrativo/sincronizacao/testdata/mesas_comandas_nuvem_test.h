/*
 * Prepares a test in which the device and the double of the centralised base both hold
 * tables-and-tabs data. Set-up registers the entities with the double's store. From there a test
 * puts records in the store or reads them out through the `naNuvem` pair, and makes feed entries
 * with `entrada` to hand to a service.
 */
#pragma once

#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"

// The tables-and-tabs entities' sync on an active device against the centralised base's
// double, which serves their end points besides the withdrawals'.
class MesasComandasNuvemTest : public SincronizacaoNuvemTest {
public:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        // The names follow no single pattern: `vendas` goes with `venda`, and
        // `VendaItensTransferencia` begins with a capital.
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("mesaConfig"), QStringLiteral("mesa_config"));
            s.serveEntity(QStringLiteral("comandaConfig"), QStringLiteral("comanda_config"));
            s.serveEntity(QStringLiteral("configMesasComandas"), QStringLiteral("config_mesas_comandas"));
            s.serveEntity(QStringLiteral("vendaAtendimento"), QStringLiteral("venda_atendimento"));
            s.serveEntity(QStringLiteral("vendas"), QStringLiteral("venda"));
            s.serveEntity(QStringLiteral("VendaItensTransferencia"), QStringLiteral("venda_item_transferencia"));
        });
    }

    // A change of the feed as the engine hands it over: made by `dispositivo` (another device
    // unless told).
    static SincronizacaoContract entrada(const QString& nomeEntidade, const QString& idEntidade, const QString& operacao,
                                         const QString& dispositivo = kOutro) {
        SincronizacaoDto change;
        change.base = BaseDtoFields{QStringLiteral("1"), {}, {}, {}};
        change.nomeEntidade = nomeEntidade;
        change.idEntidade = idEntidade;
        change.operacao = operacao;
        Json json = SincronizacaoContract(change, QString()).toJson();
        // Set after the contract, made with an empty device id, has written its JSON, so that
        // `fromJson` below reads `dispositivo` from the entry while the reading contract itself is
        // built for `kEste`.
        json["idDispositivo"] = dispositivo.toStdString();
        SincronizacaoContract contract(std::nullopt, kEste);
        contract.fromJson(json);
        return contract;
    }

    void naNuvem(const QString& endPoint, const Json& record) {
        base.withStore([&](FakeCentralizedBaseStore& s) { s.put(endPoint, record); });
    }
    std::vector<Json> naNuvem(const QString& endPoint) {
        std::vector<Json> records;
        // Copied out inside the callback, so the caller's list doesn't change with the store
        // afterwards.
        base.withStore([&](FakeCentralizedBaseStore& s) { records = s.records(endPoint); });
        return records;
    }

    LoadingDialogController loading{QStringLiteral("Carregando")};
};
