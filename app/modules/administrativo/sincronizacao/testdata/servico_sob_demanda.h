#pragma once

#include <QStringList>
#include <QVariantMap>

#include "app/modules/administrativo/sincronizacao/contracts/sincronizacao_contract.h"
#include "app/modules/administrativo/sincronizacao/services/busca_referencia.h"
#include "app/modules/administrativo/sincronizacao/services/i_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/shared/sqflite/sqflite_helper.h"

// Another entity's sync service as the services that fetch a missing reference see it: each
// feed entry it is handed stores a row of that id in the entity's table (its other columns
// `valores`, the rest left to the minimum; foreign keys off) or fails, when told to, and is
// recorded as "entity id operation".
class ServicoSobDemanda : public ISincService {
public:
    explicit ServicoSobDemanda(QString nomeEntidade, QVariantMap valores = {})
        : nomeEntidade_(std::move(nomeEntidade)), valores_(std::move(valores)) {}

    // An operator whose login is its id.
    static std::shared_ptr<ServicoSobDemanda> operadores() {
        return std::make_shared<ServicoSobDemanda>(QStringLiteral("operador"),
                                                   QVariantMap{{QStringLiteral("nome"), QStringLiteral("Baixado")},
                                                               {QStringLiteral("senha"), QStringLiteral("x")}});
    }

    QString endPoint() const override { return nomeEntidade_; }
    QString getNomeEntidade() const override { return nomeEntidade_; }
    QString getDescricaoEntidade() const override { return nomeEntidade_; }
    void sincToCloud(const SincronizacaoDto&) override {}
    void sincFromCloud(const SincronizacaoContract& entry) override {
        const SincronizacaoDto& change = *entry.record();
        buscados << change.nomeEntidade + QLatin1Char(' ') + change.idEntidade + QLatin1Char(' ') + change.operacao;
        if (falhar) throw AppException(QStringLiteral("Sem conexão."));
        QVariantMap valores = valores_;
        valores.insert(QStringLiteral("id_") + nomeEntidade_, change.idEntidade);
        if (nomeEntidade_ == QLatin1String("operador")) valores.insert(QStringLiteral("login"), change.idEntidade);
        auto db = SQFLiteHelper().getDb();
        db->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        inserirLinhaMinima(*db, nomeEntidade_, valores);
        db->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    }
    void enviarCargaInicial(LoadingDialogController&) override {}
    void buscarCargaInicial(LoadingDialogController&) override {}
    void limparTabela() override {}

    QStringList buscados;
    bool falhar = false;

private:
    QString nomeEntidade_;
    QVariantMap valores_;
};

