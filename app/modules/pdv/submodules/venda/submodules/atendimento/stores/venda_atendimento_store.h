#pragma once

#include <memory>

#include "app/modules/pdv/submodules/venda/submodules/atendimento/dtos/venda_atendimento_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The table/tab session of a table-service sale being served.
class VendaAtendimentoStore : public ObservableStore {
    Q_OBJECT

public:
    VendaAtendimentoStore(BaseStoreFields base, QString idVenda, QString idMesaConfig, QString idComandaConfig,
                          QString identificador, bool emFechamento, QString localizacao, int versao);

    BaseStoreFields base;
    QString idVenda;
    QString idMesaConfig;
    QString idComandaConfig;
    int versao;

    const QString& identificador() const { return identificador_; }
    bool emFechamento() const { return emFechamento_; }
    const QString& localizacao() const { return localizacao_; }
    void setIdentificador(const QString& identificador) { set(identificador_, identificador); }
    bool setEmFechamento(bool emFechamento) { return set(emFechamento_, emFechamento); }
    QString setLocalizacao(const QString& localizacao) { return set(localizacao_, localizacao); }

    // Neither a table nor a tab.
    bool avulso() const { return idMesaConfig.isNull() && idComandaConfig.isNull(); }
    // The session's opening time: its creation time, none before it is stored.
    QDateTime dataHoraAbertura() const { return base.dataHoraCriado; }

    // Takes a newer copy of the session (from the cloud) in place; each observable that
    // changes notifies once.
    void atualizarDados(const VendaAtendimentoStore& outra);

    VendaAtendimentoDto toDto() const;
    QString toString() const;

private:
    QString identificador_;
    bool emFechamento_;
    QString localizacao_;
};

namespace VendaAtendimentoStoreFactory {
// A record without an id gives the store a new one.
std::shared_ptr<VendaAtendimentoStore> fromDto(const VendaAtendimentoDto& record);
}
