/*
 * Stands in for the operators' service where a test needs a missing operator to be fetched without
 * a download. Only `sincFromCloud` acts, by noting the entry and then inserting a row in the local
 * database; sending, initial loads and clearing do nothing. A test sets `falhar` before the fetch
 * and reads `buscados` after it.
 */
#pragma once

#include <QStringList>

#include "app/modules/administrativo/sincronizacao/contracts/sincronizacao_contract.h"
#include "app/modules/administrativo/sincronizacao/services/i_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/shared/sqflite/sqflite_helper.h"

// The operators' sync service as the services that fetch a missing operator see it: each feed
// entry it is handed stores that operator's row (or fails, when told to) and is recorded.
class OperadoresSobDemanda : public ISincService {
public:
    QString endPoint() const override { return QStringLiteral("operadores"); }
    QString getNomeEntidade() const override { return QStringLiteral("operador"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("usuários"); }
    void sincToCloud(const SincronizacaoDto&) override {}
    void sincFromCloud(const SincronizacaoContract& entry) override {
        // Noted before the failure check, so a refused fetch still counts as an attempt but leaves
        // no row. Entity `operador`, id `7` and operation `X` give "operador 7 X".
        buscados << entry.record()->nomeEntidade + QLatin1Char(' ') + entry.record()->idEntidade + QLatin1Char(' ') +
                        entry.record()->operacao;
        if (falhar) throw AppException(QStringLiteral("Sem conexão."));
        auto db = SQFLiteHelper().getDb();
        // A plain INSERT, which replaces no operator already stored. The login repeats the id, so
        // operators with different ids get different logins.
        inserirLinhaMinima(*db, QStringLiteral("operador"),
                           {{QStringLiteral("id_operador"), entry.record()->idEntidade},
                            {QStringLiteral("nome"), QStringLiteral("Baixado")},
                            {QStringLiteral("login"), entry.record()->idEntidade},
                            {QStringLiteral("senha"), QStringLiteral("x")}});
    }
    void enviarCargaInicial(LoadingDialogController&) override {}
    void buscarCargaInicial(LoadingDialogController&) override {}
    void limparTabela() override {}

    QStringList buscados;
    bool falhar = false;
};
